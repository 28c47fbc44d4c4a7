// Keyboard focus and typing of the text field, and its kit builder.
#include "engine/ui/kit/TextField.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Kit.h"

namespace engine {

namespace {

// The character a key types, or 0.
char CharacterOf(KeyCode key, bool shift, TextField::Characters accepts) {
    // Shift with Minus shows the difference: '_' for FileName, nothing for Number.
    const bool names = accepts == TextField::Characters::FileName;
    const int k = static_cast<int>(key);
    // Relies on Alpha0 to Alpha9 being consecutive: Alpha7 lies 7 above Alpha0 and gives '7'. With
    // shift a digit key types nothing.
    if (k >= static_cast<int>(KeyCode::Alpha0) && k <= static_cast<int>(KeyCode::Alpha9)) {
        return shift ? 0 : static_cast<char>('0' + (k - static_cast<int>(KeyCode::Alpha0)));
    }
    if (key == KeyCode::Period) {
        return '.';
    }
    if (key == KeyCode::Minus) {
        return shift ? (names ? '_' : 0) : '-';
    }
    if (!names) {
        return 0;
    }
    // Letters are consecutive as well: B is 1 above A, so it gives 'b', or 'B' with shift.
    if (k >= static_cast<int>(KeyCode::A) && k <= static_cast<int>(KeyCode::Z)) {
        return static_cast<char>((shift ? 'A' : 'a') + (k - static_cast<int>(KeyCode::A)));
    }
    return key == KeyCode::Slash ? '/' : 0;
}

} // namespace

void TextField::OnPointerClick(const PointerEventData&) {
    Focus();
}

void TextField::Focus() {
    // The previous field is blurred while it still holds the focus, so it clears the handle and
    // repaints itself without the cursor before this one takes over.
    if (TextField* previous = _focused.Get(); previous != nullptr && previous != this) {
        previous->Blur();
    }
    _focused = Handle<TextField>(this);
    Show();
}

// On a field without focus this only repaints, and another field's focus is left alone.
void TextField::Blur() {
    if (IsFocused()) {
        _focused = {};
    }
    Show();
}

void TextField::OnDisable() {
    // Only the focus goes: at teardown the text it edits may already be gone, so nothing is shown.
    if (IsFocused()) {
        _focused = {};
    }
}

void TextField::Type(KeyCode key, bool shift) {
    if (Target == nullptr) {
        return;
    }
    if (key == KeyCode::Return) {
        // The focus goes before the callback runs, so OnSubmit can focus another field without
        // having that undone here.
        Blur();
        if (OnSubmit) {
            OnSubmit();
        }
        return;
    }
    if (key == KeyCode::Escape) {
        Blur();
        return;
    }
    if (key == KeyCode::Backspace) {
        // Backspace on an empty string changes nothing, so OnEdited stays silent.
        if (!Target->empty()) {
            Target->pop_back();
            if (OnEdited) {
                OnEdited();
            }
        }
        Show();
        return;
    }
    const char c = CharacterOf(key, shift, Accepts);
    // At 63 characters one more fits; at 64 the key is dropped without OnEdited. A longer bound
    // string is not cut.
    if (c != 0 && Target->size() < MaxLength) {
        Target->push_back(c);
        if (OnEdited) {
            OnEdited();
        }
    }
    Show();
}

void TextField::Update() {
    if (IsFocused()) {
        const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
        // Keys pressed in the same frame are typed in KeyCode order, not in the order they were
        // struck.
        for (int k = static_cast<int>(KeyCode::None) + 1; k < static_cast<int>(KeyCode::Count); ++k) {
            if (Input::GetKeyDown(static_cast<KeyCode>(k))) {
                Type(static_cast<KeyCode>(k), shift);
                // Return or Escape may have released the keyboard, and the remaining keys of this
                // frame must not reach the string.
                if (!IsFocused()) {
                    break;
                }
            }
        }
        const auto* rect = gameObject()->GetComponent<RectTransform>();
        // Focus is checked again because the loop above may have ended it.
        if (IsFocused() && Input::GetMouseButtonDown(0) && rect != nullptr &&
            !rect->ContainsScreenPoint(Input::mousePosition().xy())) {
            Blur();
        }
    }
    // Repainting on every update, focused or not, also picks up changes that other code makes to
    // the bound string.
    Show();
}

void TextField::Show() {
    if (Label != nullptr && Target != nullptr) {
        // The cursor exists only in the label: "12" shows as "12|" while the target stays "12".
        Label->text = IsFocused() ? *Target + "|" : *Target;
    }
    if (Background != nullptr) {
        Background->color = IsFocused() ? FocusedColor : NormalColor;
    }
}

namespace kit {

TextField::TextField(GameObject* parent, std::string_view name)
    : Element(parent, name), _field(nullptr), _image(Add<engine::Image>()) {
    _image->shape = engine::Image::Shape::RoundedRect;
    _image->cornerRadiusFraction = 0.25f;
    // Clicks arrive through the event system, and without them the field would not gain focus by
    // pointer.
    EnsureEventSystem(*object()->scene());
    _field = Add<engine::TextField>();
    _field->Background = _image;
    _field->NormalColor = CurrentTheme().track;
    _field->FocusedColor = CurrentTheme().accent;
    _image->color = _field->NormalColor;
    // The builder is a local; what stays is the text component, kept in _label and shared with the
    // field.
    auto text = Label(object(), "Text").Align(TextAnchor::MiddleLeft).Fit(6, 40);
    text.rect()->SetOffsets({8, 3}, {-8, -3});
    _label = text.text();
    _field->Label = _label;
}

// Keeps the pointer, not a copy, so the string must outlive the binding. Null leaves the label's
// text as it is and makes Type ignore keys.
TextField& TextField::Bind(std::string* target) {
    _field->Target = target;
    if (target != nullptr) {
        _label->text = *target;
    }
    return *this;
}

TextField& TextField::Accepts(engine::TextField::Characters characters) {
    _field->Accepts = characters;
    return *this;
}

TextField& TextField::OnEdited(std::function<void()> onEdited) {
    _field->OnEdited = std::move(onEdited);
    return *this;
}

TextField& TextField::OnSubmit(std::function<void()> onSubmit) {
    _field->OnSubmit = std::move(onSubmit);
    return *this;
}

TextField& TextField::Colors(Color normal, Color focused, Color text) {
    _field->NormalColor = normal;
    _field->FocusedColor = focused;
    // Shows the resting colour at once; a focused field gets its own colour back on the next
    // repaint.
    _image->color = normal;
    _label->color = text;
    return *this;
}

TextField& TextField::Rounded(float fraction) {
    _image->cornerRadiusFraction = fraction;
    return *this;
}

} // namespace kit

} // namespace engine
