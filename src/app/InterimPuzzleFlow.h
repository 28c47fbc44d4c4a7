// Stands in for the puzzle-complete popup until the menus exist: records each solve exactly once in
// the player's progress (as the popup does), shows the awards in a banner, and on a click or key goes
// on to the next puzzle, so that the desktop game can be played from level to level.
#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <utility>

namespace engine {
class Canvas;
class Text;
class Image;
class RectTransform;
} // namespace engine

class GameDataManager;

namespace app {

class GameScene;

// The first level the player has not solved yet: the first unlocked world (catalogue order) with
// levels left, else the first locked world the player's stars can unlock. Nothing when every world
// is complete or out of reach.
std::optional<std::pair<std::string, int>> FindNextWorldLevel(GameDataManager& data, bool unlockIfAffordable);

class InterimPuzzleFlow : public engine::Cloneable<InterimPuzzleFlow> {
public:
    // The popup waits this long so that the board's ending picture plays first.
    static constexpr float BannerDelay = 1.8f;
    static constexpr int HintsPerWorldCompletion = 3;
    // The banner's usual width, its text's inner padding and its least distance from the screen's
    // sides, in canvas units.
    static constexpr float BannerWidth = 820;
    static constexpr float BannerPadding = 16;
    static constexpr float BannerScreenMargin = 16;

    GameScene* Game = nullptr;

    void Awake() override;
    void Update() override;

    // The banner's text while it is up (empty otherwise); for tests.
    const std::string& BannerText() const { return _bannerText; }
    // The banner panel, whose width follows its text and the screen; for tests.
    const engine::RectTransform* BannerRect() const { return _panelRect; }

private:
    void RecordSolve();
    void Continue();
    void ShowBanner(bool visible);
    void FitBanner();

    bool _recorded = false;
    bool _continuePending = false;
    float _sinceSolve = 0;
    std::string _bannerText;
    engine::Canvas* _canvas = nullptr;
    engine::RectTransform* _panelRect = nullptr;
    engine::Text* _text = nullptr;
    engine::Image* _panel = nullptr;
    float _fittedCanvasWidth = 0;
};

} // namespace app
