// The scene view of one lattice point: the dot swells when a line at it changes, throbs in the
// darker secondary colour while the lines meeting there cannot be part of a loop, shrinks at the end,
// and hands a finger moving over it to drag-drawing.
#pragma once

#include "board/HintHighlight.h"
#include "board/LevelEditorHooks.h"
#include "board/Touchable.h"
#include "engine/base/Vector.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Sequence.h"

class Corner;

class CornerGO : public engine::Cloneable<CornerGO, Touchable> {
  public:
    static constexpr float MaxIncorrectT = 0.2f;
    static constexpr float LineChangeTime = 0.25f;

    // Scene settings: parts of the view's own subtree (remapped on copies).
    engine::ShapeRenderer* CornerRenderer = nullptr;
    engine::Transform* CornerTransform = nullptr;
    bool IsLevelEditorMode = false;
    LevelEditor::tapFunctionality LevelEditorTapFunctionality = LevelEditor::tap_Shows_Numbers;

    CornerGO() = default;
    CornerGO(const CornerGO& other);

    void RemapReferences(const engine::CloneMap& map) override;
    void Start() override;
    void Update() override;
    void OnTap_Hit(TouchData& touch) override;
    void OnTouchBegan_Hit(TouchData& touch) override;
    void OnTouchMoved_Hit(TouchData& touch) override;

    void Init(Corner* data, engine::Camera* touchCamera, engine::Color cornerColor);
    void StartEndingScaleAnimation(float scaleTime, float scaleTarget);
    // The dot's swell when one of its sides is drawn, or its shrink when one is removed.
    void StartLineChangeAnimation(bool lineWent);

    Corner* GetCorner() const { return _data; }
    float GetIncorrectAnimationT() const { return _incorrectAnimationT; }
    float GetTappedScaleMultiplier() const { return _tappedAnimationScaleMultiplier; }
    float GetEndingScaleMultiplier() const { return _endingAnimationScaleMultiplier; }
    // Swells and glows for HintHighlight::Seconds: an explained hint's rule read this corner.
    void Highlight() { _highlightRemaining = HintHighlight::Seconds; }
    float HighlightRemaining() const { return _highlightRemaining; }

  private:
    engine::Sequence LineChangeSequence(bool inverse);
    engine::Sequence EndingSequence(float scaleTime, float scaleTarget);

    Corner* _data = nullptr;
    engine::Color _cornerColor = engine::Color::White();
    engine::Vector3 _defaultScale{1, 1, 1};
    engine::SequenceHandle _endingSequence;
    engine::SequenceHandle _lineChangeSequence;
    float _tappedAnimationScaleMultiplier = 1;
    float _incorrectAnimationT = 0;
    float _endingAnimationScaleMultiplier = 1;
    float _lastScaleMultiplier = 1;
    float _lastIncorrectT = -1;
    // A line change reported since the last frame, and whether the line went.
    bool _lineChangePending = false;
    bool _lineChangeWent = false;
    float _highlightRemaining = 0;
};
