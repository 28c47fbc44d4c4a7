// The tutorial: a guidance text over the board on the first seven levels of the world "tutorial"
// (with an illustration on three of them), the light trail circling the solution on the first five,
// and on the seventh a darkened screen with a bobbing arrow over the hint button until a hint is
// used. The gameplay controller tells it when a level starts; the controller and the gameplay menu
// when the level ends or is left. Hidden on every other puzzle.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/zoSingleton.h"
#include "game/ScreenInterfaces.h"

class UI_TutorialManager : public zoSingleton<UI_TutorialManager>, public ITutorialListener {
  public:
    enum class OverlayState { InitialTransitionDelay = 0, FadeUp = 1, Active = 2, FadeDown = 3, Done = 4 };

    static constexpr const char* TutorialWorld = "tutorial";
    static constexpr int NumTutorialLevels = 7;
    // The last level index with the demonstration trail, and the one with the hint overlay.
    static constexpr int LastDemonstrationLevel = 4;
    static constexpr int HintOverlayLevel = 6;
    static constexpr float InitialDelay = 0.35f;
    static constexpr float FadeUpTime = 0.5f;
    static constexpr float FadeDownTime = 0.25f;
    static constexpr float DarkeningAlpha = 0.5f;
    static constexpr float ArrowBobHeight = 38.4f;

    struct Level {
        const char* TextID;
        // Where a mouse plays and the touch wording would be wrong ("tap"): the desktop's text.
        const char* DesktopTextID;
        engine::Vector2 TextAnchorMin;
        // 0: none; 1 to 3: SideImage1 to SideImage3.
        int SideImage;
    };
    static const std::array<Level, NumTutorialLevels>& Levels();

    engine::Handle<engine::RectTransform> ContainerRect;
    engine::Handle<engine::GameObject> TutorialOverlay;
    engine::Handle<engine::RectTransform> TextRect;
    engine::Handle<engine::GameObject> SideImage1;
    engine::Handle<engine::GameObject> SideImage2;
    engine::Handle<engine::GameObject> SideImage3;
    engine::Handle<engine::Text> TutorialText;
    engine::Handle<engine::GameObject> HintDarkeningOverlayGO;
    engine::Handle<engine::GameObject> HintArrowOverlayGO;
    engine::Handle<engine::RectTransform> HintArrowTransform;
    engine::Handle<engine::Image> HintDarkeningOverlay;
    engine::Handle<engine::Icon> HintArrowOverlay;
    // The gameplay bar's hint button, when the scene has one: the arrow rests next to it (below it
    // when the bar runs along the top, above it when along the bottom). Without it the arrow keeps
    // the resting place it was built with.
    engine::Handle<engine::RectTransform> HintButtonTarget;

    void StartingLevel(const std::string& worldID, int levelIndex) override;
    void OnEndingOrLeavingLevel() override;
    void SetActive(bool active);
    void ActivateHintOverlay();
    void ChangeOverlayState(OverlayState newState);

    bool IsActive() const { return _isActive; }
    bool IsHintOverlayActive() const { return _isHintOverlayActive; }
    OverlayState CurrentHintOverlayState = OverlayState::Done;
    engine::Vector2 ArrowRestingPosition() const { return _hintsArrowDefaultAnchorOffset; }

    void Awake() override;
    void Update() override;

    // Builds the overlay's objects under parent (the gameplay menu's panel, so that they slide with
    // it) and wires them to this manager.
    void BuildOverlay(engine::GameObject* parent);

    // Every level start and end seen, in order (for the log and tests).
    struct StartedLevel {
        std::string WorldID;
        int LevelIndex = 0;
        bool operator==(const StartedLevel&) const = default;
    };
    std::vector<StartedLevel> StartedLevels;
    int NumEndingOrLeavingCalls = 0;

  private:
    void ApplyLayout();
    void PlaceCardAndPicture();
    void SetOverlayAlphas(float darkening, float arrow);
    void PlaceArrow(float height);
    void AimArrowAtHintButton();

    bool _isActive = true;
    bool _isHintOverlayActive = false;
    engine::Vector2 _hintsArrowDefaultAnchorOffset;
    float _overlayTime = 0;
    int _startingHints = 0;
    float _arrowBobTimer = 0;
    bool _laidOutPortrait = false;
    // The tutorial level shown, -1 before the first.
    int _level = -1;
    // Toward the hint button: the arrow points and bobs this way.
    engine::Vector2 _arrowDirection{0, 1};
};
