// What one solve earned, as GameDataManager recorded it; the puzzle-complete popup only shows it.
#pragma once

struct SolveReward {
    int Points = 0;
    // One for a first solve, and GameDataManager::StarsPerWorldCompleted more when it completes its world.
    int Stars = 0;
    int Hints = 0;           // GameDataManager's HintsPerWorldCompleted when it completes its world
    bool StarEarned = false; // false for a world level solved before
    bool WorldCompleted = false;
};
