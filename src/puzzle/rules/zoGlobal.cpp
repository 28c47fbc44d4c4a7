// Direction helpers of zoGlobal.
#include "puzzle/rules/zoGlobal.h"

#include "engine/base/Log.h"

namespace zoGlobal {

// An invalid direction is logged and yields 0, itself a valid index, so a caller's array lookup
// stays in range.
int OpositeSide(int dir) {
    static constexpr int opposite[NUM_SIDES] = {Down, Up, Right, Left};
    if (dir < 0 || dir >= NUM_SIDES) {
        engine::Log::Error("Invalid direction encountered");
        return 0;
    }
    return opposite[dir];
}

} // namespace zoGlobal
