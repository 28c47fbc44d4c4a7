// The vector icons by name. A few come built in ("tick", "cross", "back", "chevron_down", "star",
// "lock", "gear", "play"); screens add their own with Register, drawing in the unit square:
//
//   IconLibrary::Register("dot", [](IconPen& pen) { pen.Circle({0.5f, 0.5f}, 0.2f); });
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class IconPen;

using IconDrawing = std::function<void(IconPen&)>;

class IconLibrary {
  public:
    // Adds or replaces an icon.
    static void Register(std::string name, IconDrawing drawing);
    static bool Has(std::string_view name);
    // Draws the named icon; false (nothing drawn) when there is none of that name.
    static bool Draw(std::string_view name, IconPen& pen);
};

} // namespace engine
