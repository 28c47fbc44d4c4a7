// The drag-end catcher.
#include "board/DragLineEndTouchCatcher.h"

#include "board/DragLineManager.h"

// Listens through the main camera and passes the id of each lifted finger to DragLineManager,
// which stops that finger's drags.
void DragLineEndTouchCatcher::Start() {
    Touchable::Start();
    SetAssociatedCamera(engine::Camera::main());
}

void DragLineEndTouchCatcher::OnTouchEnded_Any(TouchData& touch) {
    if (DragLineManager* drags = DragLineManager::Instance()) {
        drags->OnTouchEnded(touch.fingerId);
    }
}
