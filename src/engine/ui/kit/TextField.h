// A one-line text input, since the engine has none: the component (a click gives it the keyboard,
// typed keys edit a bound string, Backspace deletes, Return submits, Escape or a click elsewhere
// lets the keyboard go) and the kit's builder for it (a rounded box with the text inside).
//
//   kit::TextField(row, "Width").Bind(&widthText).Accepts(TextField::Characters::Number);
#pragma once

#include "engine/input/KeyCode.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/kit/Element.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Image;
class Text;

class TextField : public Cloneable<TextField>, public IPointerClickHandler {
  public:
    static constexpr size_t MaxLength = 64;
    // Number: digits, "." and "-". FileName: those, letters, "_" (shift and minus) and "/".
    enum class Characters { Number, FileName };

    // Not owned. The string edited; the text that shows it; the background tinted while focused.
    std::string* Target = nullptr;
    Text* Label = nullptr;
    Image* Background = nullptr;
    Color NormalColor = Color::White();
    Color FocusedColor{1, 0.95f, 0.7f, 1};
    Characters Accepts = Characters::Number;
    // After every change; on Return.
    std::function<void()> OnEdited;
    std::function<void()> OnSubmit;

    void OnPointerClick(const PointerEventData& e) override;
    void Update() override;
    void OnDisable() override;

    void Focus();
    void Blur();
    bool IsFocused() const { return _focused.Get() == this; }
    // The field holding the keyboard, or nullptr: while there is one, a screen's own keys rest.
    static TextField* Focused() { return _focused.Get(); }

    // One key as typed, with or without shift.
    void Type(KeyCode key, bool shift);

  private:
    void Show();

    static inline Handle<TextField> _focused;
};

namespace kit {

class TextField : public Element<TextField> {
  public:
    TextField(GameObject* parent, std::string_view name);
    engine::TextField* field() const { return _field; }
    engine::Text* label() const { return _label; }

    TextField& Bind(std::string* target);
    TextField& Accepts(engine::TextField::Characters characters);
    TextField& OnEdited(std::function<void()> onEdited);
    TextField& OnSubmit(std::function<void()> onSubmit);
    // The box at rest and while typing, and the text's colour.
    TextField& Colors(Color normal, Color focused, Color text);
    TextField& Rounded(float fraction);

  private:
    engine::TextField* _field;
    engine::Image* _image;
    engine::Text* _label;
};

} // namespace kit

} // namespace engine
