// The explaining reasoner: every step it takes holds in every solution (checked against a brute-force
// count), each family decides what its fixture shows while the weaker ones cannot, and grades follow
// the weakest families that finish a level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "puzzle/solver/Grade.h"
#include "puzzle/solver/Reasoner.h"
#include "solver/BruteForce.h"
#include "solver/RandomLevels.h"
#include "support/BoardText.h"

using namespace testsupport;

namespace {

// A board with some sides known, in the lattice form: corner rows ('+' at even places, between them
// '-' drawn, 'x' crossed, ' ' open) alternate with tile rows ('|' drawn, 'x' crossed, ' ' open at even
// places; a number or '.' at odd places).
struct KnownBoard {
    // Holds the numbers only; the sides already known are kept apart from it.
    GameGridData Level;
    // One state per side, in the solver's numbering, ready to be passed to Reasoner::Load.
    std::vector<uint8_t> Known;
};

// Turns the drawing into a level and its known sides. A row of 2 * width + 1 characters gives the
// width, so "+-+-+" is two tiles wide, and the number of rows gives the height in the same way.
// Every row must be as long as the first, trailing spaces included, since characters are read by
// position.
KnownBoard Known(const Rows& lattice) {
    const int width = static_cast<int>(lattice[0].size() - 1) / 2;
    const int height = static_cast<int>(lattice.size() - 1) / 2;
    Rows clues;
    // Tile (x, y) stands at row 2y + 1, column 2x + 1. Picking out those characters leaves plain
    // rows that MakeLevel can read.
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += lattice[2 * y + 1][2 * x + 1];
        clues.push_back(row);
    }
    KnownBoard board{MakeLevel(clues), {}};
    // Starts with every side open. A board of two tiles by one has 4 horizontal and 3 vertical
    // sides, 7 in all.
    board.Known.assign(width * (height + 1) + height * (width + 1), SIDE_UNKNOWN);
    // Any other character counts as open, so a mistyped mark weakens the fixture without an error.
    const auto state = [](char c) {
        return c == '-' || c == '|' ? SIDE_ON : c == 'x' ? SIDE_OFF : SIDE_UNKNOWN;
    };
    // Runs one row past the last tile row, because the bottom edge of the board has sides too.
    for (int y = 0; y <= height; ++y) {
        for (int x = 0; x < width; ++x)
            board.Known[x + y * width] = state(lattice[2 * y][2 * x + 1]);
    }
    // Vertical sides follow all the horizontal ones, and each row has one more of them than it has
    // tiles.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x <= width; ++x)
            board.Known[width * (height + 1) + y * (width + 1) + x] = state(lattice[2 * y + 1][2 * x]);
    }
    return board;
}

// Side indices of the solver's board: horizontal sides row by row, then vertical ones.
int Horizontal(const GameGridData& level, int x, int y) {
    // This is the tile's upper side; y equal to Height gives the lower edge of the board.
    return x + y * level.Width;
}
int Vertical(const GameGridData& level, int x, int y) {
    // This is the tile's left side; x equal to Width gives the right edge. On a 3 x 2 level there
    // are 9 horizontal sides, so tile (1, 1) gives 9 + 4 + 1 = 14.
    return level.Width * (level.Height + 1) + y * (level.Width + 1) + x;
}

// Tells whether a solution is still possible given the sides decided so far. The solution must be
// in ascending order for the binary search.
bool Agrees(const std::vector<int>& solution, const ReasonState& state) {
    for (size_t side = 0; side < state.Sides.size(); ++side) {
        const bool drawn = std::binary_search(solution.begin(), solution.end(), static_cast<int>(side));
        // An open side fits either way, so a state with nothing decided agrees with every
        // solution.
        if (state.Sides[side] != SIDE_UNKNOWN && drawn != (state.Sides[side] == SIDE_ON))
            return false;
    }
    return true;
}

} // namespace

TEST(Reasoner, EveryStepHoldsInEverySolutionLeft) {
    engine::LogCapture quiet;
    int levelsFinished = 0;
    int stepsChecked = 0;
    for (int seed = 1; seed <= 700; ++seed) {
        const GameGridData level = RandomSmallLevel(seed);
        const auto solutions = BruteForceSolutions(level);
        const SolverBoard board(level);
        Reasoner reasoner(board);
        ReasonState state;
        // Loading may already meet a contradiction. That is accepted only if brute force finds no
        // solution or the board itself reports that it is not feasible.
        if (!reasoner.Load(state, {})) {
            ASSERT_TRUE(solutions.empty() || !board.IsFeasible()) << "seed " << seed;
            continue;
        }
        bool contradiction = false;
        while (state.NumUnknown > 0) {
            // Passing SIDE_UNKNOWN asks for a step of either value, drawn or crossed, from
            // families up to Trial.
            const auto step = reasoner.NextStep(state, RuleFamily::Trial, SIDE_UNKNOWN);
            if (!step)
                break;
            // A step on a side already decided would bring nothing new and could keep this loop
            // running for ever.
            ASSERT_EQ(state.Sides[step->Side], SIDE_UNKNOWN) << "seed " << seed;
            for (const auto& solution : solutions) {
                // A step is drawn from the current state, so it only has to hold in solutions that
                // still fit that state.
                if (!Agrees(solution, state))
                    continue;
                const bool drawn = std::binary_search(solution.begin(), solution.end(), step->Side);
                ASSERT_EQ(drawn, step->Value == SIDE_ON)
                    << "seed " << seed << ": " << RuleFamilyKey(step->Family) << " on side " << step->Side;
            }
            ++stepsChecked;
            // The step is applied only after it was checked, so a failure here comes from what
            // follows from it, not from an unchecked step.
            if (!reasoner.Set(state, step->Side, step->Value)) {
                contradiction = true; // only where no solution is left
                ASSERT_TRUE(std::none_of(solutions.begin(), solutions.end(),
                                         [&](const auto& solution) { return Agrees(solution, state); }))
                    << "seed " << seed;
                break;
            }
        }
        // Every step was forced, so deciding all sides without a contradiction proves there is
        // exactly one solution, and it must be the one brute force found.
        if (!contradiction && state.NumUnknown == 0 && reasoner.Consistent(state)) {
            ++levelsFinished;
            ASSERT_EQ(solutions.size(), 1u) << "seed " << seed;
            ASSERT_TRUE(Agrees(solutions[0], state)) << "seed " << seed;
        }
    }
    // These floors show that the random levels gave the reasoner real work, not just early exits.
    EXPECT_GT(levelsFinished, 50);
    EXPECT_GT(stepsChecked, 2000);
}

TEST(Reasoner, FixedPointAgreesWithTheStepsAndTheSolution) {
    engine::LogCapture quiet;
    for (int seed = 1; seed <= 300; ++seed) {
        const GameGridData level = RandomSmallLevel(seed);
        const auto solutions = BruteForceSolutions(level);
        // With a single solution there is one right answer to compare against; other levels are
        // skipped.
        if (solutions.size() != 1)
            continue;
        const SolverBoard board(level);
        Reasoner reasoner(board);
        ReasonState state;
        ASSERT_TRUE(reasoner.Load(state, {})) << "seed " << seed;
        ASSERT_TRUE(reasoner.Propagate(state, RuleFamily::Trial)) << "seed " << seed;
        // Propagate need not decide every side. Sides left open pass, but one wrong side fails.
        EXPECT_TRUE(Agrees(solutions[0], state)) << "seed " << seed;
    }
}

TEST(Reasoner, EachFamilyDecidesWhatTheWeakerOnesCannot) {
    struct Case {
        const char* name;
        Rows lattice;
        RuleFamily family;
        // Chooses the kind of side that x and y below refer to: vertical or horizontal.
        bool vertical;
        int x, y;
        SideState value;
    };
    // Each case names the family, the side it must decide and the value. In the even-crossings
    // case three of the four horizontal sides in column 1 are crossed out. The fourth would be a
    // single crossing between left and right, which no closed loop can make, so it must be off.
    const std::vector<Case> cases = {
        {"a zero loses its sides", {"+ + +", " 0 . ", "+ + +"}, RuleFamily::Counting, false, 0, 0, SIDE_OFF},
        {"a corner with two lines loses the rest",
         {"+-+-+", " . . ", "+ + +", " . . ", "+ + +"},
         RuleFamily::Counting,
         true,
         1,
         0,
         SIDE_OFF},
        {"a three in the board's corner",
         {"+ + +", " 3 . ", "+ + +", " . . ", "+ + +"},
         RuleFamily::NumberCorners,
         false,
         0,
         0,
         SIDE_ON},
        {"a line entering a one's corner keeps its far sides empty",
         {"+ + + +", " . . . ", "+ + + +", " . 1 . ", "+ + +x+", " . .|. ", "+ + + +"},
         RuleFamily::CornerLines,
         false,
         1,
         1,
         SIDE_OFF},
        {"a loop may not close early",
         {"+-+ +-+", "|. . .|", "+-+ +-+"},
         RuleFamily::NoEarlyLoop,
         true,
         1,
         0,
         SIDE_OFF},
        // The 1 needs a line of its own, so the threes cannot be one loop around both.
        {"two threes side by side share their side",
         {"+ + + + + +", " . . . . . ", "+ + + + + +", " . 3 3 . . ", "+ + + + + +", " . . . . 1 ",
          "+ + + + + +"},
         RuleFamily::NumberPairs,
         true,
         2,
         1,
         SIDE_ON},
        {"a one in the board's corner loses both sides there",
         {"+ + +", " 1 . ", "+ + +", " . . ", "+ + +"},
         RuleFamily::CornerLines,
         false,
         0,
         0,
         SIDE_OFF},
        {"two threes corner to corner draw their far corners",
         {"+ + + + +", " . . . . ", "+ + + + +", " . 3 . . ", "+ + + + +", " . . 3 . ", "+ + + + +",
          " . . . . ", "+ + + + +"},
         RuleFamily::CornerPairs,
         false,
         1,
         1,
         SIDE_ON},
        // A 2 passes "exactly one line" on along the diagonal, from one 3 to the other.
        {"two threes at the ends of a diagonal of twos draw their far corners",
         {"+ + + + + +", " . . . . . ", "+ + + + + +", " . 3 . . . ", "+ + + + + +", " . . 2 . . ",
          "+ + + + + +", " . . . 3 . ", "+ + + + + +", " . . . . . ", "+ + + + + +"},
         RuleFamily::CornerPairs,
         true,
         4,
         3,
         SIDE_ON},
        {"a row is crossed an even number of times",
         {"+ +x+ +", " . . . ", "+ +x+ +", " . . . ", "+ +x+ +", " . . . ", "+ + + +"},
         RuleFamily::EvenCrossings,
         false,
         1,
         3,
         SIDE_OFF},
        {"joining two line ends would, a few sides on, cut lines off from the rest",
         {"+x+-+-+ +", "x.|2x. . ", "+ +x+-+ +", " . 2|3 3|", "+ + + +-+"},
         RuleFamily::NoCutOff,
         false,
         3,
         1,
         SIDE_OFF},

        {"sides tied in pairs decide a side no single place does",
         {"+x+ +-+", "x1 2 .|", "+ + + +", " . . . ", "+ + + +"},
         RuleFamily::LinkedSides,
         false,
         1,
         2,
         SIDE_ON},
        {"the other choice would cut the 2 off from the loop",
         {"+-+ +-+", "|3 2 3|", "+ + + +", " . . . ", "+ +x+ +"},
         RuleFamily::Reach,
         false,
         1,
         0,
         SIDE_ON},
        {"tiles joined by empty sides are on the same side of the loop",
         {"+ + + +", " .x.x. ", "+ + +x+", " . . . ", "+x+ +x+", " .x.x. ", "+ + + +"},
         RuleFamily::InsideOutside,
         false,
         0,
         1,
         SIDE_OFF},
    };
    engine::LogCapture quiet;
    for (const Case& c : cases) {
        const KnownBoard known = Known(c.lattice);
        const SolverBoard board(known.Level);
        Reasoner reasoner(board);
        ReasonState state;
        ASSERT_TRUE(reasoner.Load(state, known.Known)) << c.name;
        const int side = c.vertical ? Vertical(known.Level, c.x, c.y) : Horizontal(known.Level, c.x, c.y);
        // Asks for the steps of this one family from the drawn position, before anything else has
        // been worked out.
        const auto steps = reasoner.StepsOf(state, c.family, SIDE_UNKNOWN, false);
        // The family may offer other steps too; it is enough that the expected side, value and
        // family appear together in one of them.
        const bool decided = std::any_of(steps.begin(), steps.end(), [&](const ReasonStep& step) {
            return step.Side == side && step.Value == c.value && step.Family == c.family;
        });
        EXPECT_TRUE(decided) << c.name;
        // Counting is the weakest family, so there is none before it to compare with.
        if (c.family != RuleFamily::Counting) {
            // Propagate changes the state it is given, so it works on a copy.
            ReasonState weaker = state;
            // Subtracting one gives the next weaker family, which relies on the enum running from
            // weakest to strongest. A family inserted elsewhere in the enum changes what this
            // checks.
            ASSERT_TRUE(reasoner.Propagate(weaker, static_cast<RuleFamily>(static_cast<int>(c.family) - 1)))
                << c.name;
            // The side must still be open after all weaker families have run to their end;
            // otherwise the fixture would not show what its own family adds.
            EXPECT_EQ(weaker.Sides[side], SIDE_UNKNOWN) << c.name << ": a weaker family decides it";
        }
    }
}

TEST(Reasoner, NoCutOffLooksOnlyAFewSidesAhead) {
    // Joined here, counting runs on for more sides than a player follows before the 2 is cut off:
    // the side is left to the stronger families, which still find it.
    engine::LogCapture quiet;
    const KnownBoard known = Known({"+ + + +", " .x2 . ", "+x+-+ +", " .|3 3|", "+ + +-+"});
    const SolverBoard board(known.Level);
    Reasoner reasoner(board);
    ReasonState state;
    ASSERT_TRUE(reasoner.Load(state, known.Known));
    // The board is three tiles wide, so this is side 2 + 1 * 3 = 5, the open top side of the
    // right-hand 3.
    const int side = Horizontal(known.Level, 2, 1);
    // The family may still decide other sides here; only this one must be missing from its steps.
    for (const ReasonStep& step : reasoner.StepsOf(state, RuleFamily::NoCutOff, SIDE_UNKNOWN, false))
        EXPECT_NE(step.Side, side);
    // Runs on from the same state with all families up to Trial, which must cross the side out.
    ASSERT_TRUE(reasoner.Propagate(state, RuleFamily::Trial));
    EXPECT_EQ(state.Sides[side], SIDE_OFF);
}

TEST(Reasoner, StepsNameWhatTheRuleLookedAt) {
    engine::LogCapture quiet;
    const GameGridData level = MakeLevel({".....", ".33..", "....1"});
    const SolverBoard board(level);
    Reasoner reasoner(board);
    ReasonState state;
    ASSERT_TRUE(reasoner.Load(state, {}));
    // Asks for a drawn side this time, so steps that only cross sides out are not returned.
    const auto step = reasoner.NextStep(state, RuleFamily::Trial, SIDE_ON);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->Family, RuleFamily::NumberPairs);
    // Tiles are numbered row by row on a board five wide: the threes at (1, 1) and (2, 1) are 1 +
    // 5 = 6 and 2 + 5 = 7. The order matters, since the vectors are compared item by item.
    EXPECT_EQ(step->Tiles, (std::vector<int>{6, 7}));
    EXPECT_EQ(step->Corners.size(), 6u); // the corners of both tiles, the shared ones once
}

TEST(Grade, NamesRoundTripAndUnknownNamesAreRefused) {
    // Walks the enum by number, so a new grade is covered once NumGrades counts it, provided the
    // values stay without gaps from 0.
    for (int i = 0; i < NumGrades; ++i) {
        const Grade grade = static_cast<Grade>(i);
        EXPECT_EQ(ParseGrade(GradeName(grade)), grade);
    }
    EXPECT_FALSE(ParseGrade("medium").has_value());
    for (int i = 0; i < NumRuleFamilies; ++i) {
        const RuleFamily family = static_cast<RuleFamily>(i);
        EXPECT_EQ(RuleFamilyFromKey(RuleFamilyKey(family)), family);
    }
    EXPECT_FALSE(RuleFamilyFromKey("guessing").has_value());
}

TEST(Grade, GradesOnlyUniqueLevelsAndFollowTheWeakestFamilies) {
    engine::LogCapture quiet;
    EXPECT_FALSE(GradePuzzle(MakeLevel({".."})).has_value()); // two solutions
    EXPECT_FALSE(GradePuzzle(MakeLevel({"03"})).has_value()); // none
    EXPECT_EQ(GradePuzzle(MakeLevel({"4"})), Grade::Easy);
    int graded = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        const GameGridData level = RandomSmallLevel(seed);
        const auto solutions = BruteForceSolutions(level);
        const auto grade = GradePuzzle(level);
        // Checks both directions: a unique level must get a grade, and one with no solution or
        // several must not.
        ASSERT_EQ(grade.has_value(), solutions.size() == 1) << "seed " << seed;
        if (!grade)
            continue;
        ++graded;
        // The grade's own families finish the level; the grade below does not.
        const SolverBoard board(level);
        Reasoner reasoner(board);
        ReasonState state;
        ASSERT_TRUE(reasoner.Load(state, {}));
        // Expert is left out because its families are not required to finish the level without
        // search.
        if (*grade != Grade::Expert) {
            ASSERT_TRUE(reasoner.Propagate(state, GradeFamilies(*grade)));
            EXPECT_EQ(state.NumUnknown, 0) << "seed " << seed;
        }
        // Easy has no grade below it to try.
        if (*grade != Grade::Easy) {
            // Loads a fresh state, since the first one already holds what the stronger families
            // decided.
            ReasonState weaker;
            ASSERT_TRUE(reasoner.Load(weaker, {}));
            ASSERT_TRUE(
                reasoner.Propagate(weaker, GradeFamilies(static_cast<Grade>(static_cast<int>(*grade) - 1))));
            // At least one side must stay open. Otherwise the lower grade would have finished the
            // level and the grade given would be too high.
            EXPECT_GT(weaker.NumUnknown, 0) << "seed " << seed;
        }
    }
    // Ensures that enough levels were unique for the checks in the loop to mean something.
    EXPECT_GT(graded, 50);
}
