// Side ends and their registration with the corners.
#include "puzzle/rules/Side.h"

#include "engine/base/Log.h"
#include "puzzle/rules/Corner.h"

void Side::SetEnds(Corner* corner1, Corner* corner2) {
    Ends[0] = corner1;
    Ends[1] = corner2;
    corner1->RegisterSides(this);
    corner2->RegisterSides(this);
}

void Side::ReportNotAnEnd() {
    engine::Log::Error("Asked for other end but past in corner that wasn't one of the two ends");
}
