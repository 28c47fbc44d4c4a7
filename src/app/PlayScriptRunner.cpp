// The play-script runner: each action becomes scripted input queued for the next frames.
#include "app/PlayScriptRunner.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace app {

namespace {

// The scripted input lives only while the runner plays; the engine must not keep a dangling pointer.
struct ScriptedInputScope {
    // Held so that the destructor reaches the same engine, which must outlive this scope.
    engine::Engine& engine;
    ScriptedInputScope(engine::Engine& e, engine::ScriptedInput& input) : engine(e) {
        engine.SetScriptedInput(&input);
    }
    // Runs on each way out of Run, the early returns included.
    ~ScriptedInputScope() { engine.SetScriptedInput(nullptr); }
};

// Events are queued for the frame about to run, as the current one is already counted. The value
// changes with each frame, so take it before stepping.
int NextFrame() {
    return engine::Time::frameCount() + 1;
}

// The same prefix the parser puts before its errors, so both kinds of message read alike.
std::string LineText(const PlayAction& action) {
    return "line " + std::to_string(action.line) + ": ";
}

} // namespace

namespace {

// "WorldButton[2]" -> "WorldButton" and 2; a plain name is index 0.
std::pair<std::string, int> NameAndIndex(const std::string& part) {
    const size_t open = part.rfind('[');
    // The last bracket counts, so "Row[a][2]" is "Row[a]" and 2. A bracket at position 0 would
    // leave no name, so such text is taken as a plain name.
    if (open == std::string::npos || open == 0 || part.back() != ']') {
        return {part, 0};
    }
    int index = 0;
    // Drops both brackets: "WorldButton[12]" has 15 characters and open is 11, so the length is 15
    // - 11 - 2 = 2.
    const std::string digits = part.substr(open + 1, part.size() - open - 2);
    // At most six digits keep std::stoi within int. Anything else in the brackets makes the whole
    // text the name.
    if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) {
        return {part, 0};
    }
    index = std::stoi(digits);
    return {part.substr(0, open), index};
}

// Active, and drawn: a menu that has slid away keeps its objects active under a disabled canvas.
bool Drawn(const engine::GameObject& object) {
    // Looks only at the object's own canvas, and having none counts as drawn. Canvases further up
    // are covered by the descent in FindShown and the climb in IsShown.
    const auto* canvas = object.GetComponent<engine::Canvas>();
    return object.activeInHierarchy() && (canvas == nullptr || canvas->IsEnabled());
}

// The index-th shown object of this name at or below `object`, depth first.
engine::GameObject* FindShown(engine::GameObject* object, const std::string& name, int& index) {
    // A hidden object ends the search of its whole branch, so nothing below it uses up the index.
    if (!Drawn(*object)) {
        return nullptr;
    }
    // The index is shared by the whole search and drops by one at each name match, so index 2
    // passes over two matches and returns the third. The name must be tested first, or other
    // objects would be counted too.
    if (object->name == name && index-- == 0) {
        return object;
    }
    for (engine::GameObject* child : object->children()) {
        if (engine::GameObject* found = FindShown(child, name, index)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

// Each part is searched at any depth below the object found for the part before, so names in
// between may be left out: "Canvas/Play" finds Play inside Canvas/MainMenu. The search does not go
// back: if the first match for a part has nothing fitting the next, the result is null even when a
// later match would have.
engine::GameObject* PlayScriptRunner::FindByPath(const engine::Scene& scene, const std::string& path) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t slash = path.find('/', start);
        // For the last part slash is npos, and substr cuts the huge length down to what is left.
        parts.push_back(path.substr(start, slash - start));
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    engine::GameObject* object = nullptr;
    for (size_t i = 0; i < parts.size(); ++i) {
        auto [name, index] = NameAndIndex(parts[i]);
        engine::GameObject* found = nullptr;
        if (i == 0) {
            // The index carries over from root to root, so matches are counted across the whole
            // scene.
            for (int r = 0; r < scene.rootCount() && found == nullptr; ++r) {
                found = FindShown(scene.root(r), name, index);
            }
        } else {
            for (engine::GameObject* child : object->children()) {
                if ((found = FindShown(child, name, index)) != nullptr) {
                    break;
                }
            }
        }
        if (found == nullptr) {
            return nullptr;
        }
        object = found;
    }
    return object;
}

// Climbs to the root, because one inactive object or disabled canvas above is enough to hide this
// one.
bool PlayScriptRunner::IsShown(const engine::GameObject& object) {
    for (const engine::GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (!Drawn(*o)) {
            return false;
        }
    }
    return true;
}

// Gives the centre in window pixels from the top left, the form Click takes. False means there is
// neither a RectTransform nor a main camera, and centre is then unchanged. The point may lie
// outside the window; the caller tests that.
bool PlayScriptRunner::CentreInWindow(const engine::GameObject& object, engine::Vector2& centre) const {
    engine::Vector2 screen;
    if (const auto* rect = object.GetComponent<engine::RectTransform>()) {
        // Canvas units become pixels by the root canvas's scale (nested canvases draw into it).
        engine::Canvas* canvas = rect->canvas();
        const engine::Rect r = rect->rect();
        const float scale = canvas != nullptr ? canvas->rootCanvas()->scaleFactor() : 1.0f;
        screen = rect->canvasMatrix().Apply({r.x + r.width / 2, r.y + r.height / 2}) * scale;
    } else if (const engine::Camera* camera = engine::Camera::main()) {
        screen = camera->WorldToScreenPoint(object.transform().position()).xy();
    } else {
        return false;
    }
    const float density = _engine.pixelDensity();
    // The reverse of ToScreen. With density 2 and a height of 1600 pixels, screen point (400,
    // 1000) becomes (200, 300), and ToScreen turns that back into (400, 1000).
    centre = {screen.x / density, (static_cast<float>(_engine.pixelHeight()) - screen.y) / density};
    return true;
}

engine::Vector2 PlayScriptRunner::ToScreen(engine::Vector2 windowPoint) const {
    // As the platform layer turns a mouse position into screen pixels (bottom-left origin).
    const float density = _engine.pixelDensity();
    // Only the point is scaled, as pixelHeight is already in screen pixels.
    return {windowPoint.x * density, static_cast<float>(_engine.pixelHeight()) - windowPoint.y * density};
}

// Fixed time steps make a script play the same number of frames at any real speed. A quit request
// ends the loop early, so fewer frames may run than asked for.
void PlayScriptRunner::Step(int frames) {
    for (int i = 0; i < frames && !_engine.quitRequested(); ++i) {
        _engine.Step(FrameTime);
    }
}

// Queues the input before stepping, since it is meant for the first frame that Step runs.
void PlayScriptRunner::Click(engine::Vector2 windowPoint, int button) {
    const int frame = NextFrame();
    _input.Click(frame, ToScreen(windowPoint), button);
    Step(2);
}

// Queues the whole gesture, one move a frame, before any frame runs. Needs at least one point, as
// front() is read without a test.
void PlayScriptRunner::Drag(const std::vector<engine::Vector2>& windowPoints, int button) {
    int frame = NextFrame();
    _input.MoveMouse(frame, ToScreen(windowPoints.front()));
    _input.PressMouse(frame, button);
    for (size_t i = 1; i < windowPoints.size(); ++i) {
        const engine::Vector2 from = windowPoints[i - 1], to = windowPoints[i];
        const float length = (to - from).Length();
        // Rounded up so that no move is longer than DragStepPixels: two and a half steps of length
        // give 3 moves, at t 1/3, 2/3 and 1. The minimum of 1 covers two equal points, where the
        // length is 0 and t would divide by zero.
        const int steps = std::max(1, static_cast<int>(std::ceil(length / DragStepPixels)));
        for (int s = 1; s <= steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            _input.MoveMouse(++frame, ToScreen(from + (to - from) * t));
        }
    }
    _input.ReleaseMouse(++frame, button);
    // No frame has run yet, so NextFrame() is still the press frame. A press at 101, moves at 102
    // to 104 and a release at 105 need 105 - 101 + 1 = 5 frames.
    Step(frame - NextFrame() + 1);
}

// All keys go down in one frame, modifiers first, and come up in the next in reverse order, so the
// modifiers are still held when the last key is released. The two steps cover both frames.
void PlayScriptRunner::Key(const std::vector<engine::KeyCode>& keys) {
    const int frame = NextFrame();
    for (const engine::KeyCode key : keys) {
        _input.PressKey(frame, key);
    }
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        _input.ReleaseKey(frame + 1, *key);
    }
    Step(2);
}

void PlayScriptRunner::Pad(engine::PadButton button, PlayAction::PadStroke stroke) {
    const int frame = NextFrame();
    if (stroke != PlayAction::PadStroke::Up) {
        _input.PressPad(frame, button);
    }
    if (stroke == PlayAction::PadStroke::Up) {
        _input.ReleasePad(frame, button);
    } else if (stroke == PlayAction::PadStroke::Tap) {
        _input.ReleasePad(frame + 1, button);
    }
    // The virtual controller's events reach the game with the frame after each change.
    Step(stroke == PlayAction::PadStroke::Tap ? 3 : 2);
}

int PlayScriptRunner::Run(const PlayScript& script, std::string& error) {
    _input.Clear();
    ScriptedInputScope scope(_engine, _input);
    error.clear();
    for (const PlayAction& action : script.actions) {
        if (_engine.quitRequested()) {
            engine::Log::Info("The game quit before line " + std::to_string(action.line) +
                              " of the play script");
            return 0;
        }
        switch (action.kind) {
        case PlayAction::Kind::Wait:
            Step(std::max(1, static_cast<int>(std::lround(action.seconds / FrameTime))));
            break;
        case PlayAction::Kind::Click:
            Click(action.points.front(), action.button);
            break;
        case PlayAction::Kind::Drag:
            Drag(action.points, action.button);
            break;
        case PlayAction::Kind::Key:
            Key(action.keys);
            break;
        case PlayAction::Kind::Pad:
            Pad(action.pad, action.stroke);
            break;
        case PlayAction::Kind::Tap: {
            const engine::GameObject* object = FindByPath(_engine.scene(), action.text);
            if (object == nullptr || !IsShown(*object)) {
                error = LineText(action) + "no object " + action.text + " is shown";
                return 2;
            }
            engine::Vector2 centre;
            const float width = static_cast<float>(_engine.pixelWidth()) / _engine.pixelDensity();
            const float height = static_cast<float>(_engine.pixelHeight()) / _engine.pixelDensity();
            if (!CentreInWindow(*object, centre) || centre.x < 0 || centre.y < 0 || centre.x >= width ||
                centre.y >= height) {
                error = LineText(action) + "the object " + action.text + " is not inside the window";
                return 2;
            }
            Click(centre, 0);
            break;
        }
        case PlayAction::Kind::Screenshot:
            if (!_engine.SaveScreenshot(action.text)) {
                error = LineText(action) + "the screenshot " + action.text + " could not be saved";
                return 1;
            }
            engine::Log::Info("Saved the frame to " + action.text);
            break;
        case PlayAction::Kind::Quit:
            return 0;
        }
    }
    return 0;
}

} // namespace app
