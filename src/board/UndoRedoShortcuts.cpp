// Undo and redo keys.
#include "board/UndoRedoShortcuts.h"

#include "board/BoardInputGate.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "game/GameplayManager.h"
#include "game/ScreenInterfaces.h"

namespace {
// A modifier released in the same frame still counts: a quick chord, or one during a long frame,
// can press and release Ctrl between two frames.
bool Held(engine::KeyCode key) {
    return engine::Input::GetKey(key) || engine::Input::GetKeyUp(key);
}
bool Held(engine::KeyCode a, engine::KeyCode b) {
    return Held(a) || Held(b);
}
} // namespace

void UndoRedoShortcuts::Update() {
    using engine::Gamepad;
    using engine::KeyCode;
    using engine::PadButton;
    const bool ctrl = Held(KeyCode::LeftControl, KeyCode::RightControl);
    const bool shift = Held(KeyCode::LeftShift, KeyCode::RightShift);
    const bool undo = (ctrl && engine::Input::GetKeyDown(KeyCode::Z) && !shift) ||
                      Gamepad::GetButtonDown(PadButton::LeftShoulder);
    const bool redo = (ctrl && (engine::Input::GetKeyDown(KeyCode::Y) ||
                                (engine::Input::GetKeyDown(KeyCode::Z) && shift))) ||
                      Gamepad::GetButtonDown(PadButton::RightShoulder);
    if (!undo && !redo) {
        return;
    }
    // Only while a puzzle is being played: not in the menus, not under a popup, the house advert or a
    // slide, not after the solve.
    GameplayManager* gameplay = GameplayManager::Instance();
    if (IMenuState::Current() == nullptr || !BoardInputGate::IsOpenForPlay() || gameplay == nullptr ||
        gameplay->GetGameGrid() == nullptr || gameplay->HasBeenSolved()) {
        return;
    }
    if (undo) {
        gameplay->Undo();
    } else {
        gameplay->Redo();
    }
}
