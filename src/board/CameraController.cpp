// Board camera fit, limits, and the touch, mouse and key controls.
#include "board/CameraController.h"

#include "board/BoardInputGate.h"
#include "engine/input/Gamepad.h"
#include "engine/ui/kit/TextField.h"
#include "game/ScreenInterfaces.h"

#include "board/DragLineManager.h"
#include "board/zoSafeAreaCalculator.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameRate.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace {
// Every zoom and pan stops drawing. Without a drag manager (editor previews, tests) nothing is drawn.
void ClearDrags() {
    // Two lookups follow, and finding no manager is a normal result that leaves nothing to clear.
    DragLineManager* drags = nullptr;
    if (DragLineManager::InstanceExists()) {
        drags = DragLineManager::Instance();
    } else if (const engine::Scene* scene = engine::Scene::Current()) {
        drags = scene->FindFirstActive<DragLineManager>();
    }
    if (drags != nullptr) {
        drags->ClearAll();
    }
}
} // namespace

// A camera set beforehand is kept; only an empty handle falls back to the main camera.
void CameraController::Start() {
    if (Camera() == nullptr) {
        Cam = engine::Handle<engine::Camera>(engine::Camera::main());
    }
    if (engine::Camera* cam = Camera()) {
        _maxSize = cam->orthographicSize;
    }
    // Without this first value, a middle-button drag in the first frame would be measured from the
    // origin and make the board jump.
    _lastMousePosition = engine::Input::mousePosition();
}

// Starts a board fully zoomed out and unpanned. Fit only computes values, so the camera is moved
// and sized after it, and the slide comes last because its distance depends on the new _maxSize.
void CameraController::Init(int gridWidth, int gridHeight, bool gameplayMode) {
    _transitioningOffset = {};
    _panOffset = {};
    // Here the current main camera replaces even one that was set before, unlike in Start.
    if (engine::Camera* main = engine::Camera::main()) {
        Cam = engine::Handle<engine::Camera>(main);
    }
    // A new board: drags anchored on the old board's corners must not outlive it.
    ClearDrags();
    Fit(gridWidth, gridHeight, gameplayMode);
    if (engine::Camera* cam = Camera()) {
        cam->transform().SetPosition(_centerPos);
        cam->orthographicSize = _maxSize;
    }
    _transitionT = 0;
    if (gameplayMode) {
        // Out of view to the right until the gameplay screen slides it in.
        UpdatePositionBasedOnTransition(1);
    }
    TellBackground();
}

// Computes the largest size, the centre and the pan extents, and remembers its inputs for
// RefitIfScreenChanged. It does not touch the camera; callers apply the result.
void CameraController::Fit(int gridWidth, int gridHeight, bool gameplayMode) {
    _hasFit = true;
    _fitGridWidth = gridWidth;
    _fitGridHeight = gridHeight;
    _fitGameplayMode = gameplayMode;
    _fitScreenWidth = engine::Screen::width();
    _fitScreenHeight = engine::Screen::height();
    _fitSafeArea = engine::Screen::safeArea();

    // Tile centres run from 0 rightwards and from 0 downwards, so a 5 by 3 grid is centred at (2,
    // -1).
    _centerPos = {(gridWidth - 1) * 0.5f, (gridHeight - 1) * -0.5f, -8};
    // The extra 1.5 leaves a margin of 0.75 tiles on each side.
    const float w = gridWidth + 1.5f;
    const float h = gridHeight + 1.5f;
    _targetHeight = h;
    const float hs = zoSafeAreaCalculator::GetSafeHeightPercentage();
    _percentageHeightLeftAfterSafeAreaCalc = hs;
    // Dividing by the free shares enlarges the view until the board fits in what is left: a height
    // of 8.5 with 0.781 free needs about 10.88.
    const float effectiveHeight = h / _percentageHeightLeftAfterUI / hs;
    _targetWidth = w / zoSafeAreaCalculator::GetSafeWidthPercentage();

    const float r = zoSafeAreaCalculator::GetSafeAreaScreenRatio();
    const engine::Camera* cam = Camera();
    const float aspect = cam != nullptr ? cam->aspect() : r;
    // The share of the width a left panel covers, unless it would leave too little.
    const float covered = aspect > 0 ? CoveredLeftWidthPerScreenHeight / aspect : 0;
    // With 0.4 screen heights covered at aspect 1.6, a quarter of the width is taken and 0.75
    // stays free, so a width of 7.5 becomes 10. From 0.8 covered upwards the panel is ignored.
    const float free = covered > 0 && covered < 0.8f ? 1 - covered : 1;
    _targetWidth /= free;
    const float a = _targetWidth / effectiveHeight;
    // The tighter direction decides. Take a 7 by 7 board without insets or panel: a is 0.781. On a
    // screen of ratio 0.5 the width decides and the size is 8.5, which shows 2 * 8.5 * 0.5 = 8.5
    // units across.
    _maxSize = r > a ? effectiveHeight * 0.5f : effectiveHeight * 0.5f * (a / r);

    // Centred in what the panel leaves free.
    _centerPos.x -= (1 - free) * _maxSize * aspect;
    // The offsets are shares of _maxSize, so the centre can only be corrected once the size is
    // known.
    _centerPos.x += zoSafeAreaCalculator::GetSafeWidthOffsetPercentage() * _maxSize;
    _centerPos.y -= zoSafeAreaCalculator::GetSafeHeightOffsetPercentage() * _maxSize;
    if (!gameplayMode) {
        // The editor's board sits lower on the screen.
        _centerPos.y += _maxSize * 0.2f;
    }
}

void CameraController::RefitIfScreenChanged() {
    if (!_hasFit ||
        (engine::Screen::width() == _fitScreenWidth && engine::Screen::height() == _fitScreenHeight &&
         engine::Screen::safeArea() == _fitSafeArea)) {
        return;
    }
    engine::Camera* cam = Camera();
    // Fit overwrites _maxSize, so the old zoom share must be taken first: size 5 of 10 is 0.5, and
    // a new maximum of 6 then gives 3.
    const float oldMax = _maxSize;
    const float zoomShare = cam != nullptr && oldMax > 0 ? cam->orthographicSize / oldMax : 1.0f;
    Fit(_fitGridWidth, _fitGridHeight, _fitGameplayMode);
    if (cam != nullptr) {
        // Fully zoomed out stays fully zoomed out; a zoomed-in view keeps its share of the board.
        cam->orthographicSize = std::clamp(_maxSize * zoomShare, std::min(_minSize, _maxSize), _maxSize);
    }
    // The slide distance depends on size and aspect, so the last slide position is applied again;
    // this also clamps the pan and places the camera.
    UpdatePositionBasedOnTransition(_transitionT);
}

// Init leaves the board off screen; slide position 0 brings it to the centre, and Update passes
// that on without waiting for the next frame.
void CameraController::ForceRefreshSizeFromGameplayMode(int gridWidth, int gridHeight) {
    Init(gridWidth, gridHeight, true);
    UpdatePositionBasedOnTransition(0);
    Update();
}

// A slide of 1 moves the camera left by one full view width at the largest size, which puts the
// board off to the right. With _maxSize 6 and aspect 0.5 that is -6.
void CameraController::UpdatePositionBasedOnTransition(float transitionT) {
    _transitionT = transitionT;
    const engine::Camera* cam = Camera();
    const float aspect = cam != nullptr ? cam->aspect() : 1.0f;
    _transitioningOffset = {_maxSize * transitionT * aspect * -2, 0, 0};
    ClampPanToZoom();
}

// Places the camera from three separate parts, centre, pan and slide, so that one can change
// without disturbing the others. Anything that changes the size or an offset has to end here.
void CameraController::ClampPanToZoom() {
    engine::Camera* cam = Camera();
    if (cam == nullptr) {
        return;
    }
    const float s = cam->orthographicSize;
    const float aspect = cam->aspect();
    // The pan may use half of what the view leaves out: a width of 10 seen through 8 allows 1 each
    // way. When everything fits, the limit is 0 and the pan returns to the centre.
    const float xLimit = std::max((_targetWidth - 2 * s * aspect) * 0.5f, 0.0f);
    const float yLimit = std::max(
        (_targetHeight - 2 * s * _percentageHeightLeftAfterUI * _percentageHeightLeftAfterSafeAreaCalc) *
            0.5f,
        0.0f);
    _panOffset.x = std::clamp(_panOffset.x, -xLimit, xLimit);
    _panOffset.y = std::clamp(_panOffset.y, -yLimit, yLimit);
    cam->transform().SetPosition(_centerPos + _panOffset + _transitioningOffset);
}

// A positive delta shows more of the board. The upper bound is never below _minSize, because
// std::clamp needs ordered bounds even when a small board fits in less than 2.
void CameraController::Zoom(float delta) {
    if (engine::Camera* cam = Camera()) {
        cam->orthographicSize =
            std::clamp(cam->orthographicSize + delta, _minSize, std::max(_minSize, _maxSize));
    }
    // Zooming out narrows the pan limits, so the pan is clamped after the size has changed.
    ClampPanToZoom();
    ClearDrags();
}

void CameraController::Pan(engine::Vector2 delta) {
    _panOffset += engine::Vector3(delta.x, delta.y, 0);
    ClampPanToZoom();
    ClearDrags();
}

void CameraController::Update() {
    RefitIfScreenChanged();
    if (BoardInputGate::IsOpenForPlay()) {
        HandleTouchInput();
        HandleMouseInput();
        HandleKeyInput();
    } else {
        // No jump when the board takes input again: the pointer's travel meanwhile is not a pan.
        _lastMousePosition = engine::Input::mousePosition();
    }
    TellBackground();
    // Whatever moved the view this frame (a slide with the gameplay screen, a pan, a zoom), the
    // next frames show it moving.
    if (const engine::Camera* cam = Camera()) {
        const engine::Vector3 position = cam->transform().position();
        if (!(position == _lastViewPosition) || cam->orthographicSize != _lastViewSize) {
            engine::FrameRate::RequestFullRate();
            _lastViewPosition = position;
            _lastViewSize = cam->orthographicSize;
        }
    }
}

void CameraController::HandleTouchInput() {
    if (engine::Input::touchCount() != 2) {
        return;
    }
    const float screenHeight = static_cast<float>(engine::Screen::height());
    if (screenHeight <= 0) {
        return;
    }
    const engine::Touch t0 = engine::Input::GetTouch(0);
    const engine::Touch t1 = engine::Input::GetTouch(1);
    // Taking off this frame's movement gives the previous positions, so no touch state is kept
    // between frames.
    const engine::Vector2 p0 = t0.position - t0.deltaPosition;
    const engine::Vector2 p1 = t1.position - t1.deltaPosition;
    const engine::Vector2 c0 = t0.position;
    const engine::Vector2 c1 = t1.position;
    // Spreading the fingers zooms in; the board follows the fingers' midpoint.
    Zoom(((p0 - p1).Length() - (c0 - c1).Length()) / screenHeight * 5);
    // Dividing by the screen height makes gestures independent of resolution. A midpoint moving
    // 100 pixels right on a height of 1000 shifts the camera by -0.4, so the board moves right.
    // Panning after the zoom uses the new limits.
    Pan(((p0 + p1) * 0.5f - (c0 + c1) * 0.5f) / screenHeight * 4);
}

void CameraController::HandleMouseInput() {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const float screenHeight = static_cast<float>(engine::Screen::height());
    if (engine::Input::GetMouseButton(2) && screenHeight > 0) {
        const engine::Vector3 delta = (_lastMousePosition - mouse) / screenHeight * 3;
        Pan(delta.xy());
    }
    // Stored every frame, even with the button up, so a new drag starts from where the pointer is.
    _lastMousePosition = mouse;
    // The wheel is the desktop's pinch: away from the user zooms in.
    const float wheel = engine::Input::mouseScrollDelta().y;
    if (wheel != 0) {
        if (const engine::Camera* cam = Camera()) {
            // The step scales with the current size, so each notch feels alike: at size 5 one
            // notch inwards gives 4.5.
            Zoom(-wheel * WheelZoomPerNotch * cam->orthographicSize);
        }
    }
}

void CameraController::HandleKeyInput() {
    // The arrow keys and the d-pad belong to the board's cursor; zoom and pan have their own keys,
    // which rest in the other menus, under popups and while a text field has the keyboard.
    const IMenuState* menus = IMenuState::Current();
    if ((menus != nullptr && (!menus->IsOnGameplayMenu() || menus->HasActivePopups())) ||
        engine::TextField::Focused() != nullptr) {
        return;
    }
    const engine::Camera* cam = Camera();
    if (cam == nullptr) {
        return;
    }
    using engine::Gamepad;
    using engine::KeyCode;
    const float size = cam->orthographicSize;
    if (engine::Input::GetKeyDown(KeyCode::Plus) || engine::Input::GetKeyDown(KeyCode::Equals)) {
        Zoom(-WheelZoomPerNotch * size);
    }
    if (engine::Input::GetKeyDown(KeyCode::Minus)) {
        Zoom(WheelZoomPerNotch * size);
    }
    const float dt = engine::Time::deltaTime();
    const float triggers =
        Gamepad::GetAxis(engine::PadAxis::TriggerLeft) - Gamepad::GetAxis(engine::PadAxis::TriggerRight);
    if (triggers != 0) {
        Zoom(triggers * PadZoomPerSecond * size * dt);
    }
    const engine::Vector2 stick{Gamepad::GetAxis(engine::PadAxis::RightX),
                                Gamepad::GetAxis(engine::PadAxis::RightY)};
    if (stick.x != 0 || stick.y != 0) {
        Pan(stick * (PadPanPerSecond * size * dt));
    }
}

// Passes the fitted size and leaves out the pan, so the background follows slides and refits but
// stays still while the player zooms or pans.
void CameraController::TellBackground() {
    if (UpdateBackgroundPositionAndSize) {
        UpdateBackgroundPositionAndSize(_centerPos + _transitioningOffset, _maxSize);
    }
}
