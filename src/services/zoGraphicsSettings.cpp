// Graphics settings: reading the display, the value conversions and the settings file.
#include "services/zoGraphicsSettings.h"

#include <algorithm>
#include <exception>

#include "engine/base/AtomicFile.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/platform/QualitySettings.h"
#include "framework/UtilsXML.h"
#include "framework/zoFileNotices.h"

namespace {

// The file is four small elements; anything near this size is not ours.
constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;

// The shared range of the texture quality and anti-aliasing choices, each of which has the options
// 0, 1 and 2.
bool InRange(int value) {
    return value >= 0 && value <= 2;
}

} // namespace

// The two scales run in opposite directions: quality 2 gives reduction 0, and quality 0 gives
// reduction 2. The clamp keeps other input inside the scale, so quality 5 gives -3 and then 0.
int zoGraphicsSettings::TextureReductionFor(int textureQuality) {
    return std::clamp(2 - textureQuality, 0, 2);
}
// The exact inverse of TextureReductionFor within 0 to 2. A platform reduction of 3 or more reads
// back as quality 0.
int zoGraphicsSettings::TextureQualityFor(int textureReduction) {
    return std::clamp(2 - textureReduction, 0, 2);
}

// Options 0, 1 and 2 give 1, 2 and 4 samples. Clamping before the shift also keeps a negative
// option from becoming an invalid shift.
int zoGraphicsSettings::SamplesFor(int antiAliasing) {
    return 1 << std::clamp(antiAliasing, 0, 2);
}

// One sample is no anti-aliasing as much as none: both read back as option 0, so that choosing
// "off" (which sets one sample) shows "off" again next time.
int zoGraphicsSettings::AntiAliasingFor(int samples) {
    if (samples <= 1) {
        return 0;
    }
    // Any count above two falls to the highest option, so 8 samples read back as option 2, which
    // SamplesFor turns into 4.
    return samples == 2 ? 1 : 2;
}

void zoGraphicsSettings::InitToDefaults() {
    InitToDefaults(engine::Screen::resolutions());
}

void zoGraphicsSettings::InitToDefaults(const std::vector<engine::Resolution>& supported) {
    IsFullscreen = engine::Screen::fullScreen();
    const engine::Resolution current = engine::Screen::currentResolution();
    const int width = current.width;
    const int height = current.height;
    ResolutionIndex = -1;
    // Looks for an exact match including the refresh rate. There is no break, so the last of
    // several equal entries wins.
    for (int i = 0; i < static_cast<int>(supported.size()); ++i) {
        const engine::Resolution& r = supported[i];
        if (r.width == width && r.height == height && r.refreshRate == current.refreshRate) {
            ResolutionIndex = i;
        }
    }
    // Without an exact match the refresh rate is ignored: a current 1920x1080 at 59 Hz, with 50 Hz
    // and 60 Hz entries of that size at indices 3 and 4, gives 4. If no size matches either, the
    // index stays 0; for an empty list Apply then rejects that 0.
    if (ResolutionIndex < 0) {
        ResolutionIndex = 0;
        for (int i = 0; i < static_cast<int>(supported.size()); ++i) {
            if (supported[i].width == width && supported[i].height == height) {
                ResolutionIndex = i;
            }
        }
    }
    TextureQuality = TextureQualityFor(engine::QualitySettings::masterTextureLimit());
    AntiAliasing = AntiAliasingFor(engine::QualitySettings::antiAliasing());
}

std::string zoGraphicsSettings::FilePath() {
    return (engine::DataFolder::Path() / FileName).string();
}

bool zoGraphicsSettings::SaveOutValues() const {
    return zo::Utils::SerializeXML(*this, FilePath());
}

std::optional<zoGraphicsSettings> zoGraphicsSettings::ReadSavedValues() {
    const std::string path = FilePath();
    std::error_code ec;
    // A file that does not exist is the normal first start, so it returns before any logging or
    // moving aside.
    if (!std::filesystem::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    std::string why = "cannot be read";
    std::optional<zoGraphicsSettings> record;
    const std::optional<std::string> text = engine::AtomicFile::Read(path, kMaxFileBytes, &why);
    if (text) {
        try {
            record = zo::xml::ReadDocument<zoGraphicsSettings>(*text);
            // Only the lower bound of the index can be tested here, because the display's list is
            // not known; Apply tests the upper bound.
            if (!InRange(record->TextureQuality) || !InRange(record->AntiAliasing) ||
                record->ResolutionIndex < 0) {
                why = "a value is out of range";
                record.reset();
            }
        } catch (const std::exception& e) {
            why = e.what();
        }
    }
    // Unreadable, unparsable and out-of-range files all arrive here with an empty record. A
    // throwing parse never assigns `record`, and `why` carries the reason into both the log and
    // the move.
    if (!record) {
        engine::Log::Error("The graphics settings in " + path + " cannot be used (" + why +
                           "); the display keeps its current settings");
        engine::AtomicFile::MoveAside(path, why);
        zoFileNotices::Collect();
    }
    return record;
}

void zoGraphicsSettings::Apply(const std::vector<engine::Resolution>& supported) const {
    // An index saved with another display can lie past the end of this list, for example 7 with
    // five entries. The size is then left alone, but the full-screen choice is still applied.
    if (ResolutionIndex >= 0 && ResolutionIndex < static_cast<int>(supported.size())) {
        const engine::Resolution& r = supported[ResolutionIndex];
        const engine::Resolution current = engine::Screen::currentResolution();
        // The mode is set only when the size or the full-screen state differs, so applying
        // unchanged settings does not switch the display mode.
        if (r.width != current.width || r.height != current.height ||
            IsFullscreen != engine::Screen::fullScreen()) {
            engine::Screen::SetResolution(r.width, r.height, IsFullscreen);
        }
    } else {
        engine::Log::Info("The stored resolution " + std::to_string(ResolutionIndex) +
                          " is not offered by this display; keeping the current one");
        if (IsFullscreen != engine::Screen::fullScreen()) {
            engine::Screen::SetFullScreen(IsFullscreen);
        }
    }
    engine::QualitySettings::SetMasterTextureLimit(TextureReductionFor(TextureQuality));
    engine::QualitySettings::SetAntiAliasing(SamplesFor(AntiAliasing));
}
