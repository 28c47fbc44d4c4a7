// Leaderboard popup: layout and rows.
#include "ui/UI_LeaderboardPopup.h"

#include <algorithm>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/kit/Kit.h"
#include "ui/UI_LanguageFontFollower.h"
#include "ui/UI_PopupIcons.h"
#include "ui/UI_PopupParts.h"
#include "ui/UI_ScreenFrame.h"
#include "ui/UI_Style.h"

namespace kit = engine::kit;

namespace {
constexpr float kRowHeight = 70;
constexpr engine::Color kRow{0.14f, 0.17f, 0.24f, 0.05f};
constexpr engine::Color kOwnRow{UI_Style::Accent.r, UI_Style::Accent.g, UI_Style::Accent.b, 0.22f};
} // namespace

// Builds the fixed parts only: heading, points header, empty scroll list, message and close
// button. The icons are registered first, because the heading asks for its icon by name. Rows are
// made in OnShowCalled.
UI_LeaderboardPopup* UI_LeaderboardPopup::Create(engine::GameObject* parent) {
    UI_PopupIcons::RegisterAll();
    const UI_PopupFrame frame = UI_PopupParts::Frame(parent, "LeaderboardPopup", 0.56f, 0.84f);
    UI_LeaderboardPopup* popup = AttachPopup<UI_LeaderboardPopup>(frame);
    auto title = kit::Row(frame.card, "Heading").Anchors(0.06f, 0.86f, 0.88f, 0.97f).Gap(0.03f);
    kit::Icon(title, "Icon", "podium").Color(UI_Style::Ink).Aspect(1).Weight(0.1f);
    UI_PopupParts::Title(title, "STR_LEADERBOARD").Align(engine::TextAnchor::MiddleLeft).Weight(0.9f);
    auto header = kit::Label(frame.card, "PointsHeader").Text("STR_POINTS").Color(UI_Style::InkSoft);
    header.Align(engine::TextAnchor::MiddleRight).Fit(8, 24).Anchors(0.6f, 0.79f, 0.92f, 0.85f);
    auto list = kit::ScrollList(frame.card, "List").Anchors(0.05f, 0.05f, 0.95f, 0.78f).Spacing(8);
    // Rows belong under the scroll list's content object, so that is what the handle keeps for
    // OnShowCalled to clear and fill.
    popup->_list = list.content();
    auto empty =
        UI_PopupParts::Message(frame.card, "Empty", "STR_LEADERBOARD_EMPTY").Anchors(0.1f, 0.4f, 0.9f, 0.6f);
    popup->_empty = empty.object();
    UI_PopupParts::CloseButton(frame.card);
    return popup;
}

// Rebuilds the rows from _entries on each showing. SetEntries only stores its data, so it must be
// called before the popup is shown; new entries set while it is open appear at the next showing.
void UI_LeaderboardPopup::OnShowCalled() {
    engine::GameObject* list = _list.Get();
    if (list == nullptr) {
        return;
    }
    // Counting down keeps the remaining indices valid even if a child leaves the list during the
    // loop.
    for (int i = list->childCount() - 1; i >= 0; --i) {
        engine::GameObject* old = list->child(i);
        // Switched off before it is destroyed, so that an old row still waiting to be removed
        // takes no place beside the new ones.
        old->SetActive(false);
        list->scene()->Destroy(old);
    }
    if (engine::GameObject* empty = _empty.Get()) {
        // The message and the rows exclude each other: with no entries it shows and the loop below
        // makes nothing.
        empty->SetActive(_entries.empty());
    }
    // With 120 entries 50 rows are made, with 7 entries 7. They keep the order of _entries; the
    // rank printed is the entry's own, not the row's position.
    const int shown = std::min(static_cast<int>(_entries.size()), MaxRows);
    for (int i = 0; i < shown; ++i) {
        const GameServiceLeaderboardEntry& entry = _entries[static_cast<size_t>(i)];
        auto row = kit::Panel(list, "Entry").Rounded(0.3f).Color(entry.IsSignedInPlayer ? kOwnRow : kRow);
        row.Preferred(-1, kRowHeight).CatchesPointer(false);
        kit::Label(row, "Rank")
            .Literal(std::to_string(entry.Rank))
            // The quieter ink would fade into the player's own highlighted row.
            .Color(entry.IsSignedInPlayer ? UI_Style::Ink : UI_Style::InkSoft)
            .Fit(8, 28)
            .Anchors(0.02f, 0.15f, 0.12f, 0.85f);
        kit::Label(row, "Player")
            .Literal(entry.Player)
            .Color(UI_Style::Ink)
            .Align(engine::TextAnchor::MiddleLeft)
            .Fit(8, 28)
            .Anchors(0.15f, 0.15f, 0.66f, 0.85f);
        kit::Label(row, "Score")
            .Literal(std::to_string(entry.Score))
            .Color(UI_Style::Ink)
            .Align(engine::TextAnchor::MiddleRight)
            .Fit(8, 28)
            .Anchors(0.68f, 0.15f, 0.96f, 0.85f);
    }
    // The labels were only just made, so they get the language's font here rather than waiting for
    // a language change.
    UI_LanguageFontFollower::ApplyBelow(list);
}
