// The scene view of one side: the player's line (growing and shrinking with an overshoot), the hint
// mark, the fixed line and the player's cross; a tap toggles the side through the undo history, a
// right-click or a long press on a touch screen crosses it.
#pragma once

#include "board/LevelEditorHooks.h"
#include "board/Touchable.h"
#include "engine/base/Vector.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Sequence.h"

#include <array>

class Side;

class SideGO : public engine::Cloneable<SideGO, Touchable> {
  public:
    static constexpr float _animSpeed = 4.0f;
    // The cross is the line colour at this opacity, so it reads as a note rather than a line.
    static constexpr float CrossAlpha = 0.5f;
    // A long press may wander this far (a fraction of the screen height, summed) and still count.
    static constexpr float LongPressMovementThreshold = 0.03f;

    // Scene settings: parts of the view's own subtree (remapped on copies).
    engine::Transform* SideTransform = nullptr;
    engine::Transform* HintTransform = nullptr;
    engine::Transform* PermanentSideTransform = nullptr;
    engine::ShapeRenderer* SideRenderer = nullptr;
    engine::ShapeRenderer* HintRenderer = nullptr;
    engine::ShapeRenderer* PermanentSideRenderer = nullptr;
    // The two strokes of the cross at the side's midpoint, under one transform that pops them in.
    engine::Transform* CrossTransform = nullptr;
    std::array<engine::ShapeRenderer*, 2> CrossStrokes{};
    // Scene setting: seconds a finger rests on the side before it is crossed.
    float LongPressTime = 0.4f;
    bool IsLevelEditorMode = false;
    LevelEditor::tapFunctionality LevelEditorTapFunctionality = LevelEditor::tap_Shows_Numbers;

    SideGO() = default;
    SideGO(const SideGO& other);

    void RemapReferences(const engine::CloneMap& map) override;
    void Start() override;
    void Update() override;
    void OnTap_Hit(TouchData& touch) override;
    void OnTouchBegan_Hit(TouchData& touch) override;

    void Init(Side* data, engine::Camera* touchCamera, engine::Color lineColor);
    void StartEndingAnimation(float fadeTime);
    bool CornersAreBothEnabled() const;

    Side* GetSide() const { return _data; }
    bool IsLineAnimating() const { return _sideIsScaling; }
    float GetSideScaleT() const { return _sideScaleT; }
    bool IsCrossShown() const;

  private:
    // Play rules shared by taps and long presses: the gameplay menu without popups, a side that is
    // not permanent and whose corners are both enabled.
    bool PlayerMayChange() const;
    void UpdateCross(float step);
    void UpdateLongPress();
    void EndLongPress();
    engine::Sequence FadeSequence(engine::ShapeRenderer* renderer, engine::Transform* scaled,
                                  engine::Vector3 fullScale, float duration);

    Side* _data = nullptr;
    bool _wasFilledLastFrame = false;
    bool _wasHintedLastFrame = false;
    bool _wasPermanentLastFrame = false;
    bool _wasCrossedLastFrame = false;
    engine::Vector3 _sideFinalScale{1, 1, 1};
    engine::Vector3 _hintFinalScale{1, 1, 1};
    engine::Vector3 _permanentSideFinalScale{1, 1, 1};
    bool _sideIsScaling = false;
    bool _sideIsScalingUp = false;
    float _sideScaleT = 0;
    bool _hintIsScaling = false;
    float _hintScaleT = 0;
    engine::Vector3 _crossFinalScale{1, 1, 1};
    bool _crossIsScaling = false;
    float _crossScaleT = 0;
    // The finger resting on this side, and whether its long press has crossed it (its release is
    // then no tap).
    int _pressFingerId = INVALID_TOUCH;
    bool _pressCrossed = false;
    // A finger going down exactly between two sides hits both; only the first takes the press.
    static inline int _lastPressFrame = -1;
    static inline int _lastPressFingerId = INVALID_TOUCH;
    engine::Color _lineColor = engine::Color::White();
    engine::SequenceHandle _hintFadeSequence;
};
