// The interim puzzle-complete flow; see InterimPuzzleFlow.h.
#include "app/InterimPuzzleFlow.h"

#include "app/GameScene.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/kit/Kit.h"
#include "framework/zoPrefs.h"
#include "game/CompletedPuzzleData.h"
#include "game/GameDataManager.h"
#include "game/GameplayManager.h"
#include "game/PermanentGameData.h"
#include "game/UserGameData.h"
#include "services/GameServicesManager.h"
#include "ui/zoMenuController.h"
#include "ui/zoMenuMessenger.h"

#include <algorithm>
#include <utility>

namespace app {

namespace {

// Looks only at the last entry of the popup list, so a puzzle-complete popup lying under another
// one does not count. The test for an empty list must come before back(), which is undefined on an
// empty vector.
bool PuzzleCompleteShown(const zoMenuController* menus) {
    return menus != nullptr && !menus->ActivePopupTypes.empty() &&
           menus->ActivePopupTypes.back() == zoPopupType::PUZZLE_COMPLETE_POPUP;
}

} // namespace

std::optional<std::pair<std::string, int>> FindNextWorldLevel(GameDataManager& data, bool unlockIfAffordable) {
    const PermanentGameData& catalogue = data.GetGameData();
    UserGameData& progress = data.GetUserGameData();
    for (const PermanentWorldData& world : catalogue.Worlds) {
        // The number of solved levels doubles as the zero-based index of the next one: with 7 of
        // 20 solved, index 7 is the eighth level. A negative count is taken as 0.
        const int completed = std::max(0, progress.GetWorldProgress(world.Identifier).NumLevelsCompleted);
        if (progress.IsWorldUnlocked(world.Identifier) && completed < world.NumberOfLevels) {
            return std::make_pair(world.Identifier, completed);
        }
    }
    for (const PermanentWorldData& world : catalogue.Worlds) {
        // Worlds without levels are passed over, since the index 0 returned below would not exist
        // in them.
        if (progress.IsWorldUnlocked(world.Identifier) || world.NumberOfLevels <= 0) {
            continue;
        }
        // The first locked world is the next one: stop there whether or not it is affordable.
        if (progress.NumStars < world.UnlockCost) {
            return std::nullopt;
        }
        // With false this is a pure query, and the level returned may lie in a world that is still
        // locked. Stars equal to the cost are enough: 30 stars open a world that costs 30.
        if (unlockIfAffordable) {
            data.UnlockWorld(world.Identifier);
        }
        return std::make_pair(world.Identifier, 0);
    }
    return std::nullopt;
}

void InterimPuzzleFlow::Awake() {
    namespace kit = engine::kit;
    // A banner across the bottom of the screen, hidden until a puzzle is solved; it takes no clicks.
    auto canvas = kit::Canvas(gameObject(), "InterimBannerCanvas").Reference(1280, 720).Order(100);
    auto banner = kit::Panel(canvas, "Banner")
                      .At(0.5f, 0)
                      .Pivot(0.5f, 0)
                      .Offset(0, 24)
                      .Size(BannerWidth, 60)
                      .Rounded(1.0f / 3)
                      .Color(engine::Color(0.08f, 0.09f, 0.12f, 0.78f))
                      .CatchesPointer(false);
    // On a narrow screen the text shrinks rather than run past the panel.
    auto text = kit::Label(banner, "BannerText").Fit(12, 24).Color(engine::Color(1, 1, 1, 0.95f));
    // Takes 16 units off for each side, the same padding that FitBanner adds when it turns the
    // text's width into the panel's.
    text.rect()->sizeDelta = {-2 * BannerPadding, 0};
    text.text()->fontSize = 24;
    _canvas = canvas.canvas();
    _panelRect = banner.rect();
    _panel = banner.image();
    _text = text.text();
    // Must follow the assignment of _panel, through which the banner is hidden.
    ShowBanner(false);
}

// Showing leaves the text that RecordSolve has prepared; hiding also clears it.
void InterimPuzzleFlow::ShowBanner(bool visible) {
    if (_panel != nullptr) {
        _panel->gameObject()->SetActive(visible);
    }
    if (!visible) {
        _bannerText.clear();
    }
}

void InterimPuzzleFlow::FitBanner() {
    // Wide enough for the text (a world's completion says more), but never past the screen's edges.
    // The canvas's own rectangle is the screen in canvas units as of its last layout.
    const auto* canvasRect = _canvas->gameObject()->GetComponent<engine::RectTransform>();
    const float canvasWidth = canvasRect != nullptr ? canvasRect->sizeDelta.x : 0;
    // A width of 0 means the canvas has no layout yet, so the next frame tries again. An unchanged
    // width needs no new measuring.
    if (canvasWidth <= 0 || canvasWidth == _fittedCanvasWidth) {
        return;
    }
    _fittedCanvasWidth = canvasWidth;
    const float textWidth = _text->PreferredSize().x + 2 * BannerPadding;
    const float room = canvasWidth - 2 * BannerScreenMargin;
    // On a canvas 1280 wide the room is 1248: a text of 900 gives 932, and a text of 500 gives the
    // usual 820. On a canvas 700 wide the panel stops at 668. The outer maximum keeps a tiny
    // canvas from giving a negative width.
    _panelRect->sizeDelta.x = std::max(0.0f, std::min(std::max(BannerWidth, textWidth), room));
}

// Steps through one solve over many frames: record it when the popup comes up, wait, show the
// banner, note a click or key, and go on one frame later. When the popup is no longer on top,
// everything is reset for the next solve.
void InterimPuzzleFlow::Update() {
    if (Game == nullptr || !PuzzleCompleteShown(Game->menus)) {
        if (_recorded) {
            _recorded = false;
            _continuePending = false;
            ShowBanner(false);
        }
        return;
    }
    if (!_recorded) {
        RecordSolve();
        _recorded = true;
        _sinceSolve = 0;
        return;
    }
    // Input is not read until the delay is over, so a click during the ending picture is ignored
    // and not saved up.
    _sinceSolve += engine::Time::deltaTime();
    if (_sinceSolve < BannerDelay) {
        return;
    }
    if (!_panel->gameObject()->activeSelf()) {
        ShowBanner(true);
        _text->text = _bannerText;
        // Zero never equals a laid-out width, so FitBanner measures the new text even when the
        // screen has kept its size.
        _fittedCanvasWidth = 0;
    }
    FitBanner();
    if (_continuePending) {
        _continuePending = false;
        Continue();
        return;
    }
    // Go on in the frame after the click ends, so the release is still swallowed by the open popup
    // and never reaches the next board as a tap.
    _continuePending = engine::Input::GetMouseButtonUp(0) || engine::Input::GetKeyDown(engine::KeyCode::Return) ||
                       engine::Input::GetKeyDown(engine::KeyCode::Space);
}

void InterimPuzzleFlow::RecordSolve() {
    GameplayManager* gameplay = Game->gameplay;
    GameDataManager* data = Game->gameData;
    CompletedPuzzleData d;
    gameplay->GetCompletedPuzzleData(d);
    const int points = d.GetScore();
    bool star = true;
    bool worldComplete = false;
    if (!d.IsRandom && !d.IsDaily) {
        // Read before UpdateUserData_PuzzleComplete, which records this solve. With 5 levels
        // solved, index 3 is a replay and earns no star, while index 5 is new. In a world of 20
        // levels a new solve of index 19 completes the world. Random and daily puzzles skip this
        // and keep their star.
        const int completed = data->GetUserGameData().GetNumPuzzlesCompletedInWorld(d.WorldName);
        if (d.LevelIndex < completed) {
            star = false;
        } else if (d.LevelIndex + 1 == data->GetNumLevelsInWorld(d.WorldName)) {
            worldComplete = true;
        }
    }
    data->UpdateUserData_PuzzleComplete(d.WorldName, d.LevelIndex, points, star);
    if (d.IsRandom) {
        zoPrefs::IncrementIntPref(zoPrefs::NUM_RANDOM_LEVELS_SOLVED);
    } else if (d.IsDaily) {
        gameplay->OnCompletedDailyLevel();
    }
    if (worldComplete) {
        data->AddHints(HintsPerWorldCompletion);
    }
    // As the puzzle-complete popup does once the result is recorded.
    if (Game->gameServices != nullptr) {
        // Saved after the progress and the hints are written, so that the cloud copy contains
        // both.
        Game->gameServices->SaveToCloud();
    }

    std::string banner = "Solved!   +";
    banner.append(std::to_string(points)).append(" points");
    if (star) {
        // The amounts are plain text, so a change to HintsPerWorldCompletion has to be repeated
        // here.
        banner.append(worldComplete ? "   +6 stars   +3 hints   world complete!" : "   +1 star");
    }
    banner.append("      Click to continue");
    _bannerText = std::move(banner);
}

void InterimPuzzleFlow::Continue() {
    GameplayManager* gameplay = Game->gameplay;
    // The kind of puzzle is read first, before the popup is dismissed or another puzzle is
    // started.
    const bool random = gameplay->IsRandomLevel();
    const bool daily = gameplay->IsDailyLevel();
    const bool nextInWorld = !random && !daily && gameplay->CanGoToNextPuzzle();
    ShowBanner(false);
    _recorded = false;
    if (random || nextInWorld) {
        Game->messenger->OnNextPuzzle();
        return;
    }
    Game->menus->DismissPopup();
    if (daily) {
        // The daily puzzles run from index 0 to 3: after 2 comes 3, and after 3 the player goes on
        // to the worlds.
        const int next = gameplay->GetCurrentLevelIndex() + 1;
        if (next < 4) {
            Game->PlayDaily(next);
            return;
        }
    }
    // Passes true because the level is played at once, so an affordable world has to be unlocked
    // now. With nothing left to solve or unlock, a random puzzle follows.
    if (auto level = FindNextWorldLevel(*Game->gameData, true)) {
        Game->PlayLevel(level->first, level->second);
    } else {
        Game->PlayRandom();
    }
}

} // namespace app
