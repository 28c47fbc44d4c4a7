// The daily puzzles menu: today's four puzzles from the smallest to the largest, solved ones marked
// and closed, and the time left until the next set. Opening it on a new day (or refreshing it past
// midnight) clears the day's flags, deletes the old puzzles and makes the new ones.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/DailyPuzzleDay.h"
#include "ui/UI_MenuAnimator.h"

class UI_DailyPuzzleButton;

class UI_DailyPuzzlesMenu : public UI_MenuAnimator {
  public:
    static constexpr int NumDailyPuzzles = 4;
    static constexpr float SecondsBetweenUpdates = 30.0f;

    engine::Handle<engine::RectTransform> DesktopOuterContainer;
    engine::Handle<engine::RectTransform> BottomTextContainer;
    // The button template: makes one button under the given parent.
    std::function<UI_DailyPuzzleButton*(engine::GameObject*)> ButtonTemplate;
    engine::Handle<engine::RectTransform> ContentContiner;
    engine::Handle<engine::VerticalLayoutGroup> VerticalLayoutController;
    engine::Handle<engine::Text> TimerText;

    zoMenuType GetOnBackMenuType() override { return zoMenuType::MAIN_MENU; }
    void Refresh() override;
    void Update() override;

    void OnButtonClick(int buttonID);
    // The day check and the countdown text.
    void UpdateTimer();
    void ResetDailyPuzzles();
    void PopulateMenu();
    void InitLayout();

    const std::vector<engine::Handle<UI_DailyPuzzleButton>>& Buttons() const { return _menuButtonScripts; }
    const DailyPuzzleDay::Countdown& LastCountdown() const { return _countdown; }

    static UI_DailyPuzzlesMenu* Create(engine::GameObject* parent);

  protected:
    void OnShowCalled() override;

  private:
    void ApplyOuterLayout();

    std::vector<engine::Handle<engine::GameObject>> _menuButtons;
    std::vector<engine::Handle<UI_DailyPuzzleButton>> _menuButtonScripts;
    float _timeSinceUpdate = 0;
    int safeAreaUpdateCount = 0;
    DailyPuzzleDay::Countdown _countdown;
};
