// Play scripts: one player action a line (wait, click, rclick, drag, rdrag, key, pad, tap, screenshot,
// quit; '#' starts a comment), parsed with the line number of every action and of the first bad line.
#pragma once

#include "engine/base/Vector.h"
#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"

#include <optional>
#include <string>
#include <vector>

namespace app {

struct PlayAction {
    enum class Kind { Wait, Click, Drag, Key, Pad, Tap, Screenshot, Quit };
    // Pad: press and release, only press (down) or only release (up).
    enum class PadStroke { Tap, Down, Up };

    Kind kind = Kind::Wait;
    // 1-based line in the script.
    int line = 0;
    // Wait.
    float seconds = 0;
    // Click and Drag: 0 left, 1 right.
    int button = 0;
    // Click: one point; Drag: two or more. Window pixels, top-left origin, y down (as a mouse reports).
    std::vector<engine::Vector2> points;
    // Key: the modifiers first, the key last.
    std::vector<engine::KeyCode> keys;
    // Pad.
    engine::PadButton pad = engine::PadButton::A;
    PadStroke stroke = PadStroke::Tap;
    // Tap: the object's path of names; Screenshot: the file.
    std::string text;
};

struct PlayScript {
    std::vector<PlayAction> actions;

    // Reads a script for a window of `width` x `height` pixels (points must lie inside it).
    // Nothing on a bad line: `error` is "line N: what is wrong".
    static std::optional<PlayScript> Parse(const std::string& text, int width, int height,
                                           std::string& error);
    // The same from a file; a file that cannot be read is an error too.
    static std::optional<PlayScript> Load(const std::string& path, int width, int height, std::string& error);
};

// A key name as SDL writes it ("Escape", "Return", "Left Ctrl", "F11", "z"), in any letter case;
// KeyCode::None for a name the game does not know.
engine::KeyCode KeyFromName(const std::string& name);

// A controller button by SDL's name for it ("a", "dpup", "leftshoulder", "start"), in any letter
// case; false for a name that is none.
bool PadButtonFromName(const std::string& name, engine::PadButton& button);

} // namespace app
