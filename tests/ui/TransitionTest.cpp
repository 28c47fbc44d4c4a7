// The slide timer of menus and popups: the frame in which the canvas is switched on, the direction,
// and a show cut short.
#include "ui/UI_Transition.h"

#include <gtest/gtest.h>

namespace {

TEST(UI_Transition, SwitchesTheCanvasOnInTheFirstFrameWhenItWasOnBeforeAndInTheSecondWhenNot) {
    for (const bool canvasWasOn : {true, false}) {
        SCOPED_TRACE(canvasWasOn ? "canvas on before" : "canvas off before");
        UI_Transition slide{0.25f, 0.5f};
        slide.BeginShow();
        for (int frame = 1; frame <= 6; ++frame) {
            const UI_Transition::Step step = slide.Advance(0.125f, canvasWasOn);
            EXPECT_EQ(step.EnableCanvas, frame == (canvasWasOn ? 1 : 2)) << frame;
            EXPECT_EQ(step.Moving, frame >= 2) << "past the delay from the second frame; frame " << frame;
            EXPECT_EQ(step.Ended, frame == 6) << frame;
        }
        EXPECT_FALSE(slide.IsRunning());
    }
}

TEST(UI_Transition, AHideKeepsTheCanvasAsItIsAndAShowCutShortEndsInItsNextFrame) {
    UI_Transition slide{0, 0.5f};
    slide.BeginShow();
    slide.Advance(0.125f, false);
    slide.Advance(0.125f, false); // the canvas frame
    slide.BeginHide();
    EXPECT_TRUE(slide.IsHiding());
    const UI_Transition::Step hide = slide.Advance(0.125f, false);
    EXPECT_FALSE(hide.EnableCanvas) << "a hide does not count its frames anew";
    EXPECT_FLOAT_EQ(hide.Progress, 0.25f) << "a hide starts from its beginning";
    slide.FinishShow();
    EXPECT_FALSE(slide.Advance(0.125f, false).Ended) << "a hide is never cut short";

    // The puzzle-complete popup's long delay, skipped by a click.
    UI_Transition drop{1.8f, 0.3f};
    drop.BeginShow();
    drop.Advance(0.1f, true);
    drop.FinishShow();
    const UI_Transition::Step skipped = drop.Advance(0.016f, true);
    EXPECT_TRUE(skipped.Moving);
    EXPECT_FLOAT_EQ(skipped.Progress, 1);
    EXPECT_TRUE(skipped.Ended);
    EXPECT_FALSE(drop.IsHiding());
}

} // namespace
