// The widget kit: builders for canvases, panels and images, vector icons, texts, buttons, sliders,
// toggles, drop-downs and layout groups. Texts take a text identifier (Text: resolved through the
// engine's text resolver and refreshed on a language change) or a literal (Literal).
//
//   auto canvas = kit::Canvas(scene, "Menus");
//   auto safe = kit::SafeArea(canvas, "Safe");
//   auto card = kit::Panel(safe, "Card").Anchors(0.2f, 0.15f, 0.8f, 0.85f).Rounded(0.06f);
//   auto column = kit::Column(card, "Items").Padding(0.06f).Gap(0.04f);
//   kit::Label(column, "Title").Text("STR_SETTINGS").Weight(1.5f);
//   kit::Toggle(column, "Sound").Text("STR_SOUND").On(true).OnChange([](bool on) { ... });
//   kit::Button(column, "Close").Text("STR_OK").OnClick([] { ... });
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/ui/BoxLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Element.h"
#include "engine/ui/kit/Theme.h"

namespace engine {
class Button;
class Canvas;
class Dropdown;
class GridLayoutGroup;
class Icon;
class Image;
class Material;
class ScrollRect;
class Slider;
class Toggle;
class VerticalLayoutGroup;
} // namespace engine

namespace engine::kit {

// The scene's event system, made if there is none yet; every interactive builder calls it, so a
// canvas that only shows things adds no pointer handling to the frame.
void EnsureEventSystem(Scene& scene);

// A screen-covering root canvas scaled from a reference resolution.
class Canvas {
  public:
    Canvas(Scene& scene, std::string_view name);
    // Under another object (a scene component's own object).
    Canvas(GameObject* parent, std::string_view name);
    operator GameObject*() const { return _object; }
    GameObject* object() const { return _object; }
    engine::Canvas* canvas() const { return _canvas; }

    Canvas& Reference(float width, float height);
    // 0 scales with the width, 1 with the height.
    Canvas& Match(float widthOrHeight);
    // Higher orders draw over lower ones and take the pointer first.
    Canvas& Order(int sortingOrder);

  private:
    void Init();
    GameObject* _object;
    engine::Canvas* _canvas = nullptr;
};

// The part of the screen that nothing covers; for a direct child of a canvas.
class SafeArea : public Element<SafeArea> {
  public:
    SafeArea(GameObject* parent, std::string_view name);
};

// A filled shape: rectangle, rounded rectangle, circle, gradient or texture. Image is the same
// builder under the name that reads better for pictures.
class Panel : public Element<Panel> {
  public:
    Panel(GameObject* parent, std::string_view name);
    engine::Image* image() const { return _image; }

    Panel& Color(engine::Color color);
    // Rounded corners: radius as a share of the shorter side (0.5: a pill or circle).
    Panel& Rounded(float fraction);
    Panel& Square();
    Panel& Circle();
    Panel& Gradient(const engine::Material* material);
    // A texture resource ("Textures/logo"); logged and left plain when it does not load.
    Panel& Texture(std::string_view path);
    // Whether it takes the pointer (and so blocks what lies beneath); yes by default.
    Panel& CatchesPointer(bool catches);

  private:
    engine::Image* _image;
};
using Image = Panel;

// A vector icon from the icon library.
class Icon : public Element<Icon> {
  public:
    Icon(GameObject* parent, std::string_view name, std::string_view icon);
    engine::Icon* icon() const { return _icon; }
    Icon& Color(engine::Color color);
    Icon& Shape(std::string_view icon);

  private:
    engine::Icon* _icon;
};

// A text; by default one line, as large as its rectangle allows (best fit up to 200 units).
class Label : public Element<Label> {
  public:
    Label(GameObject* parent, std::string_view name);
    engine::Text* text() const { return _text; }

    // A text identifier, resolved now and after every language change; placeholders in the resolved
    // text ("[%X]") are replaced by the values given.
    Label& Text(std::string_view identifier, std::vector<TextReplacement> replacements = {});
    Label& Literal(std::string_view literal);
    Label& Color(engine::Color color);
    Label& Align(TextAnchor alignment);
    // A fixed size in canvas units instead of best fit.
    Label& FontSize(int size);
    // Best fit between these sizes.
    Label& Fit(int minSize, int maxSize);
    Label& Wrap(bool wrap);
    Label& Font(std::string_view name);

  private:
    engine::Text* _text;
};

// A rounded button with a label, an icon, or an icon before a label.
class Button : public Element<Button> {
  public:
    Button(GameObject* parent, std::string_view name);
    engine::Button* button() const { return _button; }
    engine::Image* image() const { return _image; }
    // The label, made on first use (nullptr before Text or Literal).
    engine::Text* label() const { return _label; }
    engine::Icon* icon() const { return _icon; }

    Button& Text(std::string_view identifier, std::vector<TextReplacement> replacements = {});
    Button& Literal(std::string_view literal);
    Button& Icon(std::string_view icon);
    Button& OnClick(std::function<void()> onClick);
    Button& Color(engine::Color color);
    // The label's and the icon's colour.
    Button& TextColor(engine::Color color);
    Button& Rounded(float fraction);
    Button& Interactable(bool interactable);

  private:
    GameObject* Content();
    engine::Text* EnsureLabel();

    engine::Button* _button;
    engine::Image* _image;
    GameObject* _content = nullptr;
    engine::Text* _label = nullptr;
    engine::Icon* _icon = nullptr;
};

// A horizontal slider: a rounded track, a fill up to the value and a round handle.
class Slider : public Element<Slider> {
  public:
    Slider(GameObject* parent, std::string_view name);
    engine::Slider* slider() const { return _slider; }

    Slider& Range(float minValue, float maxValue);
    Slider& WholeNumbers(bool whole = true);
    // Sets the value without telling the listeners (restoring a setting).
    Slider& Value(float value);
    Slider& OnChange(std::function<void(float)> onChange);
    Slider& Colors(engine::Color track, engine::Color fill, engine::Color handle);

  private:
    engine::Slider* _slider;
    engine::Image* _track;
    engine::Image* _fill;
    engine::Image* _handle;
};

// A check box with a tick, and a label after it when given one.
class Toggle : public Element<Toggle> {
  public:
    Toggle(GameObject* parent, std::string_view name);
    engine::Toggle* toggle() const { return _toggle; }
    engine::Text* label() const { return _label; }

    Toggle& Text(std::string_view identifier, std::vector<TextReplacement> replacements = {});
    Toggle& Literal(std::string_view literal);
    // Sets the state without telling the listeners (restoring a setting).
    Toggle& On(bool on);
    Toggle& OnChange(std::function<void(bool)> onChange);
    Toggle& Colors(engine::Color box, engine::Color tick);

  private:
    engine::Text* EnsureLabel();

    engine::Toggle* _toggle;
    engine::Image* _box;
    engine::Icon* _tick;
    engine::Text* _label = nullptr;
};

// A drop-down list of literal options with the chosen one shown and a chevron.
class Dropdown : public Element<Dropdown> {
  public:
    Dropdown(GameObject* parent, std::string_view name);
    engine::Dropdown* dropdown() const { return _dropdown; }

    Dropdown& Options(std::vector<std::string> options);
    // Chooses an option without telling the listeners.
    Dropdown& Value(int index);
    Dropdown& OnChange(std::function<void(int)> onChange);
    Dropdown& Color(engine::Color color);

  private:
    engine::Dropdown* _dropdown;
    engine::Image* _image;
};

// Children side by side (Row) or top to bottom (Column) in shares of the group's size.
class Box : public Element<Box> {
  public:
    Box(GameObject* parent, std::string_view name, BoxLayoutGroup::Axis axis);
    BoxLayoutGroup* group() const { return _group; }
    // Space between children as a share of the group's length.
    Box& Gap(float fraction);
    // Space around the children as a share of the group's shorter side.
    Box& Padding(float fraction);
    Box& Align(ChildAlignment alignment);

  private:
    BoxLayoutGroup* _group;
};

inline Box Row(GameObject* parent, std::string_view name) {
    return Box(parent, name, BoxLayoutGroup::Axis::Horizontal);
}
inline Box Column(GameObject* parent, std::string_view name) {
    return Box(parent, name, BoxLayoutGroup::Axis::Vertical);
}

// Children in cells of a fixed size, a fixed number of columns, row by row from the top.
class Grid : public Element<Grid> {
  public:
    Grid(GameObject* parent, std::string_view name);
    GridLayoutGroup* group() const { return _group; }
    Grid& Columns(int count);
    Grid& Cell(float width, float height);
    Grid& Spacing(float x, float y);
    Grid& Align(ChildAlignment alignment);
    // Grows to the height of its rows (the content of a scroll list).
    Grid& FitHeight(bool fit = true);

  private:
    GridLayoutGroup* _group;
};

// A vertically scrolling list: a clipping viewport and a content column that grows with its
// children (which need a preferred height, e.g. Preferred(-1, 120)). Children go under content().
class ScrollList : public Element<ScrollList> {
  public:
    ScrollList(GameObject* parent, std::string_view name);
    GameObject* content() const { return _content; }
    ScrollRect* scroll() const { return _scroll; }
    VerticalLayoutGroup* group() const { return _group; }
    // Space between the children in canvas units.
    ScrollList& Spacing(float units);

  private:
    GameObject* _content;
    ScrollRect* _scroll;
    VerticalLayoutGroup* _group;
};

} // namespace engine::kit
