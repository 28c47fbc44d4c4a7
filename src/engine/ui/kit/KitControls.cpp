// The kit's interactive builders: button, slider, toggle and drop-down.
#include "engine/ui/BoxLayoutGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProportionFitter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/kit/Kit.h"

namespace engine::kit {

namespace {

// An invisible graphic that makes the whole element take the pointer.
engine::Image* AddHitArea(GameObject* object) {
    auto* hit = object->AddComponent<engine::Image>();
    hit->color = engine::Color::Clear();
    return hit;
}

// Gap and inset are shares of the group's size, not canvas units. The row is returned so that a
// caller can change the centred alignment, as Toggle does.
BoxLayoutGroup* AddRow(GameObject* object, float gap, float inset) {
    auto* row = object->AddComponent<BoxLayoutGroup>();
    row->axis = BoxLayoutGroup::Axis::Horizontal;
    row->gap = gap;
    row->inset = inset;
    row->childAlignment = ChildAlignment::MiddleCenter;
    return row;
}

// Reuses a LayoutElement that is already there. Unlike Element::Aspect it adds no
// ProportionFitter, so the ratio is left to the layout group.
void SetAspect(GameObject* object, float ratio) {
    auto* le = object->GetComponent<LayoutElement>();
    if (!le)
        le = object->AddComponent<LayoutElement>();
    le->aspectRatio = ratio;
}

} // namespace

Button::Button(GameObject* parent, std::string_view name)
    : Element(parent, name), _button(nullptr), _image(Add<engine::Image>()) {
    _image->color = CurrentTheme().accent;
    _image->shape = engine::Image::Shape::RoundedRect;
    _image->cornerRadiusFraction = CurrentTheme().buttonRounding;
    _button = Add<engine::Button>();
    // Selectable writes the image's tint and leaves its color alone, so the accent colour set
    // above survives hovering and pressing.
    _button->targetGraphic = _image;
    EnsureEventSystem(*object()->scene());
}

GameObject* Button::Content() {
    // Made when the first label or icon is asked for; both then share this one row. A separate
    // child stretched over the button keeps the row's padding apart from the background image.
    if (!_content) {
        _content = object()->scene()->CreateObject("Content", object());
        _content->AddComponent<RectTransform>()->StretchToParent();
        AddRow(_content, 0.04f, 0.16f);
    }
    return _content;
}

engine::Text* Button::EnsureLabel() {
    if (!_label) {
        // The Label builder is a temporary; the text component it made stays with its object, so
        // keeping the pointer is enough.
        _label = Label(Content(), "Label").Color(CurrentTheme().text).text();
        // Lowers the label's usual best-fit limit, so a short word does not fill a large button.
        _label->maxSize = 48;
    }
    return _label;
}

Button& Button::Text(std::string_view identifier, std::vector<TextReplacement> replacements) {
    EnsureLabel()->SetTextId(std::string(identifier), std::move(replacements));
    return *this;
}

Button& Button::Literal(std::string_view literal) {
    EnsureLabel()->SetLiteral(std::string(literal));
    return *this;
}

Button& Button::Icon(std::string_view icon) {
    // Later calls change just the icon's name and keep its object, place and colour.
    if (!_icon) {
        kit::Icon made(Content(), "Icon", icon);
        SetAspect(made.object(), 1);
        // New children go behind existing ones, so this matters when Text was called before Icon.
        made.object()->SetSiblingIndex(0); // the icon leads the label
        _icon = made.icon();
        // Takes over a colour already given by TextColor, so an icon added later matches the
        // label.
        if (_label)
            _icon->color = _label->color;
    }
    _icon->name = std::string(icon);
    return *this;
}

Button& Button::OnClick(std::function<void()> onClick) {
    // Adds to the listeners already there; calling OnClick twice runs both callbacks, in that
    // order.
    _button->onClick.AddListener(std::move(onClick));
    return *this;
}

Button& Button::Color(engine::Color color) {
    _image->color = color;
    return *this;
}

Button& Button::TextColor(engine::Color color) {
    // Reaches the parts made so far. A label created afterwards starts with the theme's text
    // colour, so call this after Text or Literal.
    if (_label)
        _label->color = color;
    if (_icon)
        _icon->color = color;
    return *this;
}

Button& Button::Rounded(float fraction) {
    _image->shape = engine::Image::Shape::RoundedRect;
    _image->cornerRadiusFraction = fraction;
    return *this;
}

Button& Button::Interactable(bool interactable) {
    _button->interactable = interactable;
    return *this;
}

Slider::Slider(GameObject* parent, std::string_view name) : Element(parent, name) {
    // The track covers just the middle 30 percent of the height; the hit area lets a press above
    // or below it count too.
    AddHitArea(object());
    EnsureEventSystem(*object()->scene());
    _slider = Add<engine::Slider>();
    Panel track(object(), "Track");
    track.Anchors(0, 0.35f, 1, 0.65f).Rounded(0.5f).Color(CurrentTheme().track);
    _track = track.image();
    Panel fill(track, "Fill");
    // Starts with no width. The slider moves the right anchor within the track, so the fill has to
    // be the track's child for its share to match.
    fill.Anchors(0, 0, 0, 1).Rounded(0.5f).Color(CurrentTheme().accent).CatchesPointer(false);
    _fill = fill.image();
    Panel handle(object(), "Handle");
    handle.Anchors(0, 0, 0, 1).Circle().Color(CurrentTheme().handle);
    auto* round = handle.Add<ProportionFitter>();
    // The handle's two x anchors coincide, which gives it no width of its own; taking the width
    // from the height keeps the circle round.
    round->mode = ProportionFitter::Mode::WidthFollowsHeight;
    _handle = handle.image();
    _slider->fillRect = fill.rect();
    _slider->handleRect = handle.rect();
    // Set explicitly because Selectable::Awake would otherwise look on the slider's own object,
    // where the graphic is the invisible hit area.
    _slider->targetGraphic = _handle;
}

Slider& Slider::Range(float minValue, float maxValue) {
    // Stores the limits without touching the current value, so Range and WholeNumbers belong
    // before Value. With the default range of 0 to 1, Value(5) followed by Range(0, 10) leaves the
    // slider at 1.
    _slider->minValue = minValue;
    _slider->maxValue = maxValue;
    return *this;
}

Slider& Slider::WholeNumbers(bool whole) {
    _slider->wholeNumbers = whole;
    return *this;
}

Slider& Slider::Value(float value) {
    _slider->SetValue(value, false);
    return *this;
}

Slider& Slider::OnChange(std::function<void(float)> onChange) {
    _slider->onValueChanged.AddListener(std::move(onChange));
    return *this;
}

Slider& Slider::Colors(engine::Color track, engine::Color fill, engine::Color handle) {
    _track->color = track;
    _fill->color = fill;
    _handle->color = handle;
    return *this;
}

Toggle::Toggle(GameObject* parent, std::string_view name) : Element(parent, name) {
    AddHitArea(object());
    EnsureEventSystem(*object()->scene());
    _toggle = Add<engine::Toggle>();
    // Left alignment keeps the box at the start of the row. The box is created before any label,
    // which puts the label after it.
    AddRow(object(), 0.04f, 0)->childAlignment = ChildAlignment::MiddleLeft;
    Panel box(object(), "Box");
    box.Rounded(0.25f).Color(CurrentTheme().track);
    // The row takes the box's width from its height, so it stays square.
    SetAspect(box.object(), 1);
    _box = box.image();
    // An inset of 0.12 on both sides leaves the tick 0.76 of the box's width and height.
    _tick = kit::Icon(box, "Tick", "tick").Inset(0.12f).Color(CurrentTheme().accent).icon();
    _toggle->graphic = _tick;
    _toggle->targetGraphic = _box;
    // Matches the toggle's initial off state before Start has run.
    _tick->SetEnabled(false);
}

engine::Text* Toggle::EnsureLabel() {
    // Without a text the toggle stays a bare box; later Text and Literal calls reuse the same
    // label.
    if (!_label)
        _label = Label(object(), "Label").Align(TextAnchor::MiddleLeft).Fit(6, 40).text();
    return _label;
}

Toggle& Toggle::Text(std::string_view identifier, std::vector<TextReplacement> replacements) {
    EnsureLabel()->SetTextId(std::string(identifier), std::move(replacements));
    return *this;
}

Toggle& Toggle::Literal(std::string_view literal) {
    EnsureLabel()->SetLiteral(std::string(literal));
    return *this;
}

Toggle& Toggle::On(bool on) {
    _toggle->SetIsOn(on, false);
    // SetIsOn returns early when the state is unchanged, so the tick is set here as well to agree
    // with `on` in either case.
    _tick->SetEnabled(on);
    return *this;
}

Toggle& Toggle::OnChange(std::function<void(bool)> onChange) {
    _toggle->onValueChanged.AddListener(std::move(onChange));
    return *this;
}

Toggle& Toggle::Colors(engine::Color box, engine::Color tick) {
    _box->color = box;
    _tick->color = tick;
    return *this;
}

Dropdown::Dropdown(GameObject* parent, std::string_view name)
    : Element(parent, name), _image(Add<engine::Image>()) {
    _image->color = CurrentTheme().track;
    _image->shape = engine::Image::Shape::RoundedRect;
    _image->cornerRadiusFraction = 0.25f;
    EnsureEventSystem(*object()->scene());
    _dropdown = Add<engine::Dropdown>();
    _dropdown->targetGraphic = _image;
    _dropdown->itemHeight = 0;
    _dropdown->itemFontSize = 0;
    _dropdown->listColor = CurrentTheme().panel;
    // The row follows creation order: the caption first, then the arrow.
    AddRow(object(), 0.03f, 0.15f);
    _dropdown->captionText = Label(object(), "Caption").Align(TextAnchor::MiddleLeft).Fit(6, 40).text();
    // A ratio of 1 keeps the arrow square, whatever the caption's length.
    SetAspect(kit::Icon(object(), "Arrow", "chevron_down").object(), 1);
}

Dropdown& Dropdown::Options(std::vector<std::string> options) {
    // The new options must be in place before the value is set and its text looked up.
    _dropdown->options = std::move(options);
    _dropdown->SetValue(_dropdown->value(), false);
    // The index can stay the same while the option behind it changes, so the caption is refreshed
    // explicitly.
    _dropdown->RefreshShownValue();
    return *this;
}

Dropdown& Dropdown::Value(int index) {
    // Passing false keeps listeners quiet, so restoring a stored choice does not look like a
    // user's.
    _dropdown->SetValue(index, false);
    return *this;
}

Dropdown& Dropdown::OnChange(std::function<void(int)> onChange) {
    _dropdown->onValueChanged.AddListener(std::move(onChange));
    return *this;
}

Dropdown& Dropdown::Color(engine::Color color) {
    _image->color = color;
    return *this;
}

} // namespace engine::kit
