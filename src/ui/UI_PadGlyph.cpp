// Controller glyphs: white letters and marks on a dark disc, drawn with the icon pen.
#include "ui/UI_PadGlyph.h"

#include "engine/input/Gamepad.h"
#include "engine/scene/FrameRate.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/IconLibrary.h"
#include "engine/ui/IconPen.h"
#include "engine/ui/kit/Kit.h"
#include "ui/UI_Style.h"

#include <array>
#include <utility>

namespace {

// Puts a small controller glyph on bar buttons and shows it only while a gamepad is in use. AddTo
// looks up the glyph by the button's name, makes sure the drawings are registered, builds the disc
// and attaches a component that keeps a handle to it. That component's Update then switches the
// disc on and off. This stroke width is shared by the drawings, some of which scale it down.
constexpr float kStroke = 0.13f;

void RegisterGlyphs() {
    using engine::IconPen;
    using engine::Vector2;
    // One name stands for the whole set, since all glyphs are registered together. This lets AddTo
    // call the function for every button. A glyph registered elsewhere under this name would
    // suppress the others.
    if (engine::IconLibrary::Has("pad_b")) {
        return;
    }
    engine::IconLibrary::Register("pad_a", [](IconPen& pen) {
        pen.Stroke({{0.3f, 0.24f}, {0.5f, 0.76f}, {0.7f, 0.24f}}, kStroke);
        pen.Stroke({{0.38f, 0.42f}, {0.62f, 0.42f}}, kStroke);
    });
    engine::IconLibrary::Register("pad_b", [](IconPen& pen) {
        pen.Stroke({{0.34f, 0.24f}, {0.34f, 0.76f}}, kStroke);
        pen.Stroke(
            {{0.34f, 0.76f}, {0.54f, 0.76f}, {0.62f, 0.7f}, {0.62f, 0.58f}, {0.54f, 0.51f}, {0.34f, 0.51f}},
            kStroke);
        pen.Stroke(
            {{0.34f, 0.51f}, {0.57f, 0.51f}, {0.66f, 0.44f}, {0.66f, 0.31f}, {0.57f, 0.24f}, {0.34f, 0.24f}},
            kStroke);
    });
    engine::IconLibrary::Register("pad_x", [](IconPen& pen) {
        pen.Stroke({{0.3f, 0.24f}, {0.7f, 0.76f}}, kStroke);
        pen.Stroke({{0.3f, 0.76f}, {0.7f, 0.24f}}, kStroke);
    });
    engine::IconLibrary::Register("pad_y", [](IconPen& pen) {
        pen.Stroke({{0.3f, 0.76f}, {0.5f, 0.5f}, {0.7f, 0.76f}}, kStroke);
        pen.Stroke({{0.5f, 0.5f}, {0.5f, 0.24f}}, kStroke);
    });
    // Start: the three lines of a menu.
    engine::IconLibrary::Register("pad_start", [](IconPen& pen) {
        // The lines are 0.18 apart and 0.104 thick (0.8 of 0.13), which leaves a visible gap
        // between them.
        for (const float y : {0.32f, 0.5f, 0.68f}) {
            pen.Stroke({{0.28f, y}, {0.72f, y}}, kStroke * 0.8f);
        }
    });
    // The view (back) button: two overlapping windows.
    engine::IconLibrary::Register("pad_view", [](IconPen& pen) {
        pen.Stroke({{0.26f, 0.5f}, {0.26f, 0.26f}, {0.56f, 0.26f}, {0.56f, 0.5f}, {0.26f, 0.5f}},
                   kStroke * 0.7f);
        // Left open on purpose: the outline starts just above the first window and ends just right
        // of it, so the corner that would lie behind that window is not drawn.
        pen.Stroke({{0.44f, 0.56f}, {0.44f, 0.74f}, {0.74f, 0.74f}, {0.74f, 0.44f}, {0.62f, 0.44f}},
                   kStroke * 0.7f);
    });
}

} // namespace

// The match is exact and case-sensitive. Back and Exit share one glyph, and an unknown name gives
// an empty view, which makes AddTo leave the button as it is.
std::string_view UI_PadGlyph::GlyphFor(std::string_view barButtonName) {
    static constexpr std::pair<std::string_view, std::string_view> kGlyphs[] = {
        {"Back", "pad_b"}, {"Exit", "pad_b"},     {"Settings", "pad_start"},
        {"Hint", "pad_y"}, {"Reset", "pad_view"},
    };
    for (const auto& [name, glyph] : kGlyphs) {
        if (name == barButtonName) {
            return glyph;
        }
    }
    return {};
}

void UI_PadGlyph::AddTo(engine::GameObject* barButton, std::string_view barButtonName) {
    const std::string_view glyph = GlyphFor(barButtonName);
    if (barButton == nullptr || glyph.empty()) {
        return;
    }
    RegisterGlyphs();
    namespace kit = engine::kit;
    // A small disc on the button's upper right corner, clear of the icon and of the hint count.
    auto disc = kit::Panel(barButton, "PadGlyph").Anchors(0.64f, 0.64f, 1.14f, 1.14f).Circle();
    disc.Color(UI_Style::Ink).CatchesPointer(false);
    kit::Icon(disc, "Glyph", glyph).Inset(0.12f).Color(engine::Color::White());
    // The component sits on the button and not on the disc, so it is not deactivated along with
    // the object it has to switch back on.
    auto* follower = barButton->AddComponent<UI_PadGlyph>();
    follower->Glyph = engine::Handle<engine::GameObject>(disc.object());
    disc.object()->SetActive(false);
}

void UI_PadGlyph::Update() {
    const bool show = engine::Gamepad::inUse();
    // The first pass always goes through, because _placed is not yet set; after that, work is done
    // only when gamepad use changes.
    if (_placed && show == _shown) {
        return;
    }
    _placed = true;
    _shown = show;
    if (engine::GameObject* glyph = Glyph.Get()) {
        glyph->SetActive(show);
        // Asked for only on a change, so an unchanged glyph does not keep the frame rate up.
        engine::FrameRate::RequestFullRate();
    }
}
