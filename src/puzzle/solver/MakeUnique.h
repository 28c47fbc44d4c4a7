// Makes a level's solution unique by showing more of its numbers, without any random draw, so that a
// seeded generation followed by it stays reproducible.
//
// MakeUnique's result is part of the daily puzzle: every player must get the same four dailies on the
// same day, on every version and platform. Anything that changes which numbers it shows (its rules,
// the solver's search order or deductions, Solver::DefaultWorkLimit, floating-point contraction)
// changes past and future dailies. Such a change needs a version rule first (the new behaviour only
// from a stated day on, the old one kept for the days before); the test holding the hash of every
// daily of 2027 fails until then.
#pragma once

#include "puzzle/rules/GameGridData.h"

// While the level has two or more solutions, shows one more number: the first hidden tile, in index
// order, whose count differs between the two solutions found (else the first whose count in either
// differs from its own number). Returns true once exactly one solution remains; false, with a log
// line, when the level has none or no hidden number can tell its solutions apart.
// When the solver gives up within its budget, the next number shown is the first hidden one beside
// the first side that the corner, tile and loop rules leave open.
bool MakeUnique(GameGridData& level);

// The first hidden tile (lowest index) beside the first side (in board order) that the deduction
// families (DeductionFamily flags) leave open; -1 when there is none.
int FirstHiddenTileBesideOpenSide(const GameGridData& level, unsigned families);
