// The layout rules over the scene's texts and controls.
#include "layout/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

#include "engine/render/FontManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSizeGroup.h"

namespace layoutcheck {

namespace {

// Rounding of rectangles to whole pixels and anti-aliased edges.
constexpr float kTolerance = 1.5f;
// The window's height while a check runs (pixels count from its top).
int gScreenHeight = 0;

// One shown item kept for the overlap passes. Its box is already cut to the visible area: the ink
// for a text, the whole rectangle for a control. The pointers are borrowed from the scene, which
// must not change during a check.
struct Element {
    engine::GameObject* object = nullptr;
    engine::Text* text = nullptr; // a text, else a control
    std::string path;
    Box box;
};

// Leaves out the topmost ancestor's name: a Label in Panel under Canvas gives "Panel/Label". An
// object without a parent gives its own name.
std::string PathOf(engine::GameObject* object) {
    std::string path = object->name;
    for (engine::GameObject* up = object->parent(); up != nullptr && up->parent() != nullptr;
         up = up->parent())
        path = up->name + "/" + path;
    return path;
}

// The search starts at the object itself, so an object counts as below itself.
bool IsBelow(engine::GameObject* object, engine::GameObject* ancestor) {
    for (engine::GameObject* up = object; up != nullptr; up = up->parent()) {
        if (up == ancestor)
            return true;
    }
    return false;
}

// An element's local frame to window pixels (top-left origin), composed as the canvas draws it.
engine::Affine2D PixelMatrix(engine::RectTransform& rt) {
    // Without a canvas the scale is 1 and the walk below goes up to the top of the tree.
    engine::Canvas* canvas = rt.canvas();
    engine::Canvas* root = canvas != nullptr ? canvas->rootCanvas() : nullptr;
    const float scale = root != nullptr ? root->scaleFactor() : 1.0f;
    engine::Affine2D m = engine::Affine2D::Identity();
    // Ends before the root canvas's own object, whose effect is the scale and flip applied at the
    // end.
    for (engine::GameObject* o = rt.gameObject();
         o != nullptr && (root == nullptr || o != root->gameObject()); o = o->parent()) {
        auto* own = o->GetComponent<engine::RectTransform>();
        if (own == nullptr)
            continue;
        const engine::Transform& t = o->transform();
        // Each ancestor is multiplied on the left, so the element's own transform acts first and
        // the outermost last.
        m = engine::Affine2D::TRS(own->PivotInParent(), t.localRotation, t.localScale.xy()) * m;
    }
    // Canvas y grows upward and window y downward: at scale 2 in a window 1080 high, y 100 lands
    // at 1080 - 200 = 880.
    const engine::Affine2D canvasToPixel{scale, 0, 0, -scale, 0, static_cast<float>(gScreenHeight)};
    return canvasToPixel * m;
}

// A local rectangle of an element in window pixels.
Box ToScreen(engine::RectTransform& rt, const engine::Rect& local, int) {
    const engine::Affine2D m = PixelMatrix(rt);
    const engine::Vector2 a = m.Apply({local.x, local.y});
    const engine::Vector2 b = m.Apply({local.x + local.width, local.y + local.height});
    // The flip turns the local lower edge into the larger pixel y, so min and max put the corners
    // back in order.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The root of the area scale. A plain scale of 2 gives a determinant of -4 because of the y flip,
// hence the absolute value, and a result of 2.
float PixelsPerUnit(engine::RectTransform& rt) {
    const engine::Affine2D m = PixelMatrix(rt);
    return std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
}

// Boxes that do not meet give a reversed box, such as x0 30 and x1 20, which empty() reports.
// Callers test for that before using the result.
Box Intersect(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The shared area must exceed the tolerance both ways, so touching edges or a one pixel overlap
// pass. A reversed intersection has a negative width or height and fails too.
bool Overlap(const Box& a, const Box& b) {
    const Box i = Intersect(a, b);
    return i.width() > kTolerance && i.height() > kTolerance;
}

// Padding moves the outer edges in and the tolerance moves them back out: with padding 0 the inner
// box may stick out 1.5 pixels on each side.
bool Inside(const Box& inner, const Box& outer, float padding) {
    return inner.x0 >= outer.x0 + padding - kTolerance && inner.x1 <= outer.x1 - padding + kTolerance &&
           inner.y0 >= outer.y0 + padding - kTolerance && inner.y1 <= outer.y1 - padding + kTolerance;
}

// The clip of the scroll areas above an element (the whole screen when none).
Box ClipOf(engine::GameObject* object, const Box& screen, int screenHeight) {
    Box clip = screen;
    // Starts at the parent, so a mask on the element itself does not cut it. Nested masks narrow
    // the clip step by step.
    for (engine::GameObject* up = object->parent(); up != nullptr; up = up->parent()) {
        if (up->GetComponent<engine::RectMask2D>() != nullptr) {
            if (auto* rt = up->GetComponent<engine::RectTransform>())
                clip = Intersect(clip, ToScreen(*rt, rt->rect(), screenHeight));
        }
    }
    return clip;
}

// Finds the nearest control among the ancestors, leaving out the object itself; null when the text
// belongs to none.
engine::GameObject* ControlAbove(engine::GameObject* object) {
    for (engine::GameObject* up = object->parent(); up != nullptr; up = up->parent()) {
        if (up->GetComponent<engine::Selectable>() != nullptr)
            return up;
    }
    return nullptr;
}

// The size a one-line label gets in this box with this style: what the text should be drawn at,
// at least, give or take the share it may shrink by.
int StyleSize(engine::Text& text, float pixelsPerUnit) {
    if (!text.bestFit)
        return text.fontSize;
    const engine::Vector2 box = text.rectTransform()->size();
    // Keeps the range valid when minSize is below 1 or maxSize below minSize. The lowest size is
    // also the answer when nothing fits.
    int lo = std::max(1, text.minSize), hi = std::max(lo, text.maxSize), best = lo;
    engine::TextLayout layout;
    // Binary search for the largest size that fits, relying on line height growing with size. From
    // 10 to 40 it tries 25 first; if that fits, it goes on with 26 to 40 and tries 33.
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        // Sizes are in canvas units but the layout is built in pixels, so both this and the box
        // height below are scaled.
        const int px = std::max(1, static_cast<int>(std::lround(mid * pixelsPerUnit)));
        layout.Build("Ag", text.font != nullptr ? text.font : engine::FontManager::Instance().DefaultFont(),
                     px);
        // Only the height of a short sample is measured, so a long label that had to shrink to fit
        // its width still compares with the full style size.
        if (layout.height() <= box.y * pixelsPerUnit + 0.5f) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

} // namespace

// Gives position and size rounded to whole pixels: corners 10,20 and 110,50 become "[10,20
// 100x30]".
std::string Describe(const Box& box) {
    char out[96];
    std::snprintf(out, sizeof out, "[%.0f,%.0f %.0fx%.0f]", box.x0, box.y0, box.width(), box.height());
    return out;
}

// Works in two stages. The loop over the roots checks each text by itself and gathers visible
// texts, controls and button labels; the passes after it compare those across all roots. An empty
// result means no rule was broken.
std::vector<std::string> CheckLayout(const std::vector<engine::GameObject*>& roots, int screenWidth,
                                     int screenHeight) {
    std::vector<std::string> faults;
    // Must be set before the first ToScreen call, because PixelMatrix reads the height from this
    // shared variable and not from an argument. Checks for different windows therefore cannot run
    // at the same time.
    gScreenHeight = screenHeight;
    const Box screen{0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    std::vector<Element> texts, controls;
    // The labels of the buttons of each list or row, with the sizes they are drawn at.
    std::map<std::pair<engine::GameObject*, std::string>, std::vector<std::pair<std::string, int>>> lists;
    for (engine::GameObject* root : roots) {
        if (root == nullptr || !root->activeInHierarchy())
            continue;
        std::vector<engine::Text*> found;
        root->GetComponentsInChildren(found);
        for (engine::Text* text : found) {
            engine::RectTransform* rt = text->rectTransform();
            text->SyncText();
            // Texts that draw nothing to be seen are passed over: disabled, empty or almost
            // transparent.
            if (rt == nullptr || !text->IsEnabled() || text->text.empty() || text->drawColor().a < 0.05f)
                continue;
            const float ppu = PixelsPerUnit(*rt);
            const Box clip = ClipOf(text->gameObject(), screen, screenHeight);
            const Box own = ToScreen(*rt, rt->rect(), screenHeight);
            const Box ink = ToScreen(*rt, text->InkRect(ppu), screenHeight);
            // Tests the text's own box rather than its ink, so ink that strays from a visible box
            // is still checked.
            if (Intersect(own, clip).empty())
                continue; // scrolled or slid out of sight
            Element element{text->gameObject(), text, PathOf(text->gameObject()), ink};
            const std::string label = "\"" + text->text + "\" (" + element.path + ")";
            // A text that leaves its own box gets this fault alone; the padding rule is tried only
            // when it fits.
            if (!Inside(ink, own, 0)) {
                faults.push_back("text " + label + " at " + Describe(ink) + " runs out of its box " +
                                 Describe(own));
            } else if (engine::GameObject* control = ControlAbove(text->gameObject())) {
                auto* crt = control->GetComponent<engine::RectTransform>();
                const Box around = ToScreen(*crt, crt->rect(), screenHeight);
                // Across: the ends of a pill or box; down, the line's own ascent and descent pad it.
                const float padding = std::min(4.0f, 0.08f * std::min(around.width(), around.height()));
                // A 200 by 40 control asks for 0.08 * 40 = 3.2 pixels at each end; from a shorter
                // side of 50 upward it is 4. Inside still grants its tolerance on top.
                const Box padded{around.x0 + padding, around.y0, around.x1 - padding, around.y1};
                if (!Inside(ink, padded, 0))
                    faults.push_back("text " + label + " at " + Describe(ink) + " leaves no padding in " +
                                     PathOf(control) + " " + Describe(around));
            }
            // The size is in the text's own units; multiplied by ppu it gives pixels, as the
            // minimum height check below does.
            const int size = text->SizeFor(ppu);
            int style = StyleSize(*text, ppu);
            if (engine::TextSizeGroup* group = text->sizeGroup.Get()) {
                // A group shares the size its tightest member's style allows.
                for (engine::Text* member : group->members())
                    if (member->gameObject()->activeInHierarchy() && !member->text.empty())
                        style = std::min(style, StyleSize(*member, ppu));
            }
            // With a style size of 40 the limit is 30, so 30 passes and 29 is a fault.
            if (size < MinShareOfStyleSize * style)
                faults.push_back("text " + label + " is drawn at " + std::to_string(size) + ", below " +
                                 std::to_string(static_cast<int>(MinShareOfStyleSize * 100)) + " % of " +
                                 std::to_string(style));
            if (engine::GameObject* control = ControlAbove(text->gameObject());
                control != nullptr && control->GetComponent<engine::Button>() != nullptr &&
                control->parent() && control->parent()->GetComponent<engine::LayoutGroup>() != nullptr) {
                // The same part of each button (its label, its caption) keeps one size down the list.
                std::string part;
                // Builds the path from the button down to the text, such as "/Label". The walk is
                // sure to end, as control was found among the text's ancestors.
                for (engine::GameObject* up = text->gameObject(); up != control; up = up->parent())
                    part = "/" + up->name + part;
                // Keyed by the list and that path, so labels are compared with labels and captions
                // with captions.
                lists[{control->parent(), part}].push_back({text->text, size});
            }
            // Checked apart from the style: size 8 at 1.25 pixels per unit is 10 pixels and fails
            // even if the style asks for 8.
            if (size * ppu < MinPixelSize)
                faults.push_back("text " + label + " is " + std::to_string(size * ppu) + " pixels high");
            // Only the visible ink can collide, so a half scrolled text does not clash with what
            // lies beyond the scroll area.
            element.box = Intersect(ink, clip);
            if (!element.box.empty())
                texts.push_back(element);
        }
        std::vector<engine::Selectable*> selectables;
        root->GetComponentsInChildren(selectables);
        for (engine::Selectable* selectable : selectables) {
            auto* rt = selectable->gameObject()->GetComponent<engine::RectTransform>();
            // A control shows itself through its graphic; a faded-out or inactive one is not there.
            const engine::Graphic* graphic = selectable->targetGraphic;
            // A control without a target graphic still counts as shown; only a graphic that is
            // nearly transparent hides it.
            if (rt == nullptr || !selectable->IsEnabled() ||
                (graphic != nullptr && graphic->drawColor().a < 0.05f))
                continue;
            const Box box = Intersect(ToScreen(*rt, rt->rect(), screenHeight),
                                      ClipOf(selectable->gameObject(), screen, screenHeight));
            if (!box.empty())
                controls.push_back(
                    {selectable->gameObject(), nullptr, PathOf(selectable->gameObject()), box});
        }
    }
    const auto name = [](const Element& e) {
        return (e.text != nullptr ? "text \"" + e.text->text + "\" (" + e.path + ")" : "control " + e.path) +
               " " + Describe(e.box);
    };
    for (size_t a = 0; a < texts.size(); ++a) {
        // Starting after a names each pair once and keeps a text from being compared with itself.
        for (size_t b = a + 1; b < texts.size(); ++b) {
            if (Overlap(texts[a].box, texts[b].box))
                faults.push_back(name(texts[a]) + " overlaps " + name(texts[b]));
        }
        for (const Element& control : controls) {
            // A badge on a control (its count) sits beside it under the same parent.
            const bool badge = texts[a].object->parent() == control.object->parent();
            // A button's own label lies below it in the tree and is meant to cover it, so only
            // unrelated pairs are faults.
            if (!badge && !IsBelow(texts[a].object, control.object) && Overlap(texts[a].box, control.box))
                faults.push_back(name(texts[a]) + " overlaps " + name(control));
        }
    }
    for (const auto& [list, labels] : lists) {
        // An entry is created only when a label is pushed into it, so no list is empty and both
        // iterators can be dereferenced.
        const auto [smallest, largest] = std::minmax_element(
            labels.begin(), labels.end(), [](const auto& x, const auto& y) { return x.second < y.second; });
        // One unit of difference is allowed for rounding: 20 and 21 pass, 20 and 22 are reported.
        if (largest->second - smallest->second > 1)
            faults.push_back("the labels of " + PathOf(list.first) + " are drawn at several sizes: \"" +
                             smallest->first + "\" at " + std::to_string(smallest->second) + ", \"" +
                             largest->first + "\" at " + std::to_string(largest->second));
    }
    for (size_t a = 0; a < controls.size(); ++a) {
        for (size_t b = a + 1; b < controls.size(); ++b) {
            // Nesting is tested both ways, since either control of the pair may hold the other.
            if (!IsBelow(controls[a].object, controls[b].object) &&
                !IsBelow(controls[b].object, controls[a].object) && Overlap(controls[a].box, controls[b].box))
                faults.push_back(name(controls[a]) + " overlaps " + name(controls[b]));
        }
    }
    return faults;
}

} // namespace layoutcheck
