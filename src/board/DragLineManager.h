// Drag-to-draw: one drag per finger; reaching another corner of the same row or column toggles every
// side between the two corners (each its own undo step) and re-anchors the drag there. While a drag
// lives, a rubber-band line runs from its corner to the finger. A drag of the right mouse button
// crosses the sides it passes instead (each its own undo step as well).
#pragma once

#include "board/BoardGlobals.h"
#include "board/TrackedDrag.h"
#include "engine/base/Vector.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Handle.h"
#include "framework/zoSingleton.h"
#include "game/BoardInterfaces.h"

#include <vector>

class Corner;

class DragLineManager : public zoSingleton<DragLineManager>, public IDragState {
  public:
    static constexpr int RenderOrder_DragLine = zoGlobal::RenderOrder_DragLine;

    // Scene setting: the pool of rubber-band lines.
    std::vector<engine::Handle<engine::LineRenderer>> _dragLines;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Called by the corner views for every moved touch whose ray hits an enabled corner.
    void OnCornerTouchMoved(Corner* corner, int touchID);
    void OnTouchEnded(int touchID);
    void ClearAll();
    bool HasActiveDrags() const override { return !_trackedDrags.empty(); }
    void SetToLevelEditMode() { _isInLevelEditor = true; }
    void SetColor(engine::Color col);

    const std::vector<TrackedDrag>& GetTrackedDrags() const { return _trackedDrags; }

  private:
    void StartTrackingNewDrag(Corner* corner, int touchID);
    int GetFreeDragLineIndex() const;
    void ContinueLine(int index, Corner* corner, int touchID);
    static bool CornersAreInLine(const Corner* a, const Corner* b);
    // crossSides: cross the sides out instead of toggling their lines.
    void FillAllSidesBetweenCorners(Corner* startCorner, Corner* targetCorner, bool crossSides = false);
    void StopTrackingDrag(int index);
    void UpdateDragRenders();
    void UpdateDragRender(int dragIndex, engine::Vector2 touchPosition);
    engine::LineRenderer* Line(int index) const;

    std::vector<TrackedDrag> _trackedDrags;
    bool _isInLevelEditor = false;
};
