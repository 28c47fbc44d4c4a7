// The bars' objects, heading and counters.
#include "ui/UI_TopBar.h"

#include "engine/ui/kit/Kit.h"
#include "ui/UI_Layout.h"
#include "ui/UI_ScoreDisplayer.h"
#include "ui/UI_ScreenFrame.h"
#include "ui/UI_Style.h"
#include "ui/UI_SubHeadingManager.h"

namespace kit = engine::kit;

namespace {

// A counter: an icon and a number, in a soft pill.
engine::Text* Counter(engine::GameObject* parent, std::string_view name, std::string_view icon,
                      engine::Color tint, UI_Layout::Area area) {
    auto pill = kit::Panel(parent, name).Rounded(0.5f).Color(UI_Style::CardSoft);
    UI_Layout::Apply(*pill.rect(), area);
    kit::Icon(pill, "Icon", icon).Anchors(0.1f, 0.18f, 0.36f, 0.82f).Color(tint);
    auto value =
        kit::Label(pill, "Value").Anchors(0.4f, 0.12f, 0.9f, 0.88f).Literal("0").Color(UI_Style::OnPalette);
    value.Align(engine::TextAnchor::MiddleLeft).Fit(8, 40);
    return value.text();
}

} // namespace

UI_Bars UI_Bars::Create(engine::GameObject* safeArea) {
    UI_Bars bars;
    bars.TopBar = MakeFillObject(safeArea, "TopBar");
    UI_Layout::Apply(*bars.TopBar->GetComponent<engine::RectTransform>(), UI_Layout::TopBar());

    engine::GameObject* headings = MakeFillObject(bars.TopBar, "Heading");
    UI_Layout::Apply(*headings->GetComponent<engine::RectTransform>(), {0.26f, 0.12f, 0.66f, 0.88f});
    bars.Heading = headings->AddComponent<UI_SubHeadingManager>();
    for (int i = 0; i < 2; ++i) {
        auto text = kit::Label(headings, i == 0 ? "HeadingA" : "HeadingB").Literal("");
        text.Color({1, 1, 1, 0}).Fit(10, 48);
        bars.Heading->TextComponent[static_cast<size_t>(i)] = text.text();
    }

    bars.Score = bars.TopBar->AddComponent<UI_ScoreDisplayer>();
    engine::GameObject* mobile = MakeFillObject(bars.TopBar, "MobileCounters");
    bars.Score->MobileStarsDisplay =
        Counter(mobile, "Stars", "star", UI_Style::Star, {0.03f, 0.2f, 0.25f, 0.8f});
    bars.Score->MobilePointsDisplay =
        Counter(mobile, "Points", "logo", UI_Style::OnPalette, {0.75f, 0.2f, 0.97f, 0.8f});

    bars.BottomBar = MakeFillObject(safeArea, "BottomBar");
    UI_Layout::Apply(*bars.BottomBar->GetComponent<engine::RectTransform>(), {0, 0, 1, 0.11f});
    bars.BottomBarSlot = MakeFillObject(bars.BottomBar, "Buttons");

    bars.DesktopOverlay = MakeFillObject(safeArea, "DesktopOverlay");
    UI_Layout::Apply(*bars.DesktopOverlay->GetComponent<engine::RectTransform>(), {0, 0.88f, 1, 1});
    bars.DesktopButtonSlot = MakeFillObject(bars.DesktopOverlay, "Buttons");
    UI_Layout::Apply(*bars.DesktopButtonSlot->GetComponent<engine::RectTransform>(),
                     {0.01f, 0.1f, 0.3f, 0.9f});
    engine::GameObject* desktop = MakeFillObject(bars.DesktopOverlay, "DesktopCounters");
    bars.Score->DeskttopStarsDisplay =
        Counter(desktop, "Stars", "star", UI_Style::Star, {0.67f, 0.2f, 0.82f, 0.8f});
    bars.Score->DesktopPointsDisplay =
        Counter(desktop, "Points", "logo", UI_Style::OnPalette, {0.83f, 0.2f, 0.99f, 0.8f});
    bars.DesktopOverlay->SetActive(false);
    return bars;
}

void UI_Bars::SetToDesktopUI() {
    if (Score != nullptr) {
        Score->UseDesktopDisplays = true;
    }
    if (engine::GameObject* mobile = TopBar->FindChild("MobileCounters")) {
        mobile->SetActive(false);
    }
    BottomBar->SetActive(false);
    DesktopOverlay->SetActive(true);
}
