// The bars' key bindings.
#include "ui/UI_BarKeys.h"

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/kit/FocusNavigator.h"
#include "engine/ui/kit/TextField.h"

// Turns key and controller presses into clicks on the bars' own buttons. Update picks an object
// name from the input, and PressShown clicks the first reachable selectable with that name, or
// returns false when there is no navigator or no match. The names must stay equal to those the
// bars give their buttons.
bool UI_BarKeys::PressShown(std::string_view name) {
    engine::FocusNavigator* navigator = engine::FocusNavigator::current();
    if (navigator == nullptr) {
        return false;
    }
    for (engine::Selectable* selectable : navigator->Reachable()) {
        if (selectable->gameObject()->name == name) {
            engine::FocusNavigator::Click(*selectable);
            return true;
        }
    }
    return false;
}

void UI_BarKeys::Update() {
    using engine::Gamepad;
    using engine::Input;
    using engine::KeyCode;
    using engine::PadButton;
    // While a text field has the focus, H and R are typing and must not press anything.
    if (engine::TextField::Focused() != nullptr) {
        return;
    }
    // Control and Alt block the letter keys only; the controller buttons ignore them.
    const bool modified = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl) ||
                          Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
    if ((Input::GetKeyDown(KeyCode::H) && !modified) || Gamepad::GetButtonDown(PadButton::Y)) {
        PressShown("Hint");
    }
    if ((Input::GetKeyDown(KeyCode::R) && !modified) || Gamepad::GetButtonDown(PadButton::Back)) {
        PressShown("Reset");
    }
    if (Gamepad::GetButtonDown(PadButton::Start)) {
        PressShown("Settings");
    }
}
