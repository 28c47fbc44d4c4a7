// Keyboard focus and typing of the panel's text fields.
#include "editor/EditorTextField.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace editor {

using engine::Input;
using engine::KeyCode;

namespace {

// Show picks between these two tints every time, so no earlier colour has to be remembered when
// the focus goes.
constexpr engine::Color kNormal{1, 1, 1, 1};
constexpr engine::Color kFocused{1, 0.95f, 0.7f, 1};

// The character a key types, or 0.
char CharacterOf(KeyCode key, bool shift, bool names) {
    // The range tests and offsets below rely on the key codes of digits and letters being
    // consecutive: Alpha3 lies 3 above Alpha0 and gives '0' + 3, which is '3'.
    const int k = static_cast<int>(key);
    if (k >= static_cast<int>(KeyCode::Alpha0) && k <= static_cast<int>(KeyCode::Alpha9)) {
        return shift ? 0 : static_cast<char>('0' + (k - static_cast<int>(KeyCode::Alpha0)));
    }
    if (key == KeyCode::Period) {
        return '.';
    }
    if (key == KeyCode::Minus) {
        // With shift the key gives an underscore in a name field and nothing in a number field.
        return shift ? (names ? '_' : 0) : '-';
    }
    // Number fields stop here; letters and the slash are for names.
    if (!names) {
        return 0;
    }
    if (k >= static_cast<int>(KeyCode::A) && k <= static_cast<int>(KeyCode::Z)) {
        return static_cast<char>((shift ? 'A' : 'a') + (k - static_cast<int>(KeyCode::A)));
    }
    return key == KeyCode::Slash ? '/' : 0;
}

} // namespace

void EditorTextField::OnPointerClick(const engine::PointerEventData&) {
    Focus();
}

// One static handle holds the focus for all fields, so at most one has the keyboard. The previous
// holder is blurred first, which also redraws it without its caret and tint.
void EditorTextField::Focus() {
    if (EditorTextField* previous = _focused.Get(); previous != nullptr && previous != this) {
        previous->Blur();
    }
    _focused = engine::Handle<EditorTextField>(this);
    Show();
}

void EditorTextField::Blur() {
    // A field that does not hold the keyboard must not clear the shared handle: disabling it would
    // otherwise take the focus from another field.
    if (IsFocused()) {
        _focused = {};
    }
    Show();
}

void EditorTextField::OnDisable() {
    Blur();
}

void EditorTextField::Type(KeyCode key, bool shift) {
    if (Target == nullptr) {
        return;
    }
    if (key == KeyCode::Return) {
        // The focus is released before the callback runs, so OnSubmit may focus another field
        // without that being undone here.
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
        // Backspace on an empty string changes nothing, so OnEdited is not called.
        if (!Target->empty()) {
            Target->pop_back();
            if (OnEdited) {
                OnEdited();
            }
        }
        Show();
        return;
    }
    const char c = CharacterOf(key, shift, AcceptsNames);
    // A key without a character, or one typed at 64 characters, is dropped without an edit being
    // reported.
    if (c != 0 && Target->size() < MaxLength) {
        Target->push_back(c);
        if (OnEdited) {
            OnEdited();
        }
    }
    Show();
}

void EditorTextField::Update() {
    if (IsFocused()) {
        const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
        // Tries every key code, so several keys pressed in one frame are typed in code order, not
        // in the order they were struck.
        for (int k = static_cast<int>(KeyCode::None) + 1; k < static_cast<int>(KeyCode::Count); ++k) {
            if (Input::GetKeyDown(static_cast<KeyCode>(k))) {
                Type(static_cast<KeyCode>(k), shift);
                // Return or Escape has released the keyboard; the remaining keys of this frame
                // must not reach the string.
                if (!IsFocused()) {
                    break;
                }
            }
        }
        const auto* rect = gameObject()->GetComponent<engine::RectTransform>();
        // The focus is tested again because typing may have ended it. If the click already focused
        // another field, this one no longer holds the handle and leaves it alone.
        if (IsFocused() && Input::GetMouseButtonDown(0) && rect != nullptr &&
            !rect->ContainsScreenPoint(Input::mousePosition().xy())) {
            Blur();
        }
    }
    // Redrawn each frame, so a string changed from outside, such as the width text after a level
    // is loaded, appears without a notification.
    Show();
}

void EditorTextField::Show() {
    if (Label != nullptr && Target != nullptr) {
        // The caret is added to the label alone and never enters the edited string.
        Label->text = IsFocused() ? *Target + "|" : *Target;
    }
    if (Background != nullptr) {
        Background->color = IsFocused() ? kFocused : kNormal;
    }
}

} // namespace editor
