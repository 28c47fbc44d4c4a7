// The popup that celebrates a solved puzzle: it records the solve in the player's progress, shows a
// congratulation, the stars, points and hints earned and the world's completion, counts the totals
// up, and continues to the next puzzle, a replay or back to the menus. It waits 1.8 s before it
// slides in, so that the board's ending picture plays first.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Sequence.h"
#include "ui/UI_PopupAnimator.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

class UI_ParticleBurst;

class UI_PuzzleComplete : public UI_PopupAnimator {
  public:
    static constexpr float OpeningDelay = 1.8f;
    static constexpr float GrowTime = 0.65f;
    static constexpr int IntroParticles = 40;

    static UI_PuzzleComplete* Create(engine::GameObject* parent);

    // Scene references.
    engine::Text* CongratsMessageText = nullptr;
    engine::Text* WorldName = nullptr;
    engine::Text* WorldCompletionPercentageText = nullptr;
    engine::Text* Stars_Awarded_Text = nullptr;
    engine::Text* Points_Awarded_Text = nullptr;
    engine::Text* Hints_Awarded_Text = nullptr;
    engine::Text* Stars_Total_Text = nullptr;
    engine::Text* Points_Total_Text = nullptr;
    engine::Text* Hints_Total_Text = nullptr;
    engine::GameObject* StarImage = nullptr;
    engine::GameObject* TickImage = nullptr;
    engine::GameObject* GiftImage = nullptr;
    engine::GameObject* HintsAwardedDisplay = nullptr;
    engine::GameObject* StarsAwardedDisplay = nullptr;
    engine::GameObject* WorldProgressDisplay = nullptr;
    engine::GameObject* PuzzleCompleteHeadingContainer = nullptr;
    engine::GameObject* AreaCompleteHeadingContainer = nullptr;
    engine::GameObject* PuzzleCompleteContinueContainer = nullptr;
    engine::GameObject* AreaCompleteContinueContainer = nullptr;
    engine::GameObject* RandomPuzzleContinueContainer = nullptr;
    UI_ParticleBurst* Particles = nullptr;

    // Scene settings.
    engine::Color TextColor = engine::Color::White();
    engine::Color _highlightedTextColor{0.231f, 0.435f, 0.133f, 0.784f};
    float _fadedOutAlpha = 0.25f;
    float _animationTime = 0.5f;
    float OpeningStartDelay = OpeningDelay;

    static constexpr std::array<const char*, 8> congratOptions{
        "STR_CONGRAT_1", "STR_CONGRAT_2", "STR_CONGRAT_3", "STR_CONGRAT_4",
        "STR_CONGRAT_5", "STR_CONGRAT_6", "STR_CONGRAT_7", "STR_CONGRAT_8"};

    void Update() override;

    // The area-complete continue button.
    void OnAreaCompletedButtonPress();
    void SetWorldPercentageText(float percent);
    void HighlightText(float t, engine::Text* text, float finalAlpha, bool withScale);
    void InteruptEngingAnimationSequences();

    // What the last opening recorded and counts (for tests and the screen registry).
    int GetStarsChange() const { return _userStars_change; }
    int GetPointsChange() const { return _userPoints_change; }
    int GetHintsChange() const { return _userHints_change; }
    float GetWorldPercentageChange() const { return _worldPercentage_change; }
    bool IsAreaCompleteDialog() const { return _isAreaCompleteDialog; }
    bool IsCounting() const { return _mainAnimationSequence.IsRunning(); }
    // The ending picture (before the card comes), the card's drop or the count-ups are under way:
    // a click, tap or key skips them.
    bool IsCelebrating() const;
    // Straight to the final state: the card in place, every count at its end.
    void SkipCelebration();

  protected:
    void OnShowCalled() override;
    void OnHideCalled() override;
    void OnTrasitionInEnd() override;

  private:
    // A click, a tap or a key other than back (which leaves the popup as ever).
    static bool SkipPressed();
    void GrowToFullSize();
    void InitDetails();
    engine::Sequence IntroSequence();
    engine::Sequence ResultsSequence();
    engine::Sequence CountUp(engine::Text* total, engine::Text* awarded, int start, int change);
    engine::Sequence CountUpWorldProgress();
    // Runs `sequence` as the sub-sequence (stopping any earlier one).
    engine::SequenceHandle RunSub(engine::Sequence sequence);
    // The card's shape for the window (wide or tall).
    void FollowWindowShape();

    engine::SequenceHandle _mainAnimationSequence;
    engine::SequenceHandle _subAnimationSequence;
    engine::SequenceHandle _introSequence;
    bool _skipCounts = false;
    float _worldPercentage_start = 0;
    float _worldPercentage_change = 0;
    int _userStars_start = 0;
    int _userStars_change = 0;
    int _userPoints_start = 0;
    int _userPoints_change = 0;
    int _userHints_start = 0;
    int _userHints_change = 0;
    bool _isAreaCompleteDialog = false;
    engine::RectTransform* _card = nullptr;
    engine::GameObject* _pointsRow = nullptr;
    int _laidOutPortrait = -1;
};
