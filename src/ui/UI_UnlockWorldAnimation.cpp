// The star flight of a world unlock: overlay, touch blocker, spawning and the closing burst.
#include "ui/UI_UnlockWorldAnimation.h"

#include <string>

#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/kit/Kit.h"
#include "framework/zoSoundManager.h"
#include "ui/UI_ParticleBurst.h"
#include "ui/UI_ScreenFrame.h"
#include "ui/UI_Style.h"
#include "ui/UI_UnlockWorldStar.h"
#include "ui/zoMenuMessenger.h"

namespace kit = engine::kit;

namespace {
// A flying star's side at the start of its flight (before its growth), as a share of the height.
constexpr float kStarShareOfHeight = 0.05f;
} // namespace

// Builds the overlay for the star flight and runs it. Create leaves the canvas inactive with a
// hidden blocker and an inactive star to copy; StartAnimation wakes it, stores the star count and
// target, and starts UnlockSequence. That sequence blocks input, copies the template once per
// star, waits out the flight time, then emits the burst, asks the menus to refresh and lifts the
// blocker. Positions are converted to canvas units from the window's middle, so they can be used
// directly as anchored positions of centred children.
UI_UnlockWorldAnimation* UI_UnlockWorldAnimation::Create(engine::Scene& scene, int sortingOrder,
                                                         engine::RectTransform* starStart) {
    auto canvas = kit::Canvas(scene, "UnlockWorldAnimation").Order(sortingOrder);
    canvas.object()->SetActive(false);
    auto* animation = canvas.object()->AddComponent<UI_UnlockWorldAnimation>();
    animation->MyCanvas = canvas.canvas();
    animation->MobileStarStartTransform = starStart;
    // Both handles get the same star; UnlockSequence reads the mobile one.
    animation->DesktopStarStartTransform = starStart;
    // Catches every pointer while the stars fly.
    auto blocker = kit::Panel(canvas, "TouchBlocker").Fill().Color(engine::Color::Clear());
    blocker.Active(false);
    animation->TouchBlocker = blocker.object();

    auto burst =
        kit::Panel(canvas, "Burst").At(0.5f, 0.5f).Color(engine::Color::Clear()).CatchesPointer(false);
    animation->ParticleTransform = burst.rect();
    animation->Particles = MakeFillObject(burst, "Particles")->AddComponent<UI_ParticleBurst>();
    animation->Particles->Colors = {UI_Style::Star, engine::Color::White()};

    auto star = kit::Icon(canvas, "StarTemplate", "star").At(0.5f, 0.5f).Color(UI_Style::Star);
    star.Add<UI_UnlockWorldStar>();
    star.Active(false);
    animation->StarTemplate = star.object();
    return animation;
}

// Moves the origin to the window's middle, then divides by the canvas scale. In a 1080x1920 window
// at scale 2, pixel (810, 960) becomes (135, 0). A missing canvas or a scale of zero counts as
// scale 1, which avoids a division by zero.
engine::Vector3 UI_UnlockWorldAnimation::FromWindow(engine::Vector3 pixels) const {
    const engine::Canvas* canvas = MyCanvas.Get();
    const float scale = canvas != nullptr && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    const float w = static_cast<float>(engine::Screen::width()),
                h = static_cast<float>(engine::Screen::height());
    return {(pixels.x - w * 0.5f) / scale, (pixels.y - h * 0.5f) / scale, 0};
}

// The rectangle may sit on another canvas with its own scale, so its centre goes through window
// pixels: up by that root canvas's scale, then down by this overlay's scale in FromWindow.
engine::Vector3 UI_UnlockWorldAnimation::CentreOf(const engine::RectTransform& rect) const {
    const engine::Rect r = rect.rect();
    const engine::Vector2 centre = rect.canvasMatrix().Apply(r.center());
    engine::Canvas* canvas = rect.canvas();
    const float scale = canvas != nullptr ? canvas->rootCanvas()->scaleFactor() : 1.0f;
    return FromWindow({centre.x * scale, centre.y * scale, 0});
}

void UI_UnlockWorldAnimation::StartAnimation(int numStars, engine::Vector3 buttonPosition) {
    gameObject()->SetActive(true);
    if (auto* myCanvas = MyCanvas.Get()) {
        myCanvas->SetEnabled(true);
        // The layout runs before FromWindow, which reads this canvas's scale factor.
        myCanvas->UpdateLayout();
    }
    _numStars = numStars;
    _buttonPosition = FromWindow(buttonPosition);
    if (auto* particleTransform = ParticleTransform.Get()) {
        particleTransform->anchoredPosition = {_buttonPosition.x, _buttonPosition.y};
    }
    // A restart drops the previous sequence, so two of them never compete for the blocker and the
    // burst.
    _sequence.Stop();
    _sequence = StartSequence(UnlockSequence());
}

// With a 1080x1920 window at scale 2, halfHeight is 480 and halfHeight * aspect, the half width,
// is 270.
engine::Sequence UI_UnlockWorldAnimation::UnlockSequence() {
    // The overlay's own units: the window's half height stands for the camera's size.
    const engine::Canvas* canvas = MyCanvas.Get();
    const float scale = canvas != nullptr && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    const float halfHeight = static_cast<float>(engine::Screen::height()) * 0.5f / scale;
    const float aspect = engine::Screen::height() > 0
                             ? static_cast<float>(engine::Screen::width()) / engine::Screen::height()
                             : 1.0f;
    if (auto* touchBlocker = TouchBlocker.Get()) {
        touchBlocker->SetActive(true);
    }
    co_await engine::WaitSeconds(SpawnDelay);

    // Landing points scatter by 6% of the half width around the button: 16.2 units each way when
    // the half width is 270.
    const float spread = 0.06f * halfHeight * aspect;
    const engine::RectTransform* starStart = MobileStarStartTransform.Get();
    const engine::Vector3 start = starStart != nullptr ? CentreOf(*starStart) : engine::Vector3{};
    const float starSide = 2 * halfHeight * kStarShareOfHeight;
    for (int i = 0; i < _numStars && StarTemplate; ++i) {
        engine::GameObject* star = gameObject()->scene()->Instantiate(*StarTemplate.Get(), gameObject());
        star->SetActive(true);
        if (auto* rect = star->GetComponent<engine::RectTransform>()) {
            rect->sizeDelta = {starSide, starSide};
        }
        star->transform().localRotation = 0;
        const float g = engine::Random::value(), j = engine::Random::value();
        const engine::Vector3 end =
            _buttonPosition + engine::Vector3{spread * (2 * g - 1), spread * (2 * j - 1), 0};
        // The delay takes at most 0.7 of the total time, so with a total of 1 second even the
        // latest star has about 0.3 seconds to fly.
        const float delay = engine::Random::Range(0.0f, 0.7f * _animationTime);
        if (auto* flight = star->GetComponent<UI_UnlockWorldStar>()) {
            flight->Init(start, end, _animationTime, delay, halfHeight * aspect);
        }
    }
    zoSoundManager::Instance()->Play(SND_WORLD_UNLOCKED, 0);
    float elapsed = 0;
    // Each star's delay and travel add up to this same time, so the burst comes as the stars land.
    while (elapsed < _animationTime) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    if (auto* particles = Particles.Get()) {
        particles->Emit(BurstParticles);
    }
    if (zoMenuMessenger* messenger = zoMenuMessenger::Instance()) {
        messenger->RefreshAllMenus();
    }
    if (auto* touchBlocker = TouchBlocker.Get()) {
        touchBlocker->SetActive(false);
    }
}
