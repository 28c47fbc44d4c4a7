// The full-screen background behind the board: a four-colour gradient quad whose top and bottom
// colours are hue shifts of the palette's secondary colour, slowly breathing and drifting while it
// always covers the whole view. The drift reaches the quad only once it moves some pixel of the
// view by a colour level, so a resting screen is redrawn only as often as it really changes; with
// reduced motion it rests.
#pragma once

#include "engine/base/Vector.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Handle.h"
#include "framework/zoSingleton.h"

class BackgroundEffectManager : public zoSingleton<BackgroundEffectManager> {
  public:
    // Scene settings: the board camera and the gradient quad (a unit quad with a Gradient4 material).
    engine::Handle<engine::Camera> Cam;
    engine::Handle<engine::ShapeRenderer> BackgroundRenderer;

    float speed = 0.1f;

    void Start() override;
    void Update() override;

    // Where the board-centred camera is (without the player's pan) and its fitted size.
    void UpdatePositionAndSize(engine::Vector3 position, float size);
    void SetColors(engine::Color topCol, engine::Color bottomCol, engine::Color leftCol,
                   engine::Color rightCol);

    engine::Vector3 GetPositionOffset() const { return _positionOffset; }
    engine::Vector3 GetScaleOffset() const { return _scaleOffset; }
    engine::Vector3 GetDefaultSize() const { return _defaultSize; }

  private:
    engine::Transform* BackgroundTransform() const;
    void SetColorsFromPalette(bool transitional);
    // Places the quad by the drift's current offsets.
    void ApplyOffsets();
    // The most any pixel of the view changes, in colour levels, between two sets of offsets.
    float ColourLevelsMoved(engine::Vector3 scaleA, engine::Vector3 offsetA, engine::Vector3 scaleB,
                            engine::Vector3 offsetB) const;

    engine::Vector3 _defaultSize{1, 1, 1};
    engine::Vector3 _defaultPosition;
    engine::Vector3 _positionOffset;
    engine::Vector3 _scaleOffset{1, 1, 1};
    // The offsets the quad was last placed with.
    engine::Vector3 _shownPositionOffset;
    engine::Vector3 _shownScaleOffset{1, 1, 1};
    bool _placed = false;
    float tx = 0, ty = 0, panX = 0, panY = 0;
};
