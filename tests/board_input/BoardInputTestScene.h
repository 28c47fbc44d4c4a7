// Test scene for the board's input side: a main camera over the board, the touch controller, stepped
// frames fed by ScriptedInput, and receivers that record the messages they get.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/TouchController.h"
#include "board/Touchable.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"

namespace boardinputtest {

// Every message a receiver got, by hook name, in order.
class RecordingReceiver : public engine::Cloneable<RecordingReceiver, Touchable> {
public:
    std::vector<std::string> events;
    std::vector<int> fingers;

    bool Got(const std::string& name) const {
        for (const auto& e : events) {
            if (e == name) {
                return true;
            }
        }
        return false;
    }
    void OnTouchBegan_Hit(TouchData& t) override { Add("began_hit", t); }
    void OnTouchBegan_Owned(TouchData& t) override { Add("began_owned", t); }
    void OnTouchBegan_Unowned(TouchData& t) override { Add("began_unowned", t); }
    void OnTouchBegan_Any(TouchData& t) override { Add("began_any", t); }
    void OnTouchMoved_Hit(TouchData& t) override { Add("moved_hit", t); }
    void OnTouchMoved_Owned(TouchData& t) override { Add("moved_owned", t); }
    void OnTouchEnded_Hit(TouchData& t) override { Add("ended_hit", t); }
    void OnTouchEnded_Owned(TouchData& t) override { Add("ended_owned", t); }
    void OnTouchEnded_Any(TouchData& t) override { Add("ended_any", t); }
    void OnFlick_Any(TouchData& t) override { Add("flick_any", t); }
    void OnTap_Hit(TouchData& t) override { Add("tap_hit", t); }
    void OnTap_Any(TouchData& t) override { Add("tap_any", t); }

private:
    void Add(const char* name, const TouchData& t) {
        events.emplace_back(name);
        fingers.push_back(t.fingerId);
    }
};

class InputScene {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit InputScene(bool handheld = false) {
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Input::SetHandheld(handheld);
        engine::Screen::SetSize(1280, 720);
        engine::Screen::SetSafeAreaOverride(std::nullopt);
        engine::GameObject* cameraObject = scene.CreateObject("Main Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
        cameraObject->transform().SetPosition({0, 0, -10});

        engine::GameObject* controllerObject = scene.CreateObject("TouchController");
        controllerObject->SetActive(false);
        touch = controllerObject->AddComponent<TouchController>();
        touch->_orderedSceneCameras.emplace_back(camera);
        controllerObject->SetActive(true);
    }
    ~InputScene() {
        engine::Input::Reset();
        engine::Input::SetHandheld(false);
    }

    // A receiver with a one-unit box at a world position, seeing touches through the main camera.
    template <class T = RecordingReceiver>
    T* AddReceiver(const std::string& name, engine::Vector3 position) {
        engine::GameObject* object = scene.CreateObject(name);
        object->transform().SetPosition(position);
        object->AddComponent<engine::BoxCollider2D>();
        T* receiver = object->AddComponent<T>();
        receiver->SetAssociatedCamera(camera);
        return receiver;
    }

    void Step(float dt = kFrame) {
        engine::Time::BeginSteppedFrame(dt);
        engine::Input::BeginFrame();
        script.Apply(engine::Time::frameCount());
        scene.UpdateFrame();
    }
    void Steps(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            Step(dt);
        }
    }
    int Next() const { return engine::Time::frameCount() + 1; }
    engine::Vector2 ScreenOf(engine::Vector3 world) const { return camera->WorldToScreenPoint(world).xy(); }

    engine::Scene scene;
    engine::ScriptedInput script;
    engine::Camera* camera = nullptr;
    TouchController* touch = nullptr;
};

} // namespace boardinputtest
