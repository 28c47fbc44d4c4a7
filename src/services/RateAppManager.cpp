// Rating prompts at exact counts: a count already passed never prompts.
#include "services/RateAppManager.h"

#include "framework/zoPrefs.h"
#include "services/RatePrompt.h"

// Compares saved progress counts with exact thresholds and opens the rating dialog on a match. The
// flag is set and saved before the dialog opens, so quitting while it shows does not bring it
// back.
bool RateAppManager::RateOnPuzzleStarted() {
    const int n = zoPrefs::GetInt(zoPrefs::NUM_UNIQUE_PUZZLES_SOLVED);
    zoPrefs::PrefType_Bool flag;
    // With the defaults, 25 picks the first flag, 252 the second, and 26 leaves without a prompt.
    if (n == num_puzzles_1) {
        flag = zoPrefs::RATE_PROMPT_1_SHOWN;
    } else if (n == num_puzzles_2) {
        flag = zoPrefs::RATE_PROMPT_2_SHOWN;
    } else {
        return false;
    }
    if (zoPrefs::GetBool(flag)) {
        return false;
    }
    zoPrefs::SetBool(flag, true);
    zoPrefs::Save();
    RateAppPrompt();
    return true;
}

bool RateAppManager::RateOnAreaCompleted() {
    if (zoPrefs::GetInt(zoPrefs::NUM_AREAS_COMPLETED) != num_areas_1 ||
        zoPrefs::GetBool(zoPrefs::RATE_PROMPT_3_SHOWN)) {
        return false;
    }
    zoPrefs::SetBool(zoPrefs::RATE_PROMPT_3_SHOWN, true);
    zoPrefs::Save();
    RateAppPrompt();
    return true;
}

void RateAppManager::RateAppPrompt() {
    if (IRatePrompt* prompt = IRatePrompt::Current()) {
        prompt->ShowRateAppDialog();
    }
}
