// Rendering quality chosen in the graphics settings: texture size reduction (0 full, 1 half,
// 2 quarter) and anti-aliasing samples (0 or 1: none; 2, 4 or 8). Renderers read these every frame.
#pragma once

namespace engine {

class QualitySettings {
  public:
    static int masterTextureLimit();
    // Clamped to 0..2.
    static void SetMasterTextureLimit(int reduction);

    static int antiAliasing();
    // 0 and 1 are kept as given; larger counts go to the nearest of 2, 4 and 8.
    static void SetAntiAliasing(int samples);
};

} // namespace engine
