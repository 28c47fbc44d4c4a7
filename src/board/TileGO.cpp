// Tile view: met/unmet colours, digit fade, bob and mistake colour, background shapes and the ending
// picture.
#include "board/TileGO.h"

#include "board/BoardGlobals.h"
#include "board/ColorManager.h"
#include "board/HintHighlight.h"
#include "engine/base/Contrast.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/FrameRate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "framework/zoPrefs.h"
#include "framework/zoSoundManager.h"
#include "puzzle/rules/Corner.h"
#include "puzzle/rules/Tile.h"
#include "puzzle/rules/zoGlobal.h"

#include <algorithm>
#include <cmath>

namespace {
engine::Transform* RemapTransform(const engine::CloneMap& map, engine::Transform* original) {
    return original != nullptr ? &map.Remap(original->gameObject())->transform() : nullptr;
}

struct BackShape {
    const char* material;
    float rotation;
};

// Enabled-corner mask (bit i = CornerID i) to background shape; the base art has its enabled corners
// at BL (one), TL+TR (two adjacent), TL+BR (two opposite) and all but BL (three).
BackShape BackShapeFor(unsigned mask) {
    // Each further -90 turns the shape clockwise by one corner: the single corner goes from BL to
    // TL, TR and BR, and the gap in the three-corner shape moves the same way.
    constexpr unsigned tl = 1u << zoGlobal::TL, tr = 1u << zoGlobal::TR, bl = 1u << zoGlobal::BL,
                       br = 1u << zoGlobal::BR;
    constexpr const char* one = "Materials/TileBacks/Tile_1_Corner";
    constexpr const char* two = "Materials/TileBacks/Tile_2_Corners";
    constexpr const char* opposite = "Materials/TileBacks/Tile_2_Corners_Opposite";
    constexpr const char* three = "Materials/TileBacks/Tile_3_Corners";
    switch (mask) {
    case bl:
        return {one, 0};
    case tl:
        return {one, -90};
    case tr:
        return {one, -180};
    case br:
        return {one, -270};
    case tl | tr:
        return {two, 0};
    case tr | br:
        return {two, -90};
    case bl | br:
        return {two, -180};
    case tl | bl:
        return {two, -270};
    // Two entries are enough, since a half turn maps a pair of opposite corners onto itself.
    case tl | br:
        return {opposite, 0};
    case tr | bl:
        return {opposite, -90};
    case tl | tr | br:
        return {three, 0};
    case tr | bl | br:
        return {three, -90};
    case tl | bl | br:
        return {three, -180};
    case tl | tr | bl:
        return {three, -270};
    default:
        return {"Materials/TileBacks/Tile_4_Corners", 0};
    }
}
} // namespace

// The tile and the running colour, fade and bob state are left out, so a copy needs its own Init.
// Its pointers lead to the original's parts until RemapReferences runs.
TileGO::TileGO(const TileGO& other)
    : engine::Cloneable<TileGO, Touchable>(other), TileRenderer(other.TileRenderer),
      NumbersRenderer(other.NumbersRenderer), NumbersTransforms(other.NumbersTransforms),
      MistakeMark(other.MistakeMark), TileTransform(other.TileTransform),
      IsLevelEditorMode(other.IsLevelEditorMode),
      LevelEditorTapFunctionality(other.LevelEditorTapFunctionality) {}

void TileGO::RemapReferences(const engine::CloneMap& map) {
    Touchable::RemapReferences(map);
    TileRenderer = map.Remap(TileRenderer);
    for (engine::TextMesh*& digit : NumbersRenderer) {
        digit = map.Remap(digit);
    }
    for (engine::Transform*& t : NumbersTransforms) {
        t = RemapTransform(map, t);
    }
    TileTransform = RemapTransform(map, TileTransform);
    MistakeMark = map.Remap(MistakeMark);
}

void TileGO::Init(Tile* data, engine::Camera* touchCamera, engine::Color defaultColor,
                  engine::Color numColor_Wrong) {
    _data = data;
    SetAssociatedCamera(touchCamera);
    // Has to come before the number is looked at: a change to fewer than four enabled corners
    // clears NumberIsVisible in here, and the colour and digit choices below depend on it.
    SetRenderableBasedOnActiveCorners();

    SetBackgroundColor(defaultColor);
    _TileColor_Right = defaultColor;
    _tileColor_Wrong = numColor_Wrong;
    if (_data != nullptr && _data->NumberIsVisible) {
        // Remembering the present count keeps the first Update from greeting a loaded board with
        // sounds and bobs. With a target of 3 and a count of 1 the tile starts in the unmet
        // colour.
        _lastFrameNumSides = _data->GetCurrentNumber();
        SetBackgroundColor(_lastFrameNumSides == _data->TargetNumSides ? _TileColor_Right : _tileColor_Wrong);
    }

    _activeNumberRenderableIndex = -1;
    for (size_t i = 0; i < NumbersRenderer.size(); ++i) {
        engine::TextMesh* digit = NumbersRenderer[i];
        if (digit == nullptr) {
            continue;
        }
        // The list index is the number shown: a target of 2 enables entry 2 and switches the
        // others off. Without a match the index stays -1 and no digit is active. In the editor
        // LevelEditorUpdate switches the digits instead.
        const bool shown = _data != nullptr && _data->NumberIsVisible && !IsLevelEditorMode &&
                           static_cast<int>(i) == _data->TargetNumSides;
        digit->SetEnabled(shown);
        if (shown) {
            _activeNumberRenderableIndex = static_cast<int>(i);
        }
    }
}

void TileGO::Start() {
    Touchable::Start();
    if (TileRenderer != nullptr) {
        TileRenderer->sortingOrder = zoGlobal::RenderOrder_Tile;
    }
    for (engine::TextMesh* digit : NumbersRenderer) {
        if (digit != nullptr) {
            digit->sortingOrder = zoGlobal::RenderOrder_Tile + 2;
            if (MistakeMark != nullptr) {
                MistakeMark->sortingOrder = zoGlobal::RenderOrder_Tile + 2;
            }
        }
    }
    if (!NumbersTransforms.empty() && NumbersTransforms[0] != nullptr) {
        // Entry 0 stands for all digits. It has to be read before any bob, which multiplies this
        // scale and would otherwise build on an enlarged one.
        _defaultNumberScale = NumbersTransforms[0]->localScale;
    }
}

// The order matters. A changed count starts a colour transition that moves on in the same frame,
// the editor's colours then overwrite it, and the highlight comes last to glow over the final base
// colour. The alpha step runs before the corner refresh and so uses the corner count from before
// it.
void TileGO::Update() {
    if (_data == nullptr) {
        return;
    }
    CheckForNumberChange();
    UpdateNumberAlpha();
    UpdateVisibleNumberColors();
    SetRenderableBasedOnActiveCorners();
    LevelEditorUpdate();
    if (_highlightRemaining > 0) {
        engine::FrameRate::RequestFullRate();
        _highlightRemaining = std::max(0.0f, _highlightRemaining - engine::Time::deltaTime());
        // Written even if the base colour is unchanged, because the glow's weight depends on the
        // time left; the frame that reaches 0 gets its write too.
        SetBackgroundColor(_baseColor);
    }
}

bool TileGO::NumberShouldBeVisible() const {
    if (_data == nullptr || !_data->NumberIsVisible || _previousNumCorners < 4) {
        return false;
    }
    return !(_data->NumberOnlyVisibleWithAdjacentSides && !_data->HasActiveSide());
}

engine::TextMesh* TileGO::ActiveDigit() const {
    if (_activeNumberRenderableIndex < 0 ||
        _activeNumberRenderableIndex >= static_cast<int>(NumbersRenderer.size())) {
        return nullptr;
    }
    return NumbersRenderer[static_cast<size_t>(_activeNumberRenderableIndex)];
}

// During a highlight the renderer holds a mix with the glow, so the remembered base is returned. A
// transition started from the mix would carry the glow into the tile's own colour.
engine::Color TileGO::GetBackgroundColor() const {
    if (_highlightRemaining > 0) {
        return _baseColor;
    }
    return TileRenderer != nullptr ? TileRenderer->color() : engine::Color::Clear();
}

void TileGO::SetBackgroundColor(engine::Color color) {
    _baseColor = color;
    if (TileRenderer != nullptr) {
        TileRenderer->SetColor(
            engine::Color::Lerp(color, HintHighlight::Glow, HintHighlight::Weight(_highlightRemaining)));
    }
}

// A call while the glow is running just restarts its time; the base colour is already known then.
void TileGO::Highlight() {
    if (_highlightRemaining <= 0) {
        _baseColor = GetBackgroundColor();
    }
    _highlightRemaining = HintHighlight::Seconds;
}

// Acts on the frame in which the count changes. With a target of 2, going from 1 to 2 plays the
// sound, bobs the number and heads for the met colour; going from 2 to 3 heads silently for the
// unmet one.
void TileGO::CheckForNumberChange() {
    if (!_data->NumberIsVisible) {
        return;
    }
    const int count = _data->GetCurrentNumber();
    if (count == _lastFrameNumSides) {
        return;
    }
    const bool met = count == _data->TargetNumSides;
    if (met) {
        if (zoSoundManager* sounds = zoSoundManager::Instance()) {
            sounds->Play(SND_NUMBER_CHANGED, 0);
        }
    }
    _lastFrameNumSides = count;
    // Starts from the tile's present base colour, so a change in mid-transition goes on without a
    // jump.
    StartColor = GetBackgroundColor();
    _numColorTransitionT = 0;
    _numColorIsTransitioning = true;
    if (met) {
        TargetColor = _TileColor_Right;
        StartNumberBob();
    } else {
        TargetColor = _tileColor_Wrong;
    }
}

// Moves the active digit's alpha towards 0 when hidden, _correctNumberAlpha when the count is met
// and 1 otherwise. Editor tiles and tiles without an active digit are left alone.
void TileGO::UpdateNumberAlpha() {
    if (IsLevelEditorMode || _activeNumberRenderableIndex < 0) {
        return;
    }
    const bool shouldShow = NumberShouldBeVisible();
    if (!shouldShow && _numberCurrentAlpha <= 0) {
        return;
    }
    const int count = _data->GetCurrentNumber();
    const bool met = count == _data->TargetNumSides;
    _numberTargetAlpha = shouldShow ? (met ? _correctNumberAlpha : 1.0f) : 0.0f;
    // The preference is read only while a number is over, so that steady play reads nothing.
    const bool tintChanged = UpdateMistakeT(shouldShow && count > _data->TargetNumSides &&
                                            zoPrefs::GetBool(zoPrefs::SHOW_MISTAKES, true));
    // The exact comparison works because the clamps below land on the target itself: with a target
    // of 1, 0.97 plus a step of 0.05 gives 1, not 1.02.
    if (_numberCurrentAlpha == _numberTargetAlpha) {
        // Written only on change, so the ending's fade-out is not undone afterwards.
        if (tintChanged) {
            engine::FrameRate::RequestFullRate();
            WriteDigitColor();
        }
        return;
    }
    // A number fading in or out, or its tint changing, is seen: full rate until it settles.
    engine::FrameRate::RequestFullRate();
    const float step = engine::Time::deltaTime() * NumberFadeSpeed;
    if (_numberCurrentAlpha < _numberTargetAlpha) {
        _numberCurrentAlpha = std::clamp(_numberCurrentAlpha + step, 0.0f, _numberTargetAlpha);
    } else {
        _numberCurrentAlpha = std::clamp(_numberCurrentAlpha - step, _numberTargetAlpha, 1.0f);
    }
    WriteDigitColor();
}

// Moves the tint towards 1 while the count is over and back towards 0 otherwise, so it has to be
// called with false as well for the tint to fade out. The clamp makes it settle, after which the
// result is false.
bool TileGO::UpdateMistakeT(bool overCount) {
    const float before = _mistakeT;
    const float step = engine::Time::deltaTime() * MistakeColorSpeed;
    _mistakeT = std::clamp(_mistakeT + (overCount ? step : -step), 0.0f, 1.0f);
    return _mistakeT != before;
}

// The contrast is measured against the unmet tile colour, since that is what a tile with too many
// sides has or is moving towards.
engine::Color TileGO::MistakeInk(engine::Color wrong, engine::Color unmetTile) {
    return engine::WithContrast(wrong, unmetTile, MistakeInkContrast);
}

void TileGO::WriteDigitColor() {
    engine::TextMesh* digit = ActiveDigit();
    if (digit == nullptr) {
        return;
    }
    engine::Color color = engine::Color::White();
    if (_mistakeT > 0) {
        // The error colour of the corners, so that every mistake on the board looks alike.
        const ColorManager* colors = ColorManager::InstanceIfPresent();
        const engine::Color wrong = colors != nullptr ? colors->GetColor(ColorManager::SECONDARY_DARKER)
                                                      : engine::Color(0.9f, 0.3f, 0.25f, 1);
        color = engine::Color::Lerp(color, MistakeInk(wrong, _tileColor_Wrong), _mistakeT);
    }
    color.a = _numberCurrentAlpha;
    digit->color = color;
    if (MistakeMark != nullptr) {
        // The underline grows in with the tint, so the mistake reads in greyscale too.
        MistakeMark->SetEnabled(_mistakeT > 0 && _numberCurrentAlpha > 0);
        MistakeMark->SetColor(engine::Color(color.r, color.g, color.b, _numberCurrentAlpha * _mistakeT));
        MistakeMark->transform().localScale = engine::Vector3(_mistakeT, 1, 1);
    }
}

engine::Color TileGO::GetDigitColor() const {
    const engine::TextMesh* digit = ActiveDigit();
    return digit != nullptr ? digit->color : engine::Color::Clear();
}

// Despite the name this blends the tile's background, not the digit. The last write uses
// TargetColor itself, so no overrun shows.
void TileGO::UpdateVisibleNumberColors() {
    if (!_numColorIsTransitioning) {
        return;
    }
    engine::FrameRate::RequestFullRate();
    _numColorTransitionT += engine::Time::deltaTime() * ColorTransitionSpeed;
    if (_numColorTransitionT >= 1) {
        _numColorIsTransitioning = false;
        _numColorTransitionT = 0;
        SetBackgroundColor(TargetColor);
        return;
    }
    SetBackgroundColor(engine::Color::Lerp(StartColor, TargetColor, _numColorTransitionT));
}

// If the material cannot be loaded, the error is logged and the old one stays, but the colour and
// rotation are applied all the same.
void TileGO::SetBackgroundMaterial(const char* path, float rotation) {
    if (TileRenderer == nullptr) {
        return;
    }
    // The material brings the shape; the tile keeps its colour.
    const engine::Color color = TileRenderer->color();
    if (const engine::Material* material = engine::Material::Load(path)) {
        TileRenderer->SetMaterial(material);
    } else {
        engine::Log::Error(std::string("Missing tile background material ") + path);
    }
    TileRenderer->SetColor(color);
    if (TileTransform != nullptr) {
        TileTransform->localRotation = rotation;
    }
}

// Gathers the enabled corners into a mask and a count; a missing corner counts as disabled. With
// just TL and BR enabled the count is 2 and the mask picks the opposite shape, unturned.
void TileGO::SetRenderableBasedOnActiveCorners() {
    if (_data == nullptr) {
        return;
    }
    unsigned mask = 0;
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        const Corner* corner = _data->Corners[static_cast<size_t>(i)];
        if (corner != nullptr && !corner->IsDisabled) {
            mask |= 1u << i;
            ++count;
        }
    }
    if (count == _previousNumCorners) {
        return;
    }
    _previousNumCorners = count;
    // In play a full tile keeps its renderer as it is. In the editor the tile may have been hidden
    // or reshaped while corners were off, so the full shape is put back.
    if (count == 4) {
        if (IsLevelEditorMode && TileRenderer != nullptr) {
            TileRenderer->SetEnabled(true);
            SetBackgroundMaterial("Materials/TileBacks/Tile_4_Corners", 0);
        }
        return;
    }
    // This writes to the puzzle's tile, not just to the view, and this method does not set it back
    // when the corners return.
    _data->NumberIsVisible = false;
    if (TileRenderer == nullptr) {
        return;
    }
    if (count == 0) {
        TileRenderer->SetEnabled(false);
        return;
    }
    TileRenderer->SetEnabled(true);
    const BackShape shape = BackShapeFor(mask);
    SetBackgroundMaterial(shape.material, shape.rotation);
}

// Overrides the play colours each frame: green for a full tile whose number is set visible, white
// otherwise. The target's digit shows in both cases, as long as all four corners are enabled.
void TileGO::LevelEditorUpdate() {
    if (!IsLevelEditorMode) {
        return;
    }
    const bool full = _previousNumCorners >= 4;
    SetBackgroundColor(_data->NumberIsVisible && full ? engine::Color(0, 1, 0, 1) : engine::Color::White());
    for (size_t i = 0; i < NumbersRenderer.size(); ++i) {
        if (NumbersRenderer[i] != nullptr) {
            NumbersRenderer[i]->SetEnabled(full && static_cast<int>(i) == _data->TargetNumSides);
        }
    }
}

void TileGO::OnTap_Hit(TouchData&) {
    if (IsLevelEditorMode && LevelEditorTapFunctionality == LevelEditor::tap_Shows_Numbers) {
        if (const auto& swap = LevelEditorHooks::Current().SwapVisible) {
            swap(_data);
        }
    }
}

// The running bob is stopped first, or two sequences would write the same scales.
void TileGO::StartNumberBob() {
    _bobSequence.Stop();
    _bobSequence = StartSequence(NumberBob());
}

engine::Sequence TileGO::NumberBob() {
    constexpr float pi = 3.1415927f;
    float elapsed = 0;
    while (true) {
        elapsed += engine::Time::deltaTime();
        const float p = std::clamp(elapsed / NumberBobTime, 0.0f, 1.0f);
        // Halfway through, the sine is 1 and the factor is (0.5 + 0.5) * 0.2 + 1 = 1.2. It
        // multiplies the stored default scale, so repeated bobs do not add up.
        const float factor = (std::sin(pi * p) * 0.5f + 0.5f) * 0.2f + 1;
        for (engine::Transform* t : NumbersTransforms) {
            if (t != nullptr) {
                t->localScale = {_defaultNumberScale.x * factor, _defaultNumberScale.y * factor,
                                 _defaultNumberScale.z * factor};
            }
        }
        co_await engine::NextFrame();
        // Tested after the wait, so the last pose stays for a frame before the sequence ends.
        if (elapsed >= NumberBobTime) {
            co_return;
        }
    }
}

void TileGO::StartEndingAnimation(float removeNumberTime, float swapColorTime, engine::Color targetColor) {
    _endingSequence.Stop();
    _endingSequence = StartSequence(EndingSequence(removeNumberTime, swapColorTime, targetColor));
}

engine::Sequence TileGO::EndingSequence(float removeNumberTime, float swapColorTime,
                                        engine::Color targetColor) {
    engine::TextMesh* digit = ActiveDigit();
    const engine::Color numberStart = digit != nullptr ? digit->color : engine::Color::White();
    float elapsed = 0;
    // A time of 0 skips the loop and its division, and the digit is cleared at once. The colour
    // phase handles 0 the same way.
    while (elapsed < removeNumberTime) {
        elapsed += engine::Time::deltaTime();
        if (digit != nullptr) {
            digit->color = engine::Color::Lerp(numberStart, engine::Color::Clear(),
                                               std::clamp(elapsed / removeNumberTime, 0.0f, 1.0f));
        }
        co_await engine::NextFrame();
    }
    if (digit != nullptr) {
        digit->color = engine::Color::Clear();
    }
    // The overshoot carries into the colour phase.
    elapsed -= removeNumberTime;
    // With a removeNumberTime of 0.5 and a last step that reached 0.52, this phase begins at 0.02,
    // so the two phases together keep to their summed time.
    while (elapsed < swapColorTime) {
        elapsed += engine::Time::deltaTime();
        // Blends from the met colour, not the current one, so it expects a tile whose own
        // transition is over.
        SetBackgroundColor(engine::Color::Lerp(_TileColor_Right, targetColor,
                                               std::clamp(elapsed / swapColorTime, 0.0f, 1.0f)));
        co_await engine::NextFrame();
    }
    SetBackgroundColor(targetColor);
}
