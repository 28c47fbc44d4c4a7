// The board camera: fits the board plus a margin into the screen share that the gameplay bars and
// the safe area leave free, lets the player zoom (two fingers, mouse wheel, + and -, a controller's
// triggers) and pan (two fingers, middle button, the right stick) within limits that keep the board
// in view, and slides the board with the gameplay screen's transitions.
#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Rect.h"
#include "framework/zoSingleton.h"
#include "game/BoardInterfaces.h"

#include <functional>

class CameraController : public zoSingleton<CameraController>, public IBoardCamera {
  public:
    static constexpr float DefaultHeightLeftAfterUI = 0.781f;
    static constexpr float DesktopHeightLeftAfterUI = 0.88f;
    // Wheel notches zoom by this share of the current size each.
    static constexpr float WheelZoomPerNotch = 0.1f;
    // A trigger held all the way zooms by this share of the current size a second; the right stick
    // pans by this share of it.
    static constexpr float PadZoomPerSecond = 1.0f;
    static constexpr float PadPanPerSecond = 1.5f;

    // Scene setting (the main camera when unset).
    engine::Handle<engine::Camera> Cam;
    // Told where the board is and how large the view is (the background effect); may be empty.
    std::function<void(engine::Vector3 position, float size)> UpdateBackgroundPositionAndSize;
    // Width covered on the left by a panel (the level editor's), in screen heights: the board is
    // fitted and centred in the rest of the screen.
    float CoveredLeftWidthPerScreenHeight = 0;

    void Start() override;
    void Update() override;

    void Init(int gridWidth, int gridHeight, bool gameplayMode) override;
    void ForceRefreshSizeFromGameplayMode(int gridWidth, int gridHeight) override;
    void UpdatePositionBasedOnTransition(float transitionT);
    void SetToNoUIAspect() override { _percentageHeightLeftAfterUI = 1.0f; }
    void SetToDesktopUI() { _percentageHeightLeftAfterUI = DesktopHeightLeftAfterUI; }

    void Zoom(float delta);
    void Pan(engine::Vector2 delta);
    void ClampPanToZoom();

    float GetMaxSize() const { return _maxSize; }
    float GetMinSize() const { return _minSize; }
    engine::Vector3 GetCenterPos() const { return _centerPos; }
    engine::Vector3 GetPanOffset() const { return _panOffset; }
    engine::Vector3 GetTransitioningOffset() const { return _transitioningOffset; }
    float GetPercentageHeightLeftAfterUI() const { return _percentageHeightLeftAfterUI; }

  private:
    // The fit of the last Init for the screen as it is now; the transition offset and the zoom keep
    // their share of the new size.
    void Fit(int gridWidth, int gridHeight, bool gameplayMode);
    // A window resized (or turned) since the last fit gets the board fitted again, so a portrait
    // window never crops a board that was fitted to a landscape one.
    void RefitIfScreenChanged();
    void HandleTouchInput();
    void HandleMouseInput();
    void HandleKeyInput();
    void TellBackground();
    engine::Camera* Camera() const { return Cam.Get(); }

    float _maxSize = 5;
    float _minSize = 2;
    engine::Vector3 _centerPos{0, 0, -10};
    float _targetWidth = 1;
    float _targetHeight = 1;
    float _percentageHeightLeftAfterUI = DefaultHeightLeftAfterUI;
    float _percentageHeightLeftAfterSafeAreaCalc = 1;
    engine::Vector3 _transitioningOffset;
    engine::Vector3 _panOffset;
    engine::Vector3 _lastMousePosition;
    // What the last fit was made for.
    bool _hasFit = false;
    int _fitGridWidth = 0;
    int _fitGridHeight = 0;
    bool _fitGameplayMode = true;
    int _fitScreenWidth = 0;
    int _fitScreenHeight = 0;
    engine::Rect _fitSafeArea;
    // The last slide position handed in (0 centred, +-1 a screen away).
    float _transitionT = 0;
    engine::Vector3 _lastViewPosition;
    float _lastViewSize = 0;
};
