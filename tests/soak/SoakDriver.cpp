// The soak's random actions.
#include "SoakDriver.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "app/GameScene.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/GameDataManager.h"
#include "game/GameplayManager.h"
#include "puzzle/commands/Cmd_FillLine.h"
#include "puzzle/commands/GridCommandController.h"
#include "puzzle/rules/GameGrid.h"
#include "ui/zoMenuController.h"
#include "ui/zoMenuMessenger.h"

namespace soak {

using engine::KeyCode;
using engine::Vector2;

// Turns dice rolls into play: BeforeFrame picks one weighted action, and that action either queues
// input in the script for this frame and the next few, or calls the game's menu and gameplay
// objects directly. Helpers turn board positions and control rectangles into screen points, and
// Tap and Drag send those as touches or mouse events by layout. The actions share _idleUntil,
// which those that queue input over several frames push past their last event, so that no two
// gestures overlap. Draws go through SoakDice, which swaps its own state into the engine's
// generator and back out, so the order of draws decides the run.
SoakDice::SoakDice(int seed) {
    engine::RandomStateScope keep;
    engine::Random::InitState(seed);
    _state = engine::Random::GetState();
}

// Loads the private state, draws once and saves the advanced state, while the scope puts the
// game's own state back on return. Without the save each call would give the same number. Callers
// pass a container's size as the exclusive end to get a valid index, so they check for an empty
// container first.
int SoakDice::Range(int minInclusive, int maxExclusive) {
    engine::RandomStateScope keep;
    engine::Random::SetState(_state);
    const int v = engine::Random::Range(minInclusive, maxExclusive);
    _state = engine::Random::GetState();
    return v;
}

float SoakDice::Range(float minInclusive, float maxInclusive) {
    engine::RandomStateScope keep;
    engine::Random::SetState(_state);
    const float v = engine::Random::Range(minInclusive, maxInclusive);
    _state = engine::Random::GetState();
    return v;
}

// Uses up one draw whatever the probability, so changing a probability leaves later draws in step.
// The draw can be exactly 1.0 and the test is strict, so 0 never succeeds.
bool SoakDice::Chance(float probability) {
    return Range(0.0f, 1.0f) < probability;
}

SoakDriver::SoakDriver(app::GameScene& game, engine::ScriptedInput& script, int seed, bool handheld)
    : _game(game), _script(script), _dice(seed), _handheld(handheld) {
    _actions = {
        {30, "control", &SoakDriver::ClickControl}, {16, "side", &SoakDriver::TapSide},
        {10, "board drag", &SoakDriver::DragBoard}, {8, "pixel", &SoakDriver::ClickPixel},
        {4, "pixel drag", &SoakDriver::DragPixels}, {14, "keys", &SoakDriver::PressKeys},
        {3, "wheel", &SoakDriver::Wheel},           {15, "menu action", &SoakDriver::MenuAction},
    };
    // Summed rather than written down, so that a weight can be changed or an action added without
    // keeping a total in step. The present weights come to 100 and so read as percentages.
    for (const Weighted& w : _actions) {
        _totalWeight += w.weight;
    }
}

void SoakDriver::BeforeFrame(int frame) {
    if (frame < _idleUntil) {
        return;
    }
    // Walks the table taking off each weight until the pick falls inside one. A pick of 50 passes
    // control (50 - 30 = 20) and side (20 - 16 = 4), then lands on board drag because 4 is under
    // 10.
    int pick = _dice.Range(0, _totalWeight);
    for (const Weighted& w : _actions) {
        if (pick < w.weight) {
            (this->*w.act)(frame);
            break;
        }
        pick -= w.weight;
    }
    // Mostly quick players; now and then one who waits for the slides to end.
    _idleUntil =
        std::max(_idleUntil, frame + (_dice.Chance(0.15f) ? _dice.Range(20, 90) : _dice.Range(2, 12)));
}

std::string SoakDriver::DescribeCounts() const {
    std::string text;
    // The map is sorted by name, so the text lists actions alphabetically, as in "board drag 3,
    // key Tab 1", and is empty when nothing has run.
    for (const auto& [what, n] : _counts) {
        text += (text.empty() ? "" : ", ") + what + " " + std::to_string(n);
    }
    return text;
}

// The float range includes its upper end, hence the - 1: on a 1280 wide screen x runs from 0 to
// 1279 and stays on screen. The braces fix the order of the draws, x before y, which a repeatable
// run needs.
engine::Vector2 SoakDriver::RandomPixel() {
    return {_dice.Range(0.0f, static_cast<float>(engine::Screen::width() - 1)),
            _dice.Range(0.0f, static_cast<float>(engine::Screen::height() - 1))};
}

engine::Vector2 SoakDriver::ScreenOf(engine::Vector3 world) const {
    const engine::Camera* camera = engine::Camera::main();
    // With no main camera the point falls back to the screen's origin, so the caller still sends
    // its tap or drag, only not at the board.
    return camera != nullptr ? camera->WorldToScreenPoint(world).xy() : Vector2{0, 0};
}

// The release of a touch comes one frame after the press, so the game sees the finger down for a
// frame. The button counts only for the mouse.
void SoakDriver::Tap(int frame, Vector2 point, int button) {
    if (_handheld) {
        _script.Touch(frame, 0, engine::TouchPhase::Began, point);
        _script.Touch(frame + 1, 0, engine::TouchPhase::Ended, point);
    } else {
        _script.Click(frame, point, button);
    }
    _idleUntil = frame + 2;
}

// Point i is reached at frame + i and the release comes one frame after the last point. Three
// points from frame 10 give a press at 10, moves at 11 and 12, a release at 13 and the next action
// at 14 at the earliest. An empty list queues nothing and leaves _idleUntil alone.
void SoakDriver::Drag(int frame, const std::vector<Vector2>& points, int button) {
    if (points.empty()) {
        return;
    }
    if (_handheld) {
        _script.Touch(frame, 0, engine::TouchPhase::Began, points.front());
        for (size_t i = 1; i < points.size(); ++i) {
            _script.Touch(frame + static_cast<int>(i), 0, engine::TouchPhase::Moved, points[i]);
        }
        _script.Touch(frame + static_cast<int>(points.size()), 0, engine::TouchPhase::Ended, points.back());
    } else {
        // The mouse is placed in the same frame as the press, so the drag starts at the first
        // point and not where the last action left the pointer.
        _script.MoveMouse(frame, points.front());
        _script.PressMouse(frame, button);
        for (size_t i = 1; i < points.size(); ++i) {
            _script.MoveMouse(frame + static_cast<int>(i), points[i]);
        }
        _script.ReleaseMouse(frame + static_cast<int>(points.size()), button);
    }
    _idleUntil = frame + static_cast<int>(points.size()) + 1;
}

void SoakDriver::ClickControl(int frame) {
    // Every control the player could reach now: interactable, on a shown canvas, on screen.
    std::vector<Vector2> centres;
    std::vector<engine::Selectable*> controls;
    const engine::Scene& scene = *_game.scene;
    for (int r = 0; r < scene.rootCount(); ++r) {
        scene.root(r)->GetComponentsInChildren(controls);
    }
    for (const engine::Selectable* control : controls) {
        const auto* rect = control->gameObject()->GetComponent<engine::RectTransform>();
        engine::Canvas* canvas = rect != nullptr ? rect->canvas() : nullptr;
        // A control without a RectTransform has a null canvas here and is skipped along with
        // disabled ones.
        if (!control->IsInteractable() || canvas == nullptr || !canvas->IsEnabled()) {
            continue;
        }
        const engine::Rect local = rect->rect();
        // The rectangle's centre goes from the control's own space to canvas units, and the root
        // canvas's scale factor then makes pixels of it: (200, 100) at a scale of 1.5 is the
        // screen point (300, 150).
        const Vector2 point =
            rect->canvasMatrix().Apply({local.x + local.width / 2, local.y + local.height / 2});
        const float scale = canvas->rootCanvas()->scaleFactor();
        const Vector2 screen{point.x * scale, point.y * scale};
        // Drops controls whose centre lies outside the screen. The far edges are excluded, since
        // the last pixel is width - 1.
        if (screen.x >= 0 && screen.y >= 0 && screen.x < static_cast<float>(engine::Screen::width()) &&
            screen.y < static_cast<float>(engine::Screen::height())) {
            centres.push_back(screen);
        }
    }
    // The draw below needs at least one entry. No input is queued here, yet BeforeFrame still adds
    // its pause.
    if (centres.empty()) {
        Count("control (none shown)");
        return;
    }
    Count("control");
    Tap(frame, centres[static_cast<size_t>(_dice.Range(0, static_cast<int>(centres.size())))]);
}

void SoakDriver::TapSide(int frame) {
    const GameGrid* grid = _game.gameplay->GetGameGrid();
    // Without a board the turn becomes a random click. ClickPixel counts itself as well, so one
    // such turn adds to two counts, and the counts can sum to more than the number of actions.
    if (grid == nullptr || grid->GetSides().empty()) {
        Count("side (no board)");
        ClickPixel(frame);
        return;
    }
    const auto& sides = grid->GetSides();
    const Side* side = sides[static_cast<size_t>(_dice.Range(0, static_cast<int>(sides.size())))].get();
    Count("side");
    // A right click now and then: crosses on the desktop.
    Tap(frame, ScreenOf(side->GetPosition()), !_handheld && _dice.Chance(0.2f) ? 1 : 0);
}

void SoakDriver::DragBoard(int frame) {
    const GameGrid* grid = _game.gameplay->GetGameGrid();
    if (grid == nullptr || grid->GetCorners().empty()) {
        Count("board drag (no board)");
        DragPixels(frame);
        return;
    }
    // A walk over neighbouring lattice points, with a stray point now and then.
    const auto& corners = grid->GetCorners();
    engine::Vector3 at =
        corners[static_cast<size_t>(_dice.Range(0, static_cast<int>(corners.size())))]->GetPosition();
    std::vector<Vector2> points{ScreenOf(at)};
    // One to seven steps, so two to eight points with the start.
    const int steps = _dice.Range(1, 8);
    for (int i = 0; i < steps; ++i) {
        // Each direction has one chance in five, and so has the stray step. Steps add up on the
        // same position, so a stray shifts the rest of the walk: from (3, 2) to (3.4, 1.8), and
        // then a step right gives (4.4, 1.8). Nothing holds the walk inside the board, so drags
        // also run off its edge.
        switch (_dice.Range(0, 5)) {
        case 0:
            at.x += 1;
            break;
        case 1:
            at.x -= 1;
            break;
        case 2:
            at.y += 1;
            break;
        case 3:
            at.y -= 1;
            break;
        default:
            at.x += _dice.Range(-0.6f, 0.6f);
            at.y += _dice.Range(-0.6f, 0.6f);
            break;
        }
        points.push_back(ScreenOf(at));
    }
    Count("board drag");
    Drag(frame, points, !_handheld && _dice.Chance(0.15f) ? 1 : 0);
}

void SoakDriver::ClickPixel(int frame) {
    Count("pixel");
    // On the desktop one click in ten uses button 1 or 2; the range's end, 3, is excluded.
    Tap(frame, RandomPixel(), !_handheld && _dice.Chance(0.1f) ? _dice.Range(1, 3) : 0);
}

void SoakDriver::DragPixels(int frame) {
    std::vector<Vector2> points;
    const int n = _dice.Range(2, 10);
    for (int i = 0; i < n; ++i) {
        points.push_back(RandomPixel());
    }
    Count("pixel drag");
    // The middle button pans the board on the desktop.
    Drag(frame, points, !_handheld && _dice.Chance(0.3f) ? 2 : 0);
}

void SoakDriver::PressKeys(int frame) {
    struct Chord {
        const char* name;
        KeyCode modifier;
        KeyCode key;
        // Frames the key stays down: 1 is exact, while a larger value is the exclusive upper limit
        // of a random hold, so 20 gives 1 to 19 frames.
        int hold;
    };
    static const Chord chords[] = {
        {"Escape", KeyCode::None, KeyCode::Escape, 1},
        {"Backspace", KeyCode::None, KeyCode::Backspace, 1},
        {"Ctrl+Z", KeyCode::LeftControl, KeyCode::Z, 1},
        {"Ctrl+Y", KeyCode::RightControl, KeyCode::Y, 1},
        {"Ctrl+Shift+Z", KeyCode::LeftShift, KeyCode::Z, 1},
        {"arrow", KeyCode::None, KeyCode::LeftArrow, 20},
        {"arrow", KeyCode::None, KeyCode::RightArrow, 20},
        {"arrow", KeyCode::None, KeyCode::UpArrow, 20},
        {"arrow", KeyCode::None, KeyCode::DownArrow, 20},
        {"F11", KeyCode::None, KeyCode::F11, 1},
        {"Alt+Enter", KeyCode::LeftAlt, KeyCode::Return, 1},
        {"Enter", KeyCode::None, KeyCode::Return, 1},
        {"Space", KeyCode::None, KeyCode::Space, 1},
        {"Tab", KeyCode::None, KeyCode::Tab, 1},
        {"letter", KeyCode::None, KeyCode::N, 1},
    };
    const Chord& c = chords[_dice.Range(0, static_cast<int>(std::size(chords)))];
    const int hold = c.hold > 1 ? _dice.Range(1, c.hold) : 1;
    int at = frame;
    // The modifier goes down a frame before the key, so that it is already held when the key
    // arrives. LeftShift in the table stands for Ctrl+Shift and brings LeftControl with it.
    // Ctrl+Shift+Z at frame 50 presses both modifiers at 50 and Z at 51, releases all three at 52
    // and frees the driver at 53.
    if (c.modifier != KeyCode::None) {
        _script.PressKey(at, c.modifier);
        if (c.modifier == KeyCode::LeftShift) {
            _script.PressKey(at, KeyCode::LeftControl);
        }
        ++at;
    }
    _script.PressKey(at, c.key);
    _script.ReleaseKey(at + hold, c.key);
    // Each modifier pressed above must be released here, or it would stay held and turn later keys
    // into chords.
    if (c.modifier != KeyCode::None) {
        _script.ReleaseKey(at + hold, c.modifier);
        if (c.modifier == KeyCode::LeftShift) {
            _script.ReleaseKey(at + hold, KeyCode::LeftControl);
        }
    }
    Count(std::string("key ") + c.name);
    _idleUntil = at + hold + 1;
}

void SoakDriver::Wheel(int frame) {
    if (_handheld) {
        // Two fingers spreading or closing: the handheld's zoom.
        const Vector2 centre = RandomPixel();
        const float spread = _dice.Range(-120.0f, 120.0f);
        _script.Touch(frame, 1, engine::TouchPhase::Began, centre + Vector2{-60, 0});
        _script.Touch(frame, 2, engine::TouchPhase::Began, centre + Vector2{60, 0});
        for (int i = 1; i <= 4; ++i) {
            // The fingers start 60 pixels either side of the centre. A spread of 120 moves them to
            // 90, 120, 150 and 180; a spread of -120 gives 30, 0, -30 and -60, so they meet and
            // swap sides. Both also drift 5 pixels a frame in y.
            const float d = 60 + spread * static_cast<float>(i) / 4;
            _script.Touch(frame + i, 1, engine::TouchPhase::Moved, centre + Vector2{-d, 5.0f * i});
            _script.Touch(frame + i, 2, engine::TouchPhase::Moved, centre + Vector2{d, 5.0f * i});
        }
        _script.Touch(frame + 5, 1, engine::TouchPhase::Ended, centre);
        _script.Touch(frame + 5, 2, engine::TouchPhase::Ended, centre);
        Count("pinch");
        _idleUntil = frame + 6;
        return;
    }
    // The pointer moves in the frame of the scroll, so the notch applies at a fresh random spot.
    // _idleUntil is not set here, as everything falls in one frame and BeforeFrame's pause
    // follows.
    _script.MoveMouse(frame, RandomPixel());
    _script.ScrollWheel(frame, {0, _dice.Chance(0.5f) ? 1.0f : -1.0f});
    Count("wheel");
}

void SoakDriver::MenuAction(int frame) {
    (void)frame;
    // These calls bypass the input script and take effect at once, before the frame runs, so they
    // can come at moments when no button for them is showing.
    zoMenuMessenger& m = *_game.messenger;
    GameplayManager& gameplay = *_game.gameplay;
    const auto& worlds = _game.gameData->GetGameData().Worlds;
    // Drawn on each call, even for operations that use no world. With no worlds loaded the pointer
    // stays null, and the name falls back to "tutorial".
    const PermanentWorldData* world =
        worlds.empty() ? nullptr
                       : &worlds[static_cast<size_t>(_dice.Range(0, static_cast<int>(worlds.size())))];
    const std::string worldName = world != nullptr ? world->Identifier : "tutorial";
    struct Op {
        const char* name;
        std::function<void()> run;
    };

    // The lambdas capture this call's locals by reference, so the table is built anew each time
    // and must not be made static or kept after the return.
    const Op ops[] = {
        {"OnBack", [&] { m.OnBack(); }},
        {"OnPlaySelected", [&] { m.OnPlaySelected(); }},
        {"OnDailyPuzzlesSelected", [&] { m.OnDailyPuzzlesSelected(); }},
        {"OnWorldSelected", [&] { m.OnWorldSelected(worldName); }},
        {"OnLockedWorldSelected",
         [&] {
             m.OnLockedWorldSelected(worldName, {1, 2, 0});
         }},
        {"OnLockedDailyOrRandomSelected", [&] { m.OnLockedDailyOrRandomSelected(_dice.Range(1, 40)); }},
        {"OnPlayRandomLevel", [&] { m.OnPlayRandomLevel(); }},
        {"OnPlayDailyPuzzle", [&] { m.OnPlayDailyPuzzle(_dice.Range(0, 4)); }},
        {"OnLevelSelected",
         [&] {
             // With 20 levels the usual index is 0 to 19 and the rare bad one 20 to 22. The max
             // with 1 keeps the range from being empty when a world has no levels.
             const int levels = world != nullptr ? world->NumberOfLevels : 1;
             // Now and then a level that does not exist: the previous puzzle must stay.
             const int index =
                 _dice.Chance(0.05f) ? levels + _dice.Range(0, 3) : _dice.Range(0, std::max(levels, 1));
             m.OnLevelSelected(worldName, index);
         }},
        {"OnReplayPuzzle", [&] { m.OnReplayPuzzle(); }},
        {"OnNextPuzzle", [&] { m.OnNextPuzzle(); }},
        {"OnPuzzleComplete", [&] { m.OnPuzzleComplete(); }},
        {"OnRewardVideoWatched", [&] { m.OnRewardVideoWatched(); }},
        {"ShowMessageBox", [&] { m.ShowMessageBox("STR_OK"); }},
        {"OnSettingsSelected", [&] { m.OnSettingsSelected(); }},
        {"OnLanguageSelected", [&] { m.OnLanguageSelected(); }},
        {"OnOtherAppsSelected", [&] { m.OnOtherAppsSelected(); }},
        {"OnGraphicsSettings", [&] { m.OnGraphicsSettings(); }},
        {"ShowRateAppDialog", [&] { m.ShowRateAppDialog(); }},
        {"ShowExitToDesktopDialog", [&] { m.ShowExitToDesktopDialog(); }},
        {"DismissPopup", [&] { _game.menus->DismissPopup(); }},
        {"RefreshAllMenus", [&] { m.RefreshAllMenus(); }},
        {"resize",
         [&] {
             // A window dragged to another size, or the handheld turned: every menu re-lays itself
             // and the board camera refits.
             const int w = engine::Screen::width(), h = engine::Screen::height();
             // Width and height change places: on each handheld resize, as 540x960 becomes
             // 960x540, and in about three of ten on the desktop. Otherwise each side shifts by a
             // random amount, with 64 as the smallest size so that repeated shrinking cannot reach
             // zero.
             if (_handheld || _dice.Chance(0.3f)) {
                 engine::Screen::SetResolution(h, w, false);
             } else {
                 engine::Screen::SetResolution(std::max(64, w + _dice.Range(-200, 200)),
                                               std::max(64, h + _dice.Range(-120, 120)), false);
             }
         }},
        {"hint", [&] { gameplay.ShowHint(); }},
        {"reset", [&] { gameplay.ResetLevel(); }},
        {"undo", [&] { gameplay.Undo(); }},
        {"redo", [&] { gameplay.Redo(); }},
        {"solve",
         [&] {
             // What a patient player does: every side drawn as the solution has it.
             GameGrid* grid = gameplay.GetGameGrid();
             // Does nothing without a board or a history, or once the puzzle is solved, though the
             // pick is still counted.
             if (grid == nullptr || _game.history == nullptr || gameplay.HasBeenSolved()) {
                 return;
             }
             // Only sides that differ from the solution get a command, and permanent ones are left
             // alone. Each goes through the history as its own command, as single moves would.
             for (const auto& side : grid->GetSides()) {
                 if (!side->IsPermanentlyFilled && side->IsFilled != side->ShouldBeFilled) {
                     _game.history->ExecuteNewCommand(std::make_unique<Cmd_FillLine>(side.get()));
                 }
             }
         }},
    };
    // The way into a puzzle and the solve are weighted up, so that boards, puzzle endings and the
    // popups after them come often.
    const int n = static_cast<int>(std::size(ops));
    // Looks entries up by name, so the table can be reordered without breaking the weighted picks.
    // A name passed here must match an entry exactly: one that is not found gives n, which is past
    // the end of the table.
    const auto indexOf = [&](std::string_view name) {
        return static_cast<int>(
            std::find_if(std::begin(ops), std::end(ops), [&](const Op& o) { return o.name == name; }) -
            std::begin(ops));
    };
    const int kWorldSelected = indexOf("OnWorldSelected");
    const int kLevelSelected = indexOf("OnLevelSelected");
    const float roll = _dice.Range(0.0f, 1.0f);
    // The first branch takes the last entry, so "solve" must stay at the end of the table. A roll
    // of 0.20 selects a level, 0.30 a world, and from 0.32 up all 28 entries are equally likely,
    // the weighted ones included, which brings "solve" to about 17 in 100.
    const int pick = roll < 0.15f   ? n - 1
                     : roll < 0.25f ? kLevelSelected
                     : roll < 0.32f ? kWorldSelected
                                    : _dice.Range(0, n);
    Count(std::string("menu ") + ops[pick].name);
    ops[pick].run();
}

} // namespace soak
