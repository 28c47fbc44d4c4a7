// Achievements popup: layout and rows.
#include "ui/UI_AchievementsPopup.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/kit/Kit.h"
#include "framework/TextPlaceholders.h"
#include "ui/UI_LanguageFontFollower.h"
#include "ui/UI_PopupIcons.h"
#include "ui/UI_PopupParts.h"
#include "ui/UI_ScreenFrame.h"
#include "ui/UI_Style.h"

namespace kit = engine::kit;

namespace {

// Builds the popup once and refills its list at each showing. Create lays out the heading, an
// empty scroll list and the close button, and keeps a handle to the list's content object.
// OnShowCalled then empties that object and makes rows from _achievements, with TextsFor choosing
// the text identifiers. Entries set while the popup is already open therefore wait for the next
// OnShowCalled.
constexpr float kRowHeight = 92;
constexpr engine::Color kBarTrack{0.14f, 0.17f, 0.24f, 0.12f};
constexpr engine::Color kBarFill = UI_Style::Accent;
constexpr engine::Color kRow{0.14f, 0.17f, 0.24f, 0.05f};

// Counting down keeps the remaining indexes valid if a removal shortens the list. Each child is
// switched off before Destroy, so it is already inactive should the destruction take effect later.
void ClearChildren(engine::GameObject* parent) {
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject* old = parent->child(i);
        old->SetActive(false);
        parent->scene()->Destroy(old);
    }
}

} // namespace

UI_AchievementsPopup::Texts UI_AchievementsPopup::TextsFor(const GameServiceAchievement& a) {
    using A = zoAchievements::AppAchievementIDs;
    // The puzzle tiers share one goal text and differ in the count: ach_corvel_expert gives 500,
    // which OnShowCalled puts into STR_ACH_SOLVE_PUZZLES. An invalid entry would fall into the
    // default case, so the caller filters those out first.
    switch (a.Achievement) {
    case A::ach_daily_looper:
        return {"STR_ACH_DAILY_LOOPER", "STR_ACH_SOLVE_DAILIES", 25};
    case A::ach_corvel_fan:
        return {"STR_ACH_CORVEL_FAN", "STR_ACH_SOLVE_PUZZLES", 100};
    case A::ach_corvel_expert:
        return {"STR_ACH_CORVEL_EXPERT", "STR_ACH_SOLVE_PUZZLES", 500};
    case A::ach_corvel_master:
        return {"STR_ACH_CORVEL_MASTER", "STR_ACH_SOLVE_PUZZLES", 1000};
    case A::ach_corvel_grand_master:
        return {"STR_ACH_CORVEL_GRAND_MASTER", "STR_ACH_SOLVE_PUZZLES", 2000};
    default:
        // A world's achievement: its name is the world's.
        return {a.Name, "STR_ACH_COMPLETE_WORLD", 0};
    }
}

UI_AchievementsPopup* UI_AchievementsPopup::Create(engine::GameObject* parent) {
    UI_PopupIcons::RegisterAll();
    const UI_PopupFrame frame = UI_PopupParts::Frame(parent, "AchievementsPopup", 0.62f, 0.84f);
    UI_AchievementsPopup* popup = AttachPopup<UI_AchievementsPopup>(frame);
    auto title = kit::Row(frame.card, "Heading").Anchors(0.06f, 0.86f, 0.88f, 0.97f).Gap(0.03f);
    kit::Icon(title, "Icon", "trophy").Color(UI_Style::Ink).Aspect(1).Weight(0.1f);
    UI_PopupParts::Title(title, "STR_ACHIEVEMENTS").Align(engine::TextAnchor::MiddleLeft).Weight(0.9f);
    auto list = kit::ScrollList(frame.card, "List").Anchors(0.05f, 0.05f, 0.95f, 0.84f).Spacing(10);
    popup->_list = list.content();
    UI_PopupParts::CloseButton(frame.card);
    return popup;
}

void UI_AchievementsPopup::OnShowCalled() {
    engine::GameObject* list = _list.Get();
    if (list == nullptr) {
        return;
    }
    ClearChildren(list);
    for (const GameServiceAchievement& a : _achievements) {
        if (a.Achievement == zoAchievements::INVALID_ACHIEVMENT) {
            continue;
        }
        const Texts texts = TextsFor(a);
        auto row = kit::Panel(list, "Achievement").Rounded(0.2f).Color(kRow).Preferred(-1, kRowHeight);
        row.CatchesPointer(false);
        auto mark = kit::Icon(row, "Mark", a.Unlocked ? "tick" : "trophy").Anchors(0.02f, 0.2f, 0.1f, 0.8f);
        mark.Aspect(1).Color(a.Unlocked ? kBarFill : UI_Style::Locked);
        kit::Label(row, "Name")
            .Text(texts.nameID)
            .Color(UI_Style::Ink)
            .Align(engine::TextAnchor::MiddleLeft)
            .Fit(8, 30)
            .Anchors(0.13f, 0.52f, 0.76f, 0.92f);
        std::vector<engine::TextReplacement> count;
        // A world's achievement has a count of 0 and passes no replacement to its goal text.
        if (texts.goalCount > 0) {
            count.push_back({std::string(TextPlaceholders::Count), std::to_string(texts.goalCount)});
        }
        kit::Label(row, "Goal")
            .Text(texts.goalID, count)
            .Color(UI_Style::InkSoft)
            .Align(engine::TextAnchor::MiddleLeft)
            .Fit(8, 22)
            .Anchors(0.13f, 0.1f, 0.76f, 0.48f);
        auto bar = kit::Panel(row, "Bar").Rounded(0.5f).Color(kBarTrack).Anchors(0.78f, 0.38f, 0.96f, 0.62f);
        bar.CatchesPointer(false);
        // Unlocked wins over the stored progress, so an unlocked entry at 0.4 still shows a full
        // bar. The clamp keeps the fill inside its track.
        const float progress = a.Unlocked ? 1.0f : static_cast<float>(std::clamp(a.Progress, 0.0, 1.0));
        // The fill's right anchor is the progress, but at least 0.04, so a progress of 0.01 still
        // leaves a visible sliver; at exactly 0 the fill is inactive.
        kit::Panel(bar, "Fill")
            .Rounded(0.5f)
            .Color(kBarFill)
            .Anchors(0, 0, std::max(progress, 0.04f), 1)
            .CatchesPointer(false)
            .Active(progress > 0);
    }
    // Runs after the loop so that the labels just made are already below the list.
    UI_LanguageFontFollower::ApplyBelow(list);
}
