// The layout groups' arithmetic: placing children and fitting the content height.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/BoxLayoutGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

// Arranges an element's children as a vertical stack, a grid or a weighted box by writing their
// anchors, size and position. ArrangeChildren starts from the element's own size, so that must be
// settled beforehand, then walks the children through one shared filter and hands the results to
// Place. The stack and the grid also pass their content height to FitHeight, while the box leaves
// its element's size alone. A disabled LayoutElement reaches the callbacks as nullptr, so its
// child counts as having no wishes.
template <class F> void ForLaidOutChildren(GameObject* object, F&& f) {
    for (GameObject* child : object->children()) {
        if (!child->activeSelf() || child->IsBeingDestroyed())
            continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt)
            continue;
        auto* le = child->GetComponent<LayoutElement>();
        if (le && le->IsEnabled() && le->ignoreLayout)
            continue;
        f(*rt, le && le->IsEnabled() ? le : nullptr);
    }
}

} // namespace

// The anchors sit on the parent's top edge and y points up, so the distance downwards is negated,
// and the pivot terms turn the corner into a pivot position. At x 10 and 20 below the top, a 100
// by 40 child with a centred pivot gets anchoredPosition (60, -40).
void LayoutGroup::Place(RectTransform& child, float x, float yFromTop, float width, float height) {
    child.anchorMin = {0, 1};
    child.anchorMax = {0, 1};
    child.sizeDelta = {width, height};
    child.anchoredPosition = {x + width * child.pivot.x, -(yFromTop + height * (1 - child.pivot.y))};
}

void LayoutGroup::FitHeight(float contentHeight) {
    if (!fitHeightToContent)
        return;
    auto* rt = GetComponent<RectTransform>();
    if (!rt)
        return;
    // Stretched anchors already supply part of the height, so only the rest goes into sizeDelta.
    // With a parent 600 high, anchors 0 to 1 and 900 of content, sizeDelta.y becomes 300.
    const float parentHeight = rt->parentRect() ? rt->parentRect()->size().y : 0;
    rt->sizeDelta.y = contentHeight - parentHeight * (rt->anchorMax.y - rt->anchorMin.y);
}

void VerticalLayoutGroup::ArrangeChildren() {
    auto* own = GetComponent<RectTransform>();
    if (!own)
        return;
    const Vector2 size = own->size();
    const float innerWidth = size.x - static_cast<float>(padding.left + padding.right);
    float y = static_cast<float>(padding.top);
    float total = 0;
    int count = 0;
    ForLaidOutChildren(gameObject(), [&](RectTransform& rt, LayoutElement* le) {
        // minHeight counts only together with a preferred height. Otherwise the current height is
        // kept, read before Place replaces the anchors it may depend on.
        const float h = childControlHeight && le && le->preferredHeight >= 0
                            ? std::max(le->preferredHeight, le->minHeight)
                            : rt.size().y;
        float w = rt.size().x;
        if (childControlWidth)
            w = le && le->preferredWidth >= 0 ? std::min(le->preferredWidth, innerWidth) : innerWidth;
        // The enum runs row by row, so % 3 gives the column and / 3 the row: MiddleRight, 5, is
        // column 2, row 1. The column then takes none, half or all of the free width.
        const int col = static_cast<int>(childAlignment) % 3;
        const float x = static_cast<float>(padding.left) + (innerWidth - w) * 0.5f * static_cast<float>(col);
        if (count > 0) {
            y += spacing;
            total += spacing;
        }
        Place(rt, x, y, w, h);
        y += h;
        total += h;
        ++count;
    });
    const float content = total + static_cast<float>(padding.top + padding.bottom);
    FitHeight(content);
    // With free height left, the block moves by the vertical alignment.
    const int row = static_cast<int>(childAlignment) / 3;
    if (row > 0 && !fitHeightToContent) {
        // The content height is known only after the first walk, hence a second one. In an element
        // 500 high, 300 of content moves down by 100 for a middle row and by 200 for a lower one.
        const float shift = (own->size().y - content) * 0.5f * static_cast<float>(row);
        ForLaidOutChildren(gameObject(),
                           [&](RectTransform& rt, LayoutElement*) { rt.anchoredPosition.y -= shift; });
    }
}

void GridLayoutGroup::ArrangeChildren() {
    auto* own = GetComponent<RectTransform>();
    if (!own)
        return;
    int n = 0;
    ForLaidOutChildren(gameObject(), [&](RectTransform&, LayoutElement*) { ++n; });
    const Vector2 size = own->size();
    const float innerWidth = size.x - static_cast<float>(padding.left + padding.right);
    int cols = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cols = std::max(constraintCount, 1);
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up, so 7 children in 3 rows need 3 columns.
        cols = std::max(1, (n + std::max(constraintCount, 1) - 1) / std::max(constraintCount, 1));
    } else {
        // The last column has no gap after it, so one spacing is added before dividing: 320 wide
        // with cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps rounding error
        // from dropping a column that fits exactly.
        cols = std::max(
            1, static_cast<int>(std::floor((innerWidth + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    }
    _columns = cols;
    const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    // Aligns by the columns really filled, so two cells in a five-column grid are centred as a
    // pair.
    const int usedCols = std::min(cols, std::max(n, 1));
    const float blockW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
    const float blockH = rows * cellSize.y + std::max(rows - 1, 0) * spacing.y;
    const float content = blockH + static_cast<float>(padding.top + padding.bottom);
    FitHeight(content);
    // Read again because FitHeight may just have changed the height.
    const float innerHeight = own->size().y - static_cast<float>(padding.top + padding.bottom);
    const int col = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
    const float offsetX = (innerWidth - blockW) * 0.5f * static_cast<float>(col);
    const float offsetY = fitHeightToContent ? 0 : (innerHeight - blockH) * 0.5f * static_cast<float>(row);
    int i = 0;
    ForLaidOutChildren(gameObject(), [&](RectTransform& rt, LayoutElement*) {
        const int c = i % cols, r = i / cols;
        Place(rt, static_cast<float>(padding.left) + offsetX + c * (cellSize.x + spacing.x),
              static_cast<float>(padding.top) + offsetY + r * (cellSize.y + spacing.y), cellSize.x,
              cellSize.y);
        ++i;
    });
}

void BoxLayoutGroup::ArrangeChildren() {
    auto* own = GetComponent<RectTransform>();
    if (!own)
        return;
    const bool horizontal = axis == Axis::Horizontal;
    const Vector2 size = own->size();
    const float around = std::max(0.0f, inset) * std::min(size.x, size.y);
    const float left = static_cast<float>(padding.left) + around,
                top = static_cast<float>(padding.top) + around;
    const float innerW = std::max(0.0f, size.x - left - static_cast<float>(padding.right) - around);
    const float innerH = std::max(0.0f, size.y - top - static_cast<float>(padding.bottom) - around);
    const float mainExtent = horizontal ? innerW : innerH, crossExtent = horizontal ? innerH : innerW;

    int count = 0;
    float fixed = 0, weights = 0;
    // A child's fixed main-axis length (canvas units), or -1 when it takes a share of what is left.
    auto fixedLength = [&](LayoutElement* le) -> float {
        if (!le)
            return -1;
        // The ratio wins over a preferred main-axis length. In a column 120 wide, a ratio of 2
        // gives a height of 60.
        if (le->aspectRatio > 0) {
            const float preferredCross = horizontal ? le->preferredHeight : le->preferredWidth;
            const float cross = preferredCross >= 0 ? std::min(preferredCross, crossExtent) : crossExtent;
            return horizontal ? cross * le->aspectRatio : cross / le->aspectRatio;
        }
        return horizontal ? le->preferredWidth : le->preferredHeight;
    };
    ForLaidOutChildren(gameObject(), [&](RectTransform&, LayoutElement* le) {
        const float preferred = fixedLength(le);
        if (preferred >= 0) {
            fixed += preferred;
        } else {
            weights += le ? std::max(0.0f, le->weight) : 1.0f;
        }
        ++count;
    });
    if (count == 0)
        return;
    const float between = std::max(0.0f, gap) * mainExtent;
    // With 400 of length, 60 fixed, three children and a gap of 0.05 (20 units), 300 is left;
    // weights 1 and 2 get 100 and 200. When the fixed lengths overflow, the flexible children get
    // 0 and the fixed ones keep their length.
    const float free = std::max(0.0f, mainExtent - fixed - between * static_cast<float>(count - 1));
    // Without flexible children the block sits by the alignment along the main axis too.
    const int col = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
    const float lead = weights > 0 ? 0 : free * 0.5f * static_cast<float>(horizontal ? col : row);
    float at = lead;
    ForLaidOutChildren(gameObject(), [&](RectTransform& rt, LayoutElement* le) {
        // Must give the same answer as in the counting walk, or the lengths would no longer add up
        // to the extent.
        const float preferred = fixedLength(le);
        const float weight = le ? std::max(0.0f, le->weight) : 1.0f;
        const float length = preferred >= 0 ? preferred : weights > 0 ? free * weight / weights : 0;
        const float preferredCross = !le ? -1 : horizontal ? le->preferredHeight : le->preferredWidth;
        const float cross = preferredCross >= 0 ? std::min(preferredCross, crossExtent) : crossExtent;
        const float crossAt = (crossExtent - cross) * 0.5f * static_cast<float>(horizontal ? row : col);
        if (horizontal) {
            Place(rt, left + at, top + crossAt, length, cross);
        } else {
            Place(rt, left + crossAt, top + at, cross, length);
        }
        at += length + between;
    });
}

} // namespace engine
