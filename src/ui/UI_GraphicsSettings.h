// The desktop graphics popup: full screen, the display's resolutions, texture quality and
// anti-aliasing. Each change goes to the display at once; closing writes "GraphicsSettings.xml".
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "services/zoGraphicsSettings.h"
#include "ui/UI_PopupAnimator.h"

class UI_GraphicsSettings : public UI_PopupAnimator {
  public:
    engine::Handle<engine::Toggle> FullScreenToggle;
    engine::Handle<engine::Dropdown> ResolutionDropdown;
    engine::Handle<engine::Dropdown> TextureQualityDropdown;
    engine::Handle<engine::Dropdown> AntiAliasingDropdown;

    void Init();
    void UpdateGraphicsUI();
    void SetUpUIListeners();
    void OnFullscreenToggle();
    void OnResolutionChange();
    void OnTextureQualityChange();
    void OnAntiAliasingChange();

    const zoGraphicsSettings* Settings() const { return _graphicsSettings.get(); }

    static UI_GraphicsSettings* Create(engine::GameObject* parent);

  protected:
    void OnShowCalled() override;
    void OnHideCalled() override;

  private:
    // The option texts in the current language.
    void TranslateOptions();

    std::vector<engine::Resolution> _supportedResolutions;
    std::unique_ptr<zoGraphicsSettings> _graphicsSettings;
    bool _hasBeenInited = false;
};
