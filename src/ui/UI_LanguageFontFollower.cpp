// Language fonts for whole screens.
#include "ui/UI_LanguageFontFollower.h"

#include <vector>

#include "engine/ui/Text.h"
#include "framework/zoLocalisationManager.h"
#include "ui/UI_FixedLanguageFont.h"
#include "ui/UI_LanguageFont.h"

// Sets the fonts of the texts below an object. Start runs Update once, and Update calls ApplyBelow
// only when the locale differs from the remembered one, so an unchanged language costs one
// comparison a frame. Texts added after such a pass need their own ApplyBelow call.
void UI_LanguageFontFollower::ApplyBelow(engine::GameObject* object) {
    if (object == nullptr) {
        return;
    }
    std::vector<engine::Text*> texts;
    object->GetComponentsInChildren(texts, true);
    engine::Font* font = UI_LanguageFont::Current();
    for (engine::Text* text : texts) {
        const auto* fixed = text->gameObject()->GetComponent<UI_FixedLanguageFont>();
        text->font = fixed != nullptr ? UI_LanguageFont::ForLocale(fixed->FontLocale) : font;
    }
}

void UI_LanguageFontFollower::Start() {
    Update();
}

void UI_LanguageFontFollower::Update() {
    const Locale locale = zoLocalisationManager::Instance()->GetCurrentLocale();
    if (locale != _lastLocale) {
        _lastLocale = locale;
        ApplyBelow(gameObject());
    }
}
