// Tutorial guidance, demonstration trail and hint overlay.
#include "ui/UI_TutorialManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/input/Input.h"
#include "engine/scene/FrameRate.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/IconLibrary.h"
#include "engine/ui/IconPen.h"
#include "engine/ui/kit/Kit.h"
#include "game/GameDataManager.h"
#include "game/GameplayManager.h"
#include "ui/UI_Layout.h"
#include "ui/UI_ScreenFrame.h"
#include "ui/UI_Style.h"

namespace kit = engine::kit;

namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

void SetObjectActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

int CurrentHints() {
    GameDataManager* data = GameDataManager::InstanceIfPresent();
    return data != nullptr ? data->GetNumHints() : 0;
}

// An arrow pointing up: a broad head on a short shaft.
void ArrowUp(engine::IconPen& pen) {
    pen.Polygon({{0.5f, 0.96f}, {0.9f, 0.52f}, {0.1f, 0.52f}});
    pen.RoundedRect({0.36f, 0.08f}, {0.28f, 0.5f}, 0.08f);
}

// Why each line counts, drawn beside the texts of levels 3 to 5: a 0 with no line around it, a
// corner with two lines, and a drag across several dots.
void Dots(engine::IconPen& pen, std::initializer_list<engine::Vector2> dots) {
    for (const engine::Vector2 dot : dots) {
        pen.Circle(dot, 0.045f);
    }
}

void SideImageZero(engine::IconPen& pen) {
    Dots(pen, {{0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}});
    pen.Ring({0.5f, 0.5f}, 0.14f, 0.06f);
}

void SideImageCorner(engine::IconPen& pen) {
    Dots(pen, {{0.2f, 0.8f}, {0.8f, 0.2f}, {0.8f, 0.8f}, {0.2f, 0.2f}});
    pen.Stroke({{0.2f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}}, 0.07f);
}

void SideImageDrag(engine::IconPen& pen) {
    Dots(pen, {{0.15f, 0.3f}, {0.5f, 0.3f}, {0.85f, 0.3f}, {0.85f, 0.7f}});
    pen.Stroke({{0.15f, 0.3f}, {0.5f, 0.3f}, {0.85f, 0.3f}, {0.85f, 0.7f}}, 0.07f);
    pen.Circle({0.85f, 0.7f}, 0.1f);
}

// The bars name their hint button "Hint": the arrow aims at it when it is found, shown, under the
// target; otherwise at the target itself.
engine::RectTransform* FindHintButton(engine::RectTransform* target) {
    if (target == nullptr) {
        return nullptr;
    }
    std::vector<engine::GameObject*> open{target->gameObject()};
    while (!open.empty()) {
        engine::GameObject* object = open.back();
        open.pop_back();
        if (object->name == "Hint" && object->activeInHierarchy() &&
            object->GetComponent<engine::Button>() != nullptr) {
            if (auto* rect = object->GetComponent<engine::RectTransform>()) {
                return rect;
            }
        }
        for (engine::GameObject* child : object->children()) {
            open.push_back(child);
        }
    }
    return target;
}

} // namespace

const std::array<UI_TutorialManager::Level, UI_TutorialManager::NumTutorialLevels>&
UI_TutorialManager::Levels() {
    static const std::array<Level, NumTutorialLevels> levels{{
        {"STR_TUTORIAL_1", "STR_TUTORIAL_1_DESKTOP", {0.05f, 0.05f}, 0},
        {"STR_TUTORIAL_2", "STR_TUTORIAL_2", {0.05f, 0.05f}, 0},
        {"STR_TUTORIAL_3", "STR_TUTORIAL_3_DESKTOP", {0.05f, 0.47f}, 1},
        {"STR_TUTORIAL_4", "STR_TUTORIAL_4", {0.05f, 0.47f}, 2},
        {"STR_TUTORIAL_5", "STR_TUTORIAL_5", {0.05f, 0.47f}, 3},
        {"STR_TUTORIAL_6", "STR_TUTORIAL_6", {0.05f, 0.05f}, 0},
        {"STR_TUTORIAL_7", "STR_TUTORIAL_7", {0.05f, 0.05f}, 0},
    }};
    return levels;
}

void UI_TutorialManager::Awake() {
    if (engine::RectTransform* arrow = HintArrowTransform.Get()) {
        _hintsArrowDefaultAnchorOffset = arrow->anchoredPosition;
    }
    _isActive = true;
    SetActive(false);
}

void UI_TutorialManager::StartingLevel(const std::string& worldID, int levelIndex) {
    StartedLevels.push_back({worldID, levelIndex});
    if (levelIndex > HintOverlayLevel || levelIndex < 0 || worldID != TutorialWorld) {
        SetActive(false);
        return;
    }
    SetObjectActive(SideImage1, false);
    SetObjectActive(SideImage2, false);
    SetObjectActive(SideImage3, false);
    const Level& level = Levels()[static_cast<size_t>(levelIndex)];
    const engine::Handle<engine::GameObject>* images[] = {nullptr, &SideImage1, &SideImage2, &SideImage3};
    if (level.SideImage > 0) {
        SetObjectActive(*images[level.SideImage], true);
    }
    _level = levelIndex;
    PlaceCardAndPicture();
    if (levelIndex == HintOverlayLevel) {
        ActivateHintOverlay();
    }
    if (engine::Text* text = TutorialText.Get()) {
        text->SetTextId(engine::Input::isHandheld() ? level.TextID : level.DesktopTextID);
    }
    SetActive(true);
    if (levelIndex <= LastDemonstrationLevel) {
        if (GameplayManager* gameplay = GameplayManager::InstanceIfPresent()) {
            gameplay->InitLoopAnimator();
        }
    }
}

void UI_TutorialManager::OnEndingOrLeavingLevel() {
    ++NumEndingOrLeavingCalls;
    if (_isHintOverlayActive && (CurrentHintOverlayState == OverlayState::InitialTransitionDelay ||
                                 CurrentHintOverlayState == OverlayState::FadeUp ||
                                 CurrentHintOverlayState == OverlayState::Active)) {
        ChangeOverlayState(OverlayState::FadeDown);
    }
}

void UI_TutorialManager::SetActive(bool active) {
    if (_isActive == active) {
        return;
    }
    _isActive = active;
    SetObjectActive(TutorialOverlay, active);
    SetObjectActive(HintDarkeningOverlayGO, active);
    SetObjectActive(HintArrowOverlayGO, active);
}

void UI_TutorialManager::ActivateHintOverlay() {
    _arrowBobTimer = 0;
    AimArrowAtHintButton();
    PlaceArrow(0);
    ChangeOverlayState(OverlayState::InitialTransitionDelay);
    _isHintOverlayActive = true;
    _startingHints = CurrentHints();
    SetOverlayAlphas(0, 0);
    SetObjectActive(HintDarkeningOverlayGO, true);
    SetObjectActive(HintArrowOverlayGO, true);
}

void UI_TutorialManager::ChangeOverlayState(OverlayState newState) {
    CurrentHintOverlayState = newState;
    _overlayTime = 0;
}

void UI_TutorialManager::ApplyLayout() {
    engine::RectTransform* container = ContainerRect.Get();
    if (container == nullptr) {
        return;
    }
    _laidOutPortrait = UI_Layout::IsPortrait();
    const UI_Layout::Area content = UI_Layout::Content();
    const float h = content.yMax - content.yMin;
    // The darkening and the arrow's room span the room between the bars; a bar along the bottom
    // (handheld, or a narrow desktop window) stays bright, a wide desktop window darkens down to
    // its edge.
    const bool barBelow = UI_Layout::IsHandheld() || _laidOutPortrait;
    if (engine::GameObject* darkening = HintDarkeningOverlayGO.Get()) {
        UI_Layout::Apply(*darkening->GetComponent<engine::RectTransform>(),
                         {0, barBelow ? content.yMin : 0, 1, content.yMax});
    }
    if (engine::GameObject* arrowRoom = HintArrowOverlayGO.Get()) {
        UI_Layout::Apply(*arrowRoom->GetComponent<engine::RectTransform>(), content);
    }
    // Wide: the column left of the board. Upright on a phone: the band above the board, clear of
    // the bar along the bottom. Upright on the desktop the heading sits low in the top strip, so the
    // guidance takes the band under the board, narrowed so the hint arrow comes down beside it.
    UI_Layout::Area area{0.02f, content.yMin + 0.2f * h, 0.27f, content.yMin + 0.8f * h};
    if (_laidOutPortrait) {
        area = UI_Layout::IsHandheld()
                   ? UI_Layout::Area{0.04f, content.yMax - 0.2f * h, 0.96f, content.yMax - 0.01f * h}
                   : UI_Layout::Area{0.16f, content.yMin + 0.01f * h, 0.84f, content.yMin + 0.2f * h};
    }
    UI_Layout::Apply(*container, area);
    PlaceCardAndPicture();
}

void UI_TutorialManager::PlaceCardAndPicture() {
    engine::RectTransform* card = TextRect.Get();
    if (card == nullptr || _level < 0) {
        return;
    }
    const Level& level = Levels()[static_cast<size_t>(_level)];
    // In the column beside the board the picture sits under the words; in the low, wide band of an
    // upright layout it sits left of them, so the words keep the band's whole height.
    const bool band = _laidOutPortrait;
    if (band && level.SideImage > 0) {
        card->anchorMin = {0.22f, 0.05f};
    } else {
        card->anchorMin = level.TextAnchorMin;
    }
    for (const engine::Handle<engine::GameObject>* picture : {&SideImage1, &SideImage2, &SideImage3}) {
        if (engine::GameObject* disc = picture->Get()) {
            auto* rect = disc->GetComponent<engine::RectTransform>();
            rect->anchorMin = band ? engine::Vector2{0.02f, 0.1f} : engine::Vector2{0.3f, 0.06f};
            rect->anchorMax = band ? engine::Vector2{0.2f, 0.9f} : engine::Vector2{0.7f, 0.41f};
        }
    }
}

void UI_TutorialManager::Update() {
    if (_isActive && UI_Layout::IsPortrait() != _laidOutPortrait) {
        ApplyLayout();
        // The desktop bar moves between the top strip and the bottom row with the window's shape.
        if (_isHintOverlayActive) {
            AimArrowAtHintButton();
        }
    }
    if (!_isHintOverlayActive) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    // The overlay fading in or out is seen; the arrow's slow bob once it is up may run at the idle
    // rate.
    if (CurrentHintOverlayState == OverlayState::FadeUp ||
        CurrentHintOverlayState == OverlayState::FadeDown) {
        engine::FrameRate::RequestFullRate();
    }
    if ((CurrentHintOverlayState == OverlayState::FadeUp ||
         CurrentHintOverlayState == OverlayState::Active) &&
        CurrentHints() != _startingHints) {
        ChangeOverlayState(OverlayState::FadeDown);
    }
    _arrowBobTimer += dt;
    PlaceArrow(ArrowBobHeight + ArrowBobHeight * std::sin(std::numbers::pi_v<float> * _arrowBobTimer));
    _overlayTime += dt;
    switch (CurrentHintOverlayState) {
    case OverlayState::InitialTransitionDelay:
        if (_overlayTime >= InitialDelay) {
            ChangeOverlayState(OverlayState::FadeUp);
        }
        break;
    case OverlayState::FadeUp: {
        const float f = Clamp01(_overlayTime / FadeUpTime);
        SetOverlayAlphas(DarkeningAlpha * f, f);
        if (f >= 1) {
            ChangeOverlayState(OverlayState::Active);
        }
        break;
    }
    case OverlayState::Active:
        SetOverlayAlphas(DarkeningAlpha, 1);
        break;
    case OverlayState::FadeDown: {
        const float f = Clamp01(_overlayTime / FadeDownTime);
        SetOverlayAlphas(DarkeningAlpha * (1 - f), 1 - f);
        if (f >= 1) {
            ChangeOverlayState(OverlayState::Done);
        }
        break;
    }
    case OverlayState::Done:
        SetOverlayAlphas(0, 0);
        _isHintOverlayActive = false;
        PlaceArrow(0);
        break;
    }
}

void UI_TutorialManager::SetOverlayAlphas(float darkening, float arrow) {
    if (engine::Image* image = HintDarkeningOverlay.Get()) {
        image->color = {0, 0, 0, darkening};
    }
    if (engine::Icon* graphic = HintArrowOverlay.Get()) {
        graphic->color = {1, 1, 1, arrow};
    }
}

void UI_TutorialManager::PlaceArrow(float height) {
    if (engine::RectTransform* arrow = HintArrowTransform.Get()) {
        arrow->anchoredPosition = _hintsArrowDefaultAnchorOffset + _arrowDirection * height;
    }
}

void UI_TutorialManager::AimArrowAtHintButton() {
    engine::RectTransform* target = FindHintButton(HintButtonTarget.Get());
    engine::RectTransform* arrow = HintArrowTransform.Get();
    engine::RectTransform* area = arrow != nullptr ? arrow->parentRect() : nullptr;
    if (target == nullptr || area == nullptr || !target->gameObject()->activeInHierarchy()) {
        return;
    }
    // The button's centre and the arrow's room, both in canvas space.
    const engine::Rect button = target->rect();
    const engine::Vector2 centre =
        target->canvasMatrix().Apply({button.x + button.width / 2, button.y + button.height / 2});
    const engine::Rect room = area->rect();
    const engine::Vector2 low = area->canvasMatrix().Apply({room.x, room.y});
    const engine::Vector2 high = area->canvasMatrix().Apply({room.x + room.width, room.y + room.height});
    const float width = high.x - low.x;
    const float height = high.y - low.y;
    if (width <= 0 || height <= 0) {
        return;
    }
    // The bar lies beyond the room's nearest edge: the arrow stands at that edge, its tip toward
    // the button, and bobs toward it.
    const float fx = (centre.x - low.x) / width;
    const float fy = (centre.y - low.y) / height;
    const float beyond[] = {fy - 1, -fy, -fx, fx - 1}; // above, below, left, right
    int edge = 0;
    for (int i = 1; i < 4; ++i) {
        if (beyond[i] > beyond[edge]) {
            edge = i;
        }
    }
    const engine::Vector2 directions[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    const float rotations[] = {0, 180, 90, 270};
    const engine::Vector2 anchors[] = {
        {Clamp01(fx), 1}, {Clamp01(fx), 0}, {0, Clamp01(fy)}, {1, Clamp01(fy)}};
    _arrowDirection = directions[edge];
    arrow->anchorMin = arrow->anchorMax = anchors[edge];
    arrow->pivot = {0.5f, 1};
    arrow->gameObject()->transform().localRotation = rotations[edge];
    // Rest so far back that the highest bob stops short of the button.
    const float toButton = edge < 2 ? std::abs(centre.y - (edge == 0 ? high.y : low.y))
                                    : std::abs(centre.x - (edge == 2 ? low.x : high.x));
    const float clearance = (edge < 2 ? button.height : button.width) * 0.5f + 2 * ArrowBobHeight + 8;
    _hintsArrowDefaultAnchorOffset = _arrowDirection * (toButton - clearance);
}

void UI_TutorialManager::BuildOverlay(engine::GameObject* parent) {
    engine::IconLibrary::Register("tutorial_arrow", ArrowUp);
    engine::IconLibrary::Register("tutorial_zero", SideImageZero);
    engine::IconLibrary::Register("tutorial_corner", SideImageCorner);
    engine::IconLibrary::Register("tutorial_drag", SideImageDrag);

    engine::GameObject* root = MakeFillObject(parent, "Tutorial");
    // The hint overlay first, so the guidance reads over the darkening; the darkening covers the
    // board but not the bars, so the hint button stays bright.
    auto darkening = kit::Panel(root, "HintDarkening").Square().Color({0, 0, 0, 0}).CatchesPointer(false);
    HintDarkeningOverlayGO = darkening.object();
    HintDarkeningOverlay = darkening.image();
    // The guidance: beside the board on a wide screen, under it on an upright one.
    engine::GameObject* overlay = MakeFillObject(root, "TutorialOverlay");
    TutorialOverlay = overlay;
    engine::GameObject* container = MakeFillObject(overlay, "Container");
    ContainerRect = container->GetComponent<engine::RectTransform>();
    auto card = kit::Panel(container, "TextRect").Rounded(0.12f).Color(UI_Style::Card).CatchesPointer(false);
    card.Anchors(0.05f, 0.05f, 0.95f, 0.95f);
    TextRect = card.rect();
    auto text = kit::Label(card, "TutorialText").Inset(0.05f, 0.08f).Literal("");
    text.Color(UI_Style::Ink).Align(engine::TextAnchor::MiddleCenter).Wrap(true).Fit(12, 32);
    TutorialText = text.text();
    const char* images[] = {"tutorial_zero", "tutorial_corner", "tutorial_drag"};
    engine::Handle<engine::GameObject>* fields[] = {&SideImage1, &SideImage2, &SideImage3};
    for (int i = 0; i < 3; ++i) {
        auto disc = kit::Panel(container, "SideImage" + std::to_string(i + 1)).Circle().Color(UI_Style::Card);
        disc.Anchors(0.3f, 0.06f, 0.7f, 0.41f).Aspect(1).CatchesPointer(false);
        kit::Icon(disc, "Picture", images[i]).Inset(0.2f).Color(UI_Style::Ink);
        *fields[i] = disc.object();
    }
    // Drawn last: the arrow stays in sight over the guidance.
    engine::GameObject* arrowRoom = MakeFillObject(root, "HintArrowRoom");
    HintArrowOverlayGO = arrowRoom;
    auto arrow = kit::Icon(arrowRoom, "HintArrow", "tutorial_arrow").Color({1, 1, 1, 0});
    arrow.Anchors(0.5f, 1, 0.5f, 1).Pivot(0.5f, 1).Size(72, 96);
    HintArrowTransform = arrow.rect();
    HintArrowOverlay = arrow.icon();

    ApplyLayout();
    Awake();
}
