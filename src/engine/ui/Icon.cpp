// Icon: fits the unit square in the rectangle and hands a pen to the library's drawing.
#include "engine/ui/Icon.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Painter.h"
#include "engine/ui/IconLibrary.h"
#include "engine/ui/IconPen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Icon::DrawGraphic(GraphicDrawArgs& args) {
    RectTransform* rt = rectTransform();
    const Color c = drawColor();
    if (!rt || name.empty() || c.a <= 0)
        return;
    const Rect r = rt->rect();
    const float side = std::min(r.width, r.height);
    if (side <= 0 || !args.painter.IsVisible(r.x, r.y, r.width, r.height))
        return;
    IconPen pen(args.painter, {r.x + (r.width - side) * 0.5f, r.y + (r.height - side) * 0.5f}, side, c);
    if (!IconLibrary::Draw(name, pen) && _reportedMissing != name) {
        _reportedMissing = name;
        Log::Error("No icon named " + name);
    }
}

} // namespace engine
