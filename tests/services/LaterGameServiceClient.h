// A game-service client for tests that answers as a real, remote one may: every answer of the cloud
// save (and of the sign-in) arrives a chosen number of frames later, or every cloud call fails. It
// runs over our local back end, whose files hold what was really written.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/IGameServiceClient.h"
#include "services/LocalGameServiceClient.h"

namespace servicestest {

class LaterGameServiceClient : public IGameServiceClient {
  public:
    LaterGameServiceClient(std::unique_ptr<LocalGameServiceClient> local, int frames, bool failCloudCalls)
        : _local(std::move(local)), _frames(frames), _fail(failCloudCalls) {}

    // Answers not yet given.
    size_t Waiting() const { return _waiting.size(); }

    void Update() override {
        ++_frame;
        // An answer may start another request: it waits its own frames.
        while (!_waiting.empty() && _waiting.front().first <= _frame) {
            std::function<void()> answer = std::move(_waiting.front().second);
            _waiting.pop_front();
            answer();
        }
    }

    void SetUI(IGameServiceUI* ui) override { _local->SetUI(ui); }
    void Authenticate(bool silent, SignInCallback callback) override {
        Later([this, silent, callback] { _local->Authenticate(silent, callback); });
    }
    void SignOut() override { _local->SignOut(); }
    bool IsAuthenticated() const override { return _local->IsAuthenticated(); }
    std::string PlayerName() const override { return _local->PlayerName(); }
    bool IncrementAchievement(const std::string& id, int steps) override {
        return _local->IncrementAchievement(id, steps);
    }
    bool UnlockAchievement(const std::string& id) override { return _local->UnlockAchievement(id); }
    bool ReportProgress(const std::string& id, double percent) override {
        return _local->ReportProgress(id, percent);
    }
    bool ReportScore(const std::string& id, int score) override { return _local->ReportScore(id, score); }
    void SetDefaultLeaderboard(const std::string& id) override { _local->SetDefaultLeaderboard(id); }
    std::vector<GameServiceAchievement> Achievements() const override { return _local->Achievements(); }
    std::vector<GameServiceLeaderboardEntry> Leaderboard(const std::string& id) const override {
        return _local->Leaderboard(id);
    }
    std::string DefaultLeaderboardId() const override { return _local->DefaultLeaderboardId(); }
    void ShowAchievementsUI() override { _local->ShowAchievementsUI(); }
    void ShowLeaderboardUI(const std::string& id) override { _local->ShowLeaderboardUI(id); }

    // The request is carried out when its answer is due, so a write lands late too.
    void OpenSavedGame(const std::string& name, SavedGameConflictCallback onConflict,
                       SavedGameOpenedCallback onOpened) override {
        ++cloudCalls;
        Later([this, name, onConflict, onOpened] {
            if (_fail) {
                onOpened(SavedGameStatus::Failed, SavedGameMetadata{name, false, {}});
            } else {
                _local->OpenSavedGame(name, onConflict, onOpened);
            }
        });
    }
    void ReadSavedGame(const SavedGameMetadata& game, SavedGameReadCallback onRead) override {
        ++cloudCalls;
        Later([this, game, onRead] {
            if (_fail) {
                onRead(SavedGameStatus::Failed, {});
            } else {
                _local->ReadSavedGame(game, onRead);
            }
        });
    }
    void CommitSavedGame(const SavedGameMetadata& game, const std::string& bytes,
                         SavedGameWrittenCallback onWritten) override {
        ++cloudCalls;
        Later([this, game, bytes, onWritten] {
            if (_fail) {
                onWritten(SavedGameStatus::Failed, game);
            } else {
                _local->CommitSavedGame(game, bytes, onWritten);
            }
        });
    }
    void SetSavedGameAside(const std::string& name, std::string_view why) override {
        _local->SetSavedGameAside(name, why);
    }

    int cloudCalls = 0;

  private:
    void Later(std::function<void()> answer) { _waiting.emplace_back(_frame + _frames, std::move(answer)); }

    std::unique_ptr<LocalGameServiceClient> _local;
    int _frames;
    bool _fail;
    int _frame = 0;
    std::deque<std::pair<int, std::function<void()>>> _waiting;
};

} // namespace servicestest
