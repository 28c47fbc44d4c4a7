// The four desktop display choices (full screen, resolution, texture quality, anti-aliasing): read
// from the display, applied to it, and kept in "GraphicsSettings.xml" in the data folder so that the
// next start shows the game as the player left it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Screen.h"

class zoGraphicsSettings {
  public:
    static constexpr const char* XmlName = "zoGraphicsSettings";
    static constexpr const char* FileName = "GraphicsSettings.xml";

    bool IsFullscreen = false;
    int TextureQuality = 2;  // 0 low, 1 medium, 2 high
    int AntiAliasing = 0;    // samples = 2 to the power of this
    int ResolutionIndex = 0; // into the display's supported resolutions

    template <class V> void VisitFields(V& v) {
        v("IsFullscreen", IsFullscreen);
        v("TextureQuality", TextureQuality);
        v("AntiAliasing", AntiAliasing);
        v("ResolutionIndex", ResolutionIndex);
    }

    // Fills the record from the display's current state.
    void InitToDefaults();
    // InitToDefaults against a given list of supported resolutions.
    void InitToDefaults(const std::vector<engine::Resolution>& supported);
    // Writes the record to the data folder's "GraphicsSettings.xml"; false (logged) on failure.
    bool SaveOutValues() const;

    static std::string FilePath();
    // The stored record; nothing when there is none. A file that cannot be read, does not parse or
    // holds a value out of range is logged and moved aside (so the next save cannot overwrite it),
    // and gives nothing.
    static std::optional<zoGraphicsSettings> ReadSavedValues();

    // The conversions between the choices and the platform's values.
    static int TextureReductionFor(int textureQuality);
    static int TextureQualityFor(int textureReduction);
    static int SamplesFor(int antiAliasing);
    static int AntiAliasingFor(int samples);

    // Puts the whole record on the display: full screen, the chosen resolution (when it is one of
    // `supported`), texture reduction and sample count.
    void Apply(const std::vector<engine::Resolution>& supported) const;

    bool operator==(const zoGraphicsSettings&) const = default;
};
