// Parsing of the two colour forms used by material and mesh files.
#include "engine/render/ColorJson.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>

namespace engine {

// Accepts an array of three or four numbers or a hex string and answers nullopt for every other
// shape, so callers have one failure to handle. Array channels are only checked for a sane
// magnitude, not clamped to 0..1, and a missing alpha becomes 1.
std::optional<Color> ColorFromJson(const nlohmann::json& value) {
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        float c[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number())
                return std::nullopt;
            // A double outside float's range has no float value.
            const double d = value[i].get<double>();
            if (!(d >= -1e30 && d <= 1e30))
                return std::nullopt;
            c[i] = static_cast<float>(d);
        }
        return Color{c[0], c[1], c[2], c[3]};
    }
    if (value.is_string()) {
        const std::string s = value.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            return std::nullopt;
        // strtol stops quietly at the first character it cannot read, so a bad digit must be
        // refused here.
        for (size_t i = 1; i < s.size(); ++i) {
            if (!std::isxdigit(static_cast<unsigned char>(s[i])))
                return std::nullopt;
        }
        auto channel = [&](size_t at) {
            return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
        };
        // "#FF800040" gives 255/255 = 1, 128/255 = 0.502, 0 and 64/255 = 0.251.
        return Color{channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
    }
    return std::nullopt;
}

} // namespace engine
