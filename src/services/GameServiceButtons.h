// Which game-service buttons the bottom bar shows on the main menu, and which of its five background
// slots, by the service the edition uses and the sign-in state: the model behind the bar's tables.
#pragma once

#include <array>

enum class GameServiceButton {
    GPGS_LOGIN,
    GPGS_LOGOUT,
    GPGS_ACHIEVMENTS,
    GPGS_LEADERBOARDS,
    IOSGC_LOGIN,
    IOSGC_ACHIEVMENTS,
    IOSGC_LEADERBOARDS,
};

struct GameServiceButtonState {
    bool IsGPGS = false;
    bool IsIOSGC = false;
    bool IsLoggedIn = false;
};

class GameServiceButtons {
  public:
    // On the main menu; no game-service button shows on any other menu.
    static bool NeedsButton(GameServiceButton button, const GameServiceButtonState& state);
    // Background slots 0 to 4 of the main menu.
    static std::array<bool, 5> MainMenuSlots(const GameServiceButtonState& state);
    // Background slots 0 to 4 during play; slot 3 holds the reward-video button.
    static std::array<bool, 5> GameplaySlots(bool advertsInitialised);
};
