// SDL controllers in and out, their buttons and axes into Gamepad.
#include "engine/core/GamepadDevices.h"

#include "engine/base/Log.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>

namespace engine {

namespace {

// Passes SDL's controller events on to the shared Gamepad state and keeps the list of open
// controllers. Feed sorts the events: plugging goes to Open and Close, which report the new count,
// while buttons and axes go straight to Gamepad. The virtual controller is attached on its first
// press and then goes through the same list and events as a real one. SDL's subsystem must be
// running for any of this, which _ready records.
float AxisValue(int axis, Sint16 raw) {
    // The lowest raw value, -32768, gives about -1.00003; Gamepad::OnAxis clamps it to -1.
    const float v = static_cast<float>(raw) / 32767.0f;
    // SDL's sticks point y down; Gamepad's point up like the screen's y.
    return (axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY) ? -v : v;
}

} // namespace

GamepadDevices::GamepadDevices() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("Game controllers unavailable: ") + SDL_GetError());
        return;
    }
    _ready = true;
    // Gamepad's state outlives this object, so a zero count releases whatever an earlier instance
    // left held.
    Gamepad::OnConnected(0);
}

GamepadDevices::~GamepadDevices() {
    // Handles are closed before the subsystem that owns them is shut down. The virtual controller
    // has its own joystick handle besides its entry in _open, so both are closed.
    for (SDL_GameController* pad : _open) {
        SDL_GameControllerClose(pad);
    }
    if (_virtual != nullptr) {
        SDL_JoystickClose(_virtual);
        SDL_JoystickDetachVirtual(_virtualIndex);
    }
    if (_ready) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

void GamepadDevices::Open(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (pad == nullptr) {
        Log::Warning(std::string("Could not open a game controller: ") + SDL_GetError());
        return;
    }
    // A device index can shift as controllers come and go; the instance id stays with one
    // plugged-in device, so it is what identifies a pad.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // The virtual controller arrives twice, once from SetVirtualButton and once from its plug-in
    // event. SDL counts opens of the same device, so this close only gives back the extra one and
    // the listed pad stays open.
    for (SDL_GameController* open : _open) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(open)) == id) {
            SDL_GameControllerClose(pad);
            return;
        }
    }
    _open.push_back(pad);
    const char* name = SDL_GameControllerName(pad);
    Log::Info(std::string("Game controller connected: ") + (name != nullptr ? name : "unnamed"));
    Gamepad::OnConnected(static_cast<int>(_open.size()));
}

void GamepadDevices::Close(int instanceId) {
    const auto gone = std::find_if(_open.begin(), _open.end(), [instanceId](SDL_GameController* pad) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == instanceId;
    });
    // The id may belong to a device that was never opened; then the count is not reported again.
    if (gone == _open.end()) {
        return;
    }
    SDL_GameControllerClose(*gone);
    _open.erase(gone);
    Log::Info("Game controller disconnected");
    Gamepad::OnConnected(static_cast<int>(_open.size()));
}

bool GamepadDevices::Feed(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        Open(event.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        Close(event.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // SDL's button number is used as the PadButton value unchanged, so the enum must keep
        // SDL's order. Buttons beyond Count are dropped but still count as handled.
        if (event.cbutton.button < static_cast<int>(PadButton::Count)) {
            Gamepad::OnButton(static_cast<PadButton>(event.cbutton.button),
                              event.type == SDL_CONTROLLERBUTTONDOWN);
        }
        return true;
    case SDL_CONTROLLERAXISMOTION:
        if (event.caxis.axis < static_cast<int>(PadAxis::Count)) {
            Gamepad::OnAxis(static_cast<PadAxis>(event.caxis.axis),
                            AxisValue(event.caxis.axis, event.caxis.value));
        }
        return true;
    default:
        return false;
    }
}

// Lets go of the joystick only; the entry in _open stays until the unplug event reaches Close.
// Clearing the fields lets a later SetVirtualButton attach a new controller.
void GamepadDevices::DetachVirtual() {
    if (_virtual == nullptr) {
        return;
    }
    SDL_JoystickClose(_virtual);
    SDL_JoystickDetachVirtual(_virtualIndex);
    _virtual = nullptr;
    _virtualIndex = -1;
}

void GamepadDevices::SetVirtualButton(PadButton button, bool pressed) {
    if (!_ready) {
        return;
    }
    if (_virtual == nullptr) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = static_cast<Uint16>(PadButton::Count);
        // Every button and axis present, in SDL's order, so button i of the joystick is SDL's button i.
        desc.button_mask = (1u << desc.nbuttons) - 1;
        // One bit for each axis: six axes give 63.
        desc.axis_mask = (1u << desc.naxes) - 1;
        desc.name = "Corvel virtual controller";
        _virtualIndex = SDL_JoystickAttachVirtualEx(&desc);
        _virtual = _virtualIndex >= 0 ? SDL_JoystickOpen(_virtualIndex) : nullptr;
        if (_virtual == nullptr) {
            Log::Warning(std::string("Could not attach the virtual controller: ") + SDL_GetError());
            _ready = false;
            return;
        }
        // Opened now rather than on its plug-in event, so this first press is a change it reports.
        Open(_virtualIndex);
    }
    SDL_JoystickSetVirtualButton(_virtual, static_cast<int>(button), pressed ? 1 : 0);
}

} // namespace engine
