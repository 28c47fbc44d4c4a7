// Settings popup: layout and handlers.
#include "ui/UI_SettingsMenu.h"

#include "board/ReducedMotion.h"
#include "engine/platform/Application.h"
#include "engine/scene/Time.h"
#include "engine/ui/TextSizeGroup.h"
#include "engine/ui/kit/Guarded.h"
#include "engine/ui/kit/Kit.h"
#include "framework/zoPrefs.h"
#include "framework/zoSoundManager.h"
#include "ui/UI_PopupIcons.h"
#include "ui/UI_PopupParts.h"
#include "ui/UI_ScreenFrame.h"
#include "ui/UI_Style.h"
#include "ui/zoMenuMessenger.h"

namespace kit = engine::kit;

namespace {

// The low alpha lets the card's own colour show through the unfilled part of the slider.
constexpr engine::Color kTrack{0.14f, 0.17f, 0.24f, 0.14f};
constexpr engine::Color kFill = UI_Style::Accent;

// An icon, a label and a slider across the row.
kit::Slider VolumeRow(engine::GameObject* parent, const char* name, const char* icon, const char* textID) {
    auto row = kit::Row(parent, name).Gap(0.03f).Weight(1);
    kit::Icon(row, "Icon", icon).Color(UI_Style::Ink).Aspect(1).Weight(0.12f);
    kit::Label(row, "Label")
        .Text(textID)
        .Color(UI_Style::Ink)
        .Align(engine::TextAnchor::MiddleLeft)
        .Fit(10, 30)
        .Weight(0.5f);
    // The range is 0 to 1 because the slider's value goes to the sound manager unscaled, and the
    // volumes read back from it are set on the slider the same way.
    return kit::Slider(row, "Slider").Range(0, 1).Colors(kTrack, kFill, engine::Color::White()).Weight(0.5f);
}

} // namespace

UI_SettingsMenu* UI_SettingsMenu::Create(engine::GameObject* parent, bool desktop) {
    // Runs before any row is built, since the volume rows ask for their icons by name.
    UI_PopupIcons::RegisterAll();
    const UI_PopupFrame frame = UI_PopupParts::Frame(parent, "SettingsPopup", 0.56f, 0.8f, 0.62f);
    // The component has to exist before the controls, as their change handlers are bound to it.
    UI_SettingsMenu* popup = AttachPopup<UI_SettingsMenu>(frame);

    auto column = kit::Column(frame.card, "Items").Padding(0.07f).Gap(0.035f);
    UI_PopupParts::TitleBesideClose(column, "STR_SETTINGS", 1.2f);
    auto music = VolumeRow(column, "Music", "music", "STR_MUSIC");
    music.OnChange(kit::Guarded(popup, &UI_SettingsMenu::OnMusicVolumeChanged));
    auto sfx = VolumeRow(column, "SoundEffects", "speaker", "STR_SOUND_EFFECTS");
    sfx.OnChange(kit::Guarded(popup, &UI_SettingsMenu::OnSfxVolumeChanged));
    auto mistakes = kit::Toggle(column, "ShowMistakes").Text("STR_SHOW_MISTAKES").Weight(0.9f);
    mistakes.OnChange(kit::Guarded(popup, &UI_SettingsMenu::OnShowMistakesChanged));
    // The toggle may have no label, so it is checked before the text takes the same ink as the
    // volume rows' labels.
    if (mistakes.label() != nullptr) {
        mistakes.label()->color = UI_Style::Ink;
    }
    auto motion = kit::Toggle(column, "ReduceMotion").Text("STR_REDUCE_MOTION").Weight(0.9f);
    motion.OnChange(kit::Guarded(popup, &UI_SettingsMenu::OnReduceMotionChanged));
    if (motion.label() != nullptr) {
        motion.label()->color = UI_Style::Ink;
    }
    auto explain = kit::Toggle(column, "ExplainHints").Text("STR_EXPLAIN_HINTS").Weight(0.9f);
    explain.OnChange(kit::Guarded(popup, &UI_SettingsMenu::OnExplainHintsChanged));
    if (explain.label() != nullptr) {
        explain.label()->color = UI_Style::Ink;
    }

    auto buttons = kit::Row(column, "Buttons").Gap(0.04f).Weight(1);
    // The messenger is looked up when the button is pressed, not when the popup is built, so a
    // press without one does nothing. The other buttons of this row work the same way.
    UI_PopupParts::Choice(buttons, "Language", "STR_LANGUAGE", false, [] {
        if (zoMenuMessenger* m = zoMenuMessenger::Instance())
            m->OnLanguageSelected();
    });
    // Only the desktop layout offers graphics settings; elsewhere the row holds two choices
    // instead of three.
    if (desktop) {
        UI_PopupParts::Choice(buttons, "Graphics", "STR_GRAPHICS", false, [] {
            if (zoMenuMessenger* m = zoMenuMessenger::Instance())
                m->OnGraphicsSettings();
        });
    }
    UI_PopupParts::Choice(buttons, "MoreGames", "STR_OTHER_APPS", false, [] {
        if (zoMenuMessenger* m = zoMenuMessenger::Instance())
            m->OnOtherAppsSelected();
    });
    UI_PopupParts::Choice(column, "PrivacyPolicy", "STR_PRIVACY_POLICY", false,
                          kit::Guarded(popup, &UI_SettingsMenu::OnPrivacyPolicyTapped))
        .Weight(0.9f);
    UI_PopupParts::Choice(column, "Done", "STR_CLOSE", true, UI_PopupParts::Back).Weight(0.9f);
    UI_PopupParts::CloseButton(frame.card);
    // The volume rows' names at one size, and the row of choices at one (grouped last: a text
    // belongs to one group).
    engine::TextSizeGroup::ShareAcrossChildren(column);
    engine::TextSizeGroup::ShareAcrossChildren(buttons);

    // The builders' controls are kept in the popup's fields so that OnShowCalled can fill them in
    // at each opening. A field left unset would be skipped there, and its control would not show
    // the stored value.
    popup->MusicVolumeSlider = music.slider();
    popup->SfxVolumeSlider = sfx.slider();
    popup->ShowMistakesToggle = mistakes.toggle();
    popup->ReduceMotionToggle = motion.toggle();
    popup->ExplainHintsToggle = explain.toggle();
    return popup;
}

// Reloads every control from the sound manager and the preferences at each opening, so the popup
// shows the current values even if they changed elsewhere since it was last open. With nothing
// stored yet, showing mistakes and explaining hints start on, and reduced motion starts off.
void UI_SettingsMenu::OnShowCalled() {
    // Restarts the wait for the sample sound: a slider moved within SfxExampleInterval of the
    // opening stays silent.
    _timeOfLastSfxExample = engine::Time::time();
    zoSoundManager* sound = zoSoundManager::Instance();
    if (engine::Slider* music = MusicVolumeSlider.Get()) {
        music->SetValue(sound->GetMusicVolume(), false);
    }
    if (engine::Slider* sfx = SfxVolumeSlider.Get()) {
        sfx->SetValue(sound->GetSfxVolume(), false);
    }
    if (engine::Toggle* mistakes = ShowMistakesToggle.Get()) {
        mistakes->SetIsOn(zoPrefs::GetBool(zoPrefs::SHOW_MISTAKES, true), false);
    }
    if (engine::Toggle* motion = ReduceMotionToggle.Get()) {
        motion->SetIsOn(zoPrefs::GetBool(zoPrefs::REDUCE_MOTION, false), false);
    }
    if (engine::Toggle* explain = ExplainHintsToggle.Get()) {
        explain->SetIsOn(zoPrefs::GetBool(zoPrefs::EXPLAIN_HINTS, true), false);
    }
}

// The toggle handlers only set their preference; saving waits until the popup hides, so several
// changes in one visit share a single save.
void UI_SettingsMenu::OnHideCalled() {
    zoPrefs::Save();
}

void UI_SettingsMenu::OnMusicVolumeChanged(float value) {
    zoSoundManager::Instance()->SetMusicVolume(value);
}

void UI_SettingsMenu::OnSfxVolumeChanged(float value) {
    zoSoundManager* sound = zoSoundManager::Instance();
    // The volume is set before the sample plays, so that the player hears the level just chosen.
    sound->SetSfxVolume(value);
    const float now = engine::Time::time();
    // Dragging can report many values in quick succession, so samples are spaced out. The time
    // moves on only when one plays: with the last at 10 s, each change up to and including 10 s +
    // SfxExampleInterval is silent, and the first one after it plays and starts a new wait.
    if (now - _timeOfLastSfxExample > SfxExampleInterval) {
        sound->Play(SND_STUB, 0);
        _timeOfLastSfxExample = now;
    }
}

void UI_SettingsMenu::OnShowMistakesChanged(bool on) {
    // The board's numbers read it every frame while one is over its count.
    zoPrefs::SetBool(zoPrefs::SHOW_MISTAKES, on);
}

// The choice goes to two places: the preference, which fills the toggle at the next opening, and
// ReducedMotion, which is told at once rather than left to read the preference later.
void UI_SettingsMenu::OnReduceMotionChanged(bool on) {
    zoPrefs::SetBool(zoPrefs::REDUCE_MOTION, on);
    ReducedMotion::Set(on);
}

void UI_SettingsMenu::OnExplainHintsChanged(bool on) {
    // The next hint reads it.
    zoPrefs::SetBool(zoPrefs::EXPLAIN_HINTS, on);
}

void UI_SettingsMenu::OnPrivacyPolicyTapped() {
    if (zoMenuMessenger* messenger = zoMenuMessenger::Instance()) {
        messenger->OpenLinkOrShowIt(PrivacyPolicyURL);
    }
}
