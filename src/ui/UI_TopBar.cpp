// The bars' objects, heading and counters.
#include "ui/UI_TopBar.h"

#include "engine/ui/Icon.h"
#include "engine/ui/kit/Kit.h"
#include "ui/UI_Layout.h"
#include "ui/UI_PaletteTint.h"
#include "ui/UI_ScoreDisplayer.h"
#include "ui/UI_ScreenFrame.h"
#include "ui/UI_Style.h"
#include "ui/UI_SubHeadingManager.h"
#include "ui/UI_TopBarLayout.h"

namespace kit = engine::kit;

namespace {

using Area = UI_Layout::Area;

// A counter: an icon and a number, in a soft pill, placed by orientation. The number (and an icon
// without a colour of its own) wears the palette's ink, which reads on every light background.
engine::Text* Counter(engine::GameObject* parent, std::string_view name, std::string_view icon,
                      const engine::Color* iconColor, Area wide, Area upright, UI_TopBarLayout& layout,
                      UI_PaletteTint& ink) {
    auto pill = kit::Panel(parent, name).Rounded(0.5f).Color(UI_Style::CardSoft);
    // The pill gets no anchors here. Its two areas go into the layout's list, and UI_TopBarLayout
    // applies the one that suits the window's orientation.
    layout.Placements.push_back({pill.rect(), wide, upright});
    auto mark = kit::Icon(pill, "Icon", icon).Anchors(0.1f, 0.18f, 0.36f, 0.82f);
    // An icon with its own colour is not handed to the tint, so the star keeps its gold on every
    // palette.
    if (iconColor != nullptr) {
        mark.Color(*iconColor);
    } else {
        mark.Color(engine::Color::White());
        ink.Add(mark.icon(), UI_Style::InkOnBackground, UI_Style::InkOnBackgroundShade);
    }
    auto value = kit::Label(pill, "Value")
                     .Anchors(0.4f, 0.12f, 0.9f, 0.88f)
                     .Literal("0")
                     .Color(engine::Color::White());
    // The number starts just right of the icon, at 0.4 against the icon's end at 0.36, and is
    // aligned left so that more digits grow away from it.
    value.Align(engine::TextAnchor::MiddleLeft).Fit(8, 40);
    ink.Add(value.text(), UI_Style::InkOnBackground, UI_Style::InkOnBackgroundShade);
    return value.text();
}

engine::GameObject* Placed(engine::GameObject* parent, std::string_view name, Area wide, Area upright,
                           UI_TopBarLayout& layout) {
    // The object fills its parent only until the layout applies one of the two areas registered
    // here.
    engine::GameObject* object = MakeFillObject(parent, name);
    layout.Placements.push_back({object->GetComponent<engine::RectTransform>(), wide, upright});
    return object;
}

// The heading's two texts, which cross-fade from one heading to the next.
UI_SubHeadingManager* MakeHeading(engine::GameObject* top, UI_TopBarLayout& layout, UI_PaletteTint& ink) {
    // On the desktop the overlay's buttons and counters share the strip; upright, the heading goes
    // under them.
    engine::GameObject* headings =
        UI_Layout::IsHandheld()
            ? Placed(top, "Heading", {0.25f, 0.12f, 0.75f, 0.88f}, {0.25f, 0.12f, 0.75f, 0.88f}, layout)
            : Placed(top, "Heading", {0.3f, 0.12f, 0.66f, 0.88f}, {0.05f, 0.04f, 0.95f, 0.5f}, layout);
    auto* heading = headings->AddComponent<UI_SubHeadingManager>();
    // Both texts lie over each other in the same area and start empty and fully transparent.
    // UI_SubHeadingManager alone raises their opacity, so a text shows nothing before it has been
    // given a heading.
    for (int i = 0; i < 2; ++i) {
        auto text = kit::Label(headings, i == 0 ? "HeadingA" : "HeadingB").Literal("");
        // Upright, between the counters, a step smaller.
        text.Color({1, 1, 1, 0}).Fit(10, UI_Layout::IsHandheld() ? 44 : 48);
        ink.Add(text.text(), UI_Style::InkOnBackground, UI_Style::InkOnBackgroundShade);
        heading->TextComponent[static_cast<size_t>(i)] = text.text();
    }
    return heading;
}

} // namespace

// Builds the handheld and the desktop elements together, so SetToDesktopUI only has to switch
// objects on and off. The layout and tint components are made first because the helpers register
// each element with them. They sit on the top bar but also serve the overlay's elements, so the
// top bar object is needed on the desktop too.
UI_Bars UI_Bars::Create(engine::GameObject* safeArea) {
    engine::GameObject* top = MakeFillObject(safeArea, "TopBar");
    UI_Layout::Apply(*top->GetComponent<engine::RectTransform>(), UI_Layout::TopBar());
    auto* layout = top->AddComponent<UI_TopBarLayout>();
    // The heading and counters stand on the palette's light background: dark palette ink keeps them
    // readable on every palette (white there was barely visible).
    auto* ink = top->AddComponent<UI_PaletteTint>();
    UI_SubHeadingManager* heading = MakeHeading(top, *layout, *ink);

    auto* score = top->AddComponent<UI_ScoreDisplayer>();
    engine::GameObject* mobile = MakeFillObject(top, "MobileCounters");
    // Areas read left, bottom, right, top as fractions of the parent. Wide, the stars end at 0.2
    // and the points begin at 0.8; upright they grow to 0.235 and 0.765, which still clears the
    // handheld heading between 0.25 and 0.75.
    score->MobileStarsDisplay = Counter(mobile, "Stars", "star", &UI_Style::Star, {0.03f, 0.2f, 0.2f, 0.8f},
                                        {0.03f, 0.2f, 0.235f, 0.8f}, *layout, *ink);
    score->MobilePointsDisplay = Counter(mobile, "Points", "logo", nullptr, {0.8f, 0.2f, 0.97f, 0.8f},
                                         {0.765f, 0.2f, 0.97f, 0.8f}, *layout, *ink);

    engine::GameObject* bottom = MakeFillObject(safeArea, "BottomBar");
    UI_Layout::Apply(*bottom->GetComponent<engine::RectTransform>(), {0, 0, 1, 0.11f});
    engine::GameObject* bottomButtons = MakeFillObject(bottom, "Buttons");

    engine::GameObject* overlay = MakeFillObject(safeArea, "DesktopOverlay");
    UI_Layout::Apply(*overlay->GetComponent<engine::RectTransform>(), {0, 0.88f, 1, 1});
    // Wide, the buttons end at 0.3, where the desktop heading begins, and the counters start at
    // 0.67, just after its end at 0.66. Upright, the buttons take the left of the upper half, up
    // to 0.5, and the counters the rest from 0.52, leaving the lower half to the heading.
    engine::GameObject* desktopButtons =
        Placed(overlay, "Buttons", {0.01f, 0.1f, 0.3f, 0.9f}, {0.01f, 0.52f, 0.5f, 0.98f}, *layout);
    engine::GameObject* desktop = MakeFillObject(overlay, "DesktopCounters");
    score->DeskttopStarsDisplay =
        Counter(desktop, "Stars", "star", &UI_Style::Star, {0.67f, 0.2f, 0.82f, 0.8f},
                {0.52f, 0.56f, 0.75f, 0.94f}, *layout, *ink);
    score->DesktopPointsDisplay = Counter(desktop, "Points", "logo", nullptr, {0.83f, 0.2f, 0.99f, 0.8f},
                                          {0.76f, 0.56f, 0.99f, 0.94f}, *layout, *ink);
    // Switched off only after its counters and button room have been registered, so their
    // placements are already in the list when the overlay is switched on.
    overlay->SetActive(false);

    UI_Bars bars;
    bars.TopBar = top;
    bars.BottomBar = bottom;
    bars.DesktopOverlay = overlay;
    bars.BottomBarSlot = bottomButtons;
    bars.DesktopButtonSlot = desktopButtons;
    bars.Heading = heading;
    bars.Score = score;
    return bars;
}

// Each handle is checked on its own, so a bar that no longer exists is passed over and the others
// still change. A second call changes nothing more.
void UI_Bars::SetToDesktopUI() {
    if (UI_ScoreDisplayer* score = Score.Get()) {
        score->UseDesktopDisplays = true;
    }
    engine::GameObject* top = TopBar.Get();
    // Found by the name given in Create; the two names must stay the same, or the handheld
    // counters would remain visible beside the desktop ones.
    if (engine::GameObject* mobile = top != nullptr ? top->FindChild("MobileCounters") : nullptr) {
        mobile->SetActive(false);
    }
    if (engine::GameObject* bottom = BottomBar.Get()) {
        bottom->SetActive(false);
    }
    if (engine::GameObject* overlay = DesktopOverlay.Get()) {
        overlay->SetActive(true);
    }
}
