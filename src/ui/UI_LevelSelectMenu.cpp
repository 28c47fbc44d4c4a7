// Level selection: the buttons by progress, the grid's layout and the choices.
#include "ui/UI_LevelSelectMenu.h"

#include <string>

#include "board/ColorManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextSizeGroup.h"
#include "engine/ui/kit/Guarded.h"
#include "engine/ui/kit/Kit.h"
#include "framework/zoSoundManager.h"
#include "game/GameDataManager.h"
#include "game/zoGameStateManager.h"
#include "ui/UI_LanguageFontFollower.h"
#include "ui/UI_Layout.h"
#include "ui/UI_ScreenFrame.h"
#include "ui/zoMenuMessenger.h"

namespace {

// Lets the menu be coloured without a ColorManager: the caller's fallback is used when none is
// present, and asking does not require one.
engine::Color PaletteColor(ColorManager::ColorType type, engine::Color fallback) {
    const ColorManager* colors = ColorManager::InstanceIfPresent();
    return colors != nullptr ? colors->GetColor(type) : fallback;
}

} // namespace

// The world's name comes first, since both the palette and the buttons are looked up by it;
// without a state manager the previous name stays. The palette is set before PopulateMenu, which
// reads its colours from the ColorManager.
void UI_LevelSelectMenu::OnShowCalled() {
    if (zoGameStateManager* state = zoGameStateManager::Instance()) {
        _worldName = state->CurrentWorldName;
    }
    if (ColorManager* colors = ColorManager::InstanceIfPresent()) {
        colors->SetColorPalette(GameDataManager::Instance()->GetWorldPalette(_worldName), 1.0f);
    }
    PopulateMenu();
}

// Throws away the old buttons and makes one per level, choosing the kind from the number of
// completed levels. Called on each showing and by Refresh, so nothing may hold on to a button
// across calls except through a handle.
void UI_LevelSelectMenu::PopulateMenu() {
    for (const auto& button : _menuButtons) {
        if (UI_LevelButton* b = button.Get()) {
            // Out of the grid now; gone at the end of the frame.
            b->gameObject()->SetActive(false);
            engine::Scene::Current()->Destroy(b->gameObject());
        }
    }
    // Emptied before the early return below, so a world without levels leaves no handles to
    // buttons that are going away.
    _menuButtons.clear();
    InitLayout();
    engine::RectTransform* content = ContentContiner.Get();
    GameDataManager* data = GameDataManager::Instance();
    const int n = data->GetNumLevelsInWorld(_worldName);
    // Progress is a count, so it is also the index of the next level. With n = 10 and c = 3,
    // indices 0 to 2 are completed, 3 is next and 4 to 9 are locked; with c = 10 there is no next
    // one.
    const int c = data->GetUserWorldProgress(_worldName).NumLevelsCompleted;
    if (n <= 0 || content == nullptr) {
        return;
    }
    for (int i = 0; i < n; ++i) {
        UI_LevelButton* button = nullptr;
        engine::Color back, reward;
        if (i < c) {
            button = ButtonTemplate_Completed(content->gameObject());
            back = PaletteColor(ColorManager::PRIMARY, {0.3f, 0.5f, 0.8f, 1});
            reward = PaletteColor(ColorManager::SECONDARY_DARKER, {0.9f, 0.7f, 0.2f, 1});
        } else if (i == c) {
            button = ButtonTemplate_TODO(content->gameObject());
            back = PaletteColor(ColorManager::PRIMARY_DARKER, {0.2f, 0.35f, 0.6f, 1});
            // Its star is still to be earned: a faint one, like the locked levels', not the earned colour.
            reward = UnearnedReward;
        } else {
            button = ButtonTemplate_Locked(content->gameObject());
            back = {0.7f, 0.7f, 0.7f, 0.5f};
            reward = LockedReward;
        }
        if (button == nullptr) {
            continue;
        }
        // OnLockedLevelClick uses the level index as a position in this list, so the two agree as
        // long as each template returns a button.
        _menuButtons.emplace_back(button);
        if (engine::Button* click = button->ButtonComponent.Get()) {
            // The next level counts as playable along with the completed ones: with c = 3, indices
            // 0 to 3 start a level and the rest are refused.
            const bool playable = i <= c;
            click->onClick.AddListener(engine::kit::Guarded(
                this,
                playable ? &UI_LevelSelectMenu::OnLevelStartClick : &UI_LevelSelectMenu::OnLockedLevelClick,
                i));
        }
        if (engine::Image* image = button->ButtonBackImage.Get()) {
            image->color = back;
        }
        if (engine::Text* number = button->LevelNumber.Get()) {
            // Players count from one while the code counts from zero: index 0 shows "1", and the
            // click still passes 0.
            number->SetLiteral(std::to_string(i + 1));
        }
        // The last level swaps its star for the gift, which Create left inactive in the same
        // place. In a world of one level, that level gets the gift.
        if (i == n - 1) {
            if (engine::GameObject* star = button->RewardImageStarGO.Get()) {
                star->SetActive(false);
            }
            if (engine::GameObject* gift = button->RewardImageGiftGO.Get()) {
                gift->SetActive(true);
            }
            if (engine::Icon* gift = button->RewardImageGift.Get()) {
                gift->color = reward;
            }
        } else if (engine::Icon* star = button->RewardImageStar.Get()) {
            star->color = reward;
        }
    }
    UI_LanguageFontFollower::ApplyBelow(content->gameObject());
    // Comes after the fonts, because the typeface affects the size at which a number fits its
    // button.
    engine::TextSizeGroup::ShareAcrossChildren(content->gameObject());
}

// Sizes the grid from the content's real width. The outer container is anchored first and the
// canvas then laid out, because otherwise the width read below would belong to the previous
// layout.
void UI_LevelSelectMenu::InitLayout() {
    ApplyOuterLayout();
    engine::RectTransform* content = ContentContiner.Get();
    engine::GridLayoutGroup* grid = GridLayoutController.Get();
    if (content == nullptr || grid == nullptr) {
        return;
    }
    if (engine::Canvas* canvas = content->canvas()) {
        canvas->rootCanvas()->UpdateLayout();
    }
    const float W = content->PixelAdjustedRect().width;
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = NumColumns;
    // Each column takes a sixth of the width, four fifths of it button and the rest gap. For W =
    // 600, a is 100 and b is 80: cells of 80 by 96, gaps of 20 and a padding of 24 above and
    // below. Six such columns need 6 * 80 + 5 * 20 = 580, which fits.
    const float a = W / 6, b = 0.8f * a;
    grid->cellSize = {b, 1.2f * b};
    grid->spacing = {a - b, a - b};
    grid->padding.top = grid->padding.bottom = static_cast<int>(0.04f * W);
}

void UI_LevelSelectMenu::ApplyOuterLayout() {
    if (engine::RectTransform* outer = DesktopOuterContainer.Get()) {
        const UI_Layout::Area c = UI_Layout::Content();
        // Upright, the grid takes the full width; otherwise it takes the middle half, 0.25 to
        // 0.75. The vertical range comes from the area between the bars in both cases.
        UI_Layout::Apply(*outer, UI_Layout::IsPortrait() ? UI_Layout::Area{0, c.yMin, 1, c.yMax}
                                                         : UI_Layout::Area{0.25f, c.yMin, 0.75f, c.yMax});
    }
}

void UI_LevelSelectMenu::Update() {
    UI_MenuAnimator::Update();
    if (safeAreaUpdateCount < 3) {
        ++safeAreaUpdateCount;
        // The layout is computed again as the counter reaches 1. Only the grid's measures change;
        // the buttons stay.
        if (safeAreaUpdateCount == 1) {
            InitLayout();
        }
    }
}

void UI_LevelSelectMenu::Refresh() {
    UI_MenuAnimator::Refresh();
    // An empty list means there are no buttons to renew, so a menu that was never shown is not
    // filled here but by OnShowCalled.
    if (!_menuButtons.empty()) {
        PopulateMenu();
    }
}

void UI_LevelSelectMenu::OnLevelStartClick(int buttonID) {
    zoMenuMessenger::Instance()->OnLevelSelected(_worldName, buttonID);
}

void UI_LevelSelectMenu::OnLockedLevelClick(int buttonID) {
    // Refused: the fail sound, a shake of that button, and what opens it.
    zoSoundManager::Instance()->Play(SND_FAIL, 0);
    // The index and the handle are both checked, so a button that has gone only loses its shake;
    // the message still appears.
    if (buttonID >= 0 && buttonID < static_cast<int>(_menuButtons.size())) {
        if (UI_LevelButton* button = _menuButtons[static_cast<size_t>(buttonID)].Get()) {
            button->Shake();
        }
    }
    zoMenuMessenger::Instance()->ShowMessageBox("STR_LEVEL_LOCKED");
}

// Builds the frame, the scrolling viewport and an empty grid, then hands the menu its handles and
// button templates. PopulateMenu calls those templates without checking them, so they must be set
// before the first showing.
UI_LevelSelectMenu* UI_LevelSelectMenu::Create(engine::GameObject* parent) {
    const UI_MenuFrame frame = MakeMenuFrame(parent, "LevelSelect", false);
    engine::GameObject* outer = MakeFillObject(frame.body->gameObject(), "Outer");
    // A scrolling viewport whose content is the grid, growing with its rows.
    engine::GameObject* viewport = MakeFillObject(outer, "Levels");
    viewport->AddComponent<engine::Image>()->color = engine::Color::Clear();
    viewport->AddComponent<engine::RectMask2D>();
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    engine::kit::EnsureEventSystem(*parent->scene());
    engine::GameObject* content = parent->scene()->CreateObject("Content", viewport);
    auto* rect = content->AddComponent<engine::RectTransform>();
    // Anchored and pivoted at the viewport's top edge over its full width, so that added rows make
    // the content grow downwards and the first row stays at the top.
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {0, 0};
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    // The content's height starts at zero and comes from the rows, which gives the scroll view its
    // range.
    grid->fitHeightToContent = true;
    grid->childAlignment = engine::ChildAlignment::UpperCenter;
    scroll->content = rect;

    UI_LevelSelectMenu* menu = AttachMenu<UI_LevelSelectMenu>(frame);
    menu->DesktopOuterContainer = outer->GetComponent<engine::RectTransform>();
    menu->ContentContiner = rect;
    menu->GridLayoutController = grid;
    using Kind = UI_LevelButton::Kind;
    menu->ButtonTemplate_Completed = [](engine::GameObject* where) {
        return UI_LevelButton::Create(where, Kind::Completed);
    };
    menu->ButtonTemplate_TODO = [](engine::GameObject* where) {
        return UI_LevelButton::Create(where, Kind::Next);
    };
    menu->ButtonTemplate_Locked = [](engine::GameObject* where) {
        return UI_LevelButton::Create(where, Kind::Locked);
    };
    // Gives the outer container its place already now; InitLayout repeats this before it measures
    // the width.
    menu->ApplyOuterLayout();
    return menu;
}
