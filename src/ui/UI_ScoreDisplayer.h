// The points and stars counters of the top bar: refreshed on request, counted down while stars are
// spent on a world.
#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/Text.h"
#include "framework/zoSingleton.h"

class UI_ScoreDisplayer : public zoSingleton<UI_ScoreDisplayer> {
  public:
    static constexpr float CountDownDelay = 0.3f;
    static constexpr float CountDownTime = 0.7f;

    engine::Handle<engine::Text> MobilePointsDisplay;
    engine::Handle<engine::Text> MobileStarsDisplay;
    engine::Handle<engine::Text> DesktopPointsDisplay;
    engine::Handle<engine::Text> DeskttopStarsDisplay;
    engine::Handle<engine::Text> PointsDisplay;
    engine::Handle<engine::Text> StarsDisplay;
    // The desktop layout shows its own pair of counters (set by the scene before the first Init).
    bool UseDesktopDisplays = false;

    void Start() override;
    // On the first call: choose the counters in use.
    void Init();
    // The player's points and stars, in decimal.
    void UpdateDisplay();
    // Counts the stars down from (current + cost) to the current count.
    void AnimateUnlocking(int cost);

  private:
    engine::Sequence CountDown(int from, int to);

    bool _isInited = false;
    engine::SequenceHandle _countDown;
};
