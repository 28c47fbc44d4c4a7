// The current colour palette of the board and menus: cross-fades between palettes read from the
// palette image and, on the navigation menus, keeps drifting through the menu palettes 59 to 63.
#pragma once

#include "board/ColorPalette_4.h"
#include "board/ColorPatternInstance.h"
#include "engine/scene/Transition.h"
#include "framework/zoSingleton.h"
#include "game/BoardInterfaces.h"

#include <memory>

class ColorManager : public zoSingleton<ColorManager>, public IPaletteSetter {
  public:
    enum ColorType { PRIMARY = 0, PRIMARY_DARKER = 1, SECONDARY = 2, SECONDARY_DARKER = 3 };

    static constexpr int FirstMenuPalette = 59;
    static constexpr int LastMenuPalette = 63;
    static constexpr float MenuDriftTime = 4.0f;

    void Start() override;
    void Update() override;

    void SetColorPalette(int index, float duration) override;
    // Starts the menu drift unless it already runs (re-showing a menu must not restart it).
    void RandomiseColorPalette();
    void SetNewRandomPallete();

    // The colour of the palette being moved to (the end of any running cross-fade).
    engine::Color GetColor(ColorType type) const;
    // This frame's blended colour.
    engine::Color GetTransitionalColor(ColorType type) const;
    bool IsTransitioningColor() const { return _isTransitioningColors; }
    bool IsRandomisingColorPalette() const { return _isRandomisingColorPalette; }
    int GetLastRandomPalette() const { return _lastRandomPallete; }
    // Until the first palette change there is none (no image read yet).
    const ColorPatternInstance* GetColorInstance() const { return _colorInstance.get(); }

  private:
    void AdvanceTransition();
    // The drift is drawn as often as it changes a colour level.
    void RequestFrameAtNextLevel() const;

    int _lastRandomPallete = LastMenuPalette;
    ColorPalette_4 _emptyPalette;
    ColorPalette_4* _currentColorPalette = &_emptyPalette;
    std::unique_ptr<ColorPatternInstance> _colorInstance;
    bool _isTransitioningColors = false;
    // The fade's last frame shows the target; the frame after it ends the fade (and may start the
    // next drift).
    bool _stopTransioningNextFrame = false;
    engine::Transition _transition{0, 1};
    ColorPalette_4* _startPalette = &_emptyPalette;
    ColorPalette_4* _targetPalette = &_emptyPalette;
    ColorPalette_4 _transitionalPalette;
    bool _isRandomisingColorPalette = false;
};
