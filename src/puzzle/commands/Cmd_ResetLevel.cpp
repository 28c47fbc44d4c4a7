// The undoable reset.
#include "puzzle/commands/Cmd_ResetLevel.h"

#include "puzzle/rules/BoardChangeListener.h"
#include "puzzle/rules/GameGrid.h"
#include "puzzle/rules/GameStateListener.h"
#include "puzzle/rules/Side.h"

// Clears the board as one undoable step. Execute records each side's line and cross by side index,
// then hands Apply the target state; Undo hands the recorded state to the same Apply.
void Cmd_ResetLevel::Execute() {
    if (_grid == nullptr) {
        return;
    }
    // Taken afresh on every run: a redo clears what the undo brought back.
    const auto& sides = _grid->GetSides();
    _wasFilled.assign(sides.size(), false);
    _wasCrossed.assign(sides.size(), false);
    std::vector<bool> permanent(sides.size(), false);
    for (size_t i = 0; i < sides.size(); ++i) {
        _wasFilled[i] = sides[i]->IsFilled;
        _wasCrossed[i] = sides[i]->IsCrossed;
        permanent[i] = sides[i]->IsPermanentlyFilled;
    }
    // Passing the permanent flags as the wanted lines keeps those sides drawn and clears the
    // others.
    Apply(permanent, std::vector<bool>(sides.size(), false), false);
}

void Cmd_ResetLevel::Undo() {
    // The sizes differ when Execute has not filled the lists or the board now has another number
    // of sides; the recorded indices would then not fit.
    if (_grid == nullptr || _wasFilled.size() != _grid->GetSides().size()) {
        return;
    }
    Apply(_wasFilled, _wasCrossed, true);
}

void Cmd_ResetLevel::Apply(const std::vector<bool>& filled, const std::vector<bool>& crossed, bool placing) {
    bool changed = false;
    std::vector<const Side*> changedLines;
    const auto& sides = _grid->GetSides();
    for (size_t i = 0; i < sides.size(); ++i) {
        Side& side = *sides[i];
        if (side.IsPermanentlyFilled) {
            continue;
        }
        if (side.IsFilled != filled[i]) {
            side.IsFilled = filled[i];
            changedLines.push_back(&side);
            changed = true;
        }
        if (side.IsCrossed != crossed[i]) {
            side.IsCrossed = crossed[i];
            changed = true;
        }
    }
    if (changed) {
        // Comes before the report, so a listener asking IsSolved gets a fresh answer.
        _grid->GameStateWasAltered();
    }
    // Reported even if nothing changed. The list of lines is local and ends with this call.
    IBoardChangeListener::Report(
        {BoardChange::Kind::Reset, nullptr, changed, false, placing && changed, &changedLines});
    if (IGameStateListener* controller = IGameStateListener::Current(); controller != nullptr && changed) {
        controller->GameStateWasAltered();
    }
}
