// The request for the puzzle that the gameplay screen starts next, recorded by the menu messenger.
#pragma once

#include <string>
#include <utility>

struct PuzzleSetUp {
    std::string WorldName;
    int Index = 0;
    bool IsRandom = false;
    bool IsDaily = false;

    PuzzleSetUp() = default;
    PuzzleSetUp(std::string worldName, int index, bool isRandom, bool isDaily)
        : WorldName(std::move(worldName)), Index(index), IsRandom(isRandom), IsDaily(isDaily) {}
};
