// The first active component of a class in the current scene, or nullptr without a log line: for
// managers that a scene may lack (small test scenes have no button bar or heading).
#pragma once

#include "engine/scene/Scene.h"

template <class T> T* FindOptional() {
    engine::Scene* scene = engine::Scene::Current();
    return scene != nullptr ? scene->FindFirstActive<T>() : nullptr;
}
