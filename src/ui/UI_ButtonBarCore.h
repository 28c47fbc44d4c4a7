// What the two button bars share: the fade from one menu's set of buttons to the next (the leaving
// ones fade out in the first half, the arriving ones in in the second, the clicks switch over at
// halfway and the touch targets at the end), a fade turned by a request that comes while it runs,
// and the actions of the buttons both have. Each bar builds its own slots and buttons, says which
// of them a menu shows, and keeps its own timings and extras (the video bob, the exit button).
#pragma once

#include <vector>

#include "engine/scene/Transition.h"
#include "ui/UI_ButtonManager.h"

namespace engine {
class Button;
class Graphic;
class Image;
} // namespace engine

class UI_ButtonBarCore : public UI_ButtonManager {
  public:
    zoMenuType CurrentState = zoMenuType::NONE;
    zoMenuType TargetState = zoMenuType::NONE;

    // The bar starts on the main menu's set, at once.
    void Awake() override;

    void TransitionMenus(zoMenuType target, float transitionTime) override;
    bool IsTransitioning() const { return _fade.IsRunning(); }

    // The actions both bars have.
    void OnBack();
    void OnSettings();
    void OnReset();
    // A hint when the player has one and the board has one to give.
    void OnHint();

  protected:
    // The bar's tables, filled as it is built: its background slots in order, and each button (by
    // the bar's own button type) and each caption that shows with a button, at 0.8 opacity.
    void AddSlot(engine::Image* slot);
    void AddButton(int type, engine::Image* image, engine::Button* button);
    void AddCaption(int type, engine::Graphic* caption);

    // Whether the button of that type shows in `state`, and whether slot `slot` does.
    virtual bool ShowsButton(int type, zoMenuType state) const = 0;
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

    engine::Transition _fade{0, 0.5f};
    bool _hasUpdatedButtonInteractability = false;
    std::vector<engine::Image*> _slots;
    std::vector<BarButton> _buttons;
    std::vector<Caption> _captions;
};
