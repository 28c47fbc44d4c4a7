// Daily puzzles menu: the buttons, the countdown and the day change.
#include "ui/UI_DailyPuzzlesMenu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "board/ColorManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/TextSizeGroup.h"
#include "engine/ui/kit/Guarded.h"
#include "engine/ui/kit/Kit.h"
#include "ui/UI_DailyPuzzleButton.h"
#include "ui/UI_LanguageFontFollower.h"
#include "ui/UI_Layout.h"
#include "ui/UI_ScreenFrame.h"
#include "ui/UI_Style.h"
#include "ui/zoMenuMessenger.h"

namespace kit = engine::kit;

namespace {

// Of the outer container: the buttons above, the countdown below.
constexpr float kTextShare = 0.14f;
// Between two buttons, as a share of the buttons' column width.
constexpr float kGapShare = 0.035f;
// Margins 0.12, four buttons 0.7 and three gaps, of the column's width.
constexpr float kHeightPerWidth = 0.82f + 3 * kGapShare;

} // namespace

// Each show draws a new palette and rebuilds the buttons from the current flags, so a puzzle
// solved since the last visit comes back marked. Without a ColorManager only the recolouring is
// skipped.
void UI_DailyPuzzlesMenu::OnShowCalled() {
    if (ColorManager* colors = ColorManager::InstanceIfPresent()) {
        colors->RandomiseColorPalette();
    }
    PopulateMenu();
}

// The outer container is refitted even before any buttons exist. The inner layout waits until all
// four are there, since its paddings and heights are worked out for a full column.
void UI_DailyPuzzlesMenu::Refresh() {
    UI_MenuAnimator::Refresh();
    ApplyOuterLayout();
    if (_menuButtons.size() > 3) {
        InitLayout();
    }
}

void UI_DailyPuzzlesMenu::Update() {
    UI_MenuAnimator::Update();
    // Runs once in the menu's life, on the first update with the object active in the hierarchy;
    // the counter then stays at 1 and later changes of size come in through Refresh.
    if (safeAreaUpdateCount == 0 && gameObject()->activeInHierarchy()) {
        ++safeAreaUpdateCount;
        InitLayout();
    }
    // Despite its name this holds the seconds left until the next update. It starts at 0, so the
    // first frame updates at once. Adding the interval instead of setting it carries the overshoot
    // along: 0.01 left and a frame of 0.03 give -0.02, then 29.98.
    _timeSinceUpdate -= engine::Time::deltaTime();
    if (_timeSinceUpdate <= 0) {
        _timeSinceUpdate += SecondsBetweenUpdates;
        UpdateTimer();
    }
}

// The flag is read at the moment of the click, not taken from what the button shows, so a puzzle
// already solved today can't be opened again.
void UI_DailyPuzzlesMenu::OnButtonClick(int buttonID) {
    if (DailyPuzzleDay::IsComplete(buttonID)) {
        return;
    }
    if (zoMenuMessenger* messenger = zoMenuMessenger::Instance()) {
        messenger->OnPlayDailyPuzzle(buttonID);
    }
}

void UI_DailyPuzzlesMenu::UpdateTimer() {
    // The flags are copied before the day check because that check may clear them; afterwards
    // there would be nothing left to compare with.
    std::array<bool, NumDailyPuzzles> wasComplete{};
    for (int i = 0; i < NumDailyPuzzles; ++i) {
        wasComplete[static_cast<size_t>(i)] = DailyPuzzleDay::IsComplete(i);
    }
    _countdown = DailyPuzzleDay::UpdateTimer(engine::Clock::Now());
    if (engine::Text* timer = TimerText.Get()) {
        // The text shows nothing finer than minutes, so an update every 30 seconds is often
        // enough.
        timer->SetTextId("STR_COUNTDOWN", {{"[%H]", std::to_string(_countdown.Hours)},
                                           {"[%M]", std::to_string(_countdown.Minutes)}});
    }
    // A menu left open across the change shows the new day's states at once.
    for (size_t i = 0; i < _menuButtonScripts.size() && i < wasComplete.size(); ++i) {
        UI_DailyPuzzleButton* button = _menuButtonScripts[i].Get();
        // Only a button whose flag changed is filled again. If puzzle 2 was solved yesterday and
        // the day turns, its flag goes from true to false and Init(2) brings back the play mark,
        // while an unsolved neighbour is left alone.
        if (button != nullptr && wasComplete[i] != DailyPuzzleDay::IsComplete(static_cast<int>(i))) {
            button->Init(static_cast<int>(i));
        }
    }
}

void UI_DailyPuzzlesMenu::ResetDailyPuzzles() {
    DailyPuzzleDay::ResetDailyPuzzles();
}

// Replaces all the buttons with new ones. Without a content container or a template it stops after
// the old ones are removed, which leaves the menu empty.
void UI_DailyPuzzlesMenu::PopulateMenu() {
    // The day change first, so the buttons show the new day's flags.
    UpdateTimer();
    _menuButtonScripts.clear();
    for (const auto& button : _menuButtons) {
        if (engine::GameObject* object = button.Get()) {
            // Out of the layout now; gone at the end of the frame.
            object->SetActive(false);
            engine::Scene::Current()->Destroy(object);
        }
    }
    _menuButtons.clear();
    engine::RectTransform* content = ContentContiner.Get();
    if (content == nullptr || !ButtonTemplate) {
        return;
    }
    // The buttons are added in puzzle order because UpdateTimer matches scripts to flags by their
    // position in the list.
    for (int i = 0; i < NumDailyPuzzles; ++i) {
        UI_DailyPuzzleButton* button = ButtonTemplate(content->gameObject());
        if (button == nullptr) {
            continue;
        }
        _menuButtons.emplace_back(button->gameObject());
        button->Init(i);
        if (engine::Button* click = button->ButtonComponent.Get()) {
            click->onClick.AddListener(kit::Guarded(this, &UI_DailyPuzzlesMenu::OnButtonClick, i));
        }
        _menuButtonScripts.emplace_back(button);
    }
    UI_LanguageFontFollower::ApplyBelow(content->gameObject());
    engine::TextSizeGroup::ShareAcrossChildren(content->gameObject());
    InitLayout();
}

void UI_DailyPuzzlesMenu::InitLayout() {
    ApplyOuterLayout();
    engine::RectTransform* content = ContentContiner.Get();
    engine::VerticalLayoutGroup* layout = VerticalLayoutController.Get();
    if (content == nullptr || layout == nullptr) {
        return;
    }
    // ApplyOuterLayout has just moved the anchors, so the canvas is laid out now; otherwise the
    // width read below could still be the old one.
    if (engine::Canvas* canvas = content->canvas()) {
        canvas->rootCanvas()->UpdateLayout();
    }
    // All sizes derive from the column width W. For W = 1000 the side paddings are 150, top and
    // bottom 60 each, the spacing 35 and each button (1000 - 300) / 4 = 175 high. Together that is
    // 120 + 4 * 175 + 3 * 35 = 925, which is kHeightPerWidth times W, so a change to a share here
    // must be made in that constant too.
    const float W = std::round(content->PixelAdjustedRect().width);
    const float m = 0.15f * W;
    layout->padding.left = static_cast<int>(m);
    layout->padding.right = static_cast<int>(m);
    layout->padding.top = static_cast<int>(0.4f * m);
    layout->padding.bottom = static_cast<int>(0.4f * m);
    layout->spacing = std::floor(kGapShare * W);
    for (const auto& button : _menuButtons) {
        if (engine::GameObject* object = button.Get()) {
            engine::LayoutElement* element = object->GetComponent<engine::LayoutElement>();
            // The element is added on the first pass and reused later, as this runs again for the
            // same buttons on each refresh.
            if (element == nullptr) {
                element = object->AddComponent<engine::LayoutElement>();
            }
            element->preferredHeight = (W - 2 * m) * 0.25f;
        }
    }
}

void UI_DailyPuzzlesMenu::ApplyOuterLayout() {
    engine::RectTransform* outer = DesktopOuterContainer.Get();
    if (outer == nullptr) {
        return;
    }
    // The four buttons with their margins and gaps take kHeightPerWidth of the column's width in
    // height: as wide as the
    // room between the bars allows, and never wider than 0.9 of the screen.
    const engine::Rect safe = engine::Screen::safeArea();
    const UI_Layout::Area area = UI_Layout::Content();
    // The height left for the buttons: the content area without the countdown's share, less 4
    // percent to spare. With a safe area of 1920 by 1080 and an area from 0.1 to 0.9 this is about
    // 713, so the width comes to 713 / 0.925 / 1920, or about 0.40. On 1080 by 1920 the same sum
    // exceeds 1 and the 0.9 limit holds. A safe width of zero also takes 0.9, which avoids the
    // division.
    const float roomHeight = safe.height * (area.yMax - area.yMin) * (1 - kTextShare) * 0.96f;
    const float width = safe.width > 0 ? std::min(0.9f, roomHeight / kHeightPerWidth / safe.width) : 0.9f;
    outer->anchorMin = {0.5f - width / 2, area.yMin};
    outer->anchorMax = {0.5f + width / 2, area.yMax};
    // With no offset and no extra size the rectangle follows its anchors exactly.
    outer->anchoredPosition = {0, 0};
    outer->sizeDelta = {0, 0};
}

// Builds the frame and the empty column with the countdown below it. The puzzle buttons come
// later, when PopulateMenu calls the template.
UI_DailyPuzzlesMenu* UI_DailyPuzzlesMenu::Create(engine::GameObject* parent) {
    const UI_MenuFrame frame = MakeMenuFrame(parent, "DailyPuzzlesMenu", false);
    engine::GameObject* outer = MakeFillObject(frame.body->gameObject(), "DesktopOuterContainer");
    engine::GameObject* content = MakeFillObject(outer, "ContentContiner");
    auto* contentRect = content->GetComponent<engine::RectTransform>();
    // The column starts where the countdown's strip ends, so the two split the outer container at
    // kTextShare without overlapping.
    contentRect->anchorMin = {0, kTextShare};
    auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
    layout->childAlignment = engine::ChildAlignment::MiddleCenter;
    layout->childControlWidth = true;
    layout->childControlHeight = true;

    engine::GameObject* bottom = MakeFillObject(outer, "BottomTextContainer");
    auto* bottomRect = bottom->GetComponent<engine::RectTransform>();
    bottomRect->anchorMax = {1, kTextShare};
    // Wide enough for the longest countdown; a status line, a step smaller than the choices.
    auto pill = kit::Panel(bottom, "Pill").Rounded(0.5f).Anchors(0.04f, 0.18f, 0.96f, 0.82f);
    pill.Color(UI_Style::Card).CatchesPointer(false);
    auto timer = kit::Label(pill, "TimerText").Inset(0.06f, 0.16f).Literal("");
    timer.Color(UI_Style::Ink).Align(engine::TextAnchor::MiddleCenter).Fit(10, 30);

    UI_DailyPuzzlesMenu* menu = AttachMenu<UI_DailyPuzzlesMenu>(frame);
    menu->DesktopOuterContainer = outer->GetComponent<engine::RectTransform>();
    menu->BottomTextContainer = bottomRect;
    menu->ContentContiner = contentRect;
    menu->VerticalLayoutController = layout;
    menu->TimerText = timer.text();
    menu->ButtonTemplate = [](engine::GameObject* where) { return UI_DailyPuzzleButton::Create(where); };
    // Has to follow the assignment of DesktopOuterContainer, since without that handle the call
    // returns without doing anything.
    menu->ApplyOuterLayout();
    return menu;
}
