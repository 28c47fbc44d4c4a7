// A seeded random player for the soak. Before each frame it may start one action: a click or tap on
// a control of the live scene (the buttons of whatever menu or popup shows), a tap or drag across
// the board's sides and corners, a click on a random pixel, a key or chord (Escape, Backspace,
// Ctrl+Z, Ctrl+Y, arrows held, F11, Alt+Enter, Enter), a wheel notch or pinch, a call a screen
// would make (the messenger's operations, hint, reset, undo, drawing the solution), or a resize or
// turn of the screen. Input goes
// through ScriptedInput, so it takes the engine's real input path. Its draws come from a private
// state of the engine's generator, so a seed repeats the same run.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/Vector.h"
#include "engine/input/KeyCode.h"

namespace app {
class GameScene;
}
namespace engine {
class ScriptedInput;
}

namespace soak {

// Draws from engine::Random on a state of its own, leaving the game's sequence alone.
class SoakDice {
  public:
    explicit SoakDice(int seed);
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    bool Chance(float probability);

  private:
    engine::Random::State _state{};
};

class SoakDriver {
  public:
    SoakDriver(app::GameScene& game, engine::ScriptedInput& script, int seed, bool handheld);

    // Called before the frame numbered `frame` runs (its input is queued for it or later).
    void BeforeFrame(int frame);

    // How often each kind of action ran, for the test's output.
    const std::map<std::string, int>& Counts() const { return _counts; }
    std::string DescribeCounts() const;

  private:
    struct Weighted {
        int weight;
        const char* name;
        void (SoakDriver::*act)(int frame);
    };

    void ClickControl(int frame);
    void TapSide(int frame);
    void DragBoard(int frame);
    void ClickPixel(int frame);
    void DragPixels(int frame);
    void PressKeys(int frame);
    void Wheel(int frame);
    void MenuAction(int frame);

    // A press and release (mouse, or finger 0 on the handheld) at a screen point.
    void Tap(int frame, engine::Vector2 point, int button = 0);
    // Down on the first point, one frame on each next one, up on the last.
    void Drag(int frame, const std::vector<engine::Vector2>& points, int button = 0);
    engine::Vector2 RandomPixel();
    engine::Vector2 ScreenOf(engine::Vector3 world) const;
    void Count(const std::string& what) { ++_counts[what]; }

    app::GameScene& _game;
    engine::ScriptedInput& _script;
    SoakDice _dice;
    bool _handheld;
    int _idleUntil = 0;
    std::map<std::string, int> _counts;
    std::vector<Weighted> _actions;
    int _totalWeight = 0;
};

} // namespace soak
