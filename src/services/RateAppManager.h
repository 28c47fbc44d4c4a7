// Decides when to ask the player to rate the game: at two counts of first-time solves and at one
// count of completed worlds, each prompt at most once per installation (flags in the preferences).
#pragma once

#include "framework/zoSingleton.h"

class RateAppManager : public zoSingleton<RateAppManager> {
  public:
    int num_puzzles_1 = 25;
    int num_puzzles_2 = 252;
    int num_areas_1 = 4;

    // Called when the gameplay screen has finished its entry; true when the prompt was opened.
    bool RateOnPuzzleStarted();
    // Called when the world selection has finished its entry; true when the prompt was opened.
    bool RateOnAreaCompleted();
    void RateAppPrompt();
};
