// Plays a parsed play script on a running engine through its scripted input, the same path a
// mouse and keyboard take: 60 stepped frames a second, one action after the other.
#pragma once

#include "app/PlayScript.h"
#include "engine/input/ScriptedInput.h"

#include <string>

namespace engine {
class Engine;
class GameObject;
class Scene;
} // namespace engine

namespace app {

class PlayScriptRunner {
  public:
    static constexpr float FrameTime = 1.0f / 60.0f;
    // The longest mouse step of a drag in one frame, in pixels, so no corner is skipped.
    static constexpr float DragStepPixels = 8.0f;

    explicit PlayScriptRunner(engine::Engine& engine) : _engine(engine) {}

    // Runs the actions in order until the end, a quit action or the game quitting. 0 when all went
    // well; 2 for an object a tap cannot find or reach, 1 for a screenshot that could not be saved,
    // with `error` saying which line.
    int Run(const PlayScript& script, std::string& error);

    // A shown object by its path of names ("MainMenu/Play", "DesktopBar/Hint"): the first shown
    // object of the first name anywhere, depth first from the roots, then the first shown object of
    // each further name below the one before (at any depth). "Name[N]" takes the N-th match (from 0)
    // instead of the first. Shown: active, and under no disabled canvas.
    static engine::GameObject* FindByPath(const engine::Scene& scene, const std::string& path);
    // Where a tap at the object lands, in window pixels (top-left origin): the centre of its
    // rectangle on the canvas, or of its position through the main camera. False when neither.
    static bool IsShown(const engine::GameObject& object);
    bool CentreInWindow(const engine::GameObject& object, engine::Vector2& centre) const;

  private:
    void Step(int frames);
    void Click(engine::Vector2 windowPoint, int button);
    void Drag(const std::vector<engine::Vector2>& windowPoints, int button);
    void Key(const std::vector<engine::KeyCode>& keys);
    void Pad(engine::PadButton button, PlayAction::PadStroke stroke);
    engine::Vector2 ToScreen(engine::Vector2 windowPoint) const;

    engine::Engine& _engine;
    engine::ScriptedInput _input;
};

} // namespace app
