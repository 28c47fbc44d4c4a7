// Drawings of the popups' icons in the unit square.
#include "ui/UI_PopupIcons.h"

#include "engine/ui/IconLibrary.h"
#include "engine/ui/IconPen.h"

namespace {

using engine::IconPen;

// Draws the icons from circles, strokes, polygons and rounded rectangles in a 0 to 1 square whose
// y axis points up, and enters them in the icon library by name. The drawing functions are local
// to the file and keep no state; RegisterAll is what makes them reachable, so a new icon needs
// both a function and a line there. It must run before an icon is requested by name.
void Music(IconPen& pen) {
    pen.Circle({0.3f, 0.24f}, 0.13f);
    pen.Circle({0.72f, 0.32f}, 0.13f);
    pen.Stroke({{0.4f, 0.26f}, {0.4f, 0.84f}, {0.82f, 0.92f}, {0.82f, 0.34f}}, 0.07f);
}

void Speaker(IconPen& pen) {
    // A rounded rectangle is given by its lower left corner and its size. This one ends at x 0.3
    // and the cone starts at 0.26, so the two overlap without a seam.
    pen.RoundedRect({0.1f, 0.36f}, {0.2f, 0.28f}, 0.04f);
    pen.Polygon({{0.26f, 0.36f}, {0.52f, 0.14f}, {0.52f, 0.86f}, {0.26f, 0.64f}});
    pen.Stroke({{0.66f, 0.36f}, {0.7f, 0.5f}, {0.66f, 0.64f}}, 0.06f);
    pen.Stroke({{0.78f, 0.24f}, {0.86f, 0.5f}, {0.78f, 0.76f}}, 0.06f);
}

void Shield(IconPen& pen) {
    // The outline repeats its first point at the end to close the shape.
    pen.Stroke({{0.5f, 0.1f},
                {0.2f, 0.32f},
                {0.2f, 0.76f},
                {0.5f, 0.9f},
                {0.8f, 0.76f},
                {0.8f, 0.32f},
                {0.5f, 0.1f}},
               0.07f);
    pen.Stroke({{0.36f, 0.5f}, {0.47f, 0.38f}, {0.66f, 0.62f}}, 0.07f);
}

void Door(IconPen& pen) {
    // The frame is left open on the right between y 0.3 and 0.7, where the arrow at y 0.5 passes
    // through.
    pen.Stroke({{0.56f, 0.3f}, {0.56f, 0.12f}, {0.16f, 0.12f}, {0.16f, 0.88f}, {0.56f, 0.88f}, {0.56f, 0.7f}},
               0.07f);
    pen.Stroke({{0.38f, 0.5f}, {0.86f, 0.5f}}, 0.07f);
    pen.Stroke({{0.72f, 0.64f}, {0.86f, 0.5f}, {0.72f, 0.36f}}, 0.07f);
}

void Quill(IconPen& pen) {
    pen.Polygon({{0.26f, 0.16f}, {0.84f, 0.86f}, {0.58f, 0.82f}, {0.3f, 0.4f}});
    pen.Stroke({{0.14f, 0.06f}, {0.3f, 0.26f}}, 0.05f);
    pen.Circle({0.2f, 0.1f}, 0.05f);
}

void Trophy(IconPen& pen) {
    pen.Polygon({{0.28f, 0.86f}, {0.72f, 0.86f}, {0.66f, 0.5f}, {0.5f, 0.42f}, {0.34f, 0.5f}});
    // The two handles mirror each other around x 0.5 (0.14 and 0.86, 0.16 and 0.84), so a change
    // to one needs the same change to the other.
    pen.Stroke({{0.3f, 0.8f}, {0.14f, 0.78f}, {0.16f, 0.62f}, {0.34f, 0.54f}}, 0.05f);
    pen.Stroke({{0.7f, 0.8f}, {0.86f, 0.78f}, {0.84f, 0.62f}, {0.66f, 0.54f}}, 0.05f);
    pen.RoundedRect({0.45f, 0.24f}, {0.1f, 0.2f}, 0.02f);
    pen.RoundedRect({0.3f, 0.1f}, {0.4f, 0.14f}, 0.04f);
}

void Podium(IconPen& pen) {
    // The three steps share the floor at y 0.1; their tops are at 0.72, 0.52 and 0.4, with the
    // middle one highest.
    pen.RoundedRect({0.38f, 0.1f}, {0.24f, 0.62f}, 0.04f);
    pen.RoundedRect({0.1f, 0.1f}, {0.24f, 0.42f}, 0.04f);
    pen.RoundedRect({0.66f, 0.1f}, {0.24f, 0.3f}, 0.04f);
    pen.Circle({0.5f, 0.84f}, 0.07f);
}

void Person(IconPen& pen) {
    pen.Circle({0.5f, 0.68f}, 0.17f);
    pen.RoundedRect({0.2f, 0.1f}, {0.6f, 0.34f}, 0.16f);
}

void Notice(IconPen& pen) {
    pen.Ring({0.5f, 0.5f}, 0.4f, 0.07f);
    pen.Stroke({{0.5f, 0.7f}, {0.5f, 0.46f}}, 0.1f);
    pen.Circle({0.5f, 0.3f}, 0.06f);
}

void Bulb(IconPen& pen) {
    pen.Circle({0.5f, 0.6f}, 0.26f);
    // The socket's top at 0.38 reaches into the glass, whose lowest point is 0.34, while the piece
    // below stays 0.04 apart.
    pen.RoundedRect({0.38f, 0.22f}, {0.24f, 0.16f}, 0.04f);
    pen.RoundedRect({0.42f, 0.1f}, {0.16f, 0.08f}, 0.03f);
}

void Monitor(IconPen& pen) {
    pen.Stroke({{0.1f, 0.34f}, {0.9f, 0.34f}, {0.9f, 0.86f}, {0.1f, 0.86f}, {0.1f, 0.34f}}, 0.07f);
    pen.Stroke({{0.5f, 0.34f}, {0.5f, 0.18f}}, 0.07f);
    pen.Stroke({{0.3f, 0.14f}, {0.7f, 0.14f}}, 0.07f);
}

} // namespace

namespace UI_PopupIcons {

void RegisterAll() {
    // The flag lets each popup call this during its own creation without entering the icons again.
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    engine::IconLibrary::Register("music", Music);
    engine::IconLibrary::Register("speaker", Speaker);
    engine::IconLibrary::Register("shield", Shield);
    engine::IconLibrary::Register("door", Door);
    engine::IconLibrary::Register("quill", Quill);
    engine::IconLibrary::Register("trophy", Trophy);
    engine::IconLibrary::Register("podium", Podium);
    engine::IconLibrary::Register("person", Person);
    engine::IconLibrary::Register("notice", Notice);
    engine::IconLibrary::Register("bulb", Bulb);
    engine::IconLibrary::Register("monitor", Monitor);
}

} // namespace UI_PopupIcons
