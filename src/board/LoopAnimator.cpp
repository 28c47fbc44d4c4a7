// Walking the solution loop and moving the trail along it.
#include "board/LoopAnimator.h"

#include "board/ColorManager.h"
#include "board/GridCreator.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameRate.h"
#include "engine/scene/Time.h"
#include "puzzle/commands/Cmd_FillLine.h"
#include "puzzle/commands/GridCommandController.h"
#include "puzzle/rules/Corner.h"
#include "puzzle/rules/GameGrid.h"
#include "puzzle/rules/GameStateListener.h"
#include "puzzle/rules/Side.h"

// Turns the solution sides into an ordered list of corners and moves a trail head along it. The
// public starters go through InitFromGrid, which resets the old run and calls Init; Init walks the
// loop, stores one position per corner and sets the time per section. Update then advances the
// head each frame, and when auto-solving also draws each side as the head reaches its end. The
// recorded sides are plain pointers into the grid, so Reset has to run before that grid is freed,
// as GridCreator::DestroyOld does.
Corner* LoopAnimator::GetFirstCorner(const std::vector<std::unique_ptr<Side>>& SideList) {
    for (const auto& side : SideList) {
        if (side->ShouldBeFilled) {
            return side->Ends[0];
        }
    }
    return nullptr;
}

// Linear search by address. A miss is logged and yields 0, the same value as a hit on the first
// corner, so callers cannot tell the two apart.
int LoopAnimator::GetCornerIndex(const Corner* corn, const std::vector<std::unique_ptr<Corner>>& CornerList) {
    for (size_t i = 0; i < CornerList.size(); ++i) {
        if (CornerList[i].get() == corn) {
            return static_cast<int>(i);
        }
    }
    engine::Log::Error("Corner not found, should never happen");
    return 0;
}

void LoopAnimator::Init(const std::vector<std::unique_ptr<Corner>>& CornerList,
                        const std::vector<std::unique_ptr<Side>>& SideList,
                        const std::vector<engine::Handle<CornerGO>>& CornerGOList, float solveTime) {
    if (engine::TrailRenderer* trail = TrailRender.Get()) {
        engine::Color col{1, 1, 1, 1};
        if (const ColorManager* colors = ColorManager::InstanceIfPresent()) {
            col = colors->GetColor(ColorManager::SECONDARY);
        }
        trail->startColor = engine::Color(col.r, col.g, col.b, 0.5f);
        trail->endColor = engine::Color(col.r, col.g, col.b, 0.0f);
        trail->emitting = false;
        trail->Clear();
    }
    // Set before the walk below, which records the sides only when this flag is on.
    _isAutoSolving = solveTime > 0;
    _sidesInLoop.clear();
    _loopCornerIndexes.clear();

    _firstCorner = GetFirstCorner(SideList);
    if (_firstCorner == nullptr) {
        // A board without a solution has no loop to show; nothing of an earlier loop may keep running.
        engine::Log::Info("LoopAnimator: the board has no solution sides, nothing to animate");
        _cornerPositions.clear();
        _isInited = false;
        _isFinished = false;
        return;
    }
    _firstCornerIndex = GetCornerIndex(_firstCorner, CornerList);
    _loopCornerIndexes.push_back(_firstCornerIndex);
    GetNextCornerRecursive(_firstCorner, nullptr, _loopCornerIndexes, CornerList);

    _cornerPositions.clear();
    _cornerPositions.reserve(_loopCornerIndexes.size());
    for (int index : _loopCornerIndexes) {
        const auto i = static_cast<size_t>(index);
        // Uses the view's place on screen when there is one; an empty view list or an empty handle
        // falls back to the model's position.
        const CornerGO* view = i < CornerGOList.size() ? CornerGOList[i].Get() : nullptr;
        _cornerPositions.push_back(view != nullptr ? view->transform().position()
                                                   : CornerList[i]->GetPosition());
    }

    _currentIndex = 0;
    _currentAnimTime = 0;
    _animUpdateCount = 0;
    _isFinished = false;
    // The first corner is already in the list, so the divisor is at least 1. A solveTime of 8 over
    // a loop of 4 corners gives 2 seconds per section.
    _sectionAnimTime =
        _isAutoSolving ? solveTime / static_cast<float>(_cornerPositions.size()) : DemonstrationSectionTime;
    if (engine::GameObject* head = TrailTransform.Get()) {
        head->transform().SetPosition(_cornerPositions.front());
    }
    _isInited = true;
}

// Each step takes a solution side that does not lead back to the corner just left. For a square A,
// B, C, D it appends B, C and D (the caller has already added A) and, when auto-solving, records
// AB, BC, CD and DA. Corner i is then the start of side i, which UpdateAnimation relies on when it
// uses one index for both lists.
void LoopAnimator::GetNextCornerRecursive(Corner* currentCorner, Corner* lastCorner,
                                          std::vector<int>& loopCornerIndexes,
                                          const std::vector<std::unique_ptr<Corner>>& CornerList) {
    // Iterative, and bounded by the corner count: a malformed solution must not walk forever.
    for (size_t steps = 0; steps <= CornerList.size(); ++steps) {
        Side* next = nullptr;
        for (Side* side : currentCorner->Sides) {
            if (side->ShouldBeFilled && !side->IsLinkedCorner(lastCorner)) {
                next = side;
                break;
            }
        }
        if (next == nullptr) {
            return;
        }
        // Recorded before the closing test, or the last side back to the first corner would be
        // missing from the solve.
        if (_isAutoSolving) {
            _sidesInLoop.push_back(next);
        }
        Corner* nextCorner = next->GetOtherEnd(currentCorner);
        if (nextCorner == nullptr || nextCorner == _firstCorner) {
            return;
        }
        loopCornerIndexes.push_back(GetCornerIndex(nextCorner, CornerList));
        lastCorner = currentCorner;
        currentCorner = nextCorner;
    }
    engine::Log::Error("LoopAnimator: the solution does not close into a loop, should never happen");
}

// Does nothing unless a run is loaded. Otherwise it drops the side pointers and stops the trail,
// and Update stays idle until the next Init.
void LoopAnimator::Reset() {
    if (!_isInited) {
        return;
    }
    _cornerPositions.clear();
    _sidesInLoop.clear();
    _isInited = false;
    _isFinished = false;
    if (engine::TrailRenderer* trail = TrailRender.Get()) {
        trail->emitting = false;
    }
}

void LoopAnimator::InitFromGrid(GameGrid& grid, float solveTime) {
    Reset();
    // Static and empty: it stands in for the view list when the grid is not the creator's current
    // one, so that Init takes the model's positions.
    static const std::vector<engine::Handle<CornerGO>> noViews;
    GridCreator* creator = GridCreator::InstanceIfPresent();
    GameGridViews* views = creator != nullptr ? creator->ViewsFor(grid) : nullptr;
    Init(grid.GetCorners(), grid.GetSides(), views != nullptr ? views->CornerGOs() : noViews, solveTime);
}

void LoopAnimator::InitLoopAnimator(GameGrid& grid) {
    // Any value not above zero selects the endless demonstration with its fixed section time.
    InitFromGrid(grid, -1);
}

void LoopAnimator::AutoSolvePuzzleForVideo(GameGrid& grid, float solveTime) {
    InitFromGrid(grid, solveTime);
}

void LoopAnimator::Update() {
    if (_isInited && !_cornerPositions.empty()) {
        UpdateAnimation();
    }
}

void LoopAnimator::UpdateAnimation() {
    if (_isFinished) {
        return;
    }
    // The trail's head moves every frame, endlessly on the first tutorial levels.
    engine::FrameRate::RequestFullRate();
    engine::TrailRenderer* trail = TrailRender.Get();
    // Emission waits for the first update, when Init has already placed the head on the first
    // corner, so the jump from its earlier place is not drawn.
    if (_animUpdateCount == 0 && trail != nullptr) {
        trail->Clear();
        trail->emitting = true;
    }
    ++_animUpdateCount;
    _currentAnimTime += engine::Time::deltaTime();
    const int count = static_cast<int>(_cornerPositions.size());
    // A loop, not a single test, so that a long frame passes several corners: with 0.7 second
    // sections, 1.5 seconds from a standing start moves two corners on and leaves 0.1.
    while (_currentAnimTime > _sectionAnimTime) {
        if (_isAutoSolving) {
            if (_currentIndex < static_cast<int>(_sidesInLoop.size())) {
                Side* side = _sidesInLoop[static_cast<size_t>(_currentIndex)];
                // The command toggles: a side that is already drawn is left as it is, so that the lap
                // leaves the loop drawn.
                GridCommandController* history = GridCommandController::InstanceIfPresent();
                // Without a command controller the side stays undrawn, but the head still runs its
                // lap.
                if (!side->IsPermanentlyFilled && !side->IsFilled && history != nullptr) {
                    history->ExecuteNewCommand(std::make_unique<Cmd_FillLine>(side));
                }
            }
            // Told for each section finished while auto-solving, even when its side was already
            // drawn and no command ran.
            if (IGameStateListener* listener = IGameStateListener::Current()) {
                listener->GameStateWasAltered();
            }
            if (_currentIndex == count - 1) {
                // One lap only: a long frame must not start drawing the next lap.
                _isFinished = true;
                // A full section makes t equal 1 below, so the head comes to rest on the first
                // corner instead of overshooting it.
                _currentAnimTime = _sectionAnimTime;
                break;
            }
        }
        _currentAnimTime -= _sectionAnimTime;
        _currentIndex = (_currentIndex + 1) % count;
    }
    if (engine::GameObject* head = TrailTransform.Get()) {
        const engine::Vector3 from = _cornerPositions[static_cast<size_t>(_currentIndex)];
        // The modulo joins the last corner to the first, closing the loop.
        const engine::Vector3 to = _cornerPositions[static_cast<size_t>((_currentIndex + 1) % count)];
        // The loop above leaves at most one section of time, which keeps t from exceeding 1; 0.35
        // of a 0.7 second section puts the head halfway.
        const float t = _sectionAnimTime > 0 ? _currentAnimTime / _sectionAnimTime : 1.0f;
        head->transform().SetPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z});
    }
}
