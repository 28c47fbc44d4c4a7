// Top bar placements by orientation.
#include "ui/UI_TopBarLayout.h"

// Gives each listed rectangle its wide or upright area. Start forces the first pass, since
// _portrait begins false and a wide window would otherwise count as already laid out.
void UI_TopBarLayout::Apply(bool forced) {
    const bool portrait = UI_Layout::IsPortrait();
    if (!forced && portrait == _portrait) {
        return;
    }
    _portrait = portrait;
    for (const Placement& placement : Placements) {
        if (engine::RectTransform* rect = placement.Rect.Get()) {
            UI_Layout::Apply(*rect, portrait ? placement.Upright : placement.Wide);
        }
    }
}
