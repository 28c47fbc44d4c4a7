// Level buttons of the three kinds.
#include "ui/UI_LevelButton.h"

#include "engine/ui/kit/Kit.h"
#include "ui/UI_Style.h"

namespace kit = engine::kit;

// Builds a button of the given kind and hands out its parts through handles, leaving the level's
// number and its reward to the caller. The star and the gift share one spot; the star starts
// visible and the gift inactive, so showing the gift also means hiding the star.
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
    // No handle to the lock is kept, so a button made as another kind cannot gain one by a change
    // of ButtonKind.
    if (kind == Kind::Locked) {
        kit::Icon(button, "Lock", "lock").Anchors(0.78f, 0.8f, 0.96f, 0.96f).Color({1, 1, 1, 0.4f});
    }
    return level;
}
