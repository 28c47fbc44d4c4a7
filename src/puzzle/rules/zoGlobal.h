// Directions shared by every per-side and per-corner array of the board. A namespace rather than a
// class so that the board and view code can add their own shared constants beside these.
#pragma once

namespace zoGlobal {

// Plain enumerations: the values index arrays and are stored in level files.
enum SideID { Up = 0, Down = 1, Left = 2, Right = 3, NUM_SIDES = 4 };
enum CornerID { TL = 0, TR = 1, BL = 2, BR = 3, NUM_CORNERS = 4 };

// Up <-> Down, Left <-> Right. Logs and returns 0 for a value outside 0..3.
int OpositeSide(int dir);

} // namespace zoGlobal
