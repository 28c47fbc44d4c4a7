// One live drag: the corner the finger reached last, its finger and the rubber-band line it uses.
#pragma once

class Corner;

struct TrackedDrag {
    Corner* corner = nullptr;
    int touchID = 0;
    int lineIndex = 0;
};
