// The settings popup: music and sound-effect volumes, the language, on the desktop the graphics
// settings, and the privacy policy. Closing it writes the preferences.
#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Slider.h"
#include "ui/UI_PopupAnimator.h"
#include "ui/UI_ScreenFrame.h"

class UI_SettingsMenu : public UI_PopupAnimator {
  public:
    static constexpr float SfxExampleInterval = 0.5f;

    engine::Handle<engine::Slider> MusicVolumeSlider;
    engine::Handle<engine::Slider> SfxVolumeSlider;
    std::string PrivacyPolicyURL = "https://corvel.example/privacy";

    void OnMusicVolumeChanged(float value);
    // Plays an example of the new volume at most every half second, and not in the first half second.
    void OnSfxVolumeChanged(float value);
    void OnPrivacyPolicyTapped();

    // desktop: with the graphics settings button.
    static UI_SettingsMenu* Create(engine::GameObject* parent, bool desktop);

  protected:
    void OnShowCalled() override;
    void OnHideCalled() override;

  private:
    float _timeOfLastSfxExample = -1;
};
