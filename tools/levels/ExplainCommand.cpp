// corvel-levels explain: the explaining reasoner's steps on a level, one per line, as a player
// would take them (always the weakest rule that decides a side next), then the board where the
// reasoning stopped.
#include "Commands.h"
#include "ToolArgs.h"

#include <cstdio>
#include <string>

#include "puzzle/rules/LevelFile.h"
#include "puzzle/solver/Reasoner.h"

namespace {

// Loads one level and drives the reasoner over it, with one ReasonState carrying everything
// decided so far. NextStep proposes a side and its value, Set enters it in the state, and
// PrintBoard draws that state at the end. The loop stops when no side is unknown, when the allowed
// families yield no step, or when Set refuses one. All three outcomes exit with 0.
constexpr const char* Usage =
    "usage: corvel-levels explain FILE [--upto FAMILY]\n"
    "  Prints each step as \"FAMILY side N on|off\", then the board: '-' and '|' drawn,\n"
    "  'x' crossed, blank open. FAMILY is a rule family key (counting, no_early_loop,\n"
    "  number_corners, number_pairs, even_crossings, inside_outside, trial); the default\n"
    "  is trial.\n";

// Side numbers put the horizontal sides first, w in each of h + 1 rows, then the vertical ones, w
// + 1 in each of h rows. On a 4 x 5 board, 0 to 23 are horizontal and 24 to 48 vertical; the
// vertical side at x 2, y 1 is 24 + 5 + 2 = 31.
void PrintBoard(const SolverBoard& b, const ReasonState& s) {
    const int w = b.Width();
    const int h = b.Height();
    const auto mark = [&](int side, char on) {
        return s.Sides[side] == SIDE_ON ? on : s.Sides[side] == SIDE_OFF ? 'x' : ' ';
    };
    for (int y = 0; y <= h; ++y) {
        std::string line;
        for (int x = 0; x < w; ++x) {
            line += '+';
            line += mark(x + y * w, '-');
        }
        std::printf("%s+\n", line.c_str());
        // There is one more row of horizontal sides than of tiles, so the last pass ends here.
        if (y == h)
            break;
        line.clear();
        for (int x = 0; x <= w; ++x) {
            line += mark(w * (h + 1) + y * (w + 1) + x, '|');
            if (x < w) {
                const int clue = b.Clue(x + y * w);
                line += clue == SolverBoard::NoClue ? ' ' : static_cast<char>('0' + clue);
            }
        }
        std::printf("%s\n", line.c_str());
    }
}

} // namespace

int RunExplain(const std::vector<std::string>& args) {
    if (toolargs::IsHelp(args)) {
        std::fputs(Usage, stdout);
        return 0;
    }
    std::string path;
    RuleFamily upTo = RuleFamily::Trial;
    for (size_t i = 0; i < args.size(); ++i) {
        // As the last argument, --upto has no family after it; it fails this test and the next one
        // and ends as an unexpected argument, as does a second file name.
        if (args[i] == "--upto" && i + 1 < args.size()) {
            const auto family = RuleFamilyFromKey(args[++i]);
            if (!family)
                return toolargs::UsageError("explain", "unknown family " + args[i], Usage);
            upTo = *family;
        } else if (path.empty() && args[i].rfind("-", 0) != 0) {
            path = args[i];
        } else {
            return toolargs::UsageError("explain", "unexpected argument " + args[i], Usage);
        }
    }
    if (path.empty())
        return toolargs::UsageError("explain", "no level file given", Usage);
    std::string error;
    const auto level = LoadLevelFile(path, &error);
    if (!level) {
        std::fprintf(stderr, "%s: not a valid level: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    const SolverBoard board(*level);
    Reasoner reasoner(board);
    ReasonState state;
    // A refused start prints neither steps nor a board.
    if (!reasoner.Load(state, {})) {
        std::printf("no solution\n");
        return 0;
    }
    while (state.NumUnknown > 0) {
        const auto step = reasoner.NextStep(state, upTo, SIDE_UNKNOWN);
        if (!step)
            break;
        std::printf("%s side %d %s\n", RuleFamilyKey(step->Family), step->Side,
                    step->Value == SIDE_ON ? "on" : "off");
        // The step's line is already out, so the last step printed before "contradiction" is the
        // one refused; the board still follows.
        if (!reasoner.Set(state, step->Side, step->Value)) {
            std::printf("contradiction\n");
            break;
        }
    }
    PrintBoard(board, state);
    return 0;
}
