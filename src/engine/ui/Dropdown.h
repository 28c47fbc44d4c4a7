// A drop-down list: shows the chosen option in captionText; a click opens a list of every option
// below it (above when there is no room) over a screen-wide blocker, and choosing one sets value
// and fires onValueChanged. RefreshShownValue redraws the caption after options change.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Text;
class Font;

class Dropdown : public Cloneable<Dropdown, Selectable>, public IPointerClickHandler {
  public:
    std::vector<std::string> options;
    Text* captionText = nullptr; // not owned
    UIEvent<int> onValueChanged;
    float itemHeight = 40; // 0: as high as the drop-down itself
    int itemFontSize = 20; // 0: half the item height
    Color listColor{0.15f, 0.15f, 0.18f, 0.97f};
    Color itemTextColor = Color::White();

    int value() const { return _value; }
    void SetValue(int v, bool notify = true);
    void RefreshShownValue();
    void ClearOptions() { options.clear(); }
    void AddOptions(const std::vector<std::string>& more) {
        options.insert(options.end(), more.begin(), more.end());
    }

    bool IsExpanded() const { return _list.IsAlive(); }
    void Show();
    void Hide();

    void RemapReferences(const CloneMap& map) override;
    void OnPointerClick(const PointerEventData& e) override;
    void OnDestroy() override { Hide(); }

  private:
    int _value = 0;
    Handle<GameObject> _list;
    Handle<GameObject> _blocker;
};

} // namespace engine
