// Advert start, showing and results.
#include "services/zoAdvertManager.h"

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Time.h"
#include "engine/ui/kit/Guarded.h"
#include "framework/zoPrefs.h"
#include "services/HouseAdvertService.h"

// Starts the advert service in the one kind of edition that shows adverts, and answers whether and
// when an advert may be shown. Start creates the policy object and sets _isInitialised; until
// then, and in other editions, the queries return false and the show methods do nothing. Showing
// first records the advert, then hands the service a result handler. Only a finished reward video
// reaches OnRewardVideoWatched.
zoAdvertManager::zoAdvertManager(std::unique_ptr<IAdvertisingService> service)
    : _service(service ? std::move(service) : std::make_unique<HouseAdvertService>()) {}

zoAdvertManager::~zoAdvertManager() = default;

void zoAdvertManager::Start() {
    engine::Log::Info("zoAdvertManager Starting Init");
    _isInitialised = false;
    // The match is case-sensitive and may be anywhere in the identifier. Returning here leaves
    // _adSettings null, which is why the other methods test _isInitialised first.
    if (engine::Application::identifier().find("googleplay") == std::string::npos) {
        engine::Log::Info("zoAdvertManager was NOT Initialised");
        return;
    }
    _service->Initialize(AdvertisingGameId);
    _isInitialised = true;
    engine::Log::Info("zoAdvertManager was Initialised");
    _adSettings = std::make_unique<AdvertSettings>(RemoteSettings);
    _adSettings->Init();
}

void zoAdvertManager::Update() {
    _service->Update(engine::Time::deltaTime());
}

bool zoAdvertManager::AdvertIsShowing() const {
    return _isInitialised && _service->IsShowing();
}

bool zoAdvertManager::IsRewardVideoAvailable() const {
    return _isInitialised && _service->IsInitialized() &&
           _service->IsReady(HouseAdvertService::RewardPlacement);
}

bool zoAdvertManager::ShouldBobRewardVideoOption() {
    // The order matters: _adSettings exists only after a successful Start, and the policy is asked
    // only when a video is ready to be offered.
    return _isInitialised && IsRewardVideoAvailable() && _adSettings->ShouldBobRewardVideoOption();
}

bool zoAdvertManager::IsTimeForInteruptingAdvert() {
    return _isInitialised && _adSettings->IsTimeForInteruptingAdvert();
}

void zoAdvertManager::RecordAdvertStart() {
    // Stores the solve count at this advert: with 30 puzzles solved, 30 is kept as the mark.
    // Callers must have checked _isInitialised, since _adSettings is used below without a test.
    zoPrefs::SetInt(zoPrefs::NUM_PUZZLES_SOLVED_WHEN_LAST_ADVERT_WATCHED,
                    zoPrefs::GetInt(zoPrefs::NUM_PUZZLES_SOLVED, 0));
    zoPrefs::Save();
    _adSettings->AdvertShown();
}

void zoAdvertManager::ShowRewardVideo() {
    if (!_isInitialised) {
        return;
    }
    // Recorded before the result is known, so an advert that is skipped or fails counts as shown
    // too.
    RecordAdvertStart();
    _service->Show(HouseAdvertService::RewardPlacement,
                   engine::kit::Guarded(this, &zoAdvertManager::HandleRewardVideoResult));
}

void zoAdvertManager::ShowInteruptingAdvert() {
    if (!_isInitialised) {
        return;
    }
    RecordAdvertStart();
    // The handler is static and needs no manager when the result arrives.
    _service->Show(HouseAdvertService::InterruptPlacement, &zoAdvertManager::HandleInteruptingAdvertResult);
}

void zoAdvertManager::HandleRewardVideoResult(AdvertShowResult result) {
    switch (result) {
    case AdvertShowResult::Failed:
        // A video that was never seen earns nothing.
        engine::Log::Error("Video failed to show - Do NOT reward the player");
        return;
    case AdvertShowResult::Skipped:
        engine::Log::Warning("Video was skipped - Do NOT reward the player");
        return;
    case AdvertShowResult::Finished:
        engine::Log::Info("Video completed - Offer a reward to the player");
        // The callback is assigned from outside and may be empty; then the finished video is only
        // logged.
        if (OnRewardVideoWatched) {
            OnRewardVideoWatched();
        }
        return;
    }
}

// Every result is only logged; the interrupting advert never calls OnRewardVideoWatched.
void zoAdvertManager::HandleInteruptingAdvertResult(AdvertShowResult result) {
    switch (result) {
    case AdvertShowResult::Failed:
        engine::Log::Error("interupt Video failed to show");
        return;
    case AdvertShowResult::Skipped:
        engine::Log::Warning("Video was skipped - Do NOT reward the player");
        return;
    case AdvertShowResult::Finished:
        engine::Log::Info("interupt Video completed - Offer a reward to the player");
        return;
    }
}
