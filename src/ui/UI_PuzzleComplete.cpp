// The puzzle-complete popup: its layout, the record of the solve and the timed count-ups.
#include "ui/UI_PuzzleComplete.h"

#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSizeGroup.h"
#include "engine/ui/kit/Kit.h"
#include "framework/TextPlaceholders.h"
#include "framework/zoLocalisationManager.h"
#include "framework/zoPrefs.h"
#include "framework/zoSoundManager.h"
#include "game/CompletedPuzzleData.h"
#include "game/GameDataManager.h"
#include "game/GameplayManager.h"
#include "game/UserGameData.h"
#include "services/GameServicesManager.h"
#include "ui/UI_Look.h"
#include "ui/UI_PaletteTint.h"
#include "ui/UI_ParticleBurst.h"
#include "ui/UI_ScoreDisplayer.h"
#include "ui/UI_ScreenFrame.h"
#include "ui/UI_Style.h"
#include "ui/zoMenuMessenger.h"

namespace kit = engine::kit;

namespace {

constexpr float kPi = 3.14159265f;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// An empty handle is skipped here and in the helpers below, so callers can pass optional parts
// unchecked.
void SetActive(const engine::Handle<engine::GameObject>& handle, bool active) {
    if (engine::GameObject* object = handle.Get()) {
        object->SetActive(active);
    }
}

void SetScale(const engine::Handle<engine::GameObject>& handle, float k) {
    if (engine::GameObject* object = handle.Get()) {
        object->transform().localScale = {k, k, 1};
    }
}

void SetNumber(const engine::Handle<engine::Text>& handle, int value) {
    if (engine::Text* text = handle.Get()) {
        text->SetLiteral(std::to_string(value));
    }
}

void SetAward(const engine::Handle<engine::Text>& handle, int change) {
    if (engine::Text* text = handle.Get()) {
        std::string shown = "+";
        shown += std::to_string(change);
        text->SetLiteral(std::move(shown));
    }
}

zoMenuMessenger* Messenger() {
    return zoMenuMessenger::Instance();
}

// One reward line: an icon, its name, the amount earned and the new total.
struct RewardRow {
    // Plain pointers for use while building; Create puts them into the popup's handles straight
    // away.
    engine::GameObject* row;
    engine::Text* awarded;
    engine::Text* total;
};

RewardRow MakeRewardRow(engine::GameObject* card, const char* name, const char* icon, engine::Color iconColor,
                        const char* labelId, UI_PaletteTint& tint) {
    // The row itself gets no position here. The anchors inside it are shares of the row and run
    // left to right without overlapping: icon, label, award, total.
    auto row = UI_Look::Row(card, name, tint);
    kit::Icon(row, "Icon", icon).Anchors(0.04f, 0.14f, 0.16f, 0.86f).Color(iconColor);
    auto label = UI_Look::Caption(row, "Label", tint).Anchors(0.18f, 0.16f, 0.52f, 0.84f).Text(labelId);
    label.Align(engine::TextAnchor::MiddleLeft);
    auto awarded = UI_Look::Number(row, "Awarded", tint).Anchors(0.54f, 0.16f, 0.72f, 0.84f).Literal("+0");
    awarded.Align(engine::TextAnchor::MiddleRight);
    auto total = UI_Look::Number(row, "Total", tint).Anchors(0.74f, 0.12f, 0.95f, 0.88f).Literal("0");
    total.Align(engine::TextAnchor::MiddleRight);
    return {row, awarded.text(), total.text()};
}

// The card's rows stand from the top of their band in this order; hidden rows leave no gap.
constexpr float kRowsTop = 0.5f;
constexpr float kRowHeight = 0.082f;
// The step is 0.012 larger than the height, which is the gap between rows. The third visible row
// spans from 0.312 down to 0.230 of the card.
constexpr float kRowStep = 0.094f;

} // namespace

// Builds the pieces for all outcomes at once and keeps handles to them. InitDetails later switches
// on those that fit the solve, so parts that share a place, such as the two headings or the three
// button rows, must not be active together.
UI_PuzzleComplete* UI_PuzzleComplete::Create(engine::GameObject* parent) {
    const UI_PopupFrame frame = MakePopupFrame(parent, "PuzzleCompletePopup", 0.44f, 0.86f);
    UI_PuzzleComplete* popup = AttachPopup<UI_PuzzleComplete>(frame);
    engine::GameObject* card = frame.card;
    UI_Look::Opaque(card);
    UI_PaletteTint& tint = *frame.object->AddComponent<UI_PaletteTint>();

    auto heading = [&](const char* name, const char* textId) {
        auto container =
            kit::Panel(card, name).Anchors(0.05f, 0.875f, 0.95f, 0.965f).Color(engine::Color::Clear());
        container.CatchesPointer(false);
        UI_Look::Title(container, "Title", tint).Text(textId);
        return container.object();
    };
    popup->PuzzleCompleteHeadingContainer = heading("PuzzleCompleteHeading", "STR_PUZZLE_SOLVED");
    popup->AreaCompleteHeadingContainer = heading("AreaCompleteHeading", "STR_WORLD_COMPLETE");
    popup->WorldName =
        UI_Look::Caption(card, "WorldName", tint).Anchors(0.1f, 0.815f, 0.9f, 0.87f).Literal("").text();

    // The result: a burst behind a round badge with a star, a gift or a tick.
    auto result =
        kit::Panel(card, "Result").Anchors(0.3f, 0.585f, 0.7f, 0.805f).Color(engine::Color::Clear());
    result.CatchesPointer(false);
    // Made before the badge, because later siblings draw over earlier ones and the sparks belong
    // behind it.
    popup->Particles = MakeFillObject(result, "Particles")->AddComponent<UI_ParticleBurst>();
    // The palette colour among the sparks is taken once, here. It is not registered with the tint,
    // so a later palette change does not reach it.
    popup->Particles->Colors = {UI_Style::Star, engine::Color::White(),
                                UI_PaletteTint::Current(ColorManager::PRIMARY, 0.3f)};
    auto badge = kit::Panel(result, "Badge").Aspect(1).Circle().CatchesPointer(false);
    badge.image()->color = UI_PaletteTint::Current(ColorManager::PRIMARY, 0.15f);
    // The tint replaces only red, green and blue and keeps the alpha it finds, so the opaque alpha
    // has to come from the assignment above.
    tint.Add(badge.image(), ColorManager::PRIMARY, 0.15f);
    // The three icons lie on top of one another in the badge; InitDetails leaves exactly one of
    // them active.
    popup->StarImage = kit::Icon(badge, "Star", "star").Inset(0.18f).Color(UI_Style::Star).object();
    popup->GiftImage = kit::Icon(badge, "Gift", "gift").Inset(0.22f).Color(UI_Style::Star).object();
    popup->TickImage = kit::Icon(badge, "Tick", "tick").Inset(0.2f).Color(engine::Color::White()).object();

    popup->CongratsMessageText =
        UI_Look::Title(card, "Congrats", tint).Anchors(0.08f, 0.505f, 0.92f, 0.575f).Literal("").text();

    // The rows are placed in InitDetails, once it is known which of them show.
    const RewardRow stars = MakeRewardRow(card, "StarsAwarded", "star", UI_Style::Star, "STR_STARS", tint);
    const RewardRow points = MakeRewardRow(card, "PointsAwarded", "logo", UI_Style::Ink, "STR_POINTS", tint);
    const RewardRow hints = MakeRewardRow(card, "HintsAwarded", "hint", UI_Style::Ink, "STR_HINTS", tint);
    popup->StarsAwardedDisplay = stars.row;
    popup->Stars_Awarded_Text = stars.awarded;
    popup->Stars_Total_Text = stars.total;
    popup->_pointsRow = points.row;
    popup->Points_Awarded_Text = points.awarded;
    popup->Points_Total_Text = points.total;
    popup->HintsAwardedDisplay = hints.row;
    popup->Hints_Awarded_Text = hints.awarded;
    popup->Hints_Total_Text = hints.total;
    auto progress = kit::Panel(card, "WorldProgress").Color(engine::Color::Clear()).CatchesPointer(false);
    popup->WorldProgressDisplay = progress.object();
    popup->WorldCompletionPercentageText =
        UI_Look::Number(progress, "Percentage", tint).Inset(0.1f, 0.08f).Literal("").text();

    // The three sets of continue buttons along the bottom.
    auto buttons = [&](const char* name) {
        return kit::Row(card, name).Anchors(0.06f, 0.04f, 0.94f, 0.15f).Gap(0.04f);
    };
    // The messenger is looked up when the button is pressed, not when the popup is built, so it
    // need not exist yet at this point.
    auto onNext = [] {
        if (zoMenuMessenger* m = Messenger()) {
            m->OnNextPuzzle();
        }
    };
    auto onMenu = [] {
        if (zoMenuMessenger* m = Messenger()) {
            m->OnBack();
        }
    };
    auto puzzleButtons = buttons("PuzzleCompleteContinue");
    UI_Look::Action(puzzleButtons, "Menu", "STR_MENU", false, tint).OnClick(onMenu);
    UI_Look::Action(puzzleButtons, "Replay", "STR_REPLAY", false, tint).OnClick([] {
        if (zoMenuMessenger* m = Messenger()) {
            m->OnReplayPuzzle();
        }
    });
    UI_Look::Action(puzzleButtons, "Next", "STR_NEXT", true, tint).OnClick(onNext);
    auto areaButtons = buttons("AreaCompleteContinue");
    UI_Look::Action(areaButtons, "Continue", "STR_CONTINUE", true, tint).OnClick([popup] {
        popup->OnAreaCompletedButtonPress();
    });
    auto randomButtons = buttons("RandomPuzzleContinue");
    UI_Look::Action(randomButtons, "Menu", "STR_MENU", false, tint).OnClick(onMenu);
    UI_Look::Action(randomButtons, "Next", "STR_NEXT", true, tint).OnClick(onNext);
    // Each row's labels at one size: the longest translation sets it.
    engine::TextSizeGroup::ShareAcrossChildren(puzzleButtons.object());
    engine::TextSizeGroup::ShareAcrossChildren(randomButtons.object());
    popup->PuzzleCompleteContinueContainer = puzzleButtons.object();
    popup->AreaCompleteContinueContainer = areaButtons.object();
    popup->RandomPuzzleContinueContainer = randomButtons.object();

    // The resting colour that HighlightText starts from and returns to. InitDetails reads it again
    // at each opening.
    popup->TextColor = points.total->color;
    popup->_card = card->GetComponent<engine::RectTransform>();
    return popup;
}

void UI_PuzzleComplete::Update() {
    FollowWindowShape();
    // Checked before the animator's own step, so a drop cut short by SkipCelebration can end in
    // this same frame.
    if (IsCelebrating() && SkipPressed()) {
        SkipCelebration();
    }
    UI_PopupAnimator::Update();
}

bool UI_PuzzleComplete::SkipPressed() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1)) {
        return true;
    }
    for (int i = 0; i < Input::touchCount(); ++i) {
        // Only a touch that begins in this frame counts; a finger still resting on the screen from
        // the last move does not skip anything.
        if (Input::GetTouch(i).phase == engine::TouchPhase::Began) {
            return true;
        }
    }
    // Escape and Backspace are left out, and if either goes down in the same frame as another key,
    // that key does not skip either. Mouse and touch were tested above and are not affected.
    return Input::anyKeyDown() && !Input::GetKeyDown(KeyCode::Escape) &&
           !Input::GetKeyDown(KeyCode::Backspace);
}

// Covers the drop, the intro with its growing parts, and the count-ups, which partly overlap in
// time. Closing does not count, so a press during the hide is not taken as a skip.
bool UI_PuzzleComplete::IsCelebrating() const {
    return (IsTransitioning() && !IsHiding()) || _mainAnimationSequence.IsRunning() ||
           _introSequence.IsRunning();
}

void UI_PuzzleComplete::GrowToFullSize() {
    // Stopped first, because a running intro would write its own smaller scale over these parts in
    // its next step.
    _introSequence.Stop();
    for (const engine::Handle<engine::GameObject>& object : GrowingParts()) {
        SetScale(object, 1);
    }
}

// Lists the parts of every outcome, including those now hidden, so none keeps a partial scale for
// a later opening. Without a congratulation text its place holds an empty handle, which SetScale
// passes over.
std::array<engine::Handle<engine::GameObject>, 6> UI_PuzzleComplete::GrowingParts() const {
    engine::Text* congrats = CongratsMessageText.Get();
    return {StarImage,
            TickImage,
            GiftImage,
            PuzzleCompleteHeadingContainer,
            AreaCompleteHeadingContainer,
            congrats != nullptr ? congrats->gameObject() : nullptr};
}

void UI_PuzzleComplete::SkipCelebration() {
    if (IsTransitioning() && !IsHiding()) {
        // The drop ends in the next step of the animator, which then awards and starts the counts;
        // those are finished below as soon as they have started.
        FinishTransitionIn();
        // OnTrasitionInEnd reads this flag, because the count-ups do not exist until the drop has
        // ended.
        _skipCounts = true;
    }
    GrowToFullSize();
    // Once the drop is over the counts are already running and can be finished directly.
    if (_mainAnimationSequence.IsRunning()) {
        InteruptEngingAnimationSequences();
    }
}

void UI_PuzzleComplete::FollowWindowShape() {
    // Wide windows: a tall card in the middle; narrow ones: nearly the whole width.
    UI_Look::FitCard(_card, _laidOutPortrait, {0.44f, 0.86f}, {0.9f, 0.66f});
}

void UI_PuzzleComplete::OnShowCalled() {
    gameObject()->SetActive(true);
    _skipCounts = false;
    // Show calls this hook before it reads the delay for its sound and before BeginShow, so the
    // value set here already applies to this opening.
    _transition.SetDelay(OpeningStartDelay);
    // This also records the solve and saves, so it belongs to an opening and is no mere refresh of
    // the texts.
    InitDetails();
    // An intro left from an earlier opening would otherwise set the same scales alongside the new
    // one.
    _introSequence.Stop();
    _introSequence = StartSequence(IntroSequence());
}

void UI_PuzzleComplete::OnHideCalled() {
    // The opening delay must not hold back the closing; BeginHide runs after this hook.
    _transition.SetDelay(0);
    // Closing in the middle of a count jumps to the final numbers, so the card leaves with the
    // right totals.
    InteruptEngingAnimationSequences();
}

void UI_PuzzleComplete::OnTrasitionInEnd() {
    _mainAnimationSequence.Stop();
    _mainAnimationSequence = StartSequence(ResultsSequence());
    // Set when the player skipped during the drop. The counts are started and at once interrupted,
    // which writes their end values.
    if (_skipCounts) {
        _skipCounts = false;
        InteruptEngingAnimationSequences();
    }
    zoSoundManager::Instance()->Play(SND_STAR_AWARDED, 0);
    // The solve was recorded when the popup opened, but the score display is refreshed only now,
    // after the drop.
    if (UI_ScoreDisplayer* score = UI_ScoreDisplayer::InstanceIfPresent()) {
        score->UpdateDisplay();
    }
}

void UI_PuzzleComplete::OnAreaCompletedButtonPress() {
    if (zoMenuMessenger* messenger = Messenger()) {
        messenger->OnNextPuzzle();
    }
}

// Reads the totals before the solve is recorded and the gains after it, so that the count-ups can
// run from the old total to the new one. Then it switches on the parts for this outcome and stacks
// the visible rows.
void UI_PuzzleComplete::InitDetails() {
    GameplayManager* gameplay = GameplayManager::Instance();
    GameDataManager* data = GameDataManager::Instance();
    // Without both managers nothing is recorded and the card keeps its previous contents.
    if (gameplay == nullptr || data == nullptr) {
        return;
    }
    CompletedPuzzleData d;
    gameplay->GetCompletedPuzzleData(d);
    UserGameData& progress = data->GetUserGameData();

    _isAreaCompleteDialog = false;
    // Stays zero for random and daily puzzles, which have no world percentage, and so keeps
    // ResultsSequence from counting one.
    _worldPercentage_change = 0;
    _userHints_change = 0;
    if (engine::Text* total = Points_Total_Text.Get()) {
        TextColor = total->color;
    }
    zoLocalisationManager* texts = zoLocalisationManager::Instance();
    engine::Text* congrats = CongratsMessageText.Get();
    if (congrats != nullptr && texts != nullptr) {
        const int pick = engine::Random::Range(0, static_cast<int>(congratOptions.size()));
        congrats->SetTextId(congratOptions[static_cast<size_t>(pick)]);
    }
    // progress refers to the live data, so the old totals have to be copied out before the solve
    // is recorded.
    _userStars_start = progress.NumStars;
    _userPoints_start = progress.NumPoints;
    _userHints_start = data->GetNumHints();

    const bool worldLevel = !d.IsRandom && !d.IsDaily;
    engine::Text* worldName = WorldName.Get();
    if (worldLevel) {
        if (worldName != nullptr) {
            worldName->SetTextId(d.WorldName);
        }
        _worldPercentage_start = data->GetPercentageWorldProgress(d.WorldName);
    } else if (worldName != nullptr) {
        worldName->SetLiteral("");
    }
    // The dividing line of this method: the start values above must be read before this call and
    // the world percentage below after it. In the wrong order the count would start from the new
    // total and add the gain twice.
    const SolveReward reward = gameplay->RecordCompletedPuzzle();
    _isAreaCompleteDialog = reward.WorldCompleted;
    _userStars_change = reward.Stars;
    _userPoints_change = reward.Points;
    _userHints_change = reward.Hints;
    const bool starEarned = reward.StarEarned;
    if (worldLevel) {
        // The gain is the difference of two readings: 40 before and 42.5 after give 2.5.
        _worldPercentage_change = data->GetPercentageWorldProgress(d.WorldName) - _worldPercentage_start;
        // The old percentage stands on the card until CountUpWorldProgress raises it.
        SetWorldPercentageText(_worldPercentage_start);
    }

    // Everything goes off first, since the card is reused and may still show the parts of the
    // previous outcome.
    for (const engine::Handle<engine::GameObject>& object :
         {PuzzleCompleteHeadingContainer, AreaCompleteHeadingContainer, PuzzleCompleteContinueContainer,
          AreaCompleteContinueContainer, RandomPuzzleContinueContainer, WorldProgressDisplay}) {
        SetActive(object, false);
    }
    // Random and daily puzzles are tested before the world result, so they keep the plain heading
    // whatever the reward says about the world. A daily puzzle uses the single Continue button,
    // and only an ordinary world level shows the progress row.
    if (d.IsRandom) {
        SetActive(PuzzleCompleteHeadingContainer, true);
        SetActive(RandomPuzzleContinueContainer, true);
    } else if (d.IsDaily) {
        SetActive(PuzzleCompleteHeadingContainer, true);
        SetActive(AreaCompleteContinueContainer, true);
    } else if (_isAreaCompleteDialog) {
        SetActive(AreaCompleteHeadingContainer, true);
        SetActive(AreaCompleteContinueContainer, true);
    } else {
        SetActive(PuzzleCompleteHeadingContainer, true);
        SetActive(PuzzleCompleteContinueContainer, true);
        SetActive(WorldProgressDisplay, true);
    }

    // A star that also completes the world shows the gift, any other star shows the star, and a
    // solve without one shows the tick.
    SetActive(GiftImage, starEarned && _isAreaCompleteDialog);
    SetActive(StarImage, starEarned && !_isAreaCompleteDialog);
    SetActive(TickImage, !starEarned);
    SetActive(StarsAwardedDisplay, starEarned);
    SetActive(HintsAwardedDisplay, _userHints_change > 0);

    // Comes after the solve is recorded, so that the save includes it.
    if (GameServicesManager* services = GameServicesManager::InstanceIfPresent()) {
        services->SaveToCloud();
    }

    SetAward(Stars_Awarded_Text, _userStars_change);
    SetAward(Points_Awarded_Text, _userPoints_change);
    SetAward(Hints_Awarded_Text, _userHints_change);
    // The awards show their full amount from the start, while the totals begin at the old value
    // and are counted up later.
    SetNumber(Stars_Total_Text, _userStars_start);
    SetNumber(Points_Total_Text, _userPoints_start);
    SetNumber(Hints_Total_Text, _userHints_start);
    for (const engine::Handle<engine::Text>& awarded :
         {Stars_Awarded_Text, Points_Awarded_Text, Hints_Awarded_Text}) {
        // At t = 1 with a final alpha of 1 this restores normal size, colour and opacity; the
        // previous opening left the awards faded.
        HighlightText(1, awarded.Get(), 1, true);
    }

    // The rows that show stand one under the other from the top of their band.
    int shown = 0;
    // The order of this list is the order on the card from top to bottom.
    for (const engine::Handle<engine::GameObject>& handle :
         {StarsAwardedDisplay, _pointsRow, HintsAwardedDisplay, WorldProgressDisplay}) {
        engine::GameObject* object = handle.Get();
        // activeSelf looks only at the row's own switch, set above, and not at the state of its
        // parents.
        if (object == nullptr || !object->activeSelf()) {
            continue;
        }
        if (auto* rect = object->GetComponent<engine::RectTransform>()) {
            // The first visible row has its top at 0.5 and the second at 0.406. When no star was
            // earned the points row takes the first place.
            const float top = kRowsTop - kRowStep * static_cast<float>(shown);
            rect->anchorMin = {0.08f, top - kRowHeight};
            rect->anchorMax = {0.92f, top};
            rect->anchoredPosition = {0, 0};
            // With no offset and no extra size the row fills exactly the area between its anchors.
            rect->sizeDelta = {0, 0};
        }
        ++shown;
    }
}

void UI_PuzzleComplete::SetWorldPercentageText(float percent) {
    engine::Text* percentage = WorldCompletionPercentageText.Get();
    if (percentage == nullptr) {
        return;
    }
    const zoLocalisationManager* texts = zoLocalisationManager::Instance();
    const Locale locale = texts != nullptr ? texts->GetCurrentLocale() : Locale{};
    // The number goes in through a placeholder, so the translation decides where it stands and the
    // locale is passed to its formatting.
    percentage->SetTextId("STR_PERCENT_COMPLETE", {{std::string(TextPlaceholders::Percent),
                                                    TextPlaceholders::FormatOneDecimal(percent, locale)}});
}

// Draws one moment of a pulse: t runs from 0 to 1, the text swells and takes the highlight colour
// in the middle and is back to normal at the end. Along the way its opacity moves to finalAlpha.
void UI_PuzzleComplete::HighlightText(float t, engine::Text* text, float finalAlpha, bool withScale) {
    if (text == nullptr) {
        return;
    }
    // The counts can pass a t slightly above 1 on their last frame. The sine would turn negative
    // there and shrink the text below its normal size, so the pulse is zero from 1 on.
    const float s = t < 1 ? std::sin(kPi * t) : 0;
    if (withScale) {
        // At t = 0.5 the text is largest, at 1.25 times its size.
        const float k = 1 + 0.25f * s;
        text->gameObject()->transform().localScale = {k, k, k};
    }
    // Doubled and clamped, the highlight colour is at full strength from t = 1/6 to t = 5/6 and
    // not just at the peak.
    const float blend = Clamp01(2 * s);
    engine::Color c{TextColor.r + (_highlightedTextColor.r - TextColor.r) * blend,
                    TextColor.g + (_highlightedTextColor.g - TextColor.g) * blend,
                    TextColor.b + (_highlightedTextColor.b - TextColor.b) * blend,
                    TextColor.a + (_highlightedTextColor.a - TextColor.a) * blend};
    // With a finalAlpha of 0.4 the opacity is multiplied by 0.7 at t = 0.5 and by 0.4 at t = 1; a
    // finalAlpha of 1 leaves it alone.
    c.a *= 1 - (1 - finalAlpha) * t;
    text->color = c;
}

// Jumps to the end state of all the counts. The values are worked out from start and change, not
// from what the texts show, so it can be called at any moment and more than once with the same
// result.
void UI_PuzzleComplete::InteruptEngingAnimationSequences() {
    _mainAnimationSequence.Stop();
    // The single count runs as a sequence of its own, so stopping the main one is not enough: the
    // count would go on writing over the final numbers.
    _subAnimationSequence.Stop();
    SetNumber(Hints_Total_Text, _userHints_start + _userHints_change);
    HighlightText(1, Hints_Total_Text.Get(), 1, true);
    HighlightText(1, Hints_Awarded_Text.Get(), _fadedOutAlpha, true);
    SetNumber(Stars_Total_Text, _userStars_start + _userStars_change);
    HighlightText(1, Stars_Total_Text.Get(), 1, true);
    HighlightText(1, Stars_Awarded_Text.Get(), _fadedOutAlpha, true);
    SetNumber(Points_Total_Text, _userPoints_start + _userPoints_change);
    HighlightText(1, Points_Total_Text.Get(), 1, true);
    HighlightText(1, Points_Awarded_Text.Get(), _fadedOutAlpha, true);
    SetWorldPercentageText(_worldPercentage_start + _worldPercentage_change);
    HighlightText(1, WorldCompletionPercentageText.Get(), 1, true);
}

engine::Sequence UI_PuzzleComplete::IntroSequence() {
    if (UI_ParticleBurst* particles = Particles.Get()) {
        particles->Scale = 1;
    }
    // The same delay that OnShowCalled gives the drop, so the burst goes off as the panel starts
    // to move.
    co_await engine::WaitSeconds(OpeningStartDelay);
    // The handle is resolved again after the wait, because a pointer taken before it might no
    // longer be valid.
    if (UI_ParticleBurst* particles = Particles.Get()) {
        particles->Emit(IntroParticles);
    }
    const std::array<engine::Handle<engine::GameObject>, 6> grown = GrowingParts();
    float elapsed = 0;
    while (true) {
        elapsed += engine::Time::deltaTime();
        const float q = Clamp01(elapsed / GrowTime);
        // The sine runs from -1 to 1, so the scale eases from 0.9 through 0.95 at half time to 1.
        // The last step sets exactly 1.
        const float k = q >= 1 ? 1.0f : 0.95f + 0.05f * std::sin(q * kPi - kPi / 2);
        for (const engine::Handle<engine::GameObject>& object : grown) {
            SetScale(object, k);
        }
        if (q >= 1) {
            break;
        }
        co_await engine::NextFrame();
    }
}

// Keeps a single count alive at a time and stores its handle, so that ResultsSequence can wait for
// it and InteruptEngingAnimationSequences can stop it.
engine::SequenceHandle UI_PuzzleComplete::RunSub(engine::Sequence sequence) {
    _subAnimationSequence.Stop();
    _subAnimationSequence = StartSequence(std::move(sequence));
    return _subAnimationSequence;
}

// Counts one line after another: hints, stars, points and then the world percentage. Each wait
// ends when its count has finished.
engine::Sequence UI_PuzzleComplete::ResultsSequence() {
    co_await engine::WaitFor(
        RunSub(CountUp(Hints_Total_Text, Hints_Awarded_Text, _userHints_start, _userHints_change)));
    HighlightText(1, Hints_Awarded_Text.Get(), _fadedOutAlpha, true);
    if (_userStars_change > 0) {
        co_await engine::WaitFor(
            RunSub(CountUp(Stars_Total_Text, Stars_Awarded_Text, _userStars_start, _userStars_change)));
    }
    // Also reached when no stars were counted, so the award is faded in both cases.
    HighlightText(1, Stars_Awarded_Text.Get(), _fadedOutAlpha, true);
    co_await engine::WaitFor(
        RunSub(CountUp(Points_Total_Text, Points_Awarded_Text, _userPoints_start, _userPoints_change)));
    HighlightText(1, Points_Awarded_Text.Get(), _fadedOutAlpha, true);
    // The progress row is hidden when a world is completed, and the change is zero for random and
    // daily puzzles, so there is nothing to count then.
    if (!_isAreaCompleteDialog && _worldPercentage_change > 0) {
        co_await engine::WaitFor(RunSub(CountUpWorldProgress()));
    }
}

// The handles are taken by value because the sequence outlives the call that starts it; references
// could dangle after the first co_await. Each is resolved afresh every frame.
engine::Sequence UI_PuzzleComplete::CountUp(engine::Handle<engine::Text> total,
                                            engine::Handle<engine::Text> awarded, int start, int change) {
    float elapsed = 0;
    while (elapsed <= _animationTime) {
        elapsed += engine::Time::deltaTime();
        // From 120 with a change of 30, u = 0.5 shows 135.
        const float u = elapsed / _animationTime;
        // The last frame may pass the end of the count; the total never shows more than its end.
        SetNumber(total,
                  static_cast<int>(std::lround(static_cast<float>(start) + std::min(u, 1.0f) * change)));
        HighlightText(u, total.Get(), 1, true);
        // The award changes only its colour and fades; the swelling is left to the total.
        HighlightText(u, awarded.Get(), _fadedOutAlpha, false);
        co_await engine::NextFrame();
    }
    // The loop ends on a frame time and not exactly at u = 1, so the final number, size and
    // opacity are set once more here.
    SetNumber(total, start + change);
    HighlightText(1, total.Get(), 1, true);
    HighlightText(1, awarded.Get(), _fadedOutAlpha, true);
}

engine::Sequence UI_PuzzleComplete::CountUpWorldProgress() {
    float elapsed = 0;
    while (elapsed <= _animationTime) {
        elapsed += engine::Time::deltaTime();
        const float u = elapsed / _animationTime;
        // Unlike the whole numbers in CountUp the percentage is not rounded here;
        // SetWorldPercentageText formats it to one decimal.
        SetWorldPercentageText(_worldPercentage_start + std::min(u, 1.0f) * _worldPercentage_change);
        HighlightText(u, WorldCompletionPercentageText.Get(), 1, true);
        co_await engine::NextFrame();
    }
    SetWorldPercentageText(_worldPercentage_start + _worldPercentage_change);
    if (engine::Text* percentage = WorldCompletionPercentageText.Get()) {
        percentage->gameObject()->transform().localScale = {1, 1, 1};
    }
    HighlightText(1, WorldCompletionPercentageText.Get(), 1, true);
}
