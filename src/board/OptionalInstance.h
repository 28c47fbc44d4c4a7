// A scene manager that may be absent (editor previews, tests, headless runs): like Instance() but
// without the error line when the scene has none.
#pragma once

#include "engine/scene/Scene.h"

template <class T> T* OptionalInstance() {
    if (T::InstanceExists()) {
        return T::Instance();
    }
    const engine::Scene* scene = engine::Scene::Current();
    return scene != nullptr && scene->FindFirstActive<T>() != nullptr ? T::Instance() : nullptr;
}
