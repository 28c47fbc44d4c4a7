// One registration in the touch controller's registry: the receiver, its scene object and the input
// states in which it is served. Weak handles, so a destroyed receiver is simply skipped.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <vector>

class Touchable;

enum class TouchState { IN_GAME = 0, PAUSED = 1 };

struct TouchableSceneObject {
    engine::Handle<Touchable> touchScript;
    engine::Handle<engine::GameObject> gameObject;
    std::vector<TouchState> validTouchStates;

    bool IsValidIn(TouchState state) const {
        for (TouchState valid : validTouchStates) {
            if (valid == state) {
                return true;
            }
        }
        return false;
    }
};
