// The level selection of one world: a grid of five columns of level buttons (completed, the next to
// solve, locked), each with its reward icon.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/UI_LevelButton.h"
#include "ui/UI_MenuAnimator.h"

class UI_LevelSelectMenu : public UI_MenuAnimator {
  public:
    static constexpr int NumColumns = 5;

    engine::Handle<engine::RectTransform> DesktopOuterContainer;
    std::function<UI_LevelButton*(engine::GameObject*)> ButtonTemplate_Completed;
    std::function<UI_LevelButton*(engine::GameObject*)> ButtonTemplate_Locked;
    std::function<UI_LevelButton*(engine::GameObject*)> ButtonTemplate_TODO;
    engine::Handle<engine::RectTransform> ContentContiner;
    engine::Handle<engine::GridLayoutGroup> GridLayoutController;
    int safeAreaUpdateCount = 0;
    // The reward icons of levels not solved yet: the next one's, and the locked ones'.
    static constexpr engine::Color UnearnedReward{1, 1, 1, 0.35f};
    static constexpr engine::Color LockedReward{1, 1, 1, 0.2f};

    zoMenuType GetOnBackMenuType() override { return zoMenuType::WORLD_SELECT; }
    void OnLevelStartClick(int buttonID);
    void OnLockedLevelClick(int buttonID);
    void PopulateMenu();
    void InitLayout();
    void Refresh() override;
    void Update() override;

    const std::string& GetWorldName() const { return _worldName; }
    const std::vector<engine::Handle<UI_LevelButton>>& GetButtons() const { return _menuButtons; }

    static UI_LevelSelectMenu* Create(engine::GameObject* parent);

  protected:
    void OnShowCalled() override;

  private:
    void ApplyOuterLayout();

    std::vector<engine::Handle<UI_LevelButton>> _menuButtons;
    std::string _worldName;
};
