// What the two button bars share: the fade from one menu's set of buttons to the next (the leaving
// ones fade out in the first half, the arriving ones in in the second, the clicks switch over at
// halfway and the touch targets at the end), a fade turned by a request that comes while it runs,
// and the actions of the buttons both have. Each bar builds its own slots and buttons, says which
// of them a menu shows, and keeps its own timings and extras (the video bob, the exit button).
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Transition.h"
#include "engine/ui/kit/Kit.h"
#include "ui/UI_ButtonManager.h"

namespace engine {
class Button;
class GameObject;
class Graphic;
class Image;
class RectTransform;
class Text;
} // namespace engine

class UI_PaletteTint;

class UI_ButtonBarCore : public UI_ButtonManager {
  public:
    // The background slots behind the buttons, in order (scene references, set as the bar is built).
    std::vector<engine::Image*> ButtonContainers;
    // The hint count on the hint button.
    engine::Text* NumHintsText = nullptr;

    zoMenuType CurrentState = zoMenuType::NONE;
    zoMenuType TargetState = zoMenuType::NONE;

    // The bar starts on the main menu's set, at once.
    void Awake() override;

    void TransitionMenus(zoMenuType target, float transitionTime) override;
    // A button of the bar by its type (the bar's own enumeration), or nullptr: the table where
    // the buttons are kept as they are built.
    engine::Image* ImageOf(int type) const;
    engine::Button* ButtonOf(int type) const;
    // The buttons both bars have.
    engine::Image* BackButtonImage() const { return ImageOf(_backType); }
    engine::Image* SettingsButtonImage() const { return ImageOf(_settingsType); }
    engine::Image* ResetButtonImage() const { return ImageOf(_resetType); }
    engine::Image* HintButtonImage() const { return ImageOf(_hintType); }
    engine::Button* BackButton() const { return ButtonOf(_backType); }
    engine::Button* SettingsButton() const { return ButtonOf(_settingsType); }
    engine::Button* ResetButton() const { return ButtonOf(_resetType); }
    engine::Button* HintButton() const { return ButtonOf(_hintType); }
    bool IsTransitioning() const { return _fade.IsRunning(); }

    // The actions both bars have.
    void OnBack();
    void OnSettings();
    void OnReset();
    // A hint when the player has one and the board has one to give.
    void OnHint();

  protected:
    // The bar's tables, filled as it is built: its background slots in order (each named "Slot" and
    // its index, centred in its cell), each button by the bar's own button type, and each caption
    // that shows with a button, at 0.8 opacity.
    engine::kit::Panel AddSlot(engine::GameObject* cell, UI_PaletteTint& tint);
    void AddCaption(int type, engine::Graphic* caption);
    // Builds a button face in `slot`, wires its click and enters it in the table.
    engine::kit::Button AddButton(engine::GameObject* slot, int type, std::string_view name,
                                  std::string_view icon, UI_PaletteTint& tint, std::function<void()> onClick);
    // The same for a game-service button: a click tells the service `what` of Services.
    engine::kit::Button AddServiceButton(engine::GameObject* slot, int type, std::string_view name,
                                         std::string_view icon, UI_PaletteTint& tint,
                                         UI_BarServices::Action what);
    // Back, settings, reset and hint with its count: the slot and the bar's button type of each.
    struct Place {
        engine::GameObject* slot;
        int type;
    };
    void AddSharedButtons(Place back, Place settings, Place reset, Place hint, UI_PaletteTint& tint);

    // Whether the button of that type shows in `state`, and whether slot `slot` does.
    // The shared buttons by the core's rule, the bar's own by the bar's.
    bool ShowsButton(int type, zoMenuType state) const;
    virtual bool ShowsOwnButton(int type, zoMenuType state) const = 0;
    virtual bool ShowsSlot(int slot, zoMenuType state) const = 0;
    // Whether the button takes clicks once a fade to `target` is halfway; by default when it shows.
    virtual bool TakesClicks(int type, zoMenuType target) const { return ShowsButton(type, target); }
    // A fade has ended on CurrentState.
    virtual void OnSetShown() {}

    // The services' answers changed (a sign-in): the set shown is shown again at once with them. A
    // fade under way reads the services every frame and ends on its own target; only its halfway
    // switch of clicks may have read the old answers, so that is done again.
    void ShowSetAgain();
    // One frame of the fade, if one runs.
    void FadeStep();

    // The hint count; 0 without the progress manager.
    static int NumHints();
    // Sets only the opacity of the graphic's colour; no graphic, nothing.
    static void SetAlpha(engine::Graphic* graphic, float alpha);

    // A change to the set already shown still runs a full fade (the handheld bar between two
    // puzzles); otherwise it is dropped.
    bool _fadesToTheSetShown = false;

  private:
    struct BarButton {
        int type;
        engine::Image* image;
        engine::Button* button;
    };
    struct Caption {
        int type;
        engine::Graphic* graphic;
    };
    // Opacity of an element that is (or is not) shown in the current and in the target state.
    static float FadeAlpha(bool inCurrent, bool inTarget, float fadeOut, float fadeIn);
    void ApplyInteractability(zoMenuType target);
    void ApplyTouchTargets(zoMenuType state);

    int _backType = -1, _settingsType = -1, _resetType = -1, _hintType = -1;
    engine::Transition _fade{0, 0.5f};
    bool _hasUpdatedButtonInteractability = false;
    std::vector<BarButton> _buttons;
    std::vector<Caption> _captions;
};
