// The scene view of one side: the player's line (growing and shrinking with an overshoot), the hint
// mark and the fixed line; a tap toggles the side through the undo history.
#pragma once

#include "board/LevelEditorHooks.h"
#include "board/Touchable.h"
#include "engine/base/Vector.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Sequence.h"

class Side;

class SideGO : public engine::Cloneable<SideGO, Touchable> {
public:
    static constexpr float _animSpeed = 4.0f;

    // Scene settings: parts of the view's own subtree (remapped on copies).
    engine::Transform* SideTransform = nullptr;
    engine::Transform* HintTransform = nullptr;
    engine::Transform* PermanentSideTransform = nullptr;
    engine::ShapeRenderer* SideRenderer = nullptr;
    engine::ShapeRenderer* HintRenderer = nullptr;
    engine::ShapeRenderer* PermanentSideRenderer = nullptr;
    bool IsLevelEditorMode = false;
    LevelEditor::tapFunctionality LevelEditorTapFunctionality = LevelEditor::tap_Shows_Numbers;

    SideGO() = default;
    SideGO(const SideGO& other);

    void RemapReferences(const engine::CloneMap& map) override;
    void Start() override;
    void Update() override;
    void OnTap_Hit(TouchData& touch) override;

    void Init(Side* data, engine::Camera* touchCamera, engine::Color lineColor);
    void StartEndingAnimation(float fadeTime);
    bool CornersAreBothEnabled() const;

    Side* GetSide() const { return _data; }
    bool IsLineAnimating() const { return _sideIsScaling; }
    float GetSideScaleT() const { return _sideScaleT; }

private:
    engine::Sequence FadeSequence(engine::ShapeRenderer* renderer, engine::Transform* scaled,
                                  engine::Vector3 fullScale, float duration);

    Side* _data = nullptr;
    bool _wasFilledLastFrame = false;
    bool _wasHintedLastFrame = false;
    bool _wasPermanentLastFrame = false;
    engine::Vector3 _sideFinalScale{1, 1, 1};
    engine::Vector3 _hintFinalScale{1, 1, 1};
    engine::Vector3 _permanentSideFinalScale{1, 1, 1};
    bool _sideIsScaling = false;
    bool _sideIsScalingUp = false;
    float _sideScaleT = 0;
    bool _hintIsScaling = false;
    float _hintScaleT = 0;
    engine::Color _lineColor = engine::Color::White();
    engine::SequenceHandle _hintFadeSequence;
};
