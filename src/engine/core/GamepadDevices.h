// The controllers SDL's game-controller layer offers, opened as they are plugged in and closed as
// they go, feeding Gamepad; and the virtual controller that play scripts and tests press, which SDL
// treats like a real one (so scripted presses take the real path, events included).
#pragma once

#include "engine/input/Gamepad.h"

#include <vector>

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Joystick;

namespace engine {

class GamepadDevices {
  public:
    // Starts SDL's game-controller layer; without it (logged) the game simply sees no controller.
    GamepadDevices();
    ~GamepadDevices();
    GamepadDevices(const GamepadDevices&) = delete;
    GamepadDevices& operator=(const GamepadDevices&) = delete;

    // Takes a controller event (plugged, unplugged, button, axis); false for any other event.
    bool Feed(const SDL_Event& event);
    // Presses or releases a button of the virtual controller, attaching it on first use. Its events
    // arrive with the next frame's input.
    void SetVirtualButton(PadButton button, bool pressed);
    // Unplugs the virtual controller (its unplugging reaches the game with the next frame's input).
    void DetachVirtual();

  private:
    void Open(int deviceIndex);
    void Close(int instanceId);

    bool _ready = false;
    std::vector<_SDL_GameController*> _open;
    _SDL_Joystick* _virtual = nullptr;
    int _virtualIndex = -1;
};

} // namespace engine
