// The kit's layout builders: rows and columns, grids and scroll lists.
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/kit/Kit.h"

namespace engine::kit {

// Layout builders that add a layout group and let chained setters adjust it. Box and Grid put the
// group on their own object, while ScrollList puts it on a separate "Content" child that moves
// inside the clipped viewport. Children meant to scroll therefore belong under that child.
Box::Box(GameObject* parent, std::string_view name, BoxLayoutGroup::Axis axis)
    : Element(parent, name), _group(Add<BoxLayoutGroup>()) {
    _group->axis = axis;
    _group->childAlignment = ChildAlignment::MiddleCenter;
}

Box& Box::Gap(float fraction) {
    _group->gap = fraction;
    return *this;
}

Box& Box::Padding(float fraction) {
    _group->inset = fraction;
    return *this;
}

Box& Box::Align(ChildAlignment alignment) {
    _group->childAlignment = alignment;
    return *this;
}

Grid::Grid(GameObject* parent, std::string_view name)
    : Element(parent, name), _group(Add<GridLayoutGroup>()) {
    _group->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    _group->childAlignment = ChildAlignment::UpperCenter;
}

Grid& Grid::Columns(int count) {
    // Repeated from the constructor, so the count is read as columns whatever the constraint was
    // before.
    _group->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    _group->constraintCount = count;
    return *this;
}

Grid& Grid::Cell(float width, float height) {
    _group->cellSize = {width, height};
    return *this;
}

Grid& Grid::Spacing(float x, float y) {
    _group->spacing = {x, y};
    return *this;
}

Grid& Grid::Align(ChildAlignment alignment) {
    _group->childAlignment = alignment;
    return *this;
}

Grid& Grid::FitHeight(bool fit) {
    _group->fitHeightToContent = fit;
    return *this;
}

ScrollList::ScrollList(GameObject* parent, std::string_view name) : Element(parent, name) {
    // The viewport clips and catches drags anywhere inside, also between children.
    auto* hit = Add<engine::Image>();
    // The image is there for pointer hits only, so it is fully transparent.
    hit->color = engine::Color::Clear();
    Add<RectMask2D>();
    _scroll = Add<ScrollRect>();
    EnsureEventSystem(*object()->scene());
    _content = object()->scene()->CreateObject("Content", object());
    auto* rect = _content->AddComponent<RectTransform>();
    // Anchored to the viewport's top edge across its full width, with the pivot on the top too:
    // extra height grows downwards and the first row stays in place.
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {0, 0};
    _group = _content->AddComponent<VerticalLayoutGroup>();
    // The height starts at 0 and follows the rows, which gives the scroll its range.
    _group->fitHeightToContent = true;
    _group->childAlignment = ChildAlignment::UpperCenter;
    _scroll->content = rect;
}

ScrollList& ScrollList::Spacing(float units) {
    _group->spacing = units;
    return *this;
}

} // namespace engine::kit
