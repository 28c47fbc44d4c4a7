// Shared popup pieces.
#include "ui/UI_PopupParts.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/UI_Layout.h"
#include "ui/UI_Style.h"
#include "ui/UI_TopBarLayout.h"
#include "ui/zoMenuMessenger.h"

namespace kit = engine::kit;

namespace UI_PopupParts {

namespace {

// Keeps the card's shares right for the screen's shape, checked each frame (a resized window).
class CardFitter : public engine::Component {
  public:
    // The shares of the parent's size that the card takes in landscape; Update derives the
    // portrait ones from them.
    float WidthShare = 0.5f;
    float HeightShare = 0.5f;

    void Update() override {
        const bool portrait = UI_Layout::IsPortrait();
        // _fitted forces the first pass. Without it a card made in landscape would match the
        // initial _portrait of false and never get its anchors.
        if (portrait == _portrait && _fitted) {
            return;
        }
        _portrait = portrait;
        _fitted = true;
        // In portrait a width share of 0.5 becomes 0.85, while 0.6 would become 1.02 and is held
        // at 0.92. A height share of 0.8 shrinks to 0.496.
        const float width = portrait ? std::min(0.92f, WidthShare * 1.7f) : WidthShare;
        const float height = portrait ? std::min(0.8f, HeightShare * 0.62f) : HeightShare;
        if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
            // Equal margins on both sides keep the card centred: a width of 0.85 gives anchors at
            // 0.075 and 0.925.
            const float x = (1 - width) / 2, y = (1 - height) / 2;
            rect->anchorMin = {x, y};
            rect->anchorMax = {1 - x, 1 - y};
        }
    }

  private:
    bool _portrait = false;
    bool _fitted = false;
};

constexpr engine::Color kAccent = UI_Style::Accent;
constexpr engine::Color kSoft{0.14f, 0.17f, 0.24f, 0.08f};
} // namespace

UI_PopupFrame Frame(engine::GameObject* parent, std::string_view name, float widthShare, float heightShare,
                    float portraitHeightShare) {
    UI_PopupFrame frame = MakePopupFrame(parent, name, widthShare, heightShare);
    if (portraitHeightShare > 0) {
        if (auto* layout = frame.object->GetComponent<UI_TopBarLayout>()) {
            for (UI_TopBarLayout::Placement& placement : layout->Placements) {
                // The range is centred on the height: a share of 0.7 gives 0.15 to 0.85. With the
                // default share of 0 the placements stay as MakePopupFrame set them.
                placement.Upright.yMin = (1 - portraitHeightShare) / 2;
                placement.Upright.yMax = 1 - placement.Upright.yMin;
            }
        }
    }
    if (auto* card = frame.card->GetComponent<engine::Image>()) {
        card->color = {0.97f, 0.97f, 0.98f, 1};
    }
    auto* fitter = frame.card->AddComponent<CardFitter>();
    fitter->WidthShare = widthShare;
    fitter->HeightShare = heightShare;
    // Called by hand once the shares are set, so the card has its anchors before the caller fills
    // it and not only from the next frame.
    fitter->Update();
    return frame;
}

// The messenger is looked up at each call, and without one the call does nothing.
void Back() {
    if (zoMenuMessenger* messenger = zoMenuMessenger::Instance()) {
        messenger->OnBack();
    }
}

// The upper size limit is chosen once, when the title is made.
kit::Label Title(engine::GameObject* parent, std::string_view textID) {
    // A phone's narrow card: a step smaller, so long titles keep their size against short ones.
    auto title = kit::Label(parent, "Title")
                     .Text(textID)
                     .Color(UI_Style::Ink)
                     .Fit(12, UI_Layout::IsHandheld() ? 48 : 56);
    return title;
}

kit::Label TitleBesideClose(engine::GameObject* parent, std::string_view textID, float weight) {
    auto row = kit::Row(parent, "TitleRow").Weight(weight);
    // The two clear panels weigh the same, so the title stays centred; before any gaps it gets 1 /
    // 1.26, about 79% of the row.
    kit::Panel(row, "Before").Color(engine::Color::Clear()).CatchesPointer(false).Weight(0.13f);
    auto title = Title(row, textID);
    title.Weight(1);
    kit::Panel(row, "After").Color(engine::Color::Clear()).CatchesPointer(false).Weight(0.13f);
    // The label is returned and not its row, so further settings by the caller act on the title
    // itself.
    return title;
}

kit::Label Message(engine::GameObject* parent, std::string_view name, std::string_view textID) {
    auto message = kit::Label(parent, name).Text(textID).Color(UI_Style::InkSoft).Wrap(true).Fit(10, 30);
    return message;
}

kit::Button CloseButton(engine::GameObject* card) {
    auto close =
        kit::Button(card, "Close").Icon("cross").Rounded(0.5f).Color(kSoft).TextColor(UI_Style::InkSoft);
    // The square aspect is what lets a rounding of 0.5 give a circle, whatever the card's
    // proportions.
    close.Anchors(0.9f, 0.86f, 0.98f, 0.98f).Aspect(1).OnClick(Back);
    return close;
}

kit::Button Choice(engine::GameObject* parent, std::string_view name, std::string_view textID, bool primary,
                   std::function<void()> onClick) {
    auto button = kit::Button(parent, name).Text(textID).Rounded(UI_Style::ButtonRounding * 2);
    button.Color(primary ? kAccent : kSoft).TextColor(primary ? UI_Style::OnPalette : UI_Style::Ink);
    button.OnClick(std::move(onClick));
    return button;
}

kit::Panel Emblem(engine::GameObject* parent, std::string_view icon) {
    // The layout sizes the clear holder; the disc keeps round inside it.
    auto holder = kit::Panel(parent, "Emblem").Color(engine::Color::Clear()).CatchesPointer(false);
    auto disc = kit::Panel(holder, "Disc").Fill().Circle().Color(kAccent).Aspect(1).CatchesPointer(false);
    kit::Icon(disc, "Icon", icon).Inset(0.22f).Color(UI_Style::OnPalette);
    // A caller that sizes or weights the result moves the whole emblem, but a colour set on it
    // would fill the holder and not the disc.
    return holder;
}

} // namespace UI_PopupParts
