// The shared controller state; the d-pad's buttons are held by the button or by the stick.
#include "engine/input/Gamepad.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Keeps one controller state for the whole process, fed by the On... methods and read by the
// getters. BeginFrame clears the one-frame flags, so it has to run before a frame's events are fed
// and not between feeding and reading. Button changes go through SetSource, which merges the real
// button and the left stick into one held state and notes presses and releases. SetInUse does the
// same for whether the controller is the device in use.
constexpr int kButtons = static_cast<int>(PadButton::Count);
constexpr int kAxes = static_cast<int>(PadAxis::Count);
// Sources holding a button: the button itself, or the left stick for the d-pad's four.
constexpr unsigned kFromButton = 1;
constexpr unsigned kFromStick = 2;

// held has a bit for each source and lasts across frames, as do the axes; down, up and
// inUseChanged last until the next BeginFrame.
struct PadState {
    std::array<unsigned, kButtons> held{};
    std::array<bool, kButtons> down{}, up{};
    std::array<float, kAxes> axes{};
    int connected = 0;
    bool inUse = false;
    bool inUseChanged = false;
};

PadState& State() {
    static PadState state;
    return state;
}

bool Valid(PadButton button) {
    return static_cast<int>(button) >= 0 && static_cast<int>(button) < kButtons;
}
int Index(PadButton button) {
    return static_cast<int>(button);
}

void SetInUse(bool inUse) {
    PadState& s = State();
    // Repeating the current value raises no change flag.
    if (s.inUse != inUse) {
        s.inUse = inUse;
        s.inUseChanged = true;
    }
}

void SetSource(PadButton button, unsigned source, bool on) {
    PadState& s = State();
    const int i = Index(button);
    // Only the step between no source and some source counts as a press or release. If button and
    // stick both hold DpadUp, held is 3; letting go of the button leaves 2, and no release is
    // reported until the stick lets go too.
    const bool was = s.held[i] != 0;
    s.held[i] = on ? (s.held[i] | source) : (s.held[i] & ~source);
    const bool now = s.held[i] != 0;
    if (now && !was) {
        s.down[i] = true;
    } else if (!now && was) {
        // A press and release within one frame leave both flags set, so a quick tap is still seen
        // by GetButtonDown.
        s.up[i] = true;
    }
}

// One stick axis as the pair of d-pad directions it can hold, with hysteresis.
void StickToDpad(float value, PadButton negative, PadButton positive) {
    const PadState& s = State();
    for (const auto& [button, sign] : {std::pair{negative, -1.0f}, std::pair{positive, 1.0f}}) {
        const bool holding = (s.held[Index(button)] & kFromStick) != 0;
        // Turns the value so that positive means towards this button: -0.9 is 0.9 for the negative
        // direction and -0.9 for the positive one.
        const float along = value * sign;
        if (!holding && along >= Gamepad::StickPressAt) {
            SetSource(button, kFromStick, true);
        } else if (holding && along < Gamepad::StickReleaseAt) {
            SetSource(button, kFromStick, false);
        }
    }
}

} // namespace

bool Gamepad::GetButtonDown(PadButton button) {
    return Valid(button) && State().down[Index(button)];
}
bool Gamepad::GetButton(PadButton button) {
    return Valid(button) && State().held[Index(button)] != 0;
}
bool Gamepad::GetButtonUp(PadButton button) {
    return Valid(button) && State().up[Index(button)];
}
float Gamepad::GetAxis(PadAxis axis) {
    const int i = static_cast<int>(axis);
    return i >= 0 && i < kAxes ? State().axes[static_cast<size_t>(i)] : 0.0f;
}

int Gamepad::connectedCount() {
    return State().connected;
}
bool Gamepad::inUse() {
    return State().inUse;
}
bool Gamepad::inUseChanged() {
    return State().inUseChanged;
}

void Gamepad::Reset() {
    // Wipes everything at once, so buttons held until now report no release, unlike ReleaseAll.
    State() = PadState{};
}

void Gamepad::BeginFrame() {
    PadState& s = State();
    s.down.fill(false);
    s.up.fill(false);
    s.inUseChanged = false;
}

void Gamepad::OnButton(PadButton button, bool pressed) {
    if (!Valid(button)) {
        return;
    }
    SetSource(button, kFromButton, pressed);
    if (pressed) {
        SetInUse(true);
    }
}

void Gamepad::OnAxis(PadAxis axis, float value) {
    const int i = static_cast<int>(axis);
    // NaN and infinity are refused here, since NaN would pass through the clamp below.
    if (i < 0 || i >= kAxes || !std::isfinite(value)) {
        return;
    }
    const float clamped = value < -1.0f ? -1.0f : (value > 1.0f ? 1.0f : value);
    // Inside the dead zone the axis reads exactly 0, so a slightly drifting stick does not mark
    // the controller as in use.
    const float live = std::fabs(clamped) < DeadZone ? 0.0f : clamped;
    State().axes[static_cast<size_t>(i)] = live;
    if (live != 0.0f) {
        SetInUse(true);
    }
    if (axis == PadAxis::LeftX) {
        // The d-pad gets the value even when it is 0, because that is how a centred stick lets go
        // of its direction.
        StickToDpad(live, PadButton::DpadLeft, PadButton::DpadRight);
    } else if (axis == PadAxis::LeftY) {
        StickToDpad(live, PadButton::DpadDown, PadButton::DpadUp);
    }
}

void Gamepad::OnConnected(int count) {
    State().connected = count > 0 ? count : 0;
    // With the last controller gone no release events will come, so its buttons are let go here.
    if (count <= 0) {
        ReleaseAll();
        SetInUse(false);
    }
}

void Gamepad::OnOtherDevice() {
    SetInUse(false);
}

void Gamepad::ReleaseAll() {
    for (int b = 0; b < kButtons; ++b) {
        // Clears both sources through SetSource, so each button that was held reports a release
        // and the others report nothing.
        SetSource(static_cast<PadButton>(b), kFromButton | kFromStick, false);
    }
    State().axes.fill(0.0f);
}

} // namespace engine
