// The popup that celebrates a solved puzzle: it records the solve in the player's progress, shows a
// congratulation, the stars, points and hints earned and the world's completion, counts the totals
// up, and continues to the next puzzle, a replay or back to the menus. It waits 1.8 s before it
// slides in, so that the board's ending picture plays first.
#pragma once

#include <array>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/Text.h"
#include "ui/UI_ParticleBurst.h"
#include "ui/UI_PopupAnimator.h"
#include "ui/UI_Style.h"

class UI_PuzzleComplete : public UI_PopupAnimator {
  public:
    static constexpr float OpeningDelay = 1.8f;
    static constexpr float GrowTime = 0.65f;
    static constexpr int IntroParticles = 40;

    static UI_PuzzleComplete* Create(engine::GameObject* parent);

    // Its parts, set when it is built.
    engine::Handle<engine::Text> CongratsMessageText;
    engine::Handle<engine::Text> WorldName;
    engine::Handle<engine::Text> WorldCompletionPercentageText;
    engine::Handle<engine::Text> Stars_Awarded_Text;
    engine::Handle<engine::Text> Points_Awarded_Text;
    engine::Handle<engine::Text> Hints_Awarded_Text;
    engine::Handle<engine::Text> Stars_Total_Text;
    engine::Handle<engine::Text> Points_Total_Text;
    engine::Handle<engine::Text> Hints_Total_Text;
    engine::Handle<engine::GameObject> StarImage;
    engine::Handle<engine::GameObject> TickImage;
    engine::Handle<engine::GameObject> GiftImage;
    engine::Handle<engine::GameObject> HintsAwardedDisplay;
    engine::Handle<engine::GameObject> StarsAwardedDisplay;
    engine::Handle<engine::GameObject> WorldProgressDisplay;
    engine::Handle<engine::GameObject> PuzzleCompleteHeadingContainer;
    engine::Handle<engine::GameObject> AreaCompleteHeadingContainer;
    engine::Handle<engine::GameObject> PuzzleCompleteContinueContainer;
    engine::Handle<engine::GameObject> AreaCompleteContinueContainer;
    engine::Handle<engine::GameObject> RandomPuzzleContinueContainer;
    engine::Handle<UI_ParticleBurst> Particles;

    // Scene settings.
    engine::Color TextColor = engine::Color::White();
    engine::Color _highlightedTextColor{0.231f, 0.435f, 0.133f, 0.784f};
    // Counted-in amounts fade to the captions' quieter ink, which still reads.
    float _fadedOutAlpha = UI_Style::InkSoftAlpha;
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
    // What the opening grows in: the badge's pictures, the headings and the congratulation.
    std::array<engine::Handle<engine::GameObject>, 6> GrowingParts() const;
    void InitDetails();
    engine::Sequence IntroSequence();
    engine::Sequence ResultsSequence();
    engine::Sequence CountUp(engine::Handle<engine::Text> total, engine::Handle<engine::Text> awarded,
                             int start, int change);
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
    engine::Handle<engine::GameObject> _pointsRow;
    int _laidOutPortrait = -1;
};
