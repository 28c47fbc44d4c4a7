// Background gradient placement, breathing and colours.
#include "board/BackgroundEffectManager.h"

#include "board/BoardGlobals.h"
#include "board/ColorHSV.h"
#include "board/ColorManager.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace {
float Wrap01(float u) {
    return u - std::floor(u);
}
float Tri(float u) {
    return u <= 0.5f ? u : 1 - u;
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
    _defaultSize = {2 * size * aspect, 2 * size, 1};
    const engine::Vector3 scaled{_defaultSize.x * _scaleOffset.x, _defaultSize.y * _scaleOffset.y, 1};
    _defaultPosition = {position.x, position.y, 0};
    engine::Transform* quad = BackgroundTransform();
    if (quad == nullptr) {
        return;
    }
    quad->localScale = scaled;
    // Drift by at most the overhang, so the quad always covers the view.
    quad->SetPosition({_defaultPosition.x + _positionOffset.x * (scaled.x - _defaultSize.x) * 0.5f,
                       _defaultPosition.y + _positionOffset.y * (scaled.y - _defaultSize.y) * 0.5f,
                       _defaultPosition.z});
}

void BackgroundEffectManager::Update() {
    const float dt = engine::Time::deltaTime();
    tx = Wrap01(tx + speed * 1.2f * dt);
    ty = Wrap01(ty + speed * dt);
    panX = Wrap01(panX + speed * 0.5f * 1.2f * dt);
    panY = Wrap01(panY + speed * 0.5f * dt);
    _scaleOffset = {2 * Tri(tx) + 1.1f, 2 * Tri(ty) + 1.1f, 1};
    _positionOffset = {4 * Tri(panX) - 1, 4 * Tri(panY) - 1, 0};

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
