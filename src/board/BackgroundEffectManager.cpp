// Background gradient placement, breathing and colours.
#include "board/BackgroundEffectManager.h"

#include "board/BoardGlobals.h"
#include "board/ColorHSV.h"
#include "board/ColorManager.h"
#include "board/ReducedMotion.h"
#include "engine/scene/FrameRate.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace {
float Wrap01(float u) {
    return u - std::floor(u);
}
float Tri(float u) {
    return u <= 0.5f ? u : 1 - u;
}

float ChannelSpread(engine::Color a, engine::Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b), std::fabs(a.a - b.a)});
}
} // namespace

engine::Transform* BackgroundEffectManager::BackgroundTransform() const {
    engine::ShapeRenderer* renderer = BackgroundRenderer.Get();
    return renderer != nullptr ? &renderer->transform() : nullptr;
}

void BackgroundEffectManager::Start() {
    if (engine::ShapeRenderer* renderer = BackgroundRenderer.Get()) {
        renderer->sortingOrder = zoGlobal::RenderOrder_Background;
    }
    _positionOffset = {};
    _scaleOffset = {1, 1, 1};
    if (engine::Camera* cam = Cam.Get()) {
        UpdatePositionAndSize(cam->transform().position(), cam->orthographicSize);
    }
    // The gradient shows the current palette from the first frame, cross-fade or not.
    SetColorsFromPalette(false);
}

void BackgroundEffectManager::UpdatePositionAndSize(engine::Vector3 position, float size) {
    const engine::Camera* cam = Cam.Get();
    const float aspect = cam != nullptr ? cam->aspect() : 1.0f;
    const engine::Vector3 defaultSize{2 * size * aspect, 2 * size, 1};
    const engine::Vector3 defaultPosition{position.x, position.y, 0};
    if (_placed && defaultSize == _defaultSize && defaultPosition == _defaultPosition) {
        return; // the camera rests: the drift decides when the quad moves
    }
    _defaultSize = defaultSize;
    _defaultPosition = defaultPosition;
    ApplyOffsets();
}

void BackgroundEffectManager::ApplyOffsets() {
    engine::Transform* quad = BackgroundTransform();
    if (quad == nullptr) {
        return;
    }
    const engine::Vector3 scaled{_defaultSize.x * _scaleOffset.x, _defaultSize.y * _scaleOffset.y, 1};
    quad->localScale = scaled;
    // Drift by at most the overhang, so the quad always covers the view.
    quad->SetPosition({_defaultPosition.x + _positionOffset.x * (scaled.x - _defaultSize.x) * 0.5f,
                       _defaultPosition.y + _positionOffset.y * (scaled.y - _defaultSize.y) * 0.5f,
                       _defaultPosition.z});
    _shownScaleOffset = _scaleOffset;
    _shownPositionOffset = _positionOffset;
    _placed = true;
}

float BackgroundEffectManager::ColourLevelsMoved(engine::Vector3 scaleA, engine::Vector3 offsetA,
                                                 engine::Vector3 scaleB, engine::Vector3 offsetB) const {
    const engine::ShapeRenderer* renderer = BackgroundRenderer.Get();
    if (renderer == nullptr) {
        return 0;
    }
    const engine::Material& m = renderer->material();
    const float vSpread = ChannelSpread(m.GetColor("_TopColor"), m.GetColor("_BottomColor"));
    const float uSpread = ChannelSpread(m.GetColor("_LeftColor"), m.GetColor("_RightColor"));
    // Where a view corner falls across the quad (0 to 1 along each axis) under a set of offsets.
    const auto across = [this](engine::Vector3 scale, engine::Vector3 offset, float cornerX, float cornerY) {
        const float w = _defaultSize.x * scale.x, h = _defaultSize.y * scale.y;
        const float cx = offset.x * (w - _defaultSize.x) * 0.5f, cy = offset.y * (h - _defaultSize.y) * 0.5f;
        return engine::Vector2{(cornerX * _defaultSize.x * 0.5f - cx) / w + 0.5f,
                               (cornerY * _defaultSize.y * 0.5f - cy) / h + 0.5f};
    };
    // The gradient is linear across the quad, so the view's corners see the largest change.
    float change = 0;
    for (const float x : {-1.0f, 1.0f}) {
        for (const float y : {-1.0f, 1.0f}) {
            const engine::Vector2 a = across(scaleA, offsetA, x, y), b = across(scaleB, offsetB, x, y);
            change = std::max(change, std::fabs(b.x - a.x) * uSpread + std::fabs(b.y - a.y) * vSpread);
        }
    }
    return change * 255.0f;
}

void BackgroundEffectManager::Update() {
    constexpr float kLookAhead = 0.1f;
    const float dt = engine::Time::deltaTime();
    if (!ReducedMotion::On()) {
        tx = Wrap01(tx + speed * 1.2f * dt);
        ty = Wrap01(ty + speed * dt);
        panX = Wrap01(panX + speed * 0.5f * 1.2f * dt);
        panY = Wrap01(panY + speed * 0.5f * dt);
    }
    _scaleOffset = {2 * Tri(tx) + 1.1f, 2 * Tri(ty) + 1.1f, 1};
    _positionOffset = {4 * Tri(panX) - 1, 4 * Tri(panY) - 1, 0};
    if (!_placed ||
        ColourLevelsMoved(_shownScaleOffset, _shownPositionOffset, _scaleOffset, _positionOffset) >= 1) {
        ApplyOffsets();
    }
    if (!ReducedMotion::On()) {
        // The next frame is due when the drift will have moved a colour level past what is shown.
        const float step = speed * kLookAhead;
        const engine::Vector3 scaleAhead{2 * Tri(Wrap01(tx + 1.2f * step)) + 1.1f,
                                         2 * Tri(Wrap01(ty + step)) + 1.1f, 1};
        const engine::Vector3 offsetAhead{4 * Tri(Wrap01(panX + 0.6f * step)) - 1,
                                          4 * Tri(Wrap01(panY + 0.5f * step)) - 1, 0};
        const float perSecond =
            ColourLevelsMoved(_scaleOffset, _positionOffset, scaleAhead, offsetAhead) / kLookAhead;
        const float left =
            1 - ColourLevelsMoved(_shownScaleOffset, _shownPositionOffset, _scaleOffset, _positionOffset);
        if (perSecond > 0) {
            engine::FrameRate::RequestFrameIn(std::max(left, 0.0f) / perSecond);
        }
    }

    const ColorManager* colors = ColorManager::InstanceIfPresent();
    if (colors != nullptr && colors->IsTransitioningColor()) {
        SetColorsFromPalette(true);
    }
}

void BackgroundEffectManager::SetColorsFromPalette(bool transitional) {
    const ColorManager* colors = ColorManager::InstanceIfPresent();
    if (colors == nullptr) {
        return;
    }
    const engine::Color secondary = transitional ? colors->GetTransitionalColor(ColorManager::SECONDARY)
                                                 : colors->GetColor(ColorManager::SECONDARY);
    SetColors(ColorHSV::ShiftHue(secondary, -0.1f), ColorHSV::ShiftHue(secondary, 0.1f),
              engine::Color::White(), engine::Color::White());
}

void BackgroundEffectManager::SetColors(engine::Color topCol, engine::Color bottomCol, engine::Color leftCol,
                                        engine::Color rightCol) {
    engine::ShapeRenderer* renderer = BackgroundRenderer.Get();
    if (renderer == nullptr) {
        return;
    }
    renderer->SetColor("_TopColor", topCol);
    renderer->SetColor("_BottomColor", bottomCol);
    renderer->SetColor("_LeftColor", leftCol);
    renderer->SetColor("_RightColor", rightCol);
}
