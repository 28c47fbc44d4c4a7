// One level of the level selection: its number and its reward icon (a star, or a gift for the
// world's last level).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UI_LevelButton : public engine::Component {
  public:
    enum class Kind { Completed, Next, Locked };

    engine::Handle<engine::Image> ButtonBackImage;
    engine::Handle<engine::Text> LevelNumber;
    engine::Handle<engine::Icon> RewardImageGift;
    engine::Handle<engine::Icon> RewardImageStar;
    engine::Handle<engine::GameObject> RewardImageGiftGO;
    engine::Handle<engine::GameObject> RewardImageStarGO;
    engine::Handle<engine::Button> ButtonComponent;
    Kind ButtonKind = Kind::Locked;

    // A new button of that kind under parent (the three templates of the level selection).
    static UI_LevelButton* Create(engine::GameObject* parent, Kind kind);

    // A short sideways shake of the button's face: the refusal of a locked level.
    static constexpr float ShakeTime = 0.35f;
    void Shake();
    bool IsShaking() const { return _shakeLeft > 0; }
    // How far the face stands from its place now, in canvas units.
    float ShakeOffset() const { return _offset; }
    void Update() override;

  private:
    void MoveFace(float offset);

    float _shakeLeft = 0;
    float _offset = 0;
};
