// Clips the element's children (drawing and pointer hits) to its rectangle: scroll viewports.
#pragma once

#include "engine/scene/Cloneable.h"

namespace engine {

class RectMask2D : public Cloneable<RectMask2D> {};

} // namespace engine
