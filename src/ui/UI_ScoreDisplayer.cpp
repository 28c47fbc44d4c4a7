// Points and stars counters.
#include "ui/UI_ScoreDisplayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/Time.h"
#include "game/GameDataManager.h"
#include "game/UserGameData.h"

namespace {

// Shows the stored points and stars, and plays a countdown when stars are spent. The public
// methods run Init first, which settles once which pair of texts is used, so UseDesktopDisplays
// has no effect after that. A missing text is skipped.
void Show(engine::Text* text, int value) {
    if (text != nullptr) {
        text->SetLiteral(std::to_string(value));
    }
}

} // namespace

void UI_ScoreDisplayer::Start() {
    UpdateDisplay();
}

void UI_ScoreDisplayer::Init() {
    if (_isInited) {
        return;
    }
    _isInited = true;
    PointsDisplay = UseDesktopDisplays ? DesktopPointsDisplay : MobilePointsDisplay;
    StarsDisplay = UseDesktopDisplays ? DeskttopStarsDisplay : MobileStarsDisplay;
}

void UI_ScoreDisplayer::UpdateDisplay() {
    Init();
    GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) {
        return;
    }
    Show(PointsDisplay.Get(), data->GetUserGameData().NumPoints);
    Show(StarsDisplay.Get(), data->GetUserGameData().NumStars);
}

void UI_ScoreDisplayer::AnimateUnlocking(int cost) {
    Init();
    GameDataManager* data = GameDataManager::Instance();
    const int end = data != nullptr ? data->GetUserGameData().NumStars : 0;
    _countDown.Stop();
    // The cost must already be taken from the stored stars: with 20 left after paying 5, the count
    // runs from 25 to 20.
    _countDown = StartSequence(CountDown(end + cost, end));
}

engine::Sequence UI_ScoreDisplayer::CountDown(int from, int to) {
    co_await engine::WaitSeconds(CountDownDelay);
    float elapsed = 0;
    while (elapsed < CountDownTime) {
        elapsed += engine::Time::deltaTime();
        const float p = std::clamp(elapsed / CountDownTime, 0.0f, 1.0f);
        // From 25 to 20, p = 0.4 shows 23.
        Show(StarsDisplay.Get(), static_cast<int>(std::lround(from + (to - from) * p)));
        co_await engine::NextFrame();
    }
    // Ends on the stored values, which may have changed during the count.
    UpdateDisplay();
}
