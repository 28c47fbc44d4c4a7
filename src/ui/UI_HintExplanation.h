// The explained hint on the gameplay screen: a card with the rule's name and its sentence (or the
// note that a drawn line cannot be in the solution) for a few seconds, beside the board on a wide
// screen and above or below it upright, while the board highlights what the rule read.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ScreenInterfaces.h"

class UI_HintExplanation : public engine::Component, public IHintExplanationListener {
  public:
    static constexpr float ShowSeconds = 5.0f;

    engine::Handle<engine::GameObject> Card;
    engine::Handle<engine::RectTransform> CardRect;
    engine::Handle<engine::Text> NameText;
    engine::Handle<engine::Text> SentenceText;

    // Builds the card under parent (the gameplay screen's body, so that it slides with it).
    static UI_HintExplanation* Build(engine::GameObject* parent);

    void OnHintExplained(const HintExplanation& hint) override;
    void Update() override;

    bool IsShowing() const { return _remaining > 0; }
    const HintExplanation& Shown() const { return _shown; }

  private:
    void ApplyLayout();

    HintExplanation _shown;
    float _remaining = 0;
    bool _laidOutPortrait = false;
};
