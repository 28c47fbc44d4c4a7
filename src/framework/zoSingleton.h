// Base of every scene manager: `class TouchController : public zoSingleton<TouchController>`.
// Instance() answers from a cache while the cached manager is alive and searches the current scene
// (first active object holding a T) only while the cache is unset or its manager was destroyed;
// InstanceIfPresent() is the lookup for a manager that may be absent.
#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeName.h"

template <class T> class zoSingleton : public engine::Component {
  public:
    static T* Instance() {
        T* found = InstanceIfPresent();
        if (found == nullptr) {
            engine::Log::Error("An instance of " + engine::ReadableTypeName<T>() +
                               " is needed in the scene, but there is none.");
        }
        return found;
    }

    // The same lookup without the error line, for a manager the scene may lack (editor previews,
    // small test scenes, headless runs): nullptr when there is none.
    static T* InstanceIfPresent() {
        if (T* cached = _instance.Get()) {
            return cached;
        }
        engine::Scene* scene = engine::Scene::Current();
        T* found = scene != nullptr ? scene->FindFirstActive<T>() : nullptr;
        if (found != nullptr) {
            _instance = engine::Handle<T>(found);
        }
        return found;
    }

    // Whether the cached instance is set and alive; never searches.
    static bool InstanceExists() { return _instance.Get() != nullptr; }

  private:
    static inline engine::Handle<T> _instance;
};
