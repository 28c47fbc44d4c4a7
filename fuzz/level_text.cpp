// Level text -> board -> solve check: any text either is refused or gives a level that writes back
// to the same level, builds a board, and goes through the solve check and the solver unharmed.
#include "FuzzSupport.h"

#include "puzzle/rules/GameGrid.h"
#include "puzzle/rules/LevelFile.h"
#include "puzzle/solver/Solver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    const std::optional<GameGridData> level = ParseLevelJson(fuzz::Text(data, size));
    if (!level) {
        return 0;
    }
    const std::optional<GameGridData> reread = ParseLevelJson(LevelToJson(*level));
    FUZZ_CHECK(reread.has_value());
    FUZZ_CHECK(*reread == *level);

    GameGrid grid;
    grid.InitGrid(*level);
    grid.IsSolved(false);
    for (const auto& side : grid.GetSides()) {
        side->IsFilled = side->ShouldBeFilled;
    }
    grid.GameStateWasAltered();
    grid.IsSolved(false);

    // A small budget keeps each run short; the solver must still end and stay in bounds.
    const SolveResult result = Solver(*level).Count(2, 20'000);
    FUZZ_CHECK(result.NumSolutions <= 2);
    const int numSides = static_cast<int>(grid.GetSides().size());
    for (const auto& solution : result.Solutions) {
        for (int side : solution) {
            FUZZ_CHECK(side >= 0 && side < numSides);
        }
    }
    return 0;
}
