// Colours in our resource files: [r, g, b] or [r, g, b, a] with channels 0..1, or "#RRGGBB[AA]".
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>

#include "engine/base/Vector.h"

namespace engine {

std::optional<Color> ColorFromJson(const nlohmann::json& value);

} // namespace engine
