// One colour palette of the board's look: four colours indexed by ColorManager's ColorType.
#pragma once

#include "engine/base/Vector.h"

#include <array>

struct ColorPalette_4 {
    // PRIMARY, PRIMARY_DARKER, SECONDARY, SECONDARY_DARKER; a new palette is transparent black.
    std::array<engine::Color, 4> Colors{engine::Color::Clear(), engine::Color::Clear(),
                                        engine::Color::Clear(), engine::Color::Clear()};
};
