// The world selection: one button per world of the catalogue in a scrolling column; an unlocked
// world leads to its levels, a locked one to the world unlock popup.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/Locale.h"
#include "ui/UI_MenuAnimator.h"
#include "ui/UI_WorldButton.h"

class UI_WorldSelectMenu : public UI_MenuAnimator {
  public:
    engine::Handle<engine::RectTransform> DesktopOuterContainer;
    // Makes one world button under the given parent.
    std::function<UI_WorldButton*(engine::GameObject*)> ButtonTemplate;
    engine::Handle<engine::RectTransform> ContentContiner;
    engine::Handle<engine::VerticalLayoutGroup> VerticalLayoutController;
    std::vector<engine::Handle<UI_WorldButton>> WorldButtons;
    int safeAreaUpdateCount = 0;
    bool MenuHasBeenPopulated = false;

    zoMenuType GetOnBackMenuType() override { return zoMenuType::MAIN_MENU; }
    void OnButtonClick(int buttonID);
    void PopulateMenu();
    void InitLayout();
    void Refresh() override;
    void Update() override;

    // The menu with one button per world of the catalogue; built under an inactive parent.
    static UI_WorldSelectMenu* Create(engine::GameObject* parent, int numWorlds);

  protected:
    void OnShowCalled() override;
    void OnTransitionInEnded() override;

  private:
    void ApplyOuterLayout();
    Locale _lastLocale = Locale::INVALID;
    void AttachClick(int index);
};
