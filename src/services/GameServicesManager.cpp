// Game-service reporting rules: increments for the Google Play service, fractions for the others,
// signed-out counters kept in the preferences and replayed at sign-in.
#include "services/GameServicesManager.h"

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/SettingsStore.h"
#include "engine/ui/kit/Guarded.h"
#include "framework/zoPrefs.h"
#include "game/GameDataManager.h"
#include "services/LocalGameServiceClient.h"
#include "services/LocalPlatformGameService.h"
#include "services/PlatformGameService_GPGS.h"
#include "services/PlatformGameService_IOSGC.h"
#include "services/PlatformGameService_MacGC.h"
#include "services/PlatformGameService_Steam.h"
#include "services/PlatformGameService_Unsuported.h"

// One platform service is chosen at construction, and sign-in, screens, cloud saves and progress
// are forwarded to it. Solved-puzzle progress takes two forms: with _isGPGS set it goes out as
// increments, otherwise as fractions worked out from totals in the preferences. Start gives the
// service a callback to OnLoginStatusChanged, which refreshes the button bar and, once signed in,
// replays what was counted while signed out. The replay uses the same update methods as normal
// play, so it must run only while IsLoggedIn is true, or the counts would be stored again.
std::filesystem::path GameServicesManager::CloudFolderFromSettings() {
    const std::string stored = engine::SettingsStore::GetString(CloudFolderSettingKey);
    return stored.empty() ? engine::DataFolder::Path() / "cloud" : std::filesystem::path(stored);
}

GameServicesManager::GameServicesManager(zoGlobal::SupportedPlatforms platform,
                                         const GameServiceOptions& options) {
    const std::filesystem::path data =
        options.DataFolder.empty() ? engine::DataFolder::Path() : options.DataFolder;
    const std::filesystem::path cloud =
        options.CloudFolder.empty() ? CloudFolderFromSettings() : options.CloudFolder;
    bool madeClient = false;
    // The player is remembered before the client is handed to its service, and so before Start
    // calls Init. Calling this is also what sets _hasService below.
    const auto makeClient = [&](LocalGameServiceClient::Definition definition) {
        auto client = std::make_unique<LocalGameServiceClient>(std::move(definition), data, cloud);
        madeClient = true;
        if (!options.Player.empty()) {
            client->RememberPlayer(options.Player);
        }
        return client;
    };
    switch (platform) {
    case zoGlobal::Platform_Standalone_Steam:
        // Steam gets a service object but no local client, so _hasService stays false and a player
        // named in the options only causes the warning below.
        _gameService = std::make_unique<PlatformGameService_Steam>();
        break;
    case zoGlobal::Playform_Standalone_MacStore:
        // Neither _isGPGS nor _isIOSGC is set for the Mac store, so its solved puzzles are
        // reported as fractions.
        _gameService = std::make_unique<PlatformGameService_MacGC>(
            makeClient(PlatformGameService_MacGC::ClientDefinition()));
        break;
    case zoGlobal::Platform_iOS:
        _gameService = std::make_unique<PlatformGameService_IOSGC>(
            makeClient(PlatformGameService_IOSGC::ClientDefinition()));
        _isIOSGC = true;
        break;
    case zoGlobal::Platform_Android_Googleplay: {
        auto gpgs = std::make_unique<PlatformGameService_GPGS>(
            makeClient(PlatformGameService_GPGS::ClientDefinition()));
        engine::Handle<GameServicesManager> self(this);
        // The service keeps a handle instead of a bare pointer, so a call after the manager is
        // gone does nothing. RefreshAllMenus is looked up at call time, which lets it be assigned
        // after construction.
        gpgs->RefreshAllMenus = [self] {
            GameServicesManager* manager = self.Get();
            if (manager != nullptr && manager->RefreshAllMenus) {
                manager->RefreshAllMenus();
            }
        };
        _gameService = std::move(gpgs);
        _isGPGS = true;
        break;
    }
    case zoGlobal::Platform_Android_Amazon:
    case zoGlobal::Platform_Unsuported:
    default:
        _gameService = std::make_unique<PlatformGameService_Unsuported>();
        break;
    }
    _hasService = madeClient;
    if (!madeClient && !options.Player.empty()) {
        engine::Log::Warning("This edition has no game service; the player " + options.Player +
                             " is not signed in");
    }
}

// Takes over a ready-made service. A null one is replaced by the unsupported service, so
// _gameService is not null after construction and the forwarding methods need no check. Members
// are initialised in declaration order, so _gameService must be declared before _hasService, whose
// cast reads it.
GameServicesManager::GameServicesManager(std::unique_ptr<IPlatformGameService> service, bool isGPGS,
                                         bool isIOSGC)
    : _gameService(service ? std::move(service) : std::make_unique<PlatformGameService_Unsuported>()),
      _hasService(dynamic_cast<PlatformGameService_Unsuported*>(_gameService.get()) == nullptr),
      _isGPGS(isGPGS), _isIOSGC(isIOSGC) {}

GameServicesManager::~GameServicesManager() = default;

// A status change that arrives while ButtonBar is unset leaves the bar as it was, so set ButtonBar
// before calling this.
void GameServicesManager::Start() {
    // The callback reaches the manager through its handle: a service must never call a dead manager.
    engine::Handle<GameServicesManager> self(this);
    _gameService->Init(engine::kit::Guarded(this, &GameServicesManager::OnLoginStatusChanged));
}

void GameServicesManager::Update() {
    _gameService->Update();
}

bool GameServicesManager::IsLoggedIn() const {
    return _gameService->IsLoggedIn();
}
void GameServicesManager::SignIn() {
    _gameService->SignIn_Manual();
}
void GameServicesManager::SignOut() {
    _gameService->SignOut_Manual();
}
void GameServicesManager::ShowLeaderboardUI() {
    _gameService->ShowLeaderboardUI();
}
void GameServicesManager::SaveToCloud() {
    _gameService->SaveToCloud();
}

void GameServicesManager::ShowAchievementsUI() {
    _gameService->ShowAchievementsUI();
}

void GameServicesManager::SetUI(IGameServiceUI* ui) {
    _gameService->SetUI(ui);
}

std::vector<GameServiceAchievement> GameServicesManager::GetAchievements() const {
    return _gameService->GetAchievements();
}

std::vector<GameServiceLeaderboardEntry> GameServicesManager::GetLeaderboard() const {
    return _gameService->GetLeaderboard();
}

std::string GameServicesManager::GetPlayerName() const {
    return _gameService->GetPlayerName();
}

// Null when the service is not a local one or its client is of another type. The client is not
// handed over to the caller, who must not delete it or keep it beyond the manager's life.
LocalGameServiceClient* GameServicesManager::LocalClient() const {
    auto* service = dynamic_cast<LocalPlatformGameService*>(_gameService.get());
    return service != nullptr ? dynamic_cast<LocalGameServiceClient*>(&service->Client()) : nullptr;
}

void GameServicesManager::AttemptInitialPostTutorialLogin() {
    if (IsLoggedIn() || zoPrefs::GetBool(zoPrefs::HAS_ATTEMPTED_GAME_SERVICE_LOGIN)) {
        return;
    }
    // The flag is saved before the request, so a sign-in that is refused or interrupted is not
    // attempted again by itself. A player who was already signed in returns above without setting
    // it, so a later call while signed out can still try once.
    zoPrefs::SetBool(zoPrefs::HAS_ATTEMPTED_GAME_SERVICE_LOGIN, true);
    zoPrefs::Save();
    _gameService->SignIn_Manual();
}

void GameServicesManager::UpdateLeaderboardScore() {
    GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) {
        return;
    }
    // The current score is sent, not a difference, so it can be sent at every sign-in without
    // tracking what went out before.
    _gameService->UpdateLeaderBoardScore(data->GetUserGameData().NumPoints);
}

void GameServicesManager::UpdatePuzzleSolvedAchievements(int numPuzzlesSolved) {
    if (_isGPGS) {
        // Increments carry only the newly solved puzzles, so those solved while signed out must be
        // added up here for the replay. Solving 2 and then 3 leaves 5 in the store, and the next
        // sign-in passes 5 to each of the four achievements.
        if (!IsLoggedIn()) {
            zoPrefs::SetInt(zoPrefs::ACHIEVMENT_NUM_PUZZLES_SOLVED_WHILE_NOT_LOGGED_IN,
                            zoPrefs::GetInt(zoPrefs::ACHIEVMENT_NUM_PUZZLES_SOLVED_WHILE_NOT_LOGGED_IN, 0) +
                                numPuzzlesSolved);
        }
        _gameService->IncrementAchievement(zoAchievements::ach_corvel_fan, numPuzzlesSolved);
        _gameService->IncrementAchievement(zoAchievements::ach_corvel_expert, numPuzzlesSolved);
        _gameService->IncrementAchievement(zoAchievements::ach_corvel_master, numPuzzlesSolved);
        _gameService->IncrementAchievement(zoAchievements::ach_corvel_grand_master, numPuzzlesSolved);
    } else {
        // Here numPuzzlesSolved is not used: the fractions come from the stored total, so the
        // caller has to update that total first. A total of 250 gives 2.5, 0.5, 0.25 and 0.125;
        // values above 1 are passed on unclamped. No signed-out counter is needed, because the
        // next report carries the whole total.
        const float x = static_cast<float>(zoPrefs::GetInt(zoPrefs::NUM_UNIQUE_PUZZLES_SOLVED, 0));
        _gameService->UpdateAchievement(zoAchievements::ach_corvel_fan, x / 100.0f);
        _gameService->UpdateAchievement(zoAchievements::ach_corvel_expert, x / 500.0f);
        _gameService->UpdateAchievement(zoAchievements::ach_corvel_master, x / 1000.0f);
        _gameService->UpdateAchievement(zoAchievements::ach_corvel_grand_master, x / 2000.0f);
    }
    zoPrefs::Save();
}

void GameServicesManager::UpdateDailyAchivement(int numPuzzlesSolved) {
    // Daily puzzles are counted while signed out for every service, unlike the puzzles above.
    // Without _isGPGS the stored count only triggers the replay; the fraction itself comes from
    // the total, such as 10 solved giving 0.4.
    if (!IsLoggedIn()) {
        zoPrefs::SetInt(zoPrefs::ACHIEVMENT_NUM_DAILY_SOLVED_WHILE_NOT_LOGGED_IN,
                        zoPrefs::GetInt(zoPrefs::ACHIEVMENT_NUM_DAILY_SOLVED_WHILE_NOT_LOGGED_IN, 0) +
                            numPuzzlesSolved);
    }
    if (_isGPGS) {
        _gameService->IncrementAchievement(zoAchievements::ach_daily_looper, numPuzzlesSolved);
    } else {
        const float solved = static_cast<float>(zoPrefs::GetInt(zoPrefs::NUM_DAILY_PUZZLES_SOLVED, 0));
        _gameService->UpdateAchievement(zoAchievements::ach_daily_looper, solved / 25.0f);
    }
}

void GameServicesManager::UpdateAreaAchievements(const std::string& areaName, int areaProgress,
                                                 int areaTotal) {
    const zoAchievements::AppAchievementIDs achievement = zoAchievements::GetAppAchievementID(areaName);
    // A world without levels would divide by zero; report no progress for it.
    const float progress =
        areaTotal > 0 ? static_cast<float>(areaProgress) / static_cast<float>(areaTotal) : 0.0f;
    // Progress in an area is absolute, so even Google Play gets a fraction here, and repeating a
    // report adds nothing twice. With 30 of 40 levels done it is 0.75.
    _gameService->UpdateAchievement(achievement, progress);
    if (areaProgress >= areaTotal) {
        _gameService->UnlockAchievement(achievement);
    }
}

void GameServicesManager::OnLoginStatusChanged() {
    // The bar is refreshed before the sign-in check because signing out changes its buttons too.
    if (ButtonBar) {
        ButtonBar();
    }
    if (!IsLoggedIn()) {
        return;
    }
    const int puzzles = zoPrefs::GetInt(zoPrefs::ACHIEVMENT_NUM_PUZZLES_SOLVED_WHILE_NOT_LOGGED_IN, 0);
    if (puzzles > 0) {
        // The player is signed in at this point, so the call does not add to the stored counter
        // again. Clearing it afterwards keeps the next sign-in from reporting the same puzzles
        // twice.
        UpdatePuzzleSolvedAchievements(puzzles);
        zoPrefs::SetInt(zoPrefs::ACHIEVMENT_NUM_PUZZLES_SOLVED_WHILE_NOT_LOGGED_IN, 0);
        zoPrefs::Save();
    }
    const int dailies = zoPrefs::GetInt(zoPrefs::ACHIEVMENT_NUM_DAILY_SOLVED_WHILE_NOT_LOGGED_IN, 0);
    if (dailies > 0) {
        UpdateDailyAchivement(dailies);
        zoPrefs::SetInt(zoPrefs::ACHIEVMENT_NUM_DAILY_SOLVED_WHILE_NOT_LOGGED_IN, 0);
        zoPrefs::Save();
    }
    if (zoPrefs::GetBool(zoPrefs::ACHIEVMENT_AREA_COMPETED_WHILE_NOT_LOGGED_IN)) {
        zoPrefs::SetBool(zoPrefs::ACHIEVMENT_AREA_COMPETED_WHILE_NOT_LOGGED_IN, false);
        zoPrefs::Save();
        if (GameDataManager* data = GameDataManager::Instance()) {
            const UserGameData& user = data->GetUserGameData();
            // The flag does not say which world was completed, so the replay goes through them all
            // and reports each one's current count.
            for (const PermanentWorldData& world : data->GetGameData().Worlds) {
                const int completed = user.GetNumPuzzlesCompletedInWorld(world.Identifier);
                // A negative count is skipped, as it would be reported as negative progress.
                if (completed >= 0) {
                    UpdateAreaAchievements(world.Identifier, completed, world.NumberOfLevels);
                }
            }
        }
    }
    // Sent on every status change that finds the player signed in, even when no counter was
    // waiting.
    UpdateLeaderboardScore();
}
