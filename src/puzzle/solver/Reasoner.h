// Reasoning that can explain itself: every deduction names its rule family and the tiles and corners
// it looked at. One step at a time for hints (the weakest rule that decides something), or to a
// fixed point for grading. Pure: no engine, no screens.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "puzzle/solver/DrawingState.h"
#include "puzzle/solver/RuleFamily.h"
#include "puzzle/solver/SolverBoard.h"

// A partial drawing with the counts the rules read, kept in step by Reasoner::Set.
struct ReasonState : DrawingState {
    bool Changed = false; // a side was decided since the board-wide rules last looked
};

// One deduction: the side, its value, the rule and what the rule looked at.
struct ReasonStep {
    int Side = -1;
    SideState Value = SIDE_UNKNOWN;
    RuleFamily Family = RuleFamily::Search;
    std::vector<int> Tiles;
    std::vector<int> Corners;
    // For Trial: the value supposed and refuted.
    SideState Supposed = SIDE_UNKNOWN;
};

class Reasoner {
  public:
    // The most sides (the joining one included) that counting may decide after two line ends are
    // joined for NoCutOff to see the cut-off.
    static constexpr int ShortCutOffSides = 4;
    // Units of work after which Propagate gives up (reported by OutOfWork). Deterministic.
    static constexpr int64_t DefaultWorkLimit = 20'000'000;

    explicit Reasoner(const SolverBoard& board);

    // The level's fixed sides plus the given known sides (SideState per side; shorter or empty means
    // nothing known). False on a contradiction.
    bool Load(ReasonState& state, const std::vector<uint8_t>& known);
    // Decides one side; false on a contradiction (a corner past two lines, a number past its count,
    // a loop closed too early).
    bool Set(ReasonState& state, int side, SideState value);

    // Applies the families up to upTo until nothing changes; false on a contradiction or when out of
    // work. Deductions only follow from the state, so the order of rules does not change the result.
    bool Propagate(ReasonState& state, RuleFamily upTo);
    // Puts every corner and number back before the rules' queues, so that a Propagate with stronger
    // families than the last one looks at the whole board again (trials drop what stronger families
    // had waiting).
    void QueueEverything();

    // The first deduction of the weakest family (up to upTo) that decides a side of the wanted value
    // (SIDE_UNKNOWN: either) straight from the state, scanning in board order. Nothing when none.
    std::optional<ReasonStep> NextStep(const ReasonState& state, RuleFamily upTo, SideState wanted);
    // What one family decides in one look at the state (firstOnly: the first such deduction),
    // in board order; empty on a contradiction.
    std::vector<ReasonStep> StepsOf(const ReasonState& state, RuleFamily family, SideState wanted,
                                    bool firstOnly);

    // True when the state breaks no rule the board-wide checks see: a finished drawing has the
    // needed loops, and for one loop every line and every number short of lines still connect.
    bool Consistent(const ReasonState& state);

    void SetWorkLimit(int64_t limit) { _workLimit = limit; }
    bool OutOfWork() const { return _work > _workLimit; }
    int64_t Work() const { return _work; }
    const SolverBoard& Board() const { return _board; }

  private:
    // A rule's deductions at one place; at most twelve sides.
    struct Found {
        int Count = 0;
        int Sides[12];
        SideState Values[12];
        void Add(int side, SideState value) {
            for (int i = 0; i < Count; ++i) {
                if (Sides[i] == side)
                    return;
            }
            Sides[Count] = side;
            Values[Count] = value;
            ++Count;
        }
    };

    bool CountCorner(const ReasonState& s, int corner, Found& out) const;
    bool CountCell(const ReasonState& s, int cell, Found& out) const;
    // allCorners: every corner binds, lines arriving included, and the sides just outside the
    // corners are decided too; else only the corners no line reaches yet bind.
    bool NumberWithCorners(const ReasonState& s, int cell, bool allCorners, Found& out) const;
    bool NumberPair(const ReasonState& s, int cellA, int cellB, Found& out) const;
    // Board-wide rules. Each fills steps with (side, value, place) and returns false on contradiction.
    bool EarlyLoops(const ReasonState& s, std::vector<ReasonStep>& steps, bool firstOnly) const;
    bool Crossings(const ReasonState& s, std::vector<ReasonStep>& steps, bool firstOnly) const;
    bool Colours(const ReasonState& s, std::vector<ReasonStep>& steps, bool firstOnly);
    bool Links(const ReasonState& s, std::vector<ReasonStep>& steps, bool firstOnly);
    bool Angles(const ReasonState& s, std::vector<ReasonStep>& steps, bool firstOnly);
    int FindLink(int side, int& parity);
    // Each refuted supposition is applied to s at once (with the inner families), so later trials
    // build on it; firstOnly stops at the first one of the wanted value.
    // As Reach only sides at a line's end are tried, as NoCutOff only drawing a side between two
    // line ends; both reason by counting alone before the connection check.
    bool Trials(ReasonState& s, RuleFamily family, std::vector<ReasonStep>& steps, bool firstOnly,
                SideState wanted);

    // The neighbours a pair rule pairs a tile with (right, down, down-right, down-left).
    int PairPartner(int cell, int k) const;
    bool Apply(ReasonState& s, const Found& found);
    void Touch(int side);
    bool DrainLocal(ReasonState& s, RuleFamily upTo);
    void ClearQueues();
    // The tiles on a shortest path of decided sides between two tiles (the outside being NumCells).
    std::vector<int> ColourPath(const ReasonState& s, int from, int to) const;

    const SolverBoard& _board;
    // Counting places (corners, then tiles), numbers with corners, corner lines, pairs.
    static constexpr int NumQueues = 4;
    std::vector<int> _queue[NumQueues];
    std::vector<uint8_t> _queued[NumQueues];
    std::vector<int> _parent;
    std::vector<uint8_t> _parity;
    std::vector<int> _linkParent;
    std::vector<uint8_t> _linkParity;
    std::vector<int> _linkSource; // the place (corner, or NumCorners + tile) that first tied a side
    ConnectionFlood _flood;
    std::vector<uint8_t> _angle;      // per tile and corner: the line counts (0, 1, 2) its two sides may have
    std::vector<uint8_t> _angleSides; // the sides as the corner-pair look has them
    std::vector<uint8_t> _angleCellDirty;
    std::vector<uint8_t> _angleCornerDirty;
    int _positiveClues = 0;
    mutable int64_t _work = 0; // the const rules count their work too
    int64_t _workLimit = DefaultWorkLimit;
};
