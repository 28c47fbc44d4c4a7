// The keyboard's and controller's cursor on the board.
#include "board/BoardCursor.h"

#include "board/BoardGlobals.h"
#include "board/CameraController.h"
#include "board/ColorManager.h"
#include "board/GridCreator.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/FrameRate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/kit/FocusNavigator.h"
#include "game/GameplayManager.h"
#include "game/ScreenInterfaces.h"
#include "puzzle/commands/Cmd_CrossLine.h"
#include "puzzle/commands/Cmd_FillLine.h"
#include "puzzle/commands/GridCommandController.h"
#include "puzzle/rules/GameGrid.h"

#include <cmath>
#include <memory>

namespace {

using engine::Gamepad;
using engine::Input;
using engine::KeyCode;
using engine::PadButton;

bool Held(KeyCode a, KeyCode b) {
    return Input::GetKey(a) || Input::GetKey(b) || Input::GetKeyUp(a) || Input::GetKeyUp(b);
}

bool MayChange(const Side* side) {
    if (side == nullptr || side->IsPermanentlyFilled) {
        return false;
    }
    for (const Corner* end : side->Ends) {
        if (end == nullptr || end->IsDisabled) {
            return false;
        }
    }
    return true;
}

} // namespace

void BoardCursor::Awake() {
    engine::GameObject* ring = gameObject()->scene()->CreateObject("BoardCursor", gameObject());
    auto* renderer = ring->AddComponent<engine::ShapeRenderer>();
    renderer->shape = engine::ShapeRenderer::Shape::Ring;
    renderer->size = {RingDiameter, RingDiameter};
    renderer->ringThickness = RingThickness;
    renderer->sortingOrder = zoGlobal::RenderOrder_Corner + 1;
    ring->SetActive(false);
    _ring = engine::Handle<engine::GameObject>(ring);
}

engine::ShapeRenderer* BoardCursor::Ring() {
    engine::GameObject* ring = _ring.Get();
    return ring != nullptr ? ring->GetComponent<engine::ShapeRenderer>() : nullptr;
}

bool BoardCursor::BoardTakesKeys() {
    const IMenuState* menus = IMenuState::Current();
    const GameplayManager* gameplay = GameplayManager::InstanceIfPresent();
    return menus != nullptr && gameplay != nullptr && menus->IsOnGameplayMenu() &&
           !menus->HasActivePopups() && gameplay->GetGameGrid() != nullptr && !gameplay->HasBeenSolved();
}

zoGlobal::SideID BoardCursor::PressedDirection() {
    struct Binding {
        KeyCode key;
        PadButton pad;
        zoGlobal::SideID direction;
    };
    static constexpr Binding kBindings[] = {
        {KeyCode::UpArrow, PadButton::DpadUp, zoGlobal::Up},
        {KeyCode::DownArrow, PadButton::DpadDown, zoGlobal::Down},
        {KeyCode::LeftArrow, PadButton::DpadLeft, zoGlobal::Left},
        {KeyCode::RightArrow, PadButton::DpadRight, zoGlobal::Right},
    };
    for (const Binding& b : kBindings) {
        if (Input::GetKeyDown(b.key) || Gamepad::GetButtonDown(b.pad)) {
            return b.direction;
        }
    }
    return zoGlobal::NUM_SIDES;
}

Corner* BoardCursor::EnabledNeighbour(const Corner* corner, zoGlobal::SideID direction) {
    if (corner == nullptr || direction < 0 || direction >= zoGlobal::NUM_SIDES) {
        return nullptr;
    }
    Corner* next = corner->AdjacentCorners[static_cast<size_t>(direction)];
    return next != nullptr && !next->IsDisabled ? next : nullptr;
}

Corner* BoardCursor::Current(GameGrid& grid) const {
    const auto& corners = grid.GetCorners();
    if (&grid != _grid || _corner < 0 || _corner >= static_cast<int>(corners.size())) {
        return nullptr;
    }
    return corners[static_cast<size_t>(_corner)].get();
}

bool BoardCursor::Show(GameGrid& grid) {
    if (&grid != _grid) {
        _grid = &grid;
        _corner = -1;
    }
    if (_corner < 0) {
        // The top-left enabled dot: the highest row first, then the leftmost in it.
        const auto& corners = grid.GetCorners();
        for (size_t i = 0; i < corners.size(); ++i) {
            const Corner& c = *corners[i];
            if (c.IsDisabled) {
                continue;
            }
            if (_corner < 0) {
                _corner = static_cast<int>(i);
                continue;
            }
            const engine::Vector3 best = corners[static_cast<size_t>(_corner)]->GetPosition();
            const engine::Vector3 p = c.GetPosition();
            if (p.y > best.y + 0.01f || (std::fabs(p.y - best.y) <= 0.01f && p.x < best.x)) {
                _corner = static_cast<int>(i);
            }
        }
        if (_corner < 0) {
            return false;
        }
    }
    const bool changed = !_shown;
    _shown = true;
    return changed;
}

void BoardCursor::Hide() {
    _shown = false;
}

bool BoardCursor::Move(GameGrid& grid, zoGlobal::SideID direction) {
    Corner* from = Current(grid);
    if (from == nullptr || direction < 0 || direction >= zoGlobal::NUM_SIDES) {
        return false;
    }
    // Disabled dots are skipped: the cursor jumps to the next enabled one in that direction.
    Corner* to = from->AdjacentCorners[static_cast<size_t>(direction)];
    while (to != nullptr && to->IsDisabled) {
        to = to->AdjacentCorners[static_cast<size_t>(direction)];
    }
    if (to == nullptr) {
        return false;
    }
    _corner = grid.GetCornerIndex(to);
    return true;
}

bool BoardCursor::Draw(GameGrid& grid, zoGlobal::SideID direction) {
    Corner* from = Current(grid);
    Corner* to = EnabledNeighbour(from, direction);
    if (to == nullptr) {
        return false;
    }
    Side* side = from->GetLinkingSide(to);
    GridCommandController* history = GridCommandController::InstanceIfPresent();
    if (MayChange(side) && history != nullptr) {
        history->ExecuteNewCommand(std::make_unique<Cmd_FillLine>(side));
    }
    // A fixed side is walked along, so a path can be traced through it.
    _corner = grid.GetCornerIndex(to);
    return true;
}

bool BoardCursor::Cross(GameGrid& grid, zoGlobal::SideID direction) {
    Corner* from = Current(grid);
    Corner* to = EnabledNeighbour(from, direction);
    Side* side = to != nullptr ? from->GetLinkingSide(to) : nullptr;
    GridCommandController* history = GridCommandController::InstanceIfPresent();
    if (!MayChange(side) || history == nullptr) {
        return false;
    }
    history->ExecuteNewCommand(std::make_unique<Cmd_CrossLine>(side));
    return true;
}

void BoardCursor::OnDestroy() {
    engine::FocusNavigator::SetSuspended(false);
}

void BoardCursor::Update() {
    GameplayManager* gameplay = GameplayManager::InstanceIfPresent();
    GameGrid* grid = gameplay != nullptr ? gameplay->GetGameGrid() : nullptr;
    if (grid != _grid) {
        _grid = grid;
        _corner = -1;
        _shown = false;
    }
    const engine::Vector3 mouse = Input::mousePosition();
    const bool pointerUsed = !(mouse == _lastMouse) || Input::GetMouseButtonDown(0) ||
                             Input::GetMouseButtonDown(1) || Input::touchCount() > 0;
    _lastMouse = mouse;
    if (pointerUsed) {
        _shown = false;
    }
    const bool active = grid != nullptr && BoardTakesKeys();
    engine::FocusNavigator::SetSuspended(active);
    if (!active) {
        _shown = false;
    }
    if (active) {
        const zoGlobal::SideID direction = PressedDirection();
        if (direction != zoGlobal::NUM_SIDES) {
            const bool draw =
                Held(KeyCode::LeftShift, KeyCode::RightShift) || Gamepad::GetButton(PadButton::A);
            const bool cross =
                Held(KeyCode::LeftControl, KeyCode::RightControl) || Gamepad::GetButton(PadButton::X);
            if (!_shown) {
                // The first direction only shows where the cursor is.
                Show(*grid);
            } else if (cross) {
                Cross(*grid, direction);
            } else if (draw) {
                Draw(*grid, direction);
            } else {
                Move(*grid, direction);
            }
        }
    }
    PlaceRing(active ? grid : nullptr);
}

void BoardCursor::PlaceRing(GameGrid* grid) {
    engine::GameObject* ring = _ring.Get();
    if (ring == nullptr) {
        return;
    }
    const Corner* corner = grid != nullptr && _shown ? Current(*grid) : nullptr;
    if (corner == nullptr) {
        if (ring->activeSelf()) {
            ring->SetActive(false);
            engine::FrameRate::RequestFullRate();
        }
        return;
    }
    // Where the dot's view stands (the board's containers may be moved), else the model's place.
    engine::Vector3 position = corner->GetPosition();
    if (GridCreator* creator = GridCreator::InstanceIfPresent()) {
        if (GameGridViews* views = creator->ViewsFor(*grid)) {
            const auto& dots = views->CornerGOs();
            if (_corner < static_cast<int>(dots.size())) {
                if (CornerGO* dot = dots[static_cast<size_t>(_corner)].Get()) {
                    position = dot->transform().position();
                }
            }
        }
    }
    engine::ShapeRenderer* renderer = Ring();
    const ColorManager* colors = ColorManager::InstanceIfPresent();
    const engine::Color line =
        colors != nullptr ? colors->GetTransitionalColor(ColorManager::SECONDARY) : engine::Color::White();
    const bool moved = !ring->activeSelf() || !(position == _ringPosition) ||
                       (renderer != nullptr && !(renderer->color() == line));
    if (!moved) {
        return;
    }
    ring->SetActive(true);
    ring->transform().SetPosition(position);
    if (renderer != nullptr) {
        renderer->SetColor(line);
    }
    _ringPosition = position;
    engine::FrameRate::RequestFullRate();
    FollowWithCamera();
}

void BoardCursor::FollowWithCamera() {
    CameraController* controller = CameraController::InstanceIfPresent();
    const engine::Camera* cam = controller != nullptr ? controller->Cam.Get() : nullptr;
    if (cam == nullptr) {
        return;
    }
    const float halfHeight = cam->orthographicSize;
    const float halfWidth = halfHeight * cam->aspect();
    const engine::Vector3 centre = cam->transform().position();
    engine::Vector2 pan{0, 0};
    const auto along = [](float offset, float half) {
        const float keep = half * (1.0f - 2.0f * FollowMargin);
        return offset > keep ? offset - keep : (offset < -keep ? offset + keep : 0.0f);
    };
    pan.x = along(_ringPosition.x - centre.x, halfWidth);
    pan.y = along(_ringPosition.y - centre.y, halfHeight);
    if (pan.x != 0 || pan.y != 0) {
        controller->Pan(pan);
    }
}
