// The bottom bar's game-service tables.
#include "services/GameServiceButtons.h"

// Answers from the service flags and the sign-in state alone, keeping no state of its own. A login
// button needs its service signed out, the others need it signed in.
bool GameServiceButtons::NeedsButton(GameServiceButton button, const GameServiceButtonState& state) {
    switch (button) {
    case GameServiceButton::GPGS_LOGIN:
        return state.IsGPGS && !state.IsLoggedIn;
    case GameServiceButton::GPGS_LOGOUT:
    case GameServiceButton::GPGS_ACHIEVMENTS:
    case GameServiceButton::GPGS_LEADERBOARDS:
        return state.IsGPGS && state.IsLoggedIn;
    case GameServiceButton::IOSGC_LOGIN:
        return state.IsIOSGC && !state.IsLoggedIn;
    case GameServiceButton::IOSGC_ACHIEVMENTS:
    case GameServiceButton::IOSGC_LEADERBOARDS:
        return state.IsIOSGC && state.IsLoggedIn;
    }
    return false;
}

// Beyond slots 0 and 1, as many slots are lit as NeedsButton grants buttons: three for GPGS signed
// in, two for IOSGC signed in, one when signed out and none without a service. A new button needs
// a change in both places.
std::array<bool, 5> GameServiceButtons::MainMenuSlots(const GameServiceButtonState& state) {
    if (state.IsGPGS) {
        return state.IsLoggedIn ? std::array<bool, 5>{1, 1, 1, 1, 1} : std::array<bool, 5>{1, 1, 0, 0, 1};
    }
    if (state.IsIOSGC) {
        return state.IsLoggedIn ? std::array<bool, 5>{1, 1, 0, 1, 1} : std::array<bool, 5>{1, 1, 0, 0, 1};
    }
    return {1, 1, 0, 0, 0};
}

std::array<bool, 5> GameServiceButtons::GameplaySlots(bool advertsInitialised) {
    return advertsInitialised ? std::array<bool, 5>{1, 1, 1, 1, 1} : std::array<bool, 5>{1, 1, 1, 0, 1};
}
