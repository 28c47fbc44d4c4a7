// Google Play sign-in routine, reports, and the cloud-save handlers.
#include "services/PlatformGameService_GPGS.h"

#include "engine/base/Log.h"
#include "services/CloudSaveRecord.h"

#include <utility>

namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace

PlatformGameService_GPGS::PlatformGameService_GPGS(std::unique_ptr<IGameServiceClient> client)
    : LocalPlatformGameService(std::move(client)) {}

// Ids and step counts come from zoAchievements, the same lookup the report methods below use, so
// what is registered here matches what they send. An entry with 0 steps unlocks at once instead of
// by counting.
LocalGameServiceClient::Definition PlatformGameService_GPGS::ClientDefinition() {
    LocalGameServiceClient::Definition definition;
    definition.ServiceName = "google_play";
    definition.LeaderboardId = zoAchievements::GetGooglePlayID(zoAchievements::ranking_leaderboard_ID);
    // The loop relies on the enum running without gaps from ach_tutorial up to, but not including,
    // INVALID_ACHIEVMENT. An achievement added between those two is registered without a change
    // here; one placed outside them is left out.
    for (int i = zoAchievements::ach_tutorial; i < zoAchievements::INVALID_ACHIEVMENT; ++i) {
        const auto achievement = static_cast<zoAchievements::AppAchievementIDs>(i);
        definition.Achievements.push_back({zoAchievements::GetGooglePlayID(achievement), achievement,
                                           zoAchievements::GetGooglePlaySteps(achievement)});
    }
    return definition;
}

// Both halves must hold: the flag is raised only by a successful attempt made through this class,
// and the client must still have a signed-in player.
bool PlatformGameService_GPGS::IsLoggedIn() const {
    return _isLoggedIn && _client->IsAuthenticated();
}

void PlatformGameService_GPGS::Init(OnLoginStatusChangeCallback statusChangedCallback) {
    // Stored before the attempt, because a client that answers at once runs the sign-in callback,
    // and with it this one, before Init returns.
    onLoginStatusChangeCallback = std::move(statusChangedCallback);
    engine::Log::Info("Init GPGS");
    // The local client needs no configuration; it is the active service as soon as it exists.
    engine::Log::Info("Silent Authenticate attempt GPGS");
    // Only a silent attempt at start: the player is never asked without having tapped sign-in (or
    // without the one automatic attempt after the tutorial).
    GPGSAuthenticateAttempt(true, false);
}

void PlatformGameService_GPGS::SignIn_Manual() {
    GPGSAuthenticateAttempt(true, true);
}

// Makes at most two attempts. SignIn_Manual passes (true, true): the silent try fails, so (false,
// false) follows and opens the dialog, and a failure there ends it. Init passes (true, false) and
// stops after the silent try. The status callback runs only on success; a failed attempt is just
// logged.
void PlatformGameService_GPGS::GPGSAuthenticateAttempt(bool trySilentAuthentification,
                                                       bool fallbackToNonSilent) {
    engine::Log::Info(std::string("GPGSAuthenticate attempting..., silent = ") +
                      TrueFalse(trySilentAuthentification));
    _client->Authenticate(
        trySilentAuthentification, [this, trySilentAuthentification, fallbackToNonSilent](bool ok) {
            if (ok) {
                _isLoggedIn = true;
                // A new session number makes answers still on their way from an earlier sign-in
                // stale. Those answers are then ignored and can no longer clear the loading and
                // saving flags, so the flags are reset here. The loaded flag drops too, so this
                // player's cloud save is read before anything is written.
                ++_session;
                _isCloudDataLoaded = false;
                _isLoading = false;
                _isSaving = false;
                _client->SetDefaultLeaderboard(
                    zoAchievements::GetGooglePlayID(zoAchievements::ranking_leaderboard_ID));
                // The cloud totals first, so the replay at sign-in reports the points taken over.
                OpenCloudGame(false);
                if (onLoginStatusChangeCallback) {
                    onLoginStatusChangeCallback();
                }
                engine::Log::Info("gpgs was authenticated");
                engine::Log::Info(std::string("social status = ") + TrueFalse(_client->IsAuthenticated()));
                return;
            }
            engine::Log::Info(std::string("gpgs authenticated failed, with trySilent = ") +
                              TrueFalse(trySilentAuthentification));
            if (!trySilentAuthentification) {
                engine::Log::Info("not trying gpgs authentication again");
                // Only a failed interactive attempt clears the flag; a failed silent one leaves it
                // as it was.
                _isLoggedIn = false;
            } else if (fallbackToNonSilent) {
                GPGSAuthenticateAttempt(false, false);
            }
        });
}

void PlatformGameService_GPGS::SignOut_Manual() {
    _client->SignOut();
    _isLoggedIn = false;
    _isCloudDataLoaded = false;
    _isLoading = false;
    _isSaving = false;
    // A save still waiting belongs to the player who is leaving, so it must not be carried into
    // the next sign-in.
    _saveWanted = false;
    // Cloud answers that arrive after this compare their captured number with the new one and are
    // dropped. The listener is told last, when IsLoggedIn already gives false.
    ++_session;
    if (onLoginStatusChangeCallback) {
        onLoginStatusChangeCallback();
    }
    engine::Log::Info("gpgs was manually signed out");
    engine::Log::Info(std::string("social status = ") + TrueFalse(_client->IsAuthenticated()));
}

void PlatformGameService_GPGS::ShowLeaderboardUI() {
    _client->ShowLeaderboardUI(zoAchievements::GetGooglePlayID(zoAchievements::ranking_leaderboard_ID));
}

void PlatformGameService_GPGS::UpdateLeaderBoardScore(int score) {
    // A score reported while signed out is dropped here, not queued; the two achievement methods
    // below do the same.
    if (IsLoggedIn()) {
        _client->ReportScore(zoAchievements::GetGooglePlayID(zoAchievements::ranking_leaderboard_ID), score);
    }
}

void PlatformGameService_GPGS::IncrementAchievement(zoAchievements::AppAchievementIDs achievement,
                                                    int stepsToIncrement) {
    if (IsLoggedIn()) {
        _client->IncrementAchievement(zoAchievements::GetGooglePlayID(achievement), stepsToIncrement);
    }
}

void PlatformGameService_GPGS::UnlockAchievement(zoAchievements::AppAchievementIDs achievement) {
    if (IsLoggedIn()) {
        _client->UnlockAchievement(zoAchievements::GetGooglePlayID(achievement));
    }
}

// --- Cloud save ---

void PlatformGameService_GPGS::SaveToCloud() {
    if (!IsLoggedIn()) {
        return;
    }
    // Never write before this sign-in has read the cloud: a new installation would otherwise replace
    // better totals that it has not taken over yet. The save waits for the read (or the write) that
    // is out, and is made when its answer comes.
    if (IsCloudBusy()) {
        _saveWanted = true;
        return;
    }
    if (!_isCloudDataLoaded) {
        // Set before opening, since the client may finish the whole read inside the call, and
        // OnLoadCloudDataRead looks at this flag to decide whether to go on with the save.
        _saveWanted = true;
        OpenCloudGame(false);
        return;
    }
    OpenCloudGame(true);
}

// Both directions start by opening the saved game; forSaving then picks SaveCloudGame or
// LoadCloudGame. The matching busy flag is raised before the client is called, because the answer
// that clears it may come before the call returns.
void PlatformGameService_GPGS::OpenCloudGame(bool forSaving) {
    (forSaving ? _isSaving : _isLoading) = true;
    // Copied by value into the callbacks, so each answer can be checked against the session that
    // asked for it.
    const int session = _session;
    _client->OpenSavedGame(
        _saveFileName,
        [this, session](ISavedGameConflictResolver& resolver, const SavedGameMetadata& original,
                        const std::string& originalData, const SavedGameMetadata& unmerged,
                        const std::string& unmergedData) {
            if (session != _session) {
                resolver.ChooseMetadata(original); // not ours to decide any more: the stored one stays
                return;
            }
            ResolveConflictCallback(resolver, original, originalData, unmerged, unmergedData);
        },
        [this, session, forSaving](SavedGameStatus status, const SavedGameMetadata& game) {
            if (session == _session) {
                OnSavedGameOpenedCallback(status, game, forSaving);
            }
        });
}

void PlatformGameService_GPGS::OnSavedGameOpenedCallback(SavedGameStatus status,
                                                         const SavedGameMetadata& game, bool forSaving) {
    if (status != SavedGameStatus::Success) {
        engine::Log::Warning(std::string("The cloud save could not be opened") +
                             (forSaving ? "; the totals were not saved to the cloud" : ""));
        _isLoading = false;
        _isSaving = false;
        // The waiting save is given up instead of retried at once, which could repeat without end
        // while opening keeps failing. The loaded flag is untouched, so if the first read never
        // succeeded, the next SaveToCloud starts with a read again.
        _saveWanted = false;
        return;
    }
    if (forSaving) {
        SaveCloudGame(game);
    } else {
        LoadCloudGame(game);
    }
}

void PlatformGameService_GPGS::SaveCloudGame(const SavedGameMetadata& game) {
    zoCloudSave record;
    // Init fills the record with the device's own totals, the same source TakeOverCloudRecord
    // compares against. If it fails, nothing is written and the stored save stays as it is.
    if (!CloudSaveRecord::Init(record)) {
        _isSaving = false;
        return;
    }
    const int session = _session;
    _client->CommitSavedGame(game, CloudSaveRecord::ToBytes(record),
                             [this, session](SavedGameStatus status, const SavedGameMetadata& written) {
                                 if (session == _session) {
                                     OnSavedGameDataWritten(status, written);
                                 }
                             });
}

void PlatformGameService_GPGS::OnSavedGameDataWritten(SavedGameStatus status, const SavedGameMetadata&) {
    // Cleared before the follow-up save, which goes through SaveToCloud again and raises it anew.
    _isSaving = false;
    if (status != SavedGameStatus::Success) {
        engine::Log::Warning("The cloud save could not be written; the next save tries again");
    }
    // Totals that changed while this write was out go up now.
    if (std::exchange(_saveWanted, false)) {
        // The exchange has already lowered the flag, so one waiting request gives one further
        // save, even after a failed write, and a request made during that save can raise it again.
        SaveToCloud();
    }
}

void PlatformGameService_GPGS::LoadCloudGame(const SavedGameMetadata& game) {
    const int session = _session;
    _client->ReadSavedGame(game, [this, session](SavedGameStatus status, const std::string& data) {
        if (session == _session) {
            OnLoadCloudDataRead(status, data);
        }
    });
}

void PlatformGameService_GPGS::OnLoadCloudDataRead(SavedGameStatus status, const std::string& savedData) {
    _isLoading = false;
    if (status != SavedGameStatus::Success) {
        if (std::exchange(_saveWanted, false)) {
            engine::Log::Warning("The cloud save could not be read; the totals were not saved to the cloud");
        }
        // The loaded flag stays false, so a later save reads the cloud again before it may write.
        return;
    }
    // Must be set before SaveToCloud below, which would otherwise open the game for reading again
    // instead of writing. An empty or malformed record also counts as loaded, so the device's
    // totals can then go up.
    _isCloudDataLoaded = true;
    TakeOverCloudRecord(savedData);
    if (std::exchange(_saveWanted, false)) {
        SaveToCloud();
    }
}

void PlatformGameService_GPGS::TakeOverCloudRecord(const std::string& savedData) {
    // No bytes means there is nothing to take over; the device keeps its totals.
    if (savedData.empty()) {
        return;
    }
    std::string why;
    const std::optional<zoCloudSave> cloud = CloudSaveRecord::Parse(savedData, why);
    if (!cloud) {
        // The device keeps its totals; the broken record is kept aside and the next save replaces it.
        _client->SetSavedGameAside(_saveFileName,
                                   "malformed cloud save record, the device keeps its totals: " + why);
        return;
    }
    zoCloudSave local;
    if (!CloudSaveRecord::Init(local)) {
        return;
    }
    // The cloud record replaces the local values only when it is the better one. Otherwise nothing
    // changes here, and the device's totals go up with the next save.
    if (CloudSaveRecord::IsBetterThan(*cloud, local)) {
        CloudSaveRecord::OverwriteLocalValuesWithThese(*cloud, RefreshAllMenus);
    }
}

// Here original is the version in the cloud and unmerged holds the bytes this device tried to
// write. Every path makes exactly one choice, and if both are empty, unmerged is taken.
void PlatformGameService_GPGS::ResolveConflictCallback(ISavedGameConflictResolver& resolver,
                                                       const SavedGameMetadata& original,
                                                       const std::string& originalData,
                                                       const SavedGameMetadata& unmerged,
                                                       const std::string& unmergedData) {
    if (originalData.empty()) {
        resolver.ChooseMetadata(unmerged);
        return;
    }
    if (unmergedData.empty()) {
        resolver.ChooseMetadata(original);
        return;
    }
    std::string why;
    const std::optional<zoCloudSave> stored = CloudSaveRecord::Parse(originalData, why);
    if (!stored) {
        // Set aside before the choice, because choosing unmerged lets the new bytes replace the
        // stored record.
        _client->SetSavedGameAside(_saveFileName, "malformed cloud save record in a conflict: " + why);
        resolver.ChooseMetadata(unmerged);
        return;
    }
    const std::optional<zoCloudSave> mine = CloudSaveRecord::Parse(unmergedData, why);
    // If the device's bytes don't parse, mine is empty, the comparison is skipped and the stored
    // version stays. It also stays when neither record is better.
    const bool unmergedWins = mine && CloudSaveRecord::IsBetterThan(*mine, *stored);
    resolver.ChooseMetadata(unmergedWins ? unmerged : original);
}
