// On a handheld run the real mouse's left button is one finger; SDL's mouse events made from touches
// are not counted twice.
#include "engine/core/SdlInput.h"
#include "engine/input/Input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

// Coordinates go in as SDL gives them, with y growing downwards. Value-initialising the event
// leaves the fields not set here at zero.
SDL_Event Button(Uint32 type, Uint32 which, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// `state` is the mask of buttons held during the move, so SDL_BUTTON_LMASK makes it a drag.
SDL_Event Motion(Uint32 which, int x, int y, Uint32 state) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = state;
    return event;
}

TEST(SdlInputHandheld, TheLeftMouseButtonIsOneFingerOnlyOnAHandheld) {
    using engine::Input;
    using engine::TouchPhase;
    for (const bool handheld : {true, false}) {
        SCOPED_TRACE(handheld);
        // Input is static and keeps its state between passes, so each pass starts from a reset
        // before choosing its mode.
        Input::Reset();
        Input::SetHandheld(handheld);
        Input::BeginFrame();
        engine::SdlInput::Feed(Button(SDL_MOUSEBUTTONDOWN, 0, 10, 20), 1, 100, 100);
        // ASSERT rather than EXPECT, because the handheld branch goes on to read touch 0. The y of
        // 20 fed above, in a height of 100, must come back as 100 - 20 = 80.
        ASSERT_EQ(Input::touchCount(), handheld ? 1 : 0);
        if (handheld) {
            EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
            EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 80) << "y up from the bottom";
        }
        Input::BeginFrame();
        engine::SdlInput::Feed(Motion(0, 30, 20, SDL_BUTTON_LMASK), 1, 100, 100);
        if (handheld) {
            ASSERT_EQ(Input::touchCount(), 1);
            EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 30);
        }
        Input::BeginFrame();
        engine::SdlInput::Feed(Button(SDL_MOUSEBUTTONUP, 0, 30, 20), 1, 100, 100);
        if (handheld) {
            ASSERT_EQ(Input::touchCount(), 1);
            EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
        }
        // A mouse event SDL made from a real touch is neither a click nor a second finger.
        Input::BeginFrame();
        Input::BeginFrame();
        engine::SdlInput::Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 5, 5), 1, 100, 100);
        EXPECT_EQ(Input::touchCount(), 0);
        // The mode decides here: the handheld pass expects no click, while the desktop pass still
        // expects this event to press button 0.
        EXPECT_EQ(Input::GetMouseButtonDown(0), !handheld);
    }
    Input::SetHandheld(false);
    Input::Reset();
}

} // namespace
