// A one-line text input of the editor's panel, bound to a string: a click gives it the keyboard,
// typed keys edit the string (digits, ".", "-", and for names letters, "_" and "/"), Backspace
// deletes, Return submits, Escape or a click elsewhere lets the keyboard go.
#pragma once

#include "engine/input/KeyCode.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEvents.h"

#include <functional>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace editor {

class EditorTextField : public engine::Cloneable<EditorTextField>, public engine::IPointerClickHandler {
  public:
    static constexpr size_t MaxLength = 64;

    // Not owned. The string edited; the text that shows it; the background tinted while focused.
    std::string* Target = nullptr;
    engine::Text* Label = nullptr;
    engine::Image* Background = nullptr;
    // Letters, "_" and "/" are accepted too (file names).
    bool AcceptsNames = false;
    // After every change; on Return.
    std::function<void()> OnEdited;
    std::function<void()> OnSubmit;

    void OnPointerClick(const engine::PointerEventData& e) override;
    void Update() override;
    void OnDisable() override;

    void Focus();
    void Blur();
    bool IsFocused() const { return _focused.Get() == this; }
    // The field holding the keyboard, or nullptr.
    static EditorTextField* Focused() { return _focused.Get(); }

    // One key as typed, with or without shift.
    void Type(engine::KeyCode key, bool shift);

  private:
    void Show();

    static inline engine::Handle<EditorTextField> _focused;
};

} // namespace editor
