// Advert policy rules.
#include "services/AdvertSettings.h"

#include "engine/base/Log.h"
#include "framework/zoPrefs.h"
#include "framework/zoSaveGameSystemJSON.h"
#include "game/GameDataManager.h"

// Decides when an interrupting advert may run and when the reward-video button bobs. The
// thresholds start at defaults and are overwritten whenever the remote settings call back, while
// solved-puzzle counts are read from the preferences at each question. AdvertShown records the
// time that the minutes rule later compares with the clock. The bobbing draws from a private
// random state, seeded here from the steady clock and swapped in for one draw at a time.
AdvertSettings::AdvertSettings(engine::Handle<RemoteSettingsService> remoteSettings)
    : _remoteSettings(remoteSettings) {
    SeedRandom(static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

AdvertSettings::~AdvertSettings() {
    // The subscribed callback holds a bare `this`, so it must be removed before the object goes. A
    // subscription of 0 means none was made, and the handle gives null if the service is already
    // gone.
    if (RemoteSettingsService* remote = _remoteSettings.Get(); remote != nullptr && _subscription != 0) {
        remote->Unsubscribe(_subscription);
    }
}

void AdvertSettings::SeedRandom(int seed) {
    // The scope puts the shared generator's state back on return, so the seeded state has to be
    // copied out before then.
    engine::RandomStateScope keep;
    engine::Random::InitState(seed);
    _randomState = engine::Random::GetState();
}

float AdvertSettings::DrawValue() {
    engine::RandomStateScope keep;
    engine::Random::SetState(_randomState);
    const float value = engine::Random::value();
    // Stores the advanced state for the next call; without this every draw would give the same
    // value.
    _randomState = engine::Random::GetState();
    return value;
}

void AdvertSettings::Init() {
    if (zoSaveGameSystemJSON::DoesSaveGameExist(saveFilename)) {
        // The loaded time alone does not delay an advert: _previousAdvertWasShown stays false
        // until AdvertShown runs, and that replaces this time.
        _lastTimesShown = zoSaveGameSystemJSON::LoadGame<JsonDateTime>(saveFilename);
    }
    SubscribeToRemoteSettings();
}

void AdvertSettings::SubscribeToRemoteSettings() {
    // Makes repeated calls harmless, so that Init and every later advert question can call this.
    // If the service was not there at Init, a later call still subscribes.
    if (_subscription != 0) {
        return;
    }
    if (RemoteSettingsService* remote = _remoteSettings.Get()) {
        _subscription = remote->Subscribe([this] { HandleRemoteSettingUpdate(); });
    }
}

void AdvertSettings::HandleRemoteSettingUpdate() {
    RemoteSettingsService* remote = _remoteSettings.Get();
    if (remote == nullptr) {
        return;
    }
    // The thresholds are replaced one by one, each with its present value as the fallback, so a
    // value set by an earlier update survives a later one that lacks its key.
    _ad_interuptAdsAreEnabled = remote->GetBool("_ad_interuptAdsAreEnabled", _ad_interuptAdsAreEnabled);
    _ad_minPuzzlesBeforeFirstInteruptAd =
        remote->GetInt("_ad_minPuzzlesBeforeFirstInteruptAd", _ad_minPuzzlesBeforeFirstInteruptAd);
    _ad_minPuzzlesSinceLastAdBeforeInteruptAd = remote->GetInt("_ad_minPuzzlesSinceLastAdBeforeInteruptAd",
                                                               _ad_minPuzzlesSinceLastAdBeforeInteruptAd);
    _ad_minMinutesSinceLastAdBeforeInteruptAd = remote->GetInt("_ad_minMinutesSinceLastAdBeforeInteruptAd",
                                                               _ad_minMinutesSinceLastAdBeforeInteruptAd);
    _ad_numPuzzlesCompletedBeforeFirstPrompt =
        remote->GetInt("_ad_numPuzzlesCompletedBeforeFirstPrompt", _ad_numPuzzlesCompletedBeforeFirstPrompt);
    _ad_maxHintsRemainingToAllowPrompting =
        remote->GetInt("_ad_maxHintsRemainingToAllowPrompting", _ad_maxHintsRemainingToAllowPrompting);
    engine::Log::Info("Remote Settings Updated");
}

void AdvertSettings::AdvertShown() {
    _previousAdvertWasShown = true;
    _lastTimesShown = JsonDateTime(_clock());
    zoSaveGameSystemJSON::SaveGame(*_lastTimesShown, saveFilename);
}

bool AdvertSettings::CanShowAdvert_MinimumMinutesBetweenAdverts(int minutes) const {
    // Without an advert in this run there is nothing to wait for, even if a time was loaded from
    // the store.
    if (!_previousAdvertWasShown || !_lastTimesShown) {
        return true;
    }
    // Whole minutes elapsed, hours included.
    const auto elapsed = std::chrono::floor<std::chrono::minutes>(JsonDateTime(_clock()).ToTimePoint() -
                                                                  _lastTimesShown->ToTimePoint());
    // Partial minutes are dropped: with a limit of 15, 14 minutes 59 seconds counts as 14 and is
    // refused, while 15 minutes exactly passes. A clock set back gives a negative count, which
    // also refuses for a positive limit.
    return elapsed.count() >= minutes;
}

bool AdvertSettings::IsTimeForInteruptingAdvert() {
    SubscribeToRemoteSettings();
    if (!_ad_interuptAdsAreEnabled) {
        return false;
    }
    const int n = zoPrefs::GetInt(zoPrefs::NUM_PUZZLES_SOLVED, 0);
    const int m = zoPrefs::GetInt(zoPrefs::NUM_PUZZLES_SOLVED_WHEN_LAST_ADVERT_WATCHED, 0);
    // With the default of 45, 44 solved puzzles refuse and 45 pass on to the next rule.
    if (n < _ad_minPuzzlesBeforeFirstInteruptAd) {
        return false;
    }
    // An m of 0 means no advert has been recorded against the solved count, so the spacing rule is
    // skipped. With the default of 4 and m = 50, n = 53 is refused and n = 54 passes.
    if (m > 0 && n - m < _ad_minPuzzlesSinceLastAdBeforeInteruptAd) {
        return false;
    }
    return CanShowAdvert_MinimumMinutesBetweenAdverts(_ad_minMinutesSinceLastAdBeforeInteruptAd);
}

bool AdvertSettings::ShouldBobRewardVideoOption() {
    // Drawn before the other conditions so that each call uses exactly one draw. The sequence
    // after a given seed then depends on the number of calls alone, not on the player's progress.
    const float draw = DrawValue();
    GameDataManager* data = GameDataManager::Instance();
    // Without game data the player counts as having no hints, which meets the hint limit at its
    // default.
    const int hints = data != nullptr ? data->GetNumHints() : 0;
    return zoPrefs::GetInt(zoPrefs::NUM_PUZZLES_SOLVED, 0) >= _ad_numPuzzlesCompletedBeforeFirstPrompt &&
           hints <= _ad_maxHintsRemainingToAllowPrompting && draw <= 0.2f;
}
