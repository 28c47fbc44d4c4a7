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
    // Add appends to both lists, so fingers[i] is the finger of events[i]. Nothing here empties
    // them, so they cover the receiver's whole life.
    std::vector<std::string> events;
    std::vector<int> fingers;

    // Tells only that the name came at least once; compare events itself when order or number
    // matters.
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
        // The name and the finger id are copied out during the call, so a record does not change
        // with the touch afterwards.
        events.emplace_back(name);
        fingers.push_back(t.fingerId);
    }
};

// A small world with one camera and one touch controller, advanced only by Step. Time, Input and
// Screen are static and shared by the process, so keep a single InputScene alive at a time.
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
        // The controller stays inactive until its camera list is filled, so it is never active
        // without a camera to look through.
        controllerObject->SetActive(false);
        touch = controllerObject->AddComponent<TouchController>();
        touch->_orderedSceneCameras.emplace_back(camera);
        controllerObject->SetActive(true);
    }
    ~InputScene() {
        // Input is put back for whatever test follows. Time and Screen are left as they are, and
        // the next InputScene sets them again.
        engine::Input::Reset();
        engine::Input::SetHandheld(false);
    }

    // A receiver with a one-unit box at a world position, seeing touches through the main camera.
    template <class T = RecordingReceiver> T* AddReceiver(const std::string& name, engine::Vector3 position) {
        engine::GameObject* object = scene.CreateObject(name);
        object->transform().SetPosition(position);
        object->AddComponent<engine::BoxCollider2D>();
        T* receiver = object->AddComponent<T>();
        receiver->SetAssociatedCamera(camera);
        return receiver;
    }

    void Step(float dt = kFrame) {
        // The order matters: the clock moves to the new frame, Input opens it, the script adds the
        // events due for that frame number, and only then does the scene update and see them.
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
    // The earliest frame that can still be scripted, because the events of the current one have
    // already been applied. At frame 41 this gives 42, which the next Step plays.
    int Next() const { return engine::Time::frameCount() + 1; }
    engine::Vector2 ScreenOf(engine::Vector3 world) const { return camera->WorldToScreenPoint(world).xy(); }

    engine::Scene scene;
    engine::ScriptedInput script;
    engine::Camera* camera = nullptr;
    TouchController* touch = nullptr;
};

} // namespace boardinputtest

#include <memory>

#include "board/DragLineEndTouchCatcher.h"
#include "board/DragLineManager.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/CircleCollider2D.h"
#include "puzzle/commands/GridCommandController.h"
#include "puzzle/rules/GameGrid.h"
#include "support/LevelBuilders.h"
#include "support/ScriptedInputs.h"
#include "ui/zoMenuController.h"
#include "ui/zoMenuMessenger.h"

namespace boardinputtest {

using namespace testsupport;

// Stands in for the corner view: hands a moving finger over an enabled corner to drag-drawing.
class TestCornerView : public engine::Cloneable<TestCornerView, Touchable> {
  public:
    // Must be set before the first touch moves over the view, as the hook uses it unchecked.
    Corner* corner = nullptr;
    void OnTouchMoved_Hit(TouchData& touch) override {
        if (!corner->IsDisabled) {
            DragLineManager::Instance()->OnCornerTouchMoved(corner, touch.fingerId);
        }
    }
};

// A board model with a touchable dot on every corner, the undo history, the menus (on the gameplay
// menu), the drag manager with two rubber-band lines and the drag-end catcher.
class DragScene : public InputScene {
  public:
    // The base class is built first, so the camera that the corner views need already exists here.
    explicit DragScene(const GameGridData& level, bool handheld = false) : InputScene(handheld) {
        engine::GameObject* managers = scene.CreateObject("Managers");
        // The managers are wired together while inactive and switched on at the end, when the
        // messenger has its controller and the drag manager its lines.
        managers->SetActive(false);
        history = managers->AddComponent<GridCommandController>();
        menus = managers->AddComponent<zoMenuController>();
        menus->CurrentMenu = zoMenuType::GAMEPLAY_MENU;
        messenger = managers->AddComponent<zoMenuMessenger>();
        messenger->Controller = menus;
        IMenuState::Register(messenger);
        drags = managers->AddComponent<DragLineManager>();
        for (int i = 0; i < 2; ++i) {
            auto* line = scene.CreateObject("DragLine", managers)->AddComponent<engine::LineRenderer>();
            drags->_dragLines.emplace_back(line);
            // The same lines in the same order as in the drag manager, kept so that tests can look
            // at them directly.
            lines.push_back(line);
        }
        managers->AddComponent<DragLineEndTouchCatcher>();
        managers->SetActive(true);

        // The grid must be filled before the loop, which makes one view per corner. The views keep
        // plain pointers into it, and a later InitGrid would not make new ones.
        grid.InitGrid(level);
        for (const auto& corner : grid.GetCorners()) {
            engine::GameObject* object = scene.CreateObject("Corner");
            object->transform().SetPosition(corner->GetPosition());
            // Dots are one unit apart, so circles of radius 0.3 leave a gap of 0.4 between
            // neighbours and a point hits one dot at most.
            object->AddComponent<engine::CircleCollider2D>()->radius = 0.3f;
            auto* view = object->AddComponent<TestCornerView>();
            view->corner = corner.get();
            view->SetAssociatedCamera(camera);
        }
        // One frame without input runs here, so a test's first event comes in the frame after it.
        Step();
    }

    // The lattice point at column c, row r (row 0 at the top).
    Corner* CornerAt(int c, int r) const {
        for (const auto& corner : grid.GetCorners()) {
            const engine::Vector3 p = corner->GetPosition();
            if (std::abs(p.x - (c - 0.5f)) < 0.01f && std::abs(p.y - (0.5f - r)) < 0.01f) {
                return corner.get();
            }
        }
        // ADD_FAILURE marks the test as failed but does not stop it, so the caller still receives
        // null. SideBetween calls through its first dot, so pass only points of the board.
        ADD_FAILURE() << "no corner at " << c << ", " << r;
        return nullptr;
    }
    Side* SideBetween(int c0, int r0, int c1, int r1) const {
        return CornerAt(c0, r0)->GetLinkingSide(CornerAt(c1, r1));
    }
    // Computed without looking for a corner, so it also works off the board: column -1, row 0 is
    // the point one unit left of the top left dot.
    engine::Vector2 ScreenOfCorner(int c, int r) const { return ScreenOf({c - 0.5f, 0.5f - r, 0}); }

    // A button (0 left, 1 right) down on the first lattice point, one held frame, then a jump to each
    // further point (one frame each), then release.
    void MouseDrag(const std::vector<std::pair<int, int>>& points, int button = 0) {
        // Needs at least one point. The move and the press fall in the same frame, so the button
        // goes down on the first dot. A drag over three points takes five frames: two here, one
        // for each further point and one for the release.
        script.MoveMouse(Next(), ScreenOfCorner(points[0].first, points[0].second));
        script.PressMouse(Next(), button);
        Steps(2);
        for (size_t i = 1; i < points.size(); ++i) {
            // The pointer jumps with no positions between, so a dot that lies on the way but is
            // not listed is not touched.
            script.MoveMouse(Next(), ScreenOfCorner(points[i].first, points[i].second));
            Step();
        }
        script.ReleaseMouse(Next(), button);
        Step();
    }

    // The qualified name is needed, because inside the class the plain one would find this member
    // instead of the free function.
    std::vector<int> DrawnSides() const { return testsupport::DrawnSides(grid); }

    GameGrid grid;
    // These point to components of the Managers object in the scene, set by the constructor and
    // usable while the scene lives.
    GridCommandController* history = nullptr;
    zoMenuController* menus = nullptr;
    zoMenuMessenger* messenger = nullptr;
    DragLineManager* drags = nullptr;
    std::vector<engine::LineRenderer*> lines;
};

} // namespace boardinputtest
