// The kit's passive builders: canvas, safe area, panel, icon and label.
#include "engine/base/Log.h"
#include "engine/render/FontManager.h"
#include "engine/resources/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/kit/FocusNavigator.h"
#include "engine/ui/kit/Kit.h"
#include "engine/ui/kit/KitIcons.h"

namespace engine::kit {

// Builds engine objects and components and passes chained settings straight to them. Each widget
// constructor adds its component and fills in defaults, with colours, rounding and font read from
// CurrentTheme() at that moment, so the theme has to be set before building. The setters write
// into that component and return the builder, so where two touch the same field the later call
// wins. The event system and the focus navigator are looked up separately, so a scene with an
// active one of either gets just the other.
void EnsureEventSystem(Scene& scene) {
    if (scene.FindFirstActive<EventSystem>() == nullptr) {
        scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
    }
    if (scene.FindFirstActive<FocusNavigator>() == nullptr) {
        scene.CreateObject("FocusNavigator")->AddComponent<FocusNavigator>();
    }
}

Canvas::Canvas(Scene& scene, std::string_view name) : _object(scene.CreateObject(std::string(name))) {
    Init();
}

// The parent must not be null: its scene creates the object.
Canvas::Canvas(GameObject* parent, std::string_view name)
    : _object(parent->scene()->CreateObject(std::string(name), parent)) {
    Init();
}

void Canvas::Init() {
    _canvas = _object->AddComponent<engine::Canvas>();
    _canvas->referenceResolution = {1280, 720};
    // Halfway between following the width (0) and the height (1).
    _canvas->matchWidthOrHeight = 0.5f;
}

Canvas& Canvas::Reference(float width, float height) {
    _canvas->referenceResolution = {width, height};
    return *this;
}

Canvas& Canvas::Match(float widthOrHeight) {
    _canvas->matchWidthOrHeight = widthOrHeight;
    return *this;
}

Canvas& Canvas::Order(int sortingOrder) {
    _canvas->sortingOrder = sortingOrder;
    return *this;
}

SafeArea::SafeArea(GameObject* parent, std::string_view name) : Element(parent, name) {
    Add<SafeAreaFitter>();
}

Panel::Panel(GameObject* parent, std::string_view name)
    : Element(parent, name), _image(Add<engine::Image>()) {
    _image->color = CurrentTheme().panel;
    // Sets the shape along with the radius. With the default 0.08, a 400 by 100 panel gets corners
    // of 8 units, from its shorter side.
    Rounded(CurrentTheme().panelRounding);
}

Panel& Panel::Color(engine::Color color) {
    _image->color = color;
    return *this;
}

Panel& Panel::Rounded(float fraction) {
    _image->shape = engine::Image::Shape::RoundedRect;
    _image->cornerRadiusFraction = fraction;
    return *this;
}

Panel& Panel::Square() {
    _image->shape = engine::Image::Shape::Rect;
    return *this;
}

Panel& Panel::Circle() {
    _image->shape = engine::Image::Shape::Circle;
    return *this;
}

Panel& Panel::Gradient(const engine::Material* material) {
    _image->material = material;
    return *this;
}

Panel& Panel::Texture(std::string_view path) {
    _image->sourceTexture = engine::Texture::Load(path, engine::Texture::Use::DisplayOnly);
    // A failed load has already replaced any earlier texture with null, while colour and shape
    // stay as they were.
    if (_image->sourceTexture == nullptr) {
        Log::Error("Missing texture for " + object()->name + ": " + std::string(path));
    } else {
        // Replaces the theme's colour and rounding, so Color, Rounded or Circle must come after
        // Texture to have an effect.
        _image->color = engine::Color::White();
        _image->shape = engine::Image::Shape::Rect;
    }
    return *this;
}

Panel& Panel::CatchesPointer(bool catches) {
    _image->raycastTarget = catches;
    return *this;
}

Icon::Icon(GameObject* parent, std::string_view name, std::string_view icon)
    : Element(parent, name), _icon(Add<engine::Icon>()) {
    // Icons are found by name in the library, so the kit's own must be registered before this one
    // is drawn; Shape can then switch names without registering again.
    EnsureKitIcons();
    _icon->name = std::string(icon);
    _icon->color = CurrentTheme().text;
}

Icon& Icon::Color(engine::Color color) {
    _icon->color = color;
    return *this;
}

Icon& Icon::Shape(std::string_view icon) {
    _icon->name = std::string(icon);
    return *this;
}

Label::Label(GameObject* parent, std::string_view name) : Element(parent, name), _text(Add<engine::Text>()) {
    _text->color = CurrentTheme().text;
    _text->alignment = TextAnchor::MiddleCenter;
    _text->wrap = false;
    _text->bestFit = true;
    _text->minSize = 6;
    _text->maxSize = 200;
    // Without a font name in the theme, the text keeps the font its component started with.
    if (!CurrentTheme().font.empty())
        _text->font = FontManager::Instance().GetFont(CurrentTheme().font);
}

Label& Label::Text(std::string_view identifier, std::vector<TextReplacement> replacements) {
    _text->SetTextId(std::string(identifier), std::move(replacements));
    return *this;
}

Label& Label::Literal(std::string_view literal) {
    _text->SetLiteral(std::string(literal));
    return *this;
}

Label& Label::Color(engine::Color color) {
    _text->color = color;
    return *this;
}

Label& Label::Align(TextAnchor alignment) {
    _text->alignment = alignment;
    return *this;
}

Label& Label::FontSize(int size) {
    // FontSize and Fit switch each other off: FontSize(32).Fit(10, 40) ends as best fit between 10
    // and 40.
    _text->bestFit = false;
    _text->fontSize = size;
    return *this;
}

Label& Label::Fit(int minSize, int maxSize) {
    _text->bestFit = true;
    _text->minSize = minSize;
    _text->maxSize = maxSize;
    return *this;
}

Label& Label::Wrap(bool wrap) {
    _text->wrap = wrap;
    return *this;
}

Label& Label::Font(std::string_view name) {
    _text->font = FontManager::Instance().GetFont(name);
    return *this;
}

} // namespace engine::kit
