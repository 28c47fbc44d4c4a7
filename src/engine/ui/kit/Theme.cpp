// The kit's current theme.
#include "engine/ui/kit/Theme.h"

namespace engine::kit {

Theme& CurrentTheme() {
    static Theme theme;
    return theme;
}

} // namespace engine::kit
