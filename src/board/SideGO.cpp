// Side view: line grow/shrink, hint mark, fixed line, cross, tap to toggle, right-click and long press
// to cross, and the ending fades.
#include "board/SideGO.h"

#include "board/BoardGlobals.h"
#include "board/TouchController.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/FrameRate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "game/ScreenInterfaces.h"
#include "puzzle/commands/Cmd_CrossLine.h"
#include "puzzle/commands/Cmd_FillLine.h"
#include "puzzle/commands/GridCommandController.h"
#include "puzzle/rules/Corner.h"
#include "puzzle/rules/Side.h"

#include <algorithm>
#include <memory>

namespace {
// The map is asked for the copied game object, and the transform is taken from that. Null stays
// null, so a part the scene leaves unset is unset on the copy too.
engine::Transform* RemapTransform(const engine::CloneMap& map, engine::Transform* original) {
    return original != nullptr ? &map.Remap(original->gameObject())->transform() : nullptr;
}

void SetRendererEnabled(engine::ShapeRenderer* renderer, bool enabled) {
    if (renderer != nullptr) {
        renderer->SetEnabled(enabled);
    }
}

// The art runs along local y, so scaling x alone changes a line's thickness and keeps its length:
// {0.2, 1, 1} at factor 0.5 gives {0.1, 1, 1}.
engine::Vector3 ScaleX(engine::Vector3 full, float factor) {
    return {full.x * factor, full.y, full.z};
}
} // namespace

// Copies just the scene settings. The side, the animation state, the watched finger and the fade
// handle start at their defaults, so a copy does nothing in Update until Init gives it a side. Its
// part pointers still lead to the original's parts until RemapReferences runs.
SideGO::SideGO(const SideGO& other)
    : engine::Cloneable<SideGO, Touchable>(other), SideTransform(other.SideTransform),
      HintTransform(other.HintTransform), PermanentSideTransform(other.PermanentSideTransform),
      SideRenderer(other.SideRenderer), HintRenderer(other.HintRenderer),
      PermanentSideRenderer(other.PermanentSideRenderer), CrossTransform(other.CrossTransform),
      CrossStrokes(other.CrossStrokes), LongPressTime(other.LongPressTime),
      IsLevelEditorMode(other.IsLevelEditorMode),
      LevelEditorTapFunctionality(other.LevelEditorTapFunctionality) {}

// A part pointer added to the class belongs here and in the copy constructor; one missed here
// would let the copy drive the original's visuals.
void SideGO::RemapReferences(const engine::CloneMap& map) {
    Touchable::RemapReferences(map);
    SideTransform = RemapTransform(map, SideTransform);
    HintTransform = RemapTransform(map, HintTransform);
    PermanentSideTransform = RemapTransform(map, PermanentSideTransform);
    SideRenderer = map.Remap(SideRenderer);
    HintRenderer = map.Remap(HintRenderer);
    PermanentSideRenderer = map.Remap(PermanentSideRenderer);
    CrossTransform = RemapTransform(map, CrossTransform);
    for (engine::ShapeRenderer*& stroke : CrossStrokes) {
        stroke = map.Remap(stroke);
    }
}

// Shows the side's present state without animating it. It has to run before Start, which needs the
// side's direction for the quarter turn. With a null side the colours are still applied.
void SideGO::Init(Side* data, engine::Camera* touchCamera, engine::Color lineColor) {
    _data = data;
    SetAssociatedCamera(touchCamera);
    _lineColor = lineColor;
    for (engine::ShapeRenderer* renderer : {SideRenderer, HintRenderer, PermanentSideRenderer}) {
        if (renderer != nullptr) {
            renderer->SetColor(lineColor);
        }
    }
    for (engine::ShapeRenderer* stroke : CrossStrokes) {
        if (stroke != nullptr) {
            stroke->SetColor(engine::Color(lineColor.r, lineColor.g, lineColor.b, lineColor.a * CrossAlpha));
        }
    }
    if (_data == nullptr) {
        return;
    }
    // Remembering the current flags means the first Update sees no difference, so the lines, hints
    // and crosses of a loaded board appear at once instead of growing in.
    _wasFilledLastFrame = _data->IsFilled;
    _wasHintedLastFrame = _data->IsHinted;
    _wasPermanentLastFrame = _data->IsPermanentlyFilled;
    SetRendererEnabled(SideRenderer, _wasFilledLastFrame);
    SetRendererEnabled(HintRenderer, _wasHintedLastFrame);
    SetRendererEnabled(PermanentSideRenderer, _wasPermanentLastFrame);
    _wasCrossedLastFrame = _data->IsCrossed;
    for (engine::ShapeRenderer* stroke : CrossStrokes) {
        SetRendererEnabled(stroke, _wasCrossedLastFrame);
    }
}

void SideGO::Start() {
    Touchable::Start();
    if (SideRenderer != nullptr) {
        SideRenderer->sortingOrder = zoGlobal::RenderOrder_Side;
    }
    if (HintRenderer != nullptr) {
        HintRenderer->sortingOrder = zoGlobal::RenderOrder_Hint;
    }
    if (PermanentSideRenderer != nullptr) {
        PermanentSideRenderer->sortingOrder = zoGlobal::RenderOrder_PermanentSide;
    }
    // The visuals' art runs along local y: upright for a vertical side, a quarter turn otherwise,
    // whatever the side object's own rotation (its touch area is turned by -45 degrees).
    const float angle = _data != nullptr && !_data->IsVertical ? 90.0f : 0.0f;
    for (engine::Transform* t : {SideTransform, HintTransform, PermanentSideTransform}) {
        if (t != nullptr) {
            t->SetRotation(angle);
        }
    }
    // The scales set in the scene are the full sizes. They have to be read before the first
    // animation, since localScale may hold a partial or zero size from then on.
    if (SideTransform != nullptr) {
        _sideFinalScale = SideTransform->localScale;
    }
    if (HintTransform != nullptr) {
        _hintFinalScale = HintTransform->localScale;
    }
    if (PermanentSideTransform != nullptr) {
        _permanentSideFinalScale = PermanentSideTransform->localScale;
    }
    for (engine::ShapeRenderer* stroke : CrossStrokes) {
        if (stroke != nullptr) {
            stroke->sortingOrder = zoGlobal::RenderOrder_Cross;
        }
    }
    // The cross's strokes lie diagonally on the screen whichever way the side runs.
    if (CrossStrokes[0] != nullptr) {
        CrossStrokes[0]->transform().SetRotation(45.0f);
    }
    if (CrossStrokes[1] != nullptr) {
        CrossStrokes[1]->transform().SetRotation(-45.0f);
    }
    if (CrossTransform != nullptr) {
        _crossFinalScale = CrossTransform->localScale;
    }
}

// Compares the side's flags with the remembered ones, so a change animates the same way whoever
// made it, and nobody has to notify the view.
void SideGO::Update() {
    if (_data == nullptr) {
        return;
    }
    if (_data->IsFilled != _wasFilledLastFrame) {
        _wasFilledLastFrame = _data->IsFilled;
        // Switched on for shrinking too, since the line has to stay visible while it goes; it is
        // switched off once it has settled.
        SetRendererEnabled(SideRenderer, true);
        // _sideScaleT is kept, so a side toggled midway turns round from its present size: filled
        // up to 0.6 and then cleared, it shrinks from 0.6.
        _sideIsScaling = true;
        _sideIsScalingUp = _wasFilledLastFrame;
    }
    if (_data->IsHinted != _wasHintedLastFrame) {
        _wasHintedLastFrame = _data->IsHinted;
        SetRendererEnabled(HintRenderer, _wasHintedLastFrame);
        // Also set when the hint goes. The renderer is off by then, and the growth runs on to full
        // size unseen.
        _hintIsScaling = true;
    }
    if (_data->IsPermanentlyFilled != _wasPermanentLastFrame) {
        _wasPermanentLastFrame = _data->IsPermanentlyFilled;
        SetRendererEnabled(PermanentSideRenderer, _wasPermanentLastFrame);
    }

    if (_sideIsScaling || _hintIsScaling) {
        // A side growing or shrinking (a hint too) is seen: full rate until it settles.
        engine::FrameRate::RequestFullRate();
    }
    // At an _animSpeed of 4 a full run takes a quarter of a second; at 60 frames a second each
    // step is about 0.067.
    const float step = engine::Time::deltaTime() * _animSpeed;
    if (_sideIsScaling) {
        _sideScaleT += _sideIsScalingUp ? step : -step;
        if (_sideScaleT >= 0 && _sideScaleT <= 1) {
            if (SideTransform != nullptr) {
                SideTransform->localScale =
                    ScaleX(_sideFinalScale, zoGlobal::LerpOvershoot_Large(_sideScaleT));
            }
        } else {
            // Setting the value to exactly 1 or 0 drops the overrun, so the next change starts
            // right at an end.
            _sideIsScaling = false;
            if (_data->IsFilled) {
                _sideScaleT = 1;
                if (SideTransform != nullptr) {
                    SideTransform->localScale = _sideFinalScale;
                }
            } else {
                _sideScaleT = 0;
                if (SideTransform != nullptr) {
                    SideTransform->localScale = {0, 0, 0};
                }
                SetRendererEnabled(SideRenderer, false);
            }
        }
    }
    if (_hintIsScaling) {
        // Never reset: only a side's first hint grows, later ones show at full size at once.
        _hintScaleT += step;
        if (_hintScaleT >= 1) {
            _hintIsScaling = false;
            if (HintTransform != nullptr) {
                HintTransform->localScale = _hintFinalScale;
            }
        } else if (HintTransform != nullptr) {
            HintTransform->localScale = ScaleX(_hintFinalScale, zoGlobal::LerpOvershoot_Large(_hintScaleT));
        }
    }
    UpdateCross(step);
    UpdateLongPress();
}

bool SideGO::IsCrossShown() const {
    return CrossStrokes[0] != nullptr && CrossStrokes[0]->IsEnabled();
}

// Relies on Update's null check for _data. The cross scales on all axes, not just in thickness
// like the line.
void SideGO::UpdateCross(float step) {
    if (_data->IsCrossed != _wasCrossedLastFrame) {
        // A cross pops in with the line's overshoot and goes at once: taking it away is the quick edit.
        _wasCrossedLastFrame = _data->IsCrossed;
        for (engine::ShapeRenderer* stroke : CrossStrokes) {
            SetRendererEnabled(stroke, _wasCrossedLastFrame);
        }
        _crossIsScaling = _wasCrossedLastFrame;
        // Restarts from 0, so a cross taken away in mid-pop leaves no progress for the next one.
        // The first small size is written later in this same call, before the strokes can be drawn
        // at an old scale.
        _crossScaleT = 0;
    }
    if (!_crossIsScaling || CrossTransform == nullptr) {
        return;
    }
    _crossScaleT += step;
    if (_crossScaleT >= 1) {
        _crossIsScaling = false;
        CrossTransform->localScale = _crossFinalScale;
        return;
    }
    const float factor = zoGlobal::LerpOvershoot_Large(_crossScaleT);
    CrossTransform->localScale = {_crossFinalScale.x * factor, _crossFinalScale.y * factor,
                                  _crossFinalScale.z * factor};
}

void SideGO::OnTouchBegan_Hit(TouchData& touch) {
    // Long presses belong to fingers; the mouse crosses with its right button.
    if (IsLevelEditorMode || touch.fingerId == TouchData::LeftMouseFingerId ||
        touch.fingerId == TouchData::RightMouseFingerId) {
        return;
    }
    const int frame = engine::Time::frameCount();
    // Both remembered values are shared by all sides. If finger 2 lands on two sides in frame 500,
    // the first side records 500 and 2, and the second returns here.
    if (frame == _lastPressFrame && touch.fingerId == _lastPressFingerId) {
        return;
    }
    _lastPressFrame = frame;
    _lastPressFingerId = touch.fingerId;
    _pressFingerId = touch.fingerId;
    _pressCrossed = false;
}

void SideGO::EndLongPress() {
    _pressFingerId = INVALID_TOUCH;
    _pressCrossed = false;
}

// Follows the watched finger through the touch list each frame. The watch ends when the finger
// lifts, is missing from the list or wanders too far; a long enough rest spends the press once.
void SideGO::UpdateLongPress() {
    if (_pressFingerId == INVALID_TOUCH) {
        return;
    }
    const TouchData* press = nullptr;
    for (const TouchData& touch : TouchController::GetTouchList()) {
        if (touch.fingerId == _pressFingerId) {
            press = &touch;
            break;
        }
    }
    // This clears _pressCrossed as well, so on release OnTap_Hit has to run first; with the flag
    // gone, the release would toggle the line.
    if (press == nullptr || press->HasEnded()) {
        EndLongPress();
        return;
    }
    // Tested before the movement, so a finger that wanders after its long press keeps the flag and
    // its release is still swallowed.
    if (_pressCrossed) {
        return;
    }
    // On a screen 1000 pixels high, more than 30 pixels end the watch. _pressCrossed is still
    // false then, so this method does not stop the release from being a tap.
    if (press->totalMovementMagnitude >
        static_cast<float>(engine::Screen::height()) * LongPressMovementThreshold) {
        EndLongPress();
        return;
    }
    // startTime has to come from the same clock. With LongPressTime at 0.4, a press begun at 10.0
    // fires in the first Update at 10.4 or later.
    if (engine::Time::realtimeSinceStartup() - press->startTime < LongPressTime) {
        return;
    }
    // Whether or not the side may be crossed now, this press is spent and its release is no tap.
    _pressCrossed = true;
    GridCommandController* history = GridCommandController::InstanceIfPresent();
    if (history != nullptr && PlayerMayChange()) {
        history->ExecuteNewCommand(std::make_unique<Cmd_CrossLine>(_data));
    }
}

// A missing corner counts as disabled, and a view without a side gives false.
bool SideGO::CornersAreBothEnabled() const {
    if (_data == nullptr) {
        return false;
    }
    for (const Corner* end : _data->Ends) {
        if (end == nullptr || end->IsDisabled) {
            return false;
        }
    }
    return true;
}

bool SideGO::PlayerMayChange() const {
    if (_data == nullptr || _data->IsPermanentlyFilled) {
        return false;
    }
    // An absent menu state counts as a refusal, so the board is locked without one.
    const IMenuState* menus = IMenuState::Current();
    if (menus == nullptr || !menus->IsOnGameplayMenu() || menus->CoversBoard()) {
        return false;
    }
    return CornersAreBothEnabled();
}

void SideGO::OnTap_Hit(TouchData& touch) {
    if (_data == nullptr) {
        return;
    }
    // The finger id is compared too, so that a tap by another finger is not swallowed along with
    // the spent press.
    if (_pressCrossed && touch.fingerId == _pressFingerId) {
        EndLongPress();
        return;
    }
    GridCommandController* history = GridCommandController::InstanceIfPresent();
    // Editor taps end in this block, so the menu and corner rules of play do not apply to them.
    // Filling still leaves a permanent side alone.
    if (IsLevelEditorMode) {
        if (LevelEditorTapFunctionality == LevelEditor::tap_Permanents_Sides) {
            if (const auto& swap = LevelEditorHooks::Current().SwapLinePermanence) {
                swap(_data);
            }
        } else if (LevelEditorTapFunctionality == LevelEditor::tap_Fills_Sides &&
                   !_data->IsPermanentlyFilled && history != nullptr) {
            history->ExecuteNewCommand(std::make_unique<Cmd_FillLine>(_data));
        }
        return;
    }
    if (history == nullptr || !PlayerMayChange()) {
        return;
    }
    if (touch.isRightClick) {
        history->ExecuteNewCommand(std::make_unique<Cmd_CrossLine>(_data));
    } else {
        history->ExecuteNewCommand(std::make_unique<Cmd_FillLine>(_data));
    }
}

// Fades the marks but leaves the player's own line. The permanent line also narrows, in half the
// time: with a fadeTime of 1 it is gone after 0.5. The hint and the strokes pass no transform, so
// their scale argument goes unused.
void SideGO::StartEndingAnimation(float fadeTime) {
    _hintFadeSequence.Stop();
    _hintFadeSequence = StartSequence(FadeSequence(HintRenderer, nullptr, _hintFinalScale, fadeTime));
    StartSequence(FadeSequence(PermanentSideRenderer, PermanentSideTransform, _permanentSideFinalScale,
                               fadeTime * 0.5f));
    for (engine::ShapeRenderer* stroke : CrossStrokes) {
        StartSequence(FadeSequence(stroke, nullptr, {}, fadeTime));
    }
}

// Fades from the renderer's own alpha, so a cross at 0.5 is at 0.25 halfway. The parameters are
// taken by value because the sequence runs on after the starting call has returned.
engine::Sequence SideGO::FadeSequence(engine::ShapeRenderer* renderer, engine::Transform* scaled,
                                      engine::Vector3 fullScale, float duration) {
    if (renderer == nullptr || !renderer->IsEnabled()) {
        co_return;
    }
    engine::Color color = renderer->color();
    const float startAlpha = color.a;
    float elapsed = 0;
    // A duration of 0 skips the loop and its division, and the write after it clears the alpha at
    // once.
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        const float p = std::clamp(elapsed / duration, 0.0f, 1.0f);
        color.a = startAlpha + (0 - startAlpha) * p;
        renderer->SetColor(color);
        if (scaled != nullptr) {
            scaled->localScale = ScaleX(fullScale, 1 - p);
        }
        co_await engine::NextFrame();
    }
    color.a = 0;
    renderer->SetColor(color);
}
