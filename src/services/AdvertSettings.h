// The advert policy: interrupting adverts only after enough solved world levels in all and since the
// last advert, and enough minutes since the last advert of this run; the reward-video button bobs
// now and then while the player is short of hints. The thresholds have defaults and follow the
// remote settings; the last advert time is kept in the JSON store as "lastAdvertTime".
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "engine/base/Random.h"
#include "engine/scene/Handle.h"
#include "framework/JsonDateTime.h"
#include "services/RemoteSettingsService.h"
#include "services/zoAdvertSettings.h"

class AdvertSettings : public zoAdvertSettings {
  public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    explicit AdvertSettings(engine::Handle<RemoteSettingsService> remoteSettings = {});
    ~AdvertSettings() override;
    AdvertSettings(const AdvertSettings&) = delete;
    AdvertSettings& operator=(const AdvertSettings&) = delete;

    void Init() override;
    void AdvertShown() override;
    bool IsTimeForInteruptingAdvert() override;
    bool ShouldBobRewardVideoOption() override;

    // Reads every tunable value from the remote settings, the current value being the default.
    void HandleRemoteSettingUpdate();
    // True when no advert has been started in this run, or at least `minutes` whole minutes have
    // passed since the last one.
    bool CanShowAdvert_MinimumMinutesBetweenAdverts(int minutes) const;

    // Tests: the clock, and the seed of the bobbing's private draws.
    void SetClock(Clock clock) { _clock = std::move(clock); }
    void SeedRandom(int seed);

    std::optional<JsonDateTime> _lastTimesShown;
    static constexpr const char* saveFilename = "lastAdvertTime";
    bool _previousAdvertWasShown = false;
    bool _ad_interuptAdsAreEnabled = true;
    int _ad_minPuzzlesBeforeFirstInteruptAd = 45;
    int _ad_minPuzzlesSinceLastAdBeforeInteruptAd = 4;
    int _ad_minMinutesSinceLastAdBeforeInteruptAd = 15;
    int _ad_numPuzzlesCompletedBeforeFirstPrompt = 10;
    int _ad_maxHintsRemainingToAllowPrompting = 5;

  private:
    void SubscribeToRemoteSettings();
    float DrawValue();

    engine::Handle<RemoteSettingsService> _remoteSettings;
    int _subscription = 0;
    Clock _clock = [] { return std::chrono::system_clock::now(); };
    // Its own generator, so the bobbing never shifts the game's sequence of draws.
    engine::Random::State _randomState{};
};
