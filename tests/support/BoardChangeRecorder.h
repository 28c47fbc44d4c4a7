// Records every board change the commands and the reset report while it lives.
#pragma once

#include "puzzle/rules/BoardChangeListener.h"

#include <vector>

namespace testsupport {

struct BoardChangeRecorder : IBoardChangeListener {
    BoardChangeRecorder() { Register(this); }
    void OnBoardChanged(const BoardChange& change) override { changes.push_back(change); }
    // The changes so far, forgetting them.
    std::vector<BoardChange> Take() {
        std::vector<BoardChange> taken;
        taken.swap(changes);
        return taken;
    }

    std::vector<BoardChange> changes;
};

} // namespace testsupport
