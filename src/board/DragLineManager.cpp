// Drag tracking, the run of side toggles between corners and the rubber-band lines.
#include "board/DragLineManager.h"

#include "board/TouchData.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "game/ScreenInterfaces.h"
#include "puzzle/commands/Cmd_CrossLine.h"
#include "puzzle/commands/Cmd_FillLine.h"
#include "puzzle/commands/GridCommandController.h"
#include "puzzle/rules/Corner.h"
#include "puzzle/rules/zoGlobal.h"

#include <cmath>
#include <memory>

namespace {
// A drag ties a finger id to an anchor corner and to the index of a pooled line. The first corner
// reported for a finger opens a drag; a later, different corner runs commands for the sides in
// between when the two share a row or column, and the drag is then replaced by one anchored there.
// Between reports, Update stretches each drag's line from its anchor to the finger and drops
// finger drags whose touch has gone. Stopping a drag shifts the entries behind it, so indices into
// the list must not be kept across such a call.
constexpr float kInLineTolerance = 0.1f;
// Where a newly enabled line waits until Update places its ends; without it the band could show at
// its previous drag's position.
const engine::Vector3 kOffBoard{1000, 1000, 0};
} // namespace

void DragLineManager::Awake() {
    _trackedDrags.reserve(4);
}

void DragLineManager::Start() {
    for (const auto& handle : _dragLines) {
        if (engine::LineRenderer* line = handle.Get()) {
            line->SetEnabled(false);
            line->sortingOrder = RenderOrder_DragLine;
        }
    }
}

engine::LineRenderer* DragLineManager::Line(int index) const {
    // An empty pool still yields index 0 from GetFreeDragLineIndex; this check turns it into a
    // null line, and the drag works without a band.
    if (index < 0 || index >= static_cast<int>(_dragLines.size())) {
        return nullptr;
    }
    return _dragLines[static_cast<size_t>(index)].Get();
}

void DragLineManager::SetColor(engine::Color col) {
    for (const auto& handle : _dragLines) {
        if (engine::LineRenderer* line = handle.Get()) {
            line->startColor = col;
            // The end colour has a fixed alpha of 0.8, whatever alpha col carries; the start
            // colour keeps its own.
            line->endColor = engine::Color(col.r, col.g, col.b, 0.8f);
        }
    }
}

void DragLineManager::OnCornerTouchMoved(Corner* corner, int touchID) {
    if (corner == nullptr) {
        return;
    }
    for (size_t i = 0; i < _trackedDrags.size(); ++i) {
        if (_trackedDrags[i].touchID == touchID) {
            // The return after this is needed, because ContinueLine erases and appends entries,
            // which makes the loop's index stale.
            ContinueLine(static_cast<int>(i), corner, touchID);
            return;
        }
    }
    StartTrackingNewDrag(corner, touchID);
}

void DragLineManager::OnTouchEnded(int touchID) {
    // Runs backwards because stopping a drag erases its entry: the entries still to be visited
    // keep their indices.
    for (int i = static_cast<int>(_trackedDrags.size()) - 1; i >= 0; --i) {
        if (_trackedDrags[static_cast<size_t>(i)].touchID == touchID) {
            StopTrackingDrag(i);
        }
    }
}

void DragLineManager::ClearAll() {
    for (int i = static_cast<int>(_trackedDrags.size()) - 1; i >= 0; --i) {
        StopTrackingDrag(i);
    }
}

void DragLineManager::StartTrackingNewDrag(Corner* corner, int touchID) {
    const int index = GetFreeDragLineIndex();
    _trackedDrags.push_back(TrackedDrag{corner, touchID, index});
    if (engine::LineRenderer* line = Line(index)) {
        line->SetPosition(0, kOffBoard);
        line->SetPosition(1, kOffBoard);
        line->SetEnabled(true);
    }
}

int DragLineManager::GetFreeDragLineIndex() const {
    for (int index = 0; index < static_cast<int>(_dragLines.size()); ++index) {
        bool used = false;
        for (const TrackedDrag& drag : _trackedDrags) {
            used = used || drag.lineIndex == index;
        }
        if (!used) {
            return index;
        }
    }
    return 0;
}

void DragLineManager::ContinueLine(int index, Corner* corner, int touchID) {
    // Copied out of the list, since the entry may be gone once the commands below have run.
    Corner* const anchor = _trackedDrags[static_cast<size_t>(index)].corner;
    // A finger moving about on its anchor corner reports it repeatedly; that must neither draw nor
    // restart the drag.
    if (corner == anchor) {
        return;
    }
    if (CornersAreInLine(anchor, corner)) {
        // The editor has no crosses: there both buttons draw.
        FillAllSidesBetweenCorners(anchor, corner,
                                   touchID == TouchData::RightMouseFingerId && !_isInLevelEditor);
    }
    // The fill may have ended the drags (a command that clears them); find this one again.
    for (size_t i = 0; i < _trackedDrags.size(); ++i) {
        if (_trackedDrags[i].touchID == touchID && _trackedDrags[i].corner == anchor) {
            StopTrackingDrag(static_cast<int>(i));
            break;
        }
    }
    // Also reached when the corners were not in line: nothing is drawn then, but the drag moves to
    // the new corner. Stopping the old drag first lets the new one take over its line.
    StartTrackingNewDrag(corner, touchID);
}

bool DragLineManager::CornersAreInLine(const Corner* a, const Corner* b) {
    const engine::Vector3 pa = a->GetPosition();
    const engine::Vector3 pb = b->GetPosition();
    return std::fabs(pa.x - pb.x) < kInLineTolerance || std::fabs(pa.y - pb.y) < kInLineTolerance;
}

void DragLineManager::FillAllSidesBetweenCorners(Corner* startCorner, Corner* targetCorner, bool crossSides) {
    if (!CornersAreInLine(startCorner, targetCorner)) {
        return;
    }
    if (!_isInLevelEditor) {
        // Outside the editor, sides change only while the gameplay menu is up and nothing covers
        // the board; having no menu state counts as a refusal.
        const IMenuState* menus = IMenuState::Current();
        if (menus == nullptr || !menus->IsOnGameplayMenu() || menus->CoversBoard()) {
            return;
        }
    }
    GridCommandController* history = GridCommandController::Instance();
    if (history == nullptr) {
        return;
    }
    const engine::Vector3 start = startCorner->GetPosition();
    const engine::Vector3 target = targetCorner->GetPosition();
    // World y grows upward, so Up walks toward row 0.
    int direction = start.y - target.y > kInLineTolerance ? zoGlobal::Down : zoGlobal::Up;
    // A horizontal run overrides the vertical choice above. From (1, -1) to (1, -3) the y
    // difference is 2, so Down stands; from (1, -1) to (4, -1) the first guess is Up and becomes
    // Right here.
    if (target.x < start.x - kInLineTolerance) {
        direction = zoGlobal::Left;
    } else if (target.x > start.x + kInLineTolerance) {
        direction = zoGlobal::Right;
    }

    Corner* current = startCorner;
    // Steps corner by corner, so a quick pointer that skipped some still changes every eligible
    // side: a target three corners away means up to three commands. The walk ends at the target or
    // at the edge of the lattice.
    while (true) {
        Corner* next = current->AdjacentCorners[static_cast<size_t>(direction)];
        if (next == nullptr) {
            break;
        }
        Side* side = current->GetLinkingSide(next);
        // A side that may not change is passed over without ending the run; the sides beyond it
        // are still handled.
        if (side != nullptr && !side->IsPermanentlyFilled && !current->IsDisabled && !next->IsDisabled) {
            if (crossSides) {
                history->ExecuteNewCommand(std::make_unique<Cmd_CrossLine>(side));
            } else {
                history->ExecuteNewCommand(std::make_unique<Cmd_FillLine>(side));
            }
        }
        current = next;
        if (next == targetCorner) {
            break;
        }
    }
}

void DragLineManager::StopTrackingDrag(int index) {
    if (index < 0 || index >= static_cast<int>(_trackedDrags.size())) {
        return;
    }
    // Saved before the erase, because the check for other users and the hiding below still need
    // it.
    const int lineIndex = _trackedDrags[static_cast<size_t>(index)].lineIndex;
    _trackedDrags.erase(_trackedDrags.begin() + index);
    // A line shared by several drags stays up while another still uses it.
    for (const TrackedDrag& drag : _trackedDrags) {
        if (drag.lineIndex == lineIndex) {
            return;
        }
    }
    if (engine::LineRenderer* line = Line(lineIndex)) {
        line->SetEnabled(false);
    }
}

void DragLineManager::Update() {
    UpdateDragRenders();
}

void DragLineManager::UpdateDragRenders() {
    if (_trackedDrags.empty()) {
        return;
    }
    const int touchCount = engine::Input::touchCount();
    for (int i = static_cast<int>(_trackedDrags.size()) - 1; i >= 0; --i) {
        const int touchID = _trackedDrags[static_cast<size_t>(i)].touchID;
        bool matched = false;
        for (int t = 0; t < touchCount; ++t) {
            const engine::Touch touch = engine::Input::GetTouch(t);
            if (touch.fingerId == touchID) {
                UpdateDragRender(i, touch.position);
                matched = true;
            }
        }
        if (matched) {
            continue;
        }
        // Mouse drags may have no entry in the touch list, so they follow the pointer and end
        // through OnTouchEnded or ClearAll. A finger missing from the list is gone, and its drag
        // is removed.
        if (touchID == TouchData::LeftMouseFingerId || touchID == TouchData::RightMouseFingerId) {
            UpdateDragRender(i, engine::Input::mousePosition().xy());
        } else {
            engine::Log::Warning("Removed tracked drag touch as no associated touch id found " +
                                 std::to_string(touchID));
            StopTrackingDrag(i);
        }
    }
}

void DragLineManager::UpdateDragRender(int dragIndex, engine::Vector2 touchPosition) {
    const TrackedDrag& drag = _trackedDrags[static_cast<size_t>(dragIndex)];
    engine::LineRenderer* line = Line(drag.lineIndex);
    const engine::Camera* camera = engine::Camera::main();
    if (line == nullptr || camera == nullptr || drag.corner == nullptr) {
        return;
    }
    // Both ends on the board's plane, so the band lies flat under the finger whatever the camera depth.
    const float depth = -camera->transform().position().z;
    // The corner goes to the screen and back so that it gets the same depth as the finger: a
    // camera at z -10 gives depth 10 for both ends.
    const engine::Vector3 cornerScreen = camera->WorldToScreenPoint(drag.corner->GetPosition());
    line->SetPosition(0, camera->ScreenToWorldPoint({cornerScreen.x, cornerScreen.y, depth}));
    line->SetPosition(1, camera->ScreenToWorldPoint({touchPosition.x, touchPosition.y, depth}));
}
