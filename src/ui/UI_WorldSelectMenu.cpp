// World selection: population, layout and choices.
#include "ui/UI_WorldSelectMenu.h"

#include <cmath>
#include <string>

#include "board/ColorManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextSizeGroup.h"
#include "engine/ui/kit/Guarded.h"
#include "engine/ui/kit/Kit.h"
#include "framework/zoLocalisationManager.h"
#include "framework/zoPrefs.h"
#include "game/GameDataManager.h"
#include "game/PermanentGameData.h"
#include "services/GameServicesManager.h"
#include "services/RateAppManager.h"
#include "ui/UI_LanguageFontFollower.h"
#include "ui/UI_Layout.h"
#include "ui/UI_ScreenFrame.h"
#include "ui/zoMenuMessenger.h"

namespace kit = engine::kit;

// Fills the world list, sizes its rows and handles presses. Showing the menu runs PopulateMenu,
// which matches the buttons to the worlds, fills them and attaches the clicks on its first run;
// Refresh and a language change only fill the existing buttons again. A button and its world share
// one index throughout, and that index is also what a click passes to OnButtonClick. From there an
// unlocked world is opened, while a locked one is reported together with the point its stars
// should fly to.
void UI_WorldSelectMenu::OnShowCalled() {
    if (ColorManager* colors = ColorManager::InstanceIfPresent()) {
        colors->RandomiseColorPalette();
    }
    PopulateMenu();
}

// The listener keeps the index, not the world, and looks the world up at the time of the press.
void UI_WorldSelectMenu::AttachClick(int index) {
    UI_WorldButton* button = WorldButtons[static_cast<size_t>(index)].Get();
    if (button == nullptr || button->ButtonComponent.Get() == nullptr) {
        return;
    }
    button->ButtonComponent->onClick.AddListener(
        kit::Guarded(this, &UI_WorldSelectMenu::OnButtonClick, index));
}

// Runs on each show, but the count check and the click listeners belong to the first run only.
void UI_WorldSelectMenu::PopulateMenu() {
    GameDataManager* data = GameDataManager::Instance();
    const auto& worlds = data->GetGameData().Worlds;
    const int n = static_cast<int>(worlds.size());
    const bool first = !MenuHasBeenPopulated;
    if (first && ContentContiner.Get() != nullptr) {
        // Every world's name at one size, and every description at one.
        engine::TextSizeGroup::ShareAcrossChildren(ContentContiner->gameObject());
    }
    // With 10 worlds and 8 buttons, two more are made from the template; with 12 buttons, the last
    // two are hidden. Without a template the worlds beyond the last button are left out, which is
    // why the loops below check both counts.
    if (first && static_cast<int>(WorldButtons.size()) != n) {
        engine::Log::Error("Incorrect Number of WorldButtons - have:" + std::to_string(WorldButtons.size()) +
                           "need:" + std::to_string(n));
        if (static_cast<int>(WorldButtons.size()) < n && ButtonTemplate && ContentContiner.Get() != nullptr) {
            while (static_cast<int>(WorldButtons.size()) < n) {
                WorldButtons.emplace_back(ButtonTemplate(ContentContiner->gameObject()));
            }
            // The buttons just added need the language's font applied as well.
            UI_LanguageFontFollower::ApplyBelow(ContentContiner->gameObject());
        }
        for (size_t i = static_cast<size_t>(n); i < WorldButtons.size(); ++i) {
            if (UI_WorldButton* surplus = WorldButtons[i].Get()) {
                surplus->gameObject()->SetActive(false);
            }
        }
    }
    for (int i = 0; i < n && i < static_cast<int>(WorldButtons.size()); ++i) {
        if (UI_WorldButton* button = WorldButtons[static_cast<size_t>(i)].Get()) {
            button->Init(worlds[static_cast<size_t>(i)]);
        }
        // Listeners add up, so attaching them on every show would make one press act several
        // times.
        if (first) {
            AttachClick(i);
        }
    }
    MenuHasBeenPopulated = true;
    InitLayout();
}

// Derives all spacing from the list's width W. At W = 800 the margin m is 80: side padding 80, top
// and bottom 32, spacing 20, and each row is (800 - 160) * 0.25 = 160 high.
void UI_WorldSelectMenu::InitLayout() {
    ApplyOuterLayout();
    engine::RectTransform* content = ContentContiner.Get();
    engine::VerticalLayoutGroup* group = VerticalLayoutController.Get();
    if (content == nullptr || group == nullptr) {
        return;
    }
    if (engine::Canvas* canvas = content->canvas()) {
        // The outer anchors may just have changed, so the layout must run before the width is
        // read.
        canvas->rootCanvas()->UpdateLayout();
    }
    const float W = std::round(content->PixelAdjustedRect().width);
    const float m = 0.1f * W;
    group->padding.left = group->padding.right = static_cast<int>(m);
    group->padding.top = group->padding.bottom = static_cast<int>(0.4f * m);
    group->spacing = 0.25f * m;
    const int n = static_cast<int>(GameDataManager::Instance()->GetGameData().Worlds.size());
    for (int i = 0; i < n && i < static_cast<int>(WorldButtons.size()); ++i) {
        if (UI_WorldButton* button = WorldButtons[static_cast<size_t>(i)].Get()) {
            if (engine::LayoutElement* element = button->ObjectLayoutElement.Get()) {
                element->preferredHeight = (W - 2 * m) * 0.25f;
            }
        }
    }
}

void UI_WorldSelectMenu::ApplyOuterLayout() {
    if (engine::RectTransform* outer = DesktopOuterContainer.Get()) {
        const UI_Layout::Area c = UI_Layout::Content();
        // Portrait uses the whole content area; landscape keeps its height but narrows the list to
        // the middle 56% of the width.
        UI_Layout::Apply(*outer, UI_Layout::IsPortrait() ? c : UI_Layout::Area{0.22f, c.yMin, 0.78f, c.yMax});
    }
}

void UI_WorldSelectMenu::Update() {
    UI_MenuAnimator::Update();
    // World names and descriptors are written as texts: write them again in a new language.
    const Locale locale = zoLocalisationManager::Instance()->GetCurrentLocale();
    if (locale != _lastLocale) {
        // The first pass only records the locale; there is no earlier language to replace yet.
        const bool changed = _lastLocale != Locale::INVALID;
        _lastLocale = locale;
        if (changed && MenuHasBeenPopulated) {
            const auto& worlds = GameDataManager::Instance()->GetGameData().Worlds;
            for (size_t i = 0; i < worlds.size() && i < WorldButtons.size(); ++i) {
                if (UI_WorldButton* button = WorldButtons[i].Get()) {
                    button->Init(worlds[i]);
                }
            }
        }
    }
    if (safeAreaUpdateCount < 3) {
        ++safeAreaUpdateCount;
        // Lays the list out once more when the count reaches 1, in an update after the menu was
        // created.
        if (safeAreaUpdateCount == 1) {
            InitLayout();
        }
    }
}

void UI_WorldSelectMenu::Refresh() {
    UI_MenuAnimator::Refresh();
    // Before the first population the buttons have no world data or clicks, so there is nothing to
    // refresh.
    if (MenuHasBeenPopulated) {
        const auto& worlds = GameDataManager::Instance()->GetGameData().Worlds;
        for (size_t i = 0; i < worlds.size() && i < WorldButtons.size(); ++i) {
            if (UI_WorldButton* button = WorldButtons[i].Get()) {
                button->Init(worlds[i]);
            }
        }
        InitLayout();
    }
}

// Reads the unlock state from the user's progress at the moment of the press, not from the
// button's look, so a world unlocked since the last refresh still opens.
void UI_WorldSelectMenu::OnButtonClick(int buttonID) {
    GameDataManager* data = GameDataManager::Instance();
    const auto& worlds = data->GetGameData().Worlds;
    if (buttonID < 0 || buttonID >= static_cast<int>(worlds.size())) {
        return;
    }
    const PermanentWorldData& world = worlds[static_cast<size_t>(buttonID)];
    zoMenuMessenger* messenger = zoMenuMessenger::Instance();
    if (data->GetUserWorldProgress(world.Identifier).WorldIsUnlocked) {
        messenger->OnWorldSelected(world.Identifier);
        return;
    }
    // Where the stars of the unlock fly to: the centre of the button's state panel, in screen pixels.
    engine::Vector3 target;
    const UI_WorldButton* button = WorldButtons[static_cast<size_t>(buttonID)].Get();
    if (button != nullptr && button->ProgressPanelTransform.Get() != nullptr) {
        const engine::RectTransform* panel = button->ProgressPanelTransform.Get();
        const engine::Rect r = panel->rect();
        // The panel's centre goes through the canvas matrix to canvas units, and the root canvas's
        // scale then turns it into pixels: x 270 at scale 2 is pixel 540.
        const engine::Vector2 centre = panel->canvasMatrix().Apply({r.x + r.width / 2, r.y + r.height / 2});
        engine::Canvas* canvas = panel->canvas();
        const float scale = canvas != nullptr ? canvas->rootCanvas()->scaleFactor() : 1.0f;
        target = {centre.x * scale, centre.y * scale, 0};
    }
    messenger->OnLockedWorldSelected(world.Identifier, target);
}

// Makes at most one request per transition: the rating question goes first, and the login attempt
// follows only if that was not asked and one to three areas are completed.
void UI_WorldSelectMenu::OnTransitionInEnded() {
    RateAppManager* rating = RateAppManager::InstanceIfPresent();
    const bool asked = rating != nullptr && rating->RateOnAreaCompleted();
    const int areas = zoPrefs::GetInt(zoPrefs::NUM_AREAS_COMPLETED, 0);
    if (!asked && areas >= 1 && areas <= 3) {
        if (GameServicesManager* services = GameServicesManager::InstanceIfPresent()) {
            services->AttemptInitialPostTutorialLogin();
        }
    }
}

// Makes numWorlds buttons up front but leaves them empty and without clicks; PopulateMenu fills
// them and corrects the count if it differs from the game data.
UI_WorldSelectMenu* UI_WorldSelectMenu::Create(engine::GameObject* parent, int numWorlds) {
    const UI_MenuFrame frame = MakeMenuFrame(parent, "WorldSelect", false);
    engine::GameObject* outer = MakeFillObject(frame.body->gameObject(), "Outer");
    auto list = kit::ScrollList(outer, "Worlds");
    UI_WorldSelectMenu* menu = AttachMenu<UI_WorldSelectMenu>(frame);
    menu->DesktopOuterContainer = outer->GetComponent<engine::RectTransform>();
    menu->ContentContiner = list.content()->GetComponent<engine::RectTransform>();
    menu->VerticalLayoutController = list.group();
    // Kept so that PopulateMenu can make missing buttons later in the same way.
    menu->ButtonTemplate = [](engine::GameObject* where) { return UI_WorldButton::Create(where); };
    for (int i = 0; i < numWorlds; ++i) {
        menu->WorldButtons.emplace_back(UI_WorldButton::Create(list.content()));
    }
    menu->ApplyOuterLayout();
    return menu;
}
