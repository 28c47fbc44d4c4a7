// The base of the widget kit's builders: makes a named element under a parent and places it in
// fractions of the parent's rectangle, so a screen reads as a short description of its layout.
// Every setter returns the builder; a builder converts to its GameObject*, so it can be the parent
// of the next one. Coordinates are the canvas's: (0, 0) is the parent's lower left, (1, 1) its
// upper right.
//
//   auto bar = kit::Row(safe, "Buttons").Anchors(0.1f, 0.05f, 0.9f, 0.2f).Gap(0.04f);
//   kit::Button(bar, "Back").Icon("back").Aspect(1).OnClick([] { ... });
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ProportionFitter.h"
#include "engine/ui/RectTransform.h"

namespace engine::kit {

template <class Self> class Element {
  public:
    GameObject* object() const { return _object; }
    RectTransform* rect() const { return _rect; }
    operator GameObject*() const { return _object; }

    // Fills this share of the parent: x from xMin to xMax, y from yMin to yMax (fractions).
    Self& Anchors(float xMin, float yMin, float xMax, float yMax) {
        _rect->anchorMin = {xMin, yMin};
        _rect->anchorMax = {xMax, yMax};
        _rect->anchoredPosition = {0, 0};
        _rect->sizeDelta = {0, 0};
        return self();
    }
    Self& Fill() { return Anchors(0, 0, 1, 1); }
    // Moves the edges in by these fractions of the parent's width (both sides) and height.
    Self& Inset(float x, float y) {
        _rect->anchorMin += Vector2{x, y};
        _rect->anchorMax -= Vector2{x, y};
        return self();
    }
    Self& Inset(float fraction) { return Inset(fraction, fraction); }
    // A fixed size (canvas units) with the pivot at this point of the parent (fractions).
    Self& At(float x, float y) {
        _rect->anchorMin = _rect->anchorMax = {x, y};
        _rect->anchoredPosition = {0, 0};
        return self();
    }
    Self& Size(float width, float height) {
        _rect->sizeDelta = {width, height};
        return self();
    }
    Self& Pivot(float x, float y) {
        _rect->pivot = {x, y};
        return self();
    }
    // Shifts the element by canvas units (slides, nudges).
    Self& Offset(float x, float y) {
        _rect->anchoredPosition = {x, y};
        return self();
    }
    // Keeps width / height at this ratio inside the room it is given.
    Self& Aspect(float widthOverHeight) {
        auto* fitter = _object->GetComponent<ProportionFitter>();
        if (!fitter)
            fitter = _object->AddComponent<ProportionFitter>();
        fitter->aspectRatio = widthOverHeight;
        layout().aspectRatio = widthOverHeight;
        return self();
    }
    // Share of the free space in a row or column (1 by default).
    Self& Weight(float weight) {
        layout().weight = weight;
        return self();
    }
    // A preferred size in canvas units for layout groups (negative: none).
    Self& Preferred(float width, float height) {
        layout().preferredWidth = width;
        layout().preferredHeight = height;
        return self();
    }
    Self& Active(bool active) {
        _object->SetActive(active);
        return self();
    }
    template <class C, class... A> C* Add(A&&... args) {
        return _object->AddComponent<C>(std::forward<A>(args)...);
    }

  protected:
    Element(GameObject* parent, std::string_view name) {
        _object = parent->scene()->CreateObject(std::string(name), parent);
        _rect = _object->AddComponent<RectTransform>();
        _rect->StretchToParent();
    }
    Self& self() { return static_cast<Self&>(*this); }
    LayoutElement& layout() {
        auto* le = _object->GetComponent<LayoutElement>();
        return le ? *le : *_object->AddComponent<LayoutElement>();
    }

  private:
    GameObject* _object = nullptr;
    RectTransform* _rect = nullptr;
};

} // namespace engine::kit
