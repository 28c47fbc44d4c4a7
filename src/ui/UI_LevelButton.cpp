// Level buttons of the three kinds.
#include "ui/UI_LevelButton.h"

#include "engine/scene/FrameRate.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/kit/Kit.h"

#include "ui/UI_Style.h"
#include <algorithm>
#include <cmath>

namespace kit = engine::kit;

UI_LevelButton* UI_LevelButton::Create(engine::GameObject* parent, Kind kind) {
    const char* name = kind == Kind::Completed ? "Completed" : kind == Kind::Next ? "Next" : "Locked";
    auto button = kit::Button(parent, name).Rounded(0.28f);
    UI_LevelButton* level = button.Add<UI_LevelButton>();
    level->ButtonKind = kind;
    level->ButtonComponent = button.button();
    level->ButtonBackImage = button.image();
    auto number = kit::Label(button, "Number").Anchors(0.18f, 0.36f, 0.82f, 0.86f).Literal("");
    number.Color(kind == Kind::Locked ? engine::Color{1, 1, 1, 0.55f} : UI_Style::OnPalette).Fit(10, 60);
    level->LevelNumber = number.text();
    auto star = kit::Icon(button, "Star", "star").Anchors(0.3f, 0.08f, 0.7f, 0.36f);
    level->RewardImageStar = star.icon();
    level->RewardImageStarGO = star.object();
    auto gift = kit::Icon(button, "Gift", "gift").Anchors(0.3f, 0.08f, 0.7f, 0.36f).Active(false);
    level->RewardImageGift = gift.icon();
    level->RewardImageGiftGO = gift.object();
    if (kind == Kind::Locked) {
        // Still pressable: a press says what unlocks it.
        button.button()->locked = true;
        kit::Icon(button, "Lock", "lock").Anchors(0.78f, 0.8f, 0.96f, 0.96f).Color({1, 1, 1, 0.4f});
    }
    return level;
}

void UI_LevelButton::Shake() {
    _shakeLeft = ShakeTime;
}

void UI_LevelButton::Update() {
    if (_shakeLeft <= 0) {
        return;
    }
    engine::FrameRate::RequestFullRate();
    _shakeLeft = std::max(0.0f, _shakeLeft - engine::Time::deltaTime());
    // Four swings that die away, a twentieth of the button's width at first.
    const float done = 1 - _shakeLeft / ShakeTime;
    const auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    const float width = rect != nullptr ? rect->size().x : 0;
    MoveFace(_shakeLeft > 0 ? std::sin(done * 8 * 3.14159265f) * (1 - done) * width * 0.05f : 0);
}

void UI_LevelButton::MoveFace(float offset) {
    // The face is what the button holds (the number, the reward, the lock); the button's own
    // rectangle belongs to the grid's layout.
    for (engine::GameObject* child : gameObject()->children()) {
        if (auto* rect = child->GetComponent<engine::RectTransform>()) {
            rect->anchoredPosition.x += offset - _offset;
        }
    }
    _offset = offset;
}
