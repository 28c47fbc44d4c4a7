// The explained hint's card and the board highlight it starts.
#include "ui/UI_HintExplanation.h"

#include "board/GridCreator.h"
#include "engine/scene/FrameRate.h"
#include "engine/scene/Time.h"
#include "engine/ui/kit/Kit.h"
#include "ui/UI_Layout.h"
#include "ui/UI_ScreenFrame.h"
#include "ui/UI_Style.h"

namespace kit = engine::kit;

// Shows an explained hint on a card for a limited time and starts the matching highlight on the
// board. Build creates the card hidden; OnHintExplained fills it, sets the countdown in _remaining
// and shows it; Update counts down by frame time and hides it again. ApplyLayout places the card
// and records the orientation it used, which lets Update notice that the window has turned.
UI_HintExplanation* UI_HintExplanation::Build(engine::GameObject* parent) {
    engine::GameObject* root = MakeFillObject(parent, "HintExplanation");
    auto* self = root->AddComponent<UI_HintExplanation>();
    auto card = kit::Panel(root, "Card").Rounded(0.12f).Color(UI_Style::Card).CatchesPointer(false);
    self->Card = card.object();
    self->CardRect = card.rect();
    auto column = kit::Column(card, "Lines").Padding(0.06f).Gap(0.02f);
    auto name = kit::Label(column, "RuleName").Literal("");
    name.Color(UI_Style::Ink).Align(engine::TextAnchor::MiddleCenter).Fit(10, 26).Weight(0.35f);
    self->NameText = name.text();
    auto sentence = kit::Label(column, "Sentence").Literal("");
    sentence.Color(UI_Style::Ink)
        .Align(engine::TextAnchor::MiddleCenter)
        .Wrap(true)
        .Fit(10, 22)
        .Weight(0.65f);
    self->SentenceText = sentence.text();
    // Only the card is switched off, not the root that carries this component, so Update can still
    // run the countdown later.
    card.object()->SetActive(false);
    self->ApplyLayout();
    return self;
}

// A hint that arrives while another is showing replaces its text and starts the full five seconds
// again.
void UI_HintExplanation::OnHintExplained(const HintExplanation& hint) {
    _shown = hint;
    _remaining = ShowSeconds;
    if (engine::Text* name = NameText.Get()) {
        // A wrong line has no rule to name, so the name is blanked, which also clears the one left
        // by an earlier hint. The sentence is set in both cases.
        if (hint.WrongLine) {
            name->SetLiteral("");
        } else {
            name->SetTextId(HintNameKey(hint));
        }
    }
    if (engine::Text* sentence = SentenceText.Get()) {
        sentence->SetTextId(HintTextKey(hint));
    }
    // Update skips the layout while the card is hidden, so a window turned in the meantime is
    // caught up with here, before the card appears.
    ApplyLayout();
    if (engine::GameObject* card = Card.Get()) {
        card->SetActive(true);
    }
    if (GridCreator* creator = GridCreator::InstanceIfPresent()) {
        creator->GetViews().Highlight(hint.Tiles, hint.Corners);
    }
    engine::FrameRate::RequestFullRate();
}

void UI_HintExplanation::Update() {
    if (_remaining <= 0) {
        return;
    }
    if (UI_Layout::IsPortrait() != _laidOutPortrait) {
        ApplyLayout();
    }
    _remaining -= engine::Time::deltaTime();
    // This is reached only in the frame that uses up the time: 0.010 s left less a step of 0.016 s
    // gives -0.006, the card goes, and later frames stop at the first check.
    if (_remaining <= 0) {
        if (engine::GameObject* card = Card.Get()) {
            card->SetActive(false);
        }
    }
}

void UI_HintExplanation::ApplyLayout() {
    engine::RectTransform* rect = CardRect.Get();
    if (rect == nullptr) {
        return;
    }
    _laidOutPortrait = UI_Layout::IsPortrait();
    const UI_Layout::Area content = UI_Layout::Content();
    // Heights below are shares of the content area. If it runs from 0.1 to 0.9, h is 0.8 and the
    // wide card spans 0.34 to 0.66.
    const float h = content.yMax - content.yMin;
    // Wide: the column right of the board (the tutorial's guidance takes the left one). Upright: the
    // band the tutorial leaves free, under the board on a phone and above it on the desktop.
    UI_Layout::Area area{0.73f, content.yMin + 0.3f * h, 0.98f, content.yMin + 0.7f * h};
    if (_laidOutPortrait) {
        area = UI_Layout::IsHandheld()
                   ? UI_Layout::Area{0.04f, content.yMin + 0.01f * h, 0.96f, content.yMin + 0.18f * h}
                   : UI_Layout::Area{0.08f, content.yMax - 0.2f * h, 0.92f, content.yMax - 0.02f * h};
    }
    UI_Layout::Apply(*rect, area);
}
