// The settings popup: music and sound-effect volumes (the effects slider plays a sample of the new
// volume at most every 0.5 s), the "Show mistakes" and "Explain hints" choices, the language and (on the
// desktop) the graphics popups, and the privacy policy page. Closing it writes the preferences.
#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/UI_PopupAnimator.h"

class UI_SettingsMenu : public UI_PopupAnimator {
  public:
    static constexpr float SfxExampleInterval = 0.5f;

    engine::Handle<engine::Slider> MusicVolumeSlider;
    engine::Handle<engine::Slider> SfxVolumeSlider;
    engine::Handle<engine::Toggle> ShowMistakesToggle;
    engine::Handle<engine::Toggle> ReduceMotionToggle;
    engine::Handle<engine::Toggle> ExplainHintsToggle;
    // A scene setting; opened through the application's safe link opener.
    std::string PrivacyPolicyURL;

    void OnMusicVolumeChanged(float value);
    void OnSfxVolumeChanged(float value);
    void OnShowMistakesChanged(bool on);
    void OnReduceMotionChanged(bool on);
    void OnExplainHintsChanged(bool on);
    void OnPrivacyPolicyTapped();

    // desktop: with the graphics button.
    static UI_SettingsMenu* Create(engine::GameObject* parent, bool desktop);

  protected:
    void OnShowCalled() override;
    void OnHideCalled() override;

  private:
    float _timeOfLastSfxExample = -1;
};
