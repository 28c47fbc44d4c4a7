// Safe rectangle and its shares.
#include "board/zoSafeAreaCalculator.h"

#include "engine/base/Log.h"
#include "engine/scene/Screen.h"

#include <string>

namespace {

// Supplies the safe rectangle in pixels, either the platform's own or, in an editor run with a
// simulated device selected, one scaled from that device's table. The share and offset queries
// call GetSafeArea() anew each time, so they follow a device switch or a resize at once. Each of
// them falls back to a neutral value when its divisor is not positive.
const char* SimDeviceName(zoSafeAreaCalculator::SimDevice device) {
    switch (device) {
    case zoSafeAreaCalculator::None:
        return "None";
    case zoSafeAreaCalculator::iPhoneX:
        return "iPhoneX";
    case zoSafeAreaCalculator::iPhoneXsMax:
        return "iPhoneXsMax";
    case zoSafeAreaCalculator::WIERD:
        return "WIERD";
    default:
        return "NUM_SIM_DEVICES";
    }
}

std::string KeyName(engine::KeyCode key) {
    // The offset from A picks the letter, so KeyCode::C gives "C"; keys outside A to Z share one
    // generic word.
    if (key >= engine::KeyCode::A && key <= engine::KeyCode::Z) {
        return std::string(
            1, static_cast<char>('A' + (static_cast<int>(key) - static_cast<int>(engine::KeyCode::A))));
    }
    return "key";
}

float ScreenWidth() {
    return static_cast<float>(engine::Screen::width());
}
float ScreenHeight() {
    return static_cast<float>(engine::Screen::height());
}

} // namespace

engine::Rect zoSafeAreaCalculator::GetSafeArea() {
    _hasBeenInitedStatic = true;
    const engine::Rect platform = engine::Screen::safeArea();
    if (!IsEditorRun || Sim == None) {
        return platform;
    }
    // The iPhoneX table also serves any simulated device not matched below.
    const std::array<engine::Rect, 2>* device = &NSA_iPhoneX;
    if (Sim == iPhoneXsMax) {
        device = &NSA_iPhoneXsMax;
    } else if (Sim == WIERD) {
        device = &NSA_WIERD;
    }
    const float w = ScreenWidth();
    const float h = ScreenHeight();
    // Entry 0 is for a screen taller than wide, entry 1 for a wide or square one. The entries are
    // fractions, hence the scaling by the current size.
    const engine::Rect n = w < h ? (*device)[0] : (*device)[1];
    return {n.x * w, n.y * h, n.width * w, n.height * h};
}

float zoSafeAreaCalculator::GetSafeHeightPercentage() {
    const float h = ScreenHeight();
    return h > 0 ? GetSafeArea().height / h : 1.0f;
}

// The inset on the y side minus the opposite one, as a share of the height: with h 2000, y 100 and
// safe height 1700 the insets are 100 and 200, giving -0.05. Equal insets give 0.
float zoSafeAreaCalculator::GetSafeHeightOffsetPercentage() {
    const float h = ScreenHeight();
    const engine::Rect safe = GetSafeArea();
    return h > 0 ? (safe.y - (h - safe.height - safe.y)) / h : 0.0f;
}

float zoSafeAreaCalculator::GetSafeWidthPercentage() {
    const float w = ScreenWidth();
    return w > 0 ? GetSafeArea().width / w : 1.0f;
}

// Here the far inset comes first: with w 1000, x 100 and safe width 850 the far side has 50,
// giving (50 - 100) / 1000 = -0.05.
float zoSafeAreaCalculator::GetSafeWidthOffsetPercentage() {
    const float w = ScreenWidth();
    const engine::Rect safe = GetSafeArea();
    return w > 0 ? (w - safe.width - 2 * safe.x) / w : 0.0f;
}

float zoSafeAreaCalculator::GetSafeAreaScreenRatio() {
    const engine::Rect safe = GetSafeArea();
    return safe.height > 0 ? safe.width / safe.height : 1.0f;
}

void zoSafeAreaCalculator::Refresh() {
    _hasBeenInited = true;
    GetSafeArea();
}

void zoSafeAreaCalculator::ToggleSafeArea() {
    // The modulo wraps the index to 0 after the last device, so NUM_SIM_DEVICES itself is never
    // selected.
    SimIdx = (SimIdx + 1) % NUM_SIM_DEVICES;
    Sim = static_cast<SimDevice>(SimIdx);
    engine::Log::Info(std::string("Switched to sim device ") + SimDeviceName(Sim) + " with debug key '" +
                      KeyName(KeySafeArea) + "'");
}
