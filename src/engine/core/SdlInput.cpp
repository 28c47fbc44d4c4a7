// SDL event translation for Input.
#include "engine/core/SdlInput.h"

#include "engine/input/Input.h"

#include <SDL2/SDL.h>

namespace engine {

// Turns SDL events into Input calls, keeping no state of its own. Feed takes one event at a time,
// converts positions to pixels with the origin at the bottom left, and translates keys and buttons
// through the two lookup functions. Mouse positions arrive in window points and finger positions
// as fractions of the window, so each has its own conversion. Event types it does not know are
// ignored.
KeyCode SdlInput::MapKey(int key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        // SDL's letter codes are consecutive, and the arithmetic needs KeyCode's to be so too:
        // SDLK_c is 2 past SDLK_a and gives A + 2. The digits and function keys below rest on the
        // same rule.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_RETURN:
    // The keypad's Enter shares a code with the main key, so the game cannot tell them apart.
    // Keypad plus and minus are merged in the same way.
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_ESCAPE:
    // The system back button, as on Android, acts as Escape.
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_INSERT:
        return KeyCode::Insert;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_PAGEUP:
        return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
        return KeyCode::PageDown;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
        return KeyCode::Minus;
    case SDLK_EQUALS:
        return KeyCode::Equals;
    case SDLK_PLUS:
    case SDLK_KP_PLUS:
        return KeyCode::Plus;
    case SDLK_COMMA:
        return KeyCode::Comma;
    case SDLK_PERIOD:
        return KeyCode::Period;
    case SDLK_SLASH:
        return KeyCode::Slash;
    default:
        // Keys without a mapping are still passed on by Feed, as None.
        return KeyCode::None;
    }
}

namespace {

// Not a plain offset: SDL numbers the middle button 2 and the right one 3, while here right is 1
// and middle is 2. Unknown buttons give -1.
int MouseButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    case SDL_BUTTON_X1:
        return 3;
    case SDL_BUTTON_X2:
        return 4;
    default:
        return -1;
    }
}

} // namespace

void SdlInput::Feed(const SDL_Event& event, float density, int pixelWidth, int pixelHeight) {
    auto toScreen = [&](int x, int y) {
        // Scales points to pixels and turns y upwards: at density 2 and a pixel height of 1440,
        // the point (100, 50) becomes (200, 1340).
        return Vector2(static_cast<float>(x) * density,
                       static_cast<float>(pixelHeight) - static_cast<float>(y) * density);
    };
    // On a handheld, touches drive the game; SDL's mouse events synthesised from them would count twice.
    auto fromTouch = [](Uint32 which) { return which == SDL_TOUCH_MOUSEID && Input::isHandheld(); };
    // On a handheld run on the desktop, Input makes the real mouse's left button one finger (for
    // scripted input too), so the phone layout can be tried without a touch screen.
    switch (event.type) {
    case SDL_MOUSEMOTION:
        if (!fromTouch(event.motion.which)) {
            Input::OnMouseMove(toScreen(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (!fromTouch(event.button.which)) {
            // The position is updated before the button, so a click registers where it happened
            // even if no motion event came first.
            Input::OnMouseMove(toScreen(event.button.x, event.button.y));
            Input::OnMouseButton(MouseButtonIndex(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
    case SDL_MOUSEWHEEL: {
        // With flipped (natural) scrolling SDL reports the opposite sign; undoing it gives the
        // game one direction on every setup.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        Input::OnMouseWheel({event.wheel.preciseX * flip, event.wheel.preciseY * flip});
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Auto-repeat sends further key-down events while a key is held; dropping them leaves one
        // press and one release.
        if (event.key.repeat == 0) {
            Input::OnKey(MapKey(event.key.keysym.sym), event.type == SDL_KEYDOWN);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Fractions become pixels with y turned upwards: (0.25, 0.25) on a 1280x720 target is
        // (320, 540). The density is not applied, since the pixel size already includes it.
        const Vector2 position{event.tfinger.x * static_cast<float>(pixelWidth),
                               (1.0f - event.tfinger.y) * static_cast<float>(pixelHeight)};
        const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                 : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                              : TouchPhase::Moved;
        Input::OnTouch(static_cast<int>(event.tfinger.fingerId), phase, position);
        break;
    }
    default:
        break;
    }
}

} // namespace engine
