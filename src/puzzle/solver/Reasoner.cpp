// The explaining reasoner's state keeping, its fixed point and its one-step search; the rules
// themselves are in ReasonerRules.cpp.
#include "puzzle/solver/Reasoner.h"

#include <algorithm>

// The flags of all four queues get room for corners plus tiles, though only queue 0 uses both: it
// numbers a corner by itself and a tile as NumCorners + tile, while queues 1 to 3 hold plain tile
// numbers.
Reasoner::Reasoner(const SolverBoard& board) : _board(board) {
    for (auto& queued : _queued)
        queued.assign(board.NumCorners() + board.NumCells(), 0);
    for (int cell : board.ClueCells())
        _positiveClues += board.Clue(cell) > 0 ? 1 : 0;
}

// Keeps the rule that a place's flag is 1 exactly while it waits in that queue. A flag left set
// would make later pushes skip the place, so the rule would not look there again. Only flags of
// waiting places are reset, which costs less than wiping the whole array.
void Reasoner::ClearQueues() {
    for (int q = 0; q < NumQueues; ++q) {
        for (int place : _queue[q])
            _queued[q][place] = 0;
        _queue[q].clear();
    }
}

// Every numbered tile starts in all four queues. Corners are not queued here; they come in through
// Touch as Set decides the fixed and known sides. After false the state is only partly filled and
// must not be reasoned on.
bool Reasoner::Load(ReasonState& s, const std::vector<uint8_t>& known) {
    const SolverBoard& b = _board;
    ClearQueues();
    ResetDrawing(b, s);
    s.Changed = true;
    if (!b.IsFeasible())
        return false;
    for (int cell : b.ClueCells()) {
        if (b.Clue(cell) > 4)
            return false;
        for (int q = 0; q < NumQueues; ++q) {
            const int place = q == 0 ? b.NumCorners() + cell : cell;
            if (!_queued[q][place]) {
                _queued[q][place] = 1;
                _queue[q].push_back(place);
            }
        }
    }
    for (int side = 0; side < b.NumSides(); ++side) {
        // The board's own fixed value wins, and a known value is read only where the board leaves
        // the side open. The size check lets a short or empty list count as unknown for the
        // remaining sides.
        SideState value = b.FixedState(side);
        if (value == SIDE_UNKNOWN && side < static_cast<int>(known.size()))
            value = static_cast<SideState>(known[side]);
        if (value != SIDE_UNKNOWN && !Set(s, side, value))
            return false;
    }
    return true;
}

void Reasoner::QueueEverything() {
    const SolverBoard& b = _board;
    const auto push = [&](int q, int place) {
        if (!_queued[q][place]) {
            _queued[q][place] = 1;
            _queue[q].push_back(place);
        }
    };
    for (int corner = 0; corner < b.NumCorners(); ++corner)
        push(0, corner);
    for (int cell : b.ClueCells()) {
        push(0, b.NumCorners() + cell);
        for (int q = 1; q < NumQueues; ++q)
            push(q, cell);
    }
}

// Counting reads only a tile's own sides, so just the tiles beside the side go back to queue 0.
// The corner and pair rules also read what happens around a tile's corners, so every numbered tile
// at either end goes back to queues 1 to 3.
void Reasoner::Touch(int side) {
    const SolverBoard& b = _board;
    const auto push = [&](int q, int place) {
        if (!_queued[q][place]) {
            _queued[q][place] = 1;
            _queue[q].push_back(place);
        }
    };
    for (int corner : b.SideCorners(side)) {
        push(0, corner);
        for (int cell : b.CornerCells(corner)) {
            // A negative entry is taken as the end of the list, so CornerCells has to put its real
            // tiles first.
            if (cell < 0)
                break;
            if (b.Clue(cell) == SolverBoard::NoClue)
                continue;
            push(1, cell);
            push(2, cell);
            push(3, cell);
        }
    }
    for (int cell : b.SideCells(side)) {
        if (cell >= 0 && b.Clue(cell) != SolverBoard::NoClue)
            push(0, b.NumCorners() + cell);
    }
}

// Setting a side to the value it already has succeeds and changes nothing, so rules may report the
// same side twice. Changing a decided side, or clearing it to unknown, fails. A failure further
// down leaves the counts half updated: a number refused in the tile loop returns before the corner
// counts are lowered. The caller has to drop the state after false.
bool Reasoner::Set(ReasonState& s, int side, SideState value) {
    const uint8_t current = s.Sides[side];
    if (current == value)
        return true;
    if (current != SIDE_UNKNOWN || value == SIDE_UNKNOWN)
        return false;
    ++_work;
    s.Sides[side] = value;
    --s.NumUnknown;
    s.Changed = true;
    Touch(side);
    const bool on = value == SIDE_ON;
    for (int cell : _board.SideCells(side)) {
        if (cell < 0)
            continue;
        --s.CellUnknown[cell];
        if (on)
            ++s.CellOn[cell];
        const int clue = _board.Clue(cell);
        // The number must stay between the lines drawn and the lines still possible. With a 3, one
        // side off leaves 0 + 3, which still fits; a second one off leaves 0 + 2 and fails. With a
        // 1, a second line fails at once.
        if (clue != SolverBoard::NoClue &&
            (s.CellOn[cell] > clue || s.CellOn[cell] + s.CellUnknown[cell] < clue))
            return false;
    }
    const int a = _board.SideCorners(side)[0];
    const int b = _board.SideCorners(side)[1];
    --s.CornerUnknown[a];
    --s.CornerUnknown[b];
    // A side turned off cannot join lines, so the only new fault at its ends is a single line that
    // has lost its last way on.
    if (!on) {
        for (int corner : {a, b}) {
            if (s.CornerOn[corner] == 1 && s.CornerUnknown[corner] == 0)
                return false;
        }
        return true;
    }
    // A line end with no open side left is a dead end.
    return ExtendChains(_board, s, a, b) && !(s.CornerOn[a] == 1 && s.CornerUnknown[a] == 0) &&
           !(s.CornerOn[b] == 1 && s.CornerUnknown[b] == 0);
}

bool Reasoner::Apply(ReasonState& s, const Found& found) {
    for (int i = 0; i < found.Count; ++i) {
        if (!Set(s, found.Sides[i], found.Values[i]))
            return false;
    }
    return true;
}

// Only four of the eight neighbours are offered, so walking all tiles meets each pair once. With
// width 5, tile 7 is at (2, 1) and k = 3 leads to (1, 2), tile 11. No step goes up, hence no check
// for a negative ny. Gives -1 off the board or where the neighbour has no number.
int Reasoner::PairPartner(int cell, int k) const {
    const int w = _board.Width();
    const int h = _board.Height();
    const int x = cell % w;
    const int y = cell / w;
    static constexpr int Dx[4] = {1, 0, 1, -1};
    static constexpr int Dy[4] = {0, 1, 1, 1};
    const int nx = x + Dx[k];
    const int ny = y + Dy[k];
    if (nx < 0 || nx >= w || ny >= h)
        return -1;
    const int other = nx + ny * w;
    return _board.Clue(other) == SolverBoard::NoClue ? -1 : other;
}

// Takes one place at a time and then starts again from queue 0, so a costlier rule runs only when
// all cheaper queues are empty. Queues above upTo keep their places waiting. It ends because
// places are added only when Set decides an open side, and each side is decided once. False means
// a contradiction or spent work; OutOfWork tells them apart.
bool Reasoner::DrainLocal(ReasonState& s, RuleFamily upTo) {
    const SolverBoard& b = _board;
    const auto pop = [&](int q) {
        const int place = _queue[q].back();
        _queue[q].pop_back();
        // Cleared before the rule runs, so that a side the rule decides can put this same place
        // back in the queue.
        _queued[q][place] = 0;
        return place;
    };
    while (true) {
        if (OutOfWork())
            return false;
        Found found;
        if (!_queue[0].empty()) {
            const int place = pop(0);
            const bool ok = place < b.NumCorners() ? CountCorner(s, place, found)
                                                   : CountCell(s, place - b.NumCorners(), found);
            if (!ok || !Apply(s, found))
                return false;
            continue;
        }
        if (upTo >= RuleFamily::NumberCorners && !_queue[1].empty()) {
            if (!NumberWithCorners(s, pop(1), false, found) || !Apply(s, found))
                return false;
            continue;
        }
        if (upTo >= RuleFamily::CornerLines && !_queue[2].empty()) {
            if (!NumberWithCorners(s, pop(2), true, found) || !Apply(s, found))
                return false;
            continue;
        }
        if (upTo >= RuleFamily::NumberPairs && !_queue[3].empty()) {
            const int cell = pop(3);
            const int w = b.Width();
            // All eight neighbours are tried, unlike in StepsOf, because the popped tile may be
            // either half of a pair. Each pair's result is applied before the next is read, so
            // later pairs see the newer state.
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = cell % w + dx;
                    const int y = cell / w + dy;
                    if ((dx == 0 && dy == 0) || x < 0 || x >= w || y < 0 || y >= b.Height())
                        continue;
                    const int other = x + y * w;
                    if (b.Clue(other) == SolverBoard::NoClue)
                        continue;
                    Found pair;
                    if (!NumberPair(s, std::min(cell, other), std::max(cell, other), pair) || !Apply(s, pair))
                        return false;
                }
            }
            continue;
        }
        return true;
    }
}

// Alternates between draining the local queues and one look by the board-wide rules, weakest
// first. A stronger rule runs only if the weaker ones found no step in this round, and any step
// leads back to the cheap local rules. True means only that no contradiction was found; sides may
// still be open, so callers have to check NumUnknown.
bool Reasoner::Propagate(ReasonState& s, RuleFamily upTo) {
    // The board-wide rules look again after anything changed, or after the last round's rules
    // decided something (a trial's inner reasoning leaves Changed cleared behind it).
    bool look = true;
    std::vector<ReasonStep> steps;
    while (true) {
        if (!DrainLocal(s, upTo)) {
            ClearQueues();
            return false;
        }
        if (s.NumUnknown == 0 || (!look && !s.Changed))
            break;
        look = false;
        s.Changed = false;
        steps.clear();
        bool ok = true;
        if (upTo >= RuleFamily::NoEarlyLoop)
            ok = EarlyLoops(s, steps, false);
        if (ok && steps.empty() && upTo >= RuleFamily::CornerPairs)
            ok = Angles(s, steps, false);
        if (ok && steps.empty() && upTo >= RuleFamily::EvenCrossings)
            ok = Crossings(s, steps, false);
        if (ok && steps.empty() && upTo >= RuleFamily::NoCutOff)
            ok = Trials(s, RuleFamily::NoCutOff, steps, false, SIDE_UNKNOWN);
        if (ok && steps.empty() && upTo >= RuleFamily::InsideOutside)
            ok = Colours(s, steps, false);
        if (ok && steps.empty() && upTo >= RuleFamily::LinkedSides)
            ok = Links(s, steps, false);
        if (ok && steps.empty() && upTo >= RuleFamily::Reach)
            ok = Trials(s, RuleFamily::Reach, steps, false, SIDE_UNKNOWN);
        if (ok && steps.empty() && upTo >= RuleFamily::Trial)
            ok = Trials(s, RuleFamily::Trial, steps, false, SIDE_UNKNOWN);
        // Steps were gathered from one look and may name a side twice, or one that Trials has
        // already set in s. Equal values pass through Set unharmed, opposite ones show a
        // contradiction.
        for (const ReasonStep& step : steps) {
            if (!ok)
                break;
            ok = Set(s, step.Side, step.Value);
        }
        if (!ok) {
            // The places still waiting belong to a state that failed; left in, they would be
            // worked through for whichever state is reasoned on next.
            ClearQueues();
            return false;
        }
        if (steps.empty() && !s.Changed)
            break;
        look = !steps.empty();
    }
    // A full drawing can satisfy each number and corner and still be wrong as a whole: it needs at
    // least one line, exactly NumPaths closed loops, and no line outside them.
    if (s.NumUnknown == 0 && (s.NumOn == 0 || s.ClosedLoops != _board.NumPaths() || s.ClosedSides != s.NumOn))
        return false;
    return true;
}

// With several paths wanted, separate groups of lines are allowed, so an unfinished drawing passes
// without a look; so does one with no line yet. Otherwise the flood gets one corner that has a
// line, the last one found, and the number of such corners.
bool Reasoner::Consistent(const ReasonState& s) {
    const SolverBoard& b = _board;
    if (s.NumUnknown == 0)
        return s.NumOn > 0 && s.ClosedLoops == b.NumPaths() && s.ClosedSides == s.NumOn;
    if (b.NumPaths() != 1 || s.NumOn == 0)
        return true;
    // The flood is charged by board size so that it counts towards the work limit: 220 sides cost
    // 220 / 16 + 1 = 14 units.
    _work += b.NumSides() / 16 + 1;
    int start = -1;
    int touched = 0;
    for (int corner = 0; corner < b.NumCorners(); ++corner) {
        if (s.CornerOn[corner] > 0) {
            ++touched;
            start = corner;
        }
    }
    return LinesStayConnected(b, s, start, touched, _flood);
}

// Local rules read s as given and nothing found is applied, so one deduction does not feed the
// next, and a side reachable from two places can be listed twice. A contradiction empties the
// whole result, even if steps were already found.
std::vector<ReasonStep> Reasoner::StepsOf(const ReasonState& s, RuleFamily family, SideState wanted,
                                          bool firstOnly) {
    const SolverBoard& b = _board;
    std::vector<ReasonStep> steps;
    bool ok = true;
    // Takes a local rule's deductions at one place, with the tiles it read and their corners.
    const auto local = [&](const Found& found, std::initializer_list<int> tiles, int corner) {
        for (int i = 0; i < found.Count; ++i) {
            if (s.Sides[found.Sides[i]] != SIDE_UNKNOWN ||
                (wanted != SIDE_UNKNOWN && found.Values[i] != wanted))
                continue;
            ReasonStep step;
            step.Side = found.Sides[i];
            step.Value = found.Values[i];
            step.Family = family;
            if (corner >= 0)
                step.Corners.push_back(corner);
            for (int cell : tiles) {
                step.Tiles.push_back(cell);
                if (family == RuleFamily::Counting)
                    continue;
                // Corners shared by two tiles are listed once: a pair side by side gives 6
                // corners, a diagonal pair 7. Counting looks at no corners of a tile, so it names
                // none.
                for (int c : b.CellCorners(cell)) {
                    if (std::find(step.Corners.begin(), step.Corners.end(), c) == step.Corners.end())
                        step.Corners.push_back(c);
                }
            }
            steps.push_back(std::move(step));
        }
        return firstOnly && !steps.empty();
    };
    switch (family) {
    case RuleFamily::Counting:
        for (int cell : b.ClueCells()) {
            Found found;
            ok = CountCell(s, cell, found);
            if (!ok || local(found, {cell}, -1))
                break;
        }
        // The test of ok comes first because a contradiction among the tiles would otherwise be
        // overwritten by the first corner's result.
        for (int corner = 0; ok && corner < b.NumCorners(); ++corner) {
            if (firstOnly && !steps.empty())
                break;
            Found found;
            ok = CountCorner(s, corner, found);
            if (!ok || local(found, {}, corner))
                break;
        }
        break;
    case RuleFamily::NumberCorners:
    case RuleFamily::CornerLines:
        for (int cell : b.ClueCells()) {
            Found found;
            ok = NumberWithCorners(s, cell, family == RuleFamily::CornerLines, found);
            if (!ok || local(found, {cell}, -1))
                break;
        }
        break;
    case RuleFamily::NumberPairs:
        for (int cell : b.ClueCells()) {
            bool stop = false;
            for (int k = 0; k < 4 && !stop; ++k) {
                const int other = PairPartner(cell, k);
                if (other < 0)
                    continue;
                Found found;
                ok = NumberPair(s, std::min(cell, other), std::max(cell, other), found);
                stop = !ok || local(found, {cell, other}, -1);
            }
            if (stop)
                break;
        }
        break;
    case RuleFamily::NoEarlyLoop:
        ok = EarlyLoops(s, steps, false);
        break;
    case RuleFamily::EvenCrossings:
        ok = Crossings(s, steps, false);
        break;
    // These looks stop at their first deduction whatever its value, so a wanted value needs them
    // whole.
    case RuleFamily::LinkedSides:
        ok = Links(s, steps, firstOnly && wanted == SIDE_UNKNOWN);
        break;
    case RuleFamily::CornerPairs:
        ok = Angles(s, steps, firstOnly && wanted == SIDE_UNKNOWN);
        break;
    case RuleFamily::InsideOutside:
        ok = Colours(s, steps, false);
        // Filtered before the paths are built, so that with firstOnly the one path worked out
        // belongs to the step that is returned.
        if (wanted != SIDE_UNKNOWN) {
            steps.erase(std::remove_if(steps.begin(), steps.end(),
                                       [&](const ReasonStep& step) { return step.Value != wanted; }),
                        steps.end());
        }
        for (ReasonStep& step : steps) {
            const auto& cells = b.SideCells(step.Side);
            step.Tiles =
                ColourPath(s, cells[0] < 0 ? b.NumCells() : cells[0], cells[1] < 0 ? b.NumCells() : cells[1]);
            if (firstOnly)
                break;
        }
        break;
    case RuleFamily::NoCutOff:
    case RuleFamily::Reach:
    case RuleFamily::Trial: {
        // Trials writes what it refutes into the state it is given, so it works on a copy and the
        // caller's state stays as it was.
        ReasonState copy = s;
        ok = Trials(copy, family, steps, firstOnly, wanted);
        break;
    }
    case RuleFamily::Search:
        break;
    }
    if (!ok)
        return {};
    if (wanted != SIDE_UNKNOWN) {
        // Needed for the rules that were run whole without regard to the wanted value. It must
        // come before the cut to one step, or an unwanted first step could push out a wanted later
        // one.
        steps.erase(std::remove_if(steps.begin(), steps.end(),
                                   [&](const ReasonStep& step) { return step.Value != wanted; }),
                    steps.end());
    }
    if (firstOnly && steps.size() > 1)
        steps.resize(1);
    return steps;
}

// Relies on the RuleFamily values running from weakest to strongest, starting at 0. A family whose
// steps all have the other value counts as empty: if a line is wanted and counting only rules
// sides out, the next family is asked. Search is left out even if upTo names it, as it has no step
// to explain.
std::optional<ReasonStep> Reasoner::NextStep(const ReasonState& s, RuleFamily upTo, SideState wanted) {
    for (int f = 0; f <= static_cast<int>(upTo) && f < static_cast<int>(RuleFamily::Search); ++f) {
        auto steps = StepsOf(s, static_cast<RuleFamily>(f), wanted, true);
        if (!steps.empty())
            return steps.front();
    }
    return std::nullopt;
}
