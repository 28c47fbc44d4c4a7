// Quality settings state.
#include "engine/platform/QualitySettings.h"

#include <algorithm>

namespace engine {

namespace {
// Holds two process-wide quality values that the setters bring into range before storing.
int g_textureLimit = 0;
int g_antiAliasing = 4;
} // namespace

int QualitySettings::masterTextureLimit() {
    return g_textureLimit;
}
void QualitySettings::SetMasterTextureLimit(int reduction) {
    g_textureLimit = std::clamp(reduction, 0, 2);
}

int QualitySettings::antiAliasing() {
    return g_antiAliasing;
}

void QualitySettings::SetAntiAliasing(int samples) {
    if (samples <= 1) {
        // Negative counts become 0.
        g_antiAliasing = std::max(samples, 0);
    } else if (samples <= 2) {
        g_antiAliasing = 2;
    } else if (samples <= 5) {
        // Ties go up: 3 becomes 4, and 6 becomes 8 below, while 5 is nearer to 4.
        g_antiAliasing = 4;
    } else {
        g_antiAliasing = 8;
    }
}

} // namespace engine
