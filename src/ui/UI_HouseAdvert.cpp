// House advert page layout, in fractions of the screen so it fits any shape.
#include "ui/UI_HouseAdvert.h"

#include "board/TouchController.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Guarded.h"
#include "engine/ui/kit/Kit.h"
#include "services/HouseAdvert.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

const Color kNight{0.07f, 0.09f, 0.20f};
const Color kDusk{0.30f, 0.18f, 0.42f};
const Color kInk{0.10f, 0.55f, 0.78f};
const Color kQuill{0.96f, 0.93f, 0.86f};
const Color kGold{0.98f, 0.80f, 0.36f};

// A child filling the fraction [min, max] of its parent.
RectTransform* AddArea(GameObject* parent, const char* name, Vector2 min, Vector2 max) {
    GameObject* object = parent->scene()->CreateObject(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = min;
    rect->anchorMax = max;
    rect->sizeDelta = {0, 0};
    return rect;
}

engine::Image* AddImage(GameObject* parent, const char* name, Vector2 min, Vector2 max, Color color,
                        engine::Image::Shape shape) {
    auto* image = AddArea(parent, name, min, max)->gameObject()->AddComponent<engine::Image>();
    image->color = color;
    image->shape = shape;
    image->raycastTarget = false;
    return image;
}

engine::Text* AddText(GameObject* parent, const char* name, Vector2 min, Vector2 max, const char* text,
                      Color color) {
    auto* label = AddArea(parent, name, min, max)->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->color = color;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->wrap = false;
    label->bestFit = true;
    label->minSize = 10;
    label->maxSize = 200;
    return label;
}

} // namespace

void UI_HouseAdvert::Awake() {
    Build();
    _page->SetActive(false);
}

void UI_HouseAdvert::Build() {
    GameObject* root = gameObject()->scene()->CreateObject("HouseAdvertCanvas", gameObject());
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->referenceResolution = {1280, 720};
    canvas->sortingOrder = SortingOrder;
    _page = root;

    // The backdrop catches every tap, so nothing under the advert reacts while it shows.
    engine::Image* backdrop =
        AddImage(root, "Backdrop", {0, 0}, {1, 1}, Color::White(), engine::Image::Shape::Rect);
    backdrop->raycastTarget = true;
    _backdrop = std::make_unique<engine::Material>(engine::Material::Shader::Gradient2);
    _backdrop->SetColor("_TopColor", kDusk);
    _backdrop->SetColor("_BottomColor", kNight);
    backdrop->material = _backdrop.get();

    // The emblem: an ink drop under a quill's feather and nib.
    GameObject* emblem = AddArea(root, "Emblem", {0.40f, 0.38f}, {0.60f, 0.86f})->gameObject();
    AddImage(emblem, "InkDrop", {0.34f, 0.00f}, {0.66f, 0.24f}, kInk, engine::Image::Shape::Circle);
    AddImage(emblem, "Feather", {0.42f, 0.30f}, {0.58f, 1.00f}, kQuill, engine::Image::Shape::RoundedRect)
        ->cornerRadius = 60;
    AddImage(emblem, "Shaft", {0.485f, 0.22f}, {0.515f, 0.95f}, kGold, engine::Image::Shape::RoundedRect)
        ->cornerRadius = 4;

    AddText(root, "Title", {0.15f, 0.18f}, {0.85f, 0.36f}, HouseAdvert::GameName, kQuill);
    _countdown = AddText(root, "Countdown", {0.03f, 0.88f}, {0.10f, 0.97f}, "", kGold);

    engine::Image* skipImage = AddImage(root, "Skip", {0.92f, 0.88f}, {0.97f, 0.97f}, Color(1, 1, 1, 0.18f),
                                        engine::Image::Shape::Circle);
    skipImage->raycastTarget = true;
    _skip = skipImage->gameObject()->AddComponent<engine::Button>();
    AddText(skipImage->gameObject(), "SkipMark", {0.2f, 0.2f}, {0.8f, 0.8f}, "\xC3\x97", kQuill);
    _skip->onClick.AddListener([this] {
        if (Advert != nullptr) {
            Advert->Skip();
        }
    });

    // The advert plays on while the store page opens beside the game.
    auto store = engine::kit::Button(root, "Store").Anchors(0.38f, 0.05f, 0.62f, 0.14f).Rounded(0.5f);
    store.Text("STR_GET_GAME").Color(kGold).TextColor(kNight).OnClick([this] {
        engine::Application::OpenURL(StoreUrl);
    });
    _store = store.button();
}

void UI_HouseAdvert::Start() {
    if (Advert != nullptr) {
        Advert->OnBegin = engine::kit::Guarded(this, &UI_HouseAdvert::Refresh);
    }
}

void UI_HouseAdvert::Refresh() {
    const bool showing = Advert != nullptr && Advert->IsShowing();
    if (_page->activeSelf() != showing) {
        _page->SetActive(showing);
    }
    if (!showing) {
        _shownSeconds = -1;
        return;
    }
    if (const int seconds = Advert->SecondsLeft(); seconds != _shownSeconds) {
        _shownSeconds = seconds;
        _countdown->text = std::to_string(seconds);
    }
    // Board input does not pass through the page's widgets: the page blocks it while it is up, unless
    // another blocker does already (one that goes away before the advert leaves the page on guard).
    if (TouchController* touch = TouchController::InstanceIfPresent();
        touch != nullptr && !touch->TouchesAreDisabled()) {
        touch->DisableAllTouchesWhileActive(_page, true);
    }
    if (_skip->gameObject()->activeSelf() != Advert->CanSkip()) {
        _skip->gameObject()->SetActive(Advert->CanSkip());
    }
    // Not in the first moment either, so the tap that opened the advert cannot open the store.
    const bool store = !StoreUrl.empty() && Advert->Elapsed() >= HouseAdvert::SkipDelay;
    if (_store->gameObject()->activeSelf() != store) {
        _store->gameObject()->SetActive(store);
    }
}
