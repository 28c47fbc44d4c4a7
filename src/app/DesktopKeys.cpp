// Full-screen keys.
#include "app/DesktopKeys.h"

#include "engine/input/Input.h"
#include "engine/scene/Screen.h"

namespace app {

void DesktopKeys::Update() {
    using engine::Input;
    using engine::KeyCode;
    const bool alt = Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
    // Alt is read as held but F11 and Return as newly pressed, so keeping the keys down toggles
    // once, not on every frame.
    if (Input::GetKeyDown(KeyCode::F11) || (alt && Input::GetKeyDown(KeyCode::Return))) {
        engine::Screen::SetFullScreen(!engine::Screen::fullScreen());
    }
}

} // namespace app
