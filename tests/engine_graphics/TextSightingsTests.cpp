// What the text sightings report of a drawn frame: each text's box, colour, size and control state,
// and its contrast against what lay behind it when it was drawn.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/TextSightings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/kit/Kit.h"
#include "support/Offscreen.h"

using namespace engine;
using testsupport::Offscreen;

namespace {

// Opaque grey from a byte level scaled to 0 to 1: Grey(0x77) is 119 / 255, about 0.467 in each
// channel.
Color Grey(int level) {
    return {level / 255.0f, level / 255.0f, level / 255.0f, 1};
}

// One canvas unit per pixel over a 200 x 100 target.
struct TextScene {
    // Declared before root because members are initialised in this order and root is built on the
    // scene.
    Scene scene;
    kit::Canvas root;
    // The screen size has to match the 200 x 100 targets the tests draw into, and the constant
    // pixel mode keeps the layout unscaled; the checks on pixel boxes and on a pixelSize of 30
    // depend on both.
    TextScene() : root(scene, "Canvas") {
        Input::Reset();
        Screen::SetSize(200, 100);
        root.canvas()->scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
    }
    kit::Label Word(GameObject* parent, const char* name, Color ink) {
        auto label = kit::Label(parent, name).Anchors(0.1f, 0.2f, 0.9f, 0.8f).Literal("Loop 42").Color(ink);
        label.FontSize(30).Align(TextAnchor::MiddleCenter);
        return label;
    }
};

// Gives the first sighting whose path ends so, or null if there is none. A leading slash in
// pathEnd pins the whole last name: "/Word" finds "Canvas/Ground/Word" but not
// "Canvas/Ground/BigWord".
const TextSighting* Find(const TextSightings& sightings, const std::string& pathEnd) {
    for (const TextSighting& seen : sightings.seen()) {
        if (seen.path.ends_with(pathEnd)) {
            return &seen;
        }
    }
    return nullptr;
}

} // namespace

TEST(TextSightings, MeasureTheGlyphsAgainstTheGroundTheyLieOn) {
    struct Case {
        Color ground, ink;
        double ratio;
    };
    // The ratios follow the WCAG formula, (lighter + 0.05) / (darker + 0.05) on relative
    // luminance: white on black is 1.05 / 0.05 = 21. Half-opaque ink is blended first: 0.5 has
    // luminance 0.214, and 0.264 / 0.05 = 5.28.
    const Case cases[] = {
        {Color::White(), Color::Black(), 21.0},
        {Color::White(), Grey(0x77), 4.48},
        {Grey(246), Grey(194), 1.65},
        // Half-opaque white on black is seen as mid grey.
        {Color::Black(), {1, 1, 1, 0.5f}, 5.28},
        // Ink of exactly the ground's colour reads at 1 to 1.
        {Grey(90), Grey(90), 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ink " << c.ink.r << " alpha " << c.ink.a << " on " << c.ground.r);
        TextScene ui;
        auto ground = kit::Panel(ui.root, "Ground").Color(c.ground);
        ui.Word(ground, "Word", c.ink);
        Offscreen target(200, 100);
        // Magenta is no case's ground, so a contrast taken against the cleared target instead of
        // the panel would miss the expected ratio.
        target.Clear({255, 0, 255, 255});
        // Has to exist before Draw, since texts are recorded only while a TextSightings is alive.
        TextSightings sightings;
        target.Draw(ui.scene);
        ASSERT_EQ(sightings.seen().size(), 1u);
        const TextSighting& seen = sightings.seen()[0];
        EXPECT_EQ(seen.shown, "Loop 42");
        EXPECT_EQ(seen.path, "Canvas/Ground/Word");
        EXPECT_NEAR(seen.contrast, c.ratio, 0.03);
        EXPECT_FLOAT_EQ(seen.pixelSize, 30);
        EXPECT_FALSE(seen.disabled);
        // The glyphs' box: inside the label's rectangle (20..180 x 20..80), about one line high.
        EXPECT_GE(seen.x, 20);
        EXPECT_LE(seen.x + seen.width, 180);
        EXPECT_GE(seen.y, 20);
        EXPECT_LE(seen.y + seen.height, 80);
        EXPECT_GT(seen.height, 25);
        EXPECT_NEAR(seen.color.a, c.ink.a, 1e-6f);
        // The case at 1 to 1 is exempt: its ink leaves the ground's pixels as they were.
        if (c.ratio > 1) {
            EXPECT_GT(seen.glyphPixels, 100);
        }
    }
}

TEST(TextSightings, WhatIsDrawnLaterOverATextDoesNotCountAgainstIt) {
    TextScene ui;
    auto ground = kit::Panel(ui.root, "Ground").Color(Color::White());
    ui.Word(ground, "Word", Color::Black());
    // A popup's dimming layer over everything, drawn after the text.
    kit::Panel(ui.root, "Dim").Color({0, 0, 0, 0.6f});
    Offscreen target(200, 100);
    TextSightings sightings;
    target.Draw(ui.scene);
    const TextSighting* seen = Find(sightings, "/Word");
    ASSERT_NE(seen, nullptr);
    // If the dimming counted, the white ground would turn to 0.4 grey and the ratio would fall to
    // about 3.7.
    EXPECT_NEAR(seen->contrast, 21.0, 0.05);
}

TEST(TextSightings, TextsOnDisabledOrLockedControlsAreMarkedAndUnseenOnesAreLeftOut) {
    TextScene ui;
    kit::Button(ui.root, "Open").Anchors(0, 0.5f, 0.5f, 1).Literal("Open");
    kit::Button(ui.root, "Off").Anchors(0.5f, 0.5f, 1, 1).Literal("Off").Interactable(false);
    auto locked = kit::Button(ui.root, "Locked").Anchors(0, 0, 0.5f, 0.5f).Literal("Locked");
    // Locking is separate from Interactable, which this button leaves at its default, yet it must
    // be reported as disabled too.
    locked.button()->locked = true;
    // Beside the target, and hidden: neither is drawn on it.
    kit::Label(ui.root, "Outside").Anchors(1.1f, 0, 1.5f, 0.5f).Literal("Outside").FontSize(20);
    kit::Label(ui.root, "Hidden").Anchors(0.5f, 0, 1, 0.5f).Literal("Hidden").FontSize(20).Active(false);
    Offscreen target(200, 100);
    TextSightings sightings;
    target.Draw(ui.scene);
    struct Case {
        const char* name;
        bool disabled;
    };
    for (const Case& c : {Case{"Open", false}, Case{"Off", true}, Case{"Locked", true}}) {
        SCOPED_TRACE(c.name);
        const TextSighting* seen = Find(sightings, std::string(c.name) + "/Content/Label");
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(seen->disabled, c.disabled);
    }
    EXPECT_EQ(Find(sightings, "/Outside"), nullptr);
    EXPECT_EQ(Find(sightings, "/Hidden"), nullptr);
    // Catches what the lookups by name would miss, such as a text recorded twice.
    EXPECT_EQ(sightings.seen().size(), 3u);
}

TEST(TextSightings, OnlyWatchWhileAlive) {
    TextScene ui;
    ui.Word(ui.root, "Word", Color::White());
    Offscreen target(200, 100);
    EXPECT_EQ(TextSightings::Current(), nullptr);
    {
        TextSightings sightings;
        EXPECT_EQ(TextSightings::Current(), &sightings);
        target.Draw(ui.scene);
        EXPECT_EQ(sightings.seen().size(), 1u);
    }
    EXPECT_EQ(TextSightings::Current(), nullptr);
    // No expectation follows: a draw with nobody watching just has to finish.
    target.Draw(ui.scene);
}
