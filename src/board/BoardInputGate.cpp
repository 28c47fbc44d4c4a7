// The board's input gate, asked by the touch dispatch, the camera and the undo keys.
#include "board/BoardInputGate.h"

#include "board/TouchController.h"
#include "game/ScreenInterfaces.h"

namespace BoardInputGate {

bool IsUncovered() {
    const IMenuState* menus = IMenuState::Current();
    if (menus != nullptr && menus->CoversBoard()) {
        return false;
    }
    const TouchController* touch = TouchController::InstanceIfPresent();
    return touch == nullptr || !touch->TouchesAreDisabled();
}

bool IsOpenForPlay() {
    const IMenuState* menus = IMenuState::Current();
    return (menus == nullptr || menus->IsOnGameplayMenu()) && IsUncovered();
}

} // namespace BoardInputGate
