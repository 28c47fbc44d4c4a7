// The scene view of one tile: its background (shape chosen by the enabled corners, colour by whether
// the number is met), its digit (faded when met, bobbing when reached) and its part of the solved
// board's picture. A number with more drawn sides around it than it asks for turns its digit to the
// error colour, and underlines it so the mistake shows without colour too, while the player's "show
// mistakes" preference is on. Taps only matter to the level editor.
#pragma once

#include "board/LevelEditorHooks.h"
#include "board/Touchable.h"
#include "engine/base/Vector.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Sequence.h"

#include <vector>

class Tile;

class TileGO : public engine::Cloneable<TileGO, Touchable> {
  public:
    // A met number fades to show it is done, but no further than it still reads on its tile (3 to 1
    // on every palette for digits of 24 pixels and up).
    static constexpr float _correctNumberAlpha = 0.7f;
    // An over-counted number takes the error colour, lightened where the palette's is too dark to read
    // on the unmet tile.
    static constexpr double MistakeInkContrast = 3.0;
    static engine::Color MistakeInk(engine::Color wrong, engine::Color unmetTile);
    static constexpr float NumberFadeSpeed = 3.0f;
    static constexpr float ColorTransitionSpeed = 3.0f;
    static constexpr float NumberBobTime = 0.25f;
    // The digit takes the error colour within 0.2 s, as a wrong corner does.
    static constexpr float MistakeColorSpeed = 5.0f;

    // Scene settings: parts of the view's own subtree (remapped on copies).
    engine::ShapeRenderer* TileRenderer = nullptr;
    // Element i shows the digit i.
    std::vector<engine::TextMesh*> NumbersRenderer;
    std::vector<engine::Transform*> NumbersTransforms;
    // The bar under an over-counted number, in the digit's error colour.
    engine::ShapeRenderer* MistakeMark = nullptr;
    engine::Transform* TileTransform = nullptr;
    bool IsLevelEditorMode = false;
    LevelEditor::tapFunctionality LevelEditorTapFunctionality = LevelEditor::tap_Shows_Numbers;

    TileGO() = default;
    TileGO(const TileGO& other);

    void RemapReferences(const engine::CloneMap& map) override;
    void Start() override;
    void Update() override;
    void OnTap_Hit(TouchData& touch) override;

    void Init(Tile* data, engine::Camera* touchCamera, engine::Color defaultColor,
              engine::Color numColor_Wrong);
    void StartEndingAnimation(float removeNumberTime, float swapColorTime, engine::Color targetColor);
    bool NumberShouldBeVisible() const;

    Tile* GetTile() const { return _data; }
    int GetActiveNumberRenderableIndex() const { return _activeNumberRenderableIndex; }
    float GetNumberCurrentAlpha() const { return _numberCurrentAlpha; }
    // 0 while the digit is white, 1 once it shows the error colour (and its underline).
    float GetMistakeT() const { return _mistakeT; }
    engine::Color GetDigitColor() const;
    // The tile's own colour, without the hint highlight over it.
    engine::Color GetBackgroundColor() const;
    // Glows for HintHighlight::Seconds: an explained hint's rule read this tile.
    void Highlight();
    float HighlightRemaining() const { return _highlightRemaining; }

  private:
    void CheckForNumberChange();
    void UpdateNumberAlpha();
    void UpdateVisibleNumberColors();
    void SetRenderableBasedOnActiveCorners();
    void LevelEditorUpdate();
    void StartNumberBob();
    // Moves the error tint toward its target; true when it changed.
    bool UpdateMistakeT(bool overCount);
    void WriteDigitColor();
    void SetBackgroundColor(engine::Color color);
    void SetBackgroundMaterial(const char* path, float rotation);
    engine::TextMesh* ActiveDigit() const;
    engine::Sequence NumberBob();
    engine::Sequence EndingSequence(float removeNumberTime, float swapColorTime, engine::Color targetColor);

    Tile* _data = nullptr;
    engine::Vector3 _defaultNumberScale{1, 1, 1};
    engine::Color _TileColor_Right{0, 1, 0, 1};
    engine::Color _tileColor_Wrong{1, 0, 0, 1};
    int _lastFrameNumSides = -1;
    bool _numColorIsTransitioning = false;
    float _numColorTransitionT = 0;
    engine::Color StartColor;
    engine::Color TargetColor;
    int _activeNumberRenderableIndex = -1;
    engine::SequenceHandle _endingSequence;
    engine::SequenceHandle _bobSequence;
    int _previousNumCorners = 4;
    engine::Color _baseColor = engine::Color::Clear();
    float _highlightRemaining = 0;
    // Above 1 so that the first frame writes the digit's colour whatever the target.
    float _numberCurrentAlpha = 1.1f;
    float _numberTargetAlpha = 0;
    float _mistakeT = 0;
};
