// Settings popup.
#include "ui/UI_SettingsMenu.h"

#include "engine/platform/Application.h"
#include "engine/scene/Time.h"
#include "engine/ui/kit/Kit.h"
#include "framework/zoPrefs.h"
#include "framework/zoSoundManager.h"
#include "ui/UI_Style.h"
#include "ui/zoMenuMessenger.h"

namespace kit = engine::kit;

namespace {

// Builds the settings popup and carries its controls' changes to the rest of the game. Create lays
// out the card, ties each slider to a handler and each button to the menu messenger or the privacy
// page. Each showing copies the sound manager's volumes into the sliders; from then on a slider
// change goes straight to the manager, and hiding saves the preferences. The time of the last
// sound example is shared by the showing and the effects handler.
zoMenuMessenger* Messenger() {
    return zoMenuMessenger::Instance();
}

} // namespace

void UI_SettingsMenu::OnShowCalled() {
    // The showing counts as an example, which keeps the effects slider silent just after opening.
    _timeOfLastSfxExample = engine::Time::time();
    zoSoundManager* sound = zoSoundManager::Instance();
    if (engine::Slider* music = MusicVolumeSlider.Get()) {
        music->SetValue(sound->GetMusicVolume(), false);
    }
    if (engine::Slider* sfx = SfxVolumeSlider.Get()) {
        sfx->SetValue(sound->GetSfxVolume(), false);
    }
}

void UI_SettingsMenu::OnHideCalled() {
    // Slider changes do not save by themselves, so a whole drag costs one save here.
    zoPrefs::Save();
}

void UI_SettingsMenu::OnMusicVolumeChanged(float value) {
    zoSoundManager::Instance()->SetMusicVolume(value);
}

void UI_SettingsMenu::OnSfxVolumeChanged(float value) {
    zoSoundManager* sound = zoSoundManager::Instance();
    sound->SetSfxVolume(value);
    const float now = engine::Time::time();
    // Opened at 10.0, a change at 10.4 is silent and one at 10.6 plays; the next can play after
    // 11.1. The volume itself is set on every change.
    if (now - _timeOfLastSfxExample > SfxExampleInterval) {
        sound->Play(SND_STUB, 0);
        _timeOfLastSfxExample = now;
    }
}

void UI_SettingsMenu::OnPrivacyPolicyTapped() {
    engine::Application::OpenURL(PrivacyPolicyURL);
}

UI_SettingsMenu* UI_SettingsMenu::Create(engine::GameObject* parent, bool desktop) {
    const UI_PopupFrame frame = MakePopupFrame(parent, "SettingsPopup", 0.5f, 0.72f);
    auto column = kit::Column(frame.card, "Items").Padding(0.07f).Gap(0.035f);
    kit::Label(column, "Title").Text("STR_SETTINGS").Color(UI_Style::Ink).Fit(12, 52).Weight(1.1f);
    UI_SettingsMenu* popup = AttachPopup<UI_SettingsMenu>(frame);
    // The callbacks keep a handle and look it up at each call, so a missing popup makes them do
    // nothing.
    engine::Handle<UI_SettingsMenu> self(popup);

    auto volume = [&](std::string_view name, std::string_view textID) {
        auto row = kit::Row(column, name).Gap(0.04f).Weight(0.8f);
        kit::Label(row, "Label")
            .Text(textID)
            .Color(UI_Style::Ink)
            .Align(engine::TextAnchor::MiddleLeft)
            .Fit(10, 30)
            .Weight(0.9f);
        return kit::Slider(row, "Slider").Weight(1.1f);
    };
    auto music = volume("Music", "STR_MUSIC");
    music.OnChange([self](float v) {
        if (UI_SettingsMenu* p = self.Get()) {
            p->OnMusicVolumeChanged(v);
        }
    });
    auto sfx = volume("Effects", "STR_SOUND_EFFECTS");
    sfx.OnChange([self](float v) {
        if (UI_SettingsMenu* p = self.Get()) {
            p->OnSfxVolumeChanged(v);
        }
    });
    // OnShowCalled reaches the sliders through these two fields and skips one that is not set.
    popup->MusicVolumeSlider = music.slider();
    popup->SfxVolumeSlider = sfx.slider();

    auto row = kit::Row(column, "Choices").Gap(0.04f).Weight(0.8f);
    kit::Button(row, "Language").Text("STR_LANGUAGE").OnClick([] { Messenger()->OnLanguageSelected(); });
    if (desktop) {
        kit::Button(row, "Graphics").Text("STR_GRAPHICS").OnClick([] { Messenger()->OnGraphicsSettings(); });
    }
    auto bottom = kit::Row(column, "Bottom").Gap(0.04f).Weight(0.8f);
    kit::Button(bottom, "Privacy")
        .Text("STR_PRIVACY_POLICY")
        .Color(UI_Style::CardSoftInk)
        .TextColor(UI_Style::Ink)
        .OnClick([self] {
            if (UI_SettingsMenu* p = self.Get()) {
                p->OnPrivacyPolicyTapped();
            }
        });
    kit::Button(bottom, "Close").Text("STR_CLOSE").OnClick([] { Messenger()->OnBack(); });
    return popup;
}
