// Local players, their achievements and scores in the data folder, saved games in the cloud folder.
#include "services/LocalGameServiceClient.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/base/AtomicFile.h"
#include "engine/base/Log.h"
#include "engine/render/Utf8.h"
#include "framework/JsonNumbers.h"

namespace {

// Holds the name of the player to sign in silently next time; SignOut removes it.
constexpr const char* kSessionFile = "session.json";
// Holds one JSON record per player, named after the player, so listing this folder yields the
// known players.
constexpr const char* kPlayersFolder = "players";

// FNV-1a over the bytes: enough to tell whether a saved game changed since it was last seen.
std::string Fingerprint(const std::string& bytes) {
    uint64_t hash = 1469598103934665603ull;
    for (const unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // Room for 16 hex digits and the terminating zero; the zero padding gives fingerprints one
    // fixed length.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// Far above any real record (a player file or the cloud record is a few hundred bytes): a larger file
// is not read whole, so a planted or runaway file cannot take the game's memory.
constexpr std::uintmax_t MaxRecordBytes = 1u << 20;

// The stored bytes of a record; nothing when there is none or it cannot be read. One too large is
// moved aside (kept, and told to the player like any file set aside).
std::optional<std::string> ReadBytes(const std::filesystem::path& path) {
    // With the error code, a folder that cannot be reached counts as no file instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    std::string why;
    std::optional<std::string> bytes = engine::AtomicFile::Read(path, MaxRecordBytes, &why);
    // The decision rests on the wording of the reader's message, so the two must change together.
    // Other read failures leave the file where it is.
    if (!bytes && why.starts_with("file too large")) {
        engine::AtomicFile::MoveAside(path, why);
    }
    return bytes;
}

// Catches the choice the conflict callback makes. It lives on the stack of CommitSavedGame, so the
// callback has to choose before it returns; if it chooses twice, the later choice counts.
class Resolver : public ISavedGameConflictResolver {
  public:
    void ChooseMetadata(const SavedGameMetadata& game) override { chosen = game; }
    std::optional<SavedGameMetadata> chosen;
};

} // namespace

// The contents of one player's file. The client keeps no copy in memory: each report loads the
// record, changes it and writes it back whole, and the maps are keyed by the service's own ids.
struct LocalGameServiceClient::PlayerRecord {
    struct Achievement {
        int steps = 0;
        // From 0 to 100, as ReportProgress sets it; achievements counted in steps use the field
        // above instead.
        double percent = 0;
        bool unlocked = false;
    };
    std::map<std::string, Achievement> achievements;
    std::map<std::string, int> scores;
    // Fingerprint of each saved game as this installation last read or wrote it.
    std::map<std::string, std::string> savedGamesSeen;
};

// The default leaderboard is read from the _definition member because the parameter has been moved
// from by then. Members initialise in declaration order, so _definition has to stay declared
// before _defaultLeaderboard.
LocalGameServiceClient::LocalGameServiceClient(Definition definition, std::filesystem::path dataFolder,
                                               std::filesystem::path cloudFolder)
    : _definition(std::move(definition)), _dataFolder(std::move(dataFolder)),
      _cloudFolder(std::move(cloudFolder)), _defaultLeaderboard(_definition.LeaderboardId) {}

LocalGameServiceClient::~LocalGameServiceClient() {
    // A dialog still open must not call back into a client that is gone.
    if (_pendingDialog) {
        _pendingDialog->open = false;
    }
}

// An accepted name becomes a file name and a folder name unchanged, so the rules here also keep
// paths inside their folders. "Ann Lee" passes, while "a.b" and " Ann" are refused. The length
// limit counts bytes, so an accented letter uses up more than one.
bool LocalGameServiceClient::IsValidPlayerName(std::string_view name) {
    if (name.empty() || name.size() > MaxPlayerNameLength || name.front() == ' ' || name.back() == ' ') {
        return false;
    }
    for (size_t i = 0; i < name.size();) {
        // The loop header has no increment; decoding moves i past the character just read.
        const uint32_t c = engine::DecodeUtf8(name, i);
        const bool ascii = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-' || c == ' ';
        // Beyond ASCII, the letters a name is written in: never a control or a malformed byte, and
        // nothing a path gives meaning to (no dot, slash or backslash) at all.
        if (!ascii && (c < 0xA0 || c == 0xFFFD)) {
            return false;
        }
    }
    return true;
}

std::filesystem::path LocalGameServiceClient::ServiceFolder() const {
    return _dataFolder / FolderName / _definition.ServiceName;
}

// The name goes into the path as it is, so callers must pass one that IsValidPlayerName accepted.
std::filesystem::path LocalGameServiceClient::PlayerFilePath(const std::string& player) const {
    return ServiceFolder() / kPlayersFolder / (player + ".json");
}

// The player's name is one level of the path, so this makes sense only while someone is signed in;
// the saved-game methods check that first.
std::filesystem::path LocalGameServiceClient::SavedGamePath(const std::string& name) const {
    return _cloudFolder / _definition.ServiceName / _player / name;
}

// --- Sign-in ---

std::optional<std::string> LocalGameServiceClient::RememberedPlayer() const {
    const std::filesystem::path path = ServiceFolder() / kSessionFile;
    const std::optional<std::string> text = ReadBytes(path);
    if (!text) {
        return std::nullopt;
    }
    try {
        const nlohmann::json json = nlohmann::json::parse(*text);
        const std::string name = json.at("player").get<std::string>();
        // The name is checked again after loading, because the file may have been edited and the
        // name is about to become part of a path.
        if (IsValidPlayerName(name)) {
            return name;
        }
    } catch (const std::exception&) {
    }
    // Reached by text that does not parse, a missing or non-text "player" field and a refused name
    // alike. With the file out of the way, the next silent sign-in simply finds no session.
    engine::AtomicFile::MoveAside(path, "not a game-service session");
    return std::nullopt;
}

// An empty name deletes the session. Errors of the removal are ignored, since there may be no file
// to remove; a failed write is logged, and the current sign-in goes on without being remembered.
void LocalGameServiceClient::WriteSession(const std::string& player) const {
    const std::filesystem::path path = ServiceFolder() / kSessionFile;
    if (player.empty()) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        return;
    }
    std::string error;
    if (!engine::AtomicFile::Write(path, nlohmann::json{{"player", player}}.dump(), &error)) {
        engine::Log::Error("Failed to save the game-service session " + path.string() + ": " + error);
    }
}

// Writes the session without signing in; the next silent Authenticate picks the name up.
bool LocalGameServiceClient::RememberPlayer(const std::string& name) {
    if (!IsValidPlayerName(name)) {
        engine::Log::Error("Refused the game-service player name \"" + name + "\"");
        return false;
    }
    WriteSession(name);
    return true;
}

// Before the first sign-in the folder does not exist; the error code then makes the iterator an
// end iterator, and the list stays empty. Directory order is unspecified, so the names are sorted,
// which also settles the order of equal scores in Leaderboard.
std::vector<std::string> LocalGameServiceClient::KnownPlayers() const {
    std::vector<std::string> players;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(ServiceFolder() / kPlayersFolder, ec)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() == ".json" && IsValidPlayerName(path.stem().string())) {
            players.push_back(path.stem().string());
        }
    }
    std::sort(players.begin(), players.end());
    return players;
}

// Shared end of the silent and the interactive sign-in, both of which have validated the name. An
// existing record is left alone, so signing in again keeps the player's scores and achievements.
void LocalGameServiceClient::CompleteSignIn(const std::string& player) {
    _player = player;
    WriteSession(player);
    // The record exists from the first sign-in on, so the player is known here from then on.
    if (!std::filesystem::exists(PlayerFilePath(player))) {
        SavePlayer(player, PlayerRecord{});
    }
    engine::Log::Info("Game service " + _definition.ServiceName + ": signed in as " + player);
}

void LocalGameServiceClient::Authenticate(bool silent, SignInCallback callback) {
    // Captures the callback by reference, so it serves only the branches that answer before this
    // method returns. Once the callback has moved into _pendingCallback, it must not be used.
    const auto finish = [&callback](bool success) {
        if (callback) {
            callback(success);
        }
    };
    if (silent) {
        const std::optional<std::string> player = RememberedPlayer();
        if (player) {
            CompleteSignIn(*player);
        }
        finish(player.has_value());
        return;
    }
    if (_ui == nullptr) {
        engine::Log::Info("No sign-in dialog to show; the sign-in is cancelled");
        finish(false);
        return;
    }
    // A new dialog replaces one still open; the old request fails.
    if (_pendingDialog) {
        _pendingDialog->open = false;
        if (SignInCallback old = std::move(_pendingCallback)) {
            old(false);
        }
    }
    // The client and the dialog's request share this state. Setting its open flag to false turns
    // later Accept and Cancel calls on the request into no-ops, even if the screen still holds it.
    auto state = std::make_shared<SignInDialogRequest::State>();
    _pendingDialog = state;
    _pendingCallback = std::move(callback);
    // The two handlers are stored inside the state itself, so capturing the shared pointer in them
    // would form a cycle that is never freed. The plain pointer is last used before _pendingDialog
    // lets go of the state.
    SignInDialogRequest::State* raw = state.get();
    state->accept = [this, raw](const std::string& name) {
        if (!IsValidPlayerName(name)) {
            engine::Log::Warning("Refused the game-service player name \"" + name + "\"");
            return false;
        }
        // The request is closed and the player signed in before the callback runs, so the callback
        // finds the finished sign-in and may itself open a new dialog without this one being
        // treated as still pending.
        raw->open = false;
        _pendingDialog.reset();
        CompleteSignIn(name);
        if (SignInCallback done = std::move(_pendingCallback)) {
            done(true);
        }
        return true;
    };
    // Leaves _player untouched, so cancelling a dialog opened while signed in does not sign the
    // player out.
    state->cancel = [this, raw] {
        raw->open = false;
        _pendingDialog.reset();
        if (SignInCallback done = std::move(_pendingCallback)) {
            done(false);
        }
    };
    // The pending fields are set before this call, so a screen may accept or cancel from within
    // it.
    _ui->ShowSignInDialog(SignInDialogRequest(KnownPlayers(), state));
}

// The player's record stays on disk, so the name is still offered in the next dialog. The open
// games go, because their conflict callbacks belong to the player who is leaving, and without the
// session a silent sign-in fails.
void LocalGameServiceClient::SignOut() {
    if (!_player.empty()) {
        engine::Log::Info("Game service " + _definition.ServiceName + ": " + _player + " signed out");
    }
    _player.clear();
    _openGames.clear();
    WriteSession({});
}

// --- Player records ---

LocalGameServiceClient::PlayerRecord LocalGameServiceClient::LoadPlayer(const std::string& player) const {
    // A player without a file gets this empty record, which the reports then fill and save.
    PlayerRecord record;
    const std::filesystem::path path = PlayerFilePath(player);
    const std::optional<std::string> text = ReadBytes(path);
    if (!text) {
        return record;
    }
    try {
        // The whole text is parsed first; a syntax error, a missing section or a value of the
        // wrong type ends in the handler below.
        const nlohmann::json json = nlohmann::json::parse(*text);
        // A number outside its field's range gives that field's start value, with one line each.
        const auto number = [&path](const nlohmann::json& value, const std::string& what, auto low,
                                    auto high) -> decltype(low) {
            // A value of the wrong type throws and so gives up the whole record, whereas a number
            // out of range costs just its own field.
            if (!value.is_number()) {
                throw nlohmann::json::type_error::create(302, what + " is not a number", &value);
            }
            const auto n = zo::json::NumberAs<decltype(low)>(value);
            if (n && *n >= low && *n <= high) {
                return *n;
            }
            engine::Log::Error("Game-service player record " + path.string() + ": " + what + " = " +
                               value.dump() + " is out of range, read as " + std::to_string(low));
            // The lower bound doubles as the fallback: steps of -5 read as 0, and 150 per cent
            // reads as 0 rather than 100. For a score it is the smallest int, so a later higher
            // report replaces it.
            return low;
        };
        for (const auto& [id, value] : json.at("achievements").items()) {
            PlayerRecord::Achievement& a = record.achievements[id];
            a.steps = number(value.at("steps"), id + " steps", 0, std::numeric_limits<int>::max());
            a.percent = number(value.at("percent"), id + " per cent", 0.0, 100.0);
            a.unlocked = value.at("unlocked").get<bool>();
        }
        for (const auto& [id, value] : json.at("scores").items()) {
            record.scores[id] = number(value, id + " score", std::numeric_limits<int>::min(),
                                       std::numeric_limits<int>::max());
        }
        for (const auto& [name, value] : json.at("savedGamesSeen").items()) {
            record.savedGamesSeen[name] = value.get<std::string>();
        }
    } catch (const std::exception& e) {
        // Keep the broken record for study; the player starts again from nothing on this service.
        engine::AtomicFile::MoveAside(path,
                                      std::string("unreadable game-service player record: ") + e.what());
        // A fresh record is returned because the local one may be half filled when the exception
        // comes.
        return PlayerRecord{};
    }
    return record;
}

// Writes the complete record, so callers must start from LoadPlayer or the other entries are lost.
// The result tells whether the file was written, and the report methods pass it on as their own.
bool LocalGameServiceClient::SavePlayer(const std::string& player, const PlayerRecord& record) const {
    nlohmann::ordered_json json;
    // Each section is created even when it has no entries, since LoadPlayer requires all three to
    // be present.
    json["achievements"] = nlohmann::ordered_json::object();
    for (const auto& [id, a] : record.achievements) {
        json["achievements"][id] = {{"steps", a.steps}, {"percent", a.percent}, {"unlocked", a.unlocked}};
    }
    json["scores"] = nlohmann::ordered_json::object();
    for (const auto& [id, score] : record.scores) {
        json["scores"][id] = score;
    }
    json["savedGamesSeen"] = nlohmann::ordered_json::object();
    for (const auto& [name, version] : record.savedGamesSeen) {
        json["savedGamesSeen"][name] = version;
    }
    std::string error;
    const std::filesystem::path path = PlayerFilePath(player);
    if (!engine::AtomicFile::Write(path, json.dump(2), &error)) {
        engine::Log::Error("Failed to save the game-service player record " + path.string() + ": " + error);
        return false;
    }
    return true;
}

// --- Achievements and leaderboard ---

const LocalGameServiceClient::AchievementDefinition*
LocalGameServiceClient::FindDefinition(const std::string& id) const {
    for (const AchievementDefinition& d : _definition.Achievements) {
        if (d.Id == id) {
            return &d;
        }
    }
    return nullptr;
}

// Guards the reports and the screens. A report made while signed out is dropped here and not
// queued; the text passed in serves the log line alone.
bool LocalGameServiceClient::CanReport(std::string_view what) const {
    if (!IsAuthenticated()) {
        engine::Log::Info(std::string("Game service: not signed in, ") + std::string(what) + " dropped");
        return false;
    }
    return true;
}

bool LocalGameServiceClient::IncrementAchievement(const std::string& id, int steps) {
    if (!CanReport("achievement increment")) {
        return false;
    }
    const AchievementDefinition* d = FindDefinition(id);
    // An achievement without a step total cannot be counted up, and zero or negative steps are
    // refused, so the count never goes down here.
    if (d == nullptr || d->TotalSteps <= 0 || steps <= 0) {
        engine::Log::Warning("Game service: refused " + std::to_string(steps) + " steps for achievement \"" +
                             id + "\"");
        return false;
    }
    PlayerRecord record = LoadPlayer(_player);
    PlayerRecord::Achievement& a = record.achievements[id];
    // The sum is formed in a wider type because two ints could overflow, then capped at the total.
    // With a total of 50, 48 stored steps and 5 new ones give 53, stored as 50, which unlocks it.
    a.steps = static_cast<int>(std::min<long long>(d->TotalSteps, static_cast<long long>(a.steps) + steps));
    a.unlocked = a.unlocked || a.steps >= d->TotalSteps;
    return SavePlayer(_player, record);
}

bool LocalGameServiceClient::UnlockAchievement(const std::string& id) {
    if (!CanReport("achievement unlock")) {
        return false;
    }
    const AchievementDefinition* d = FindDefinition(id);
    if (d == nullptr) {
        engine::Log::Warning("Game service: refused to unlock the unknown achievement \"" + id + "\"");
        return false;
    }
    PlayerRecord record = LoadPlayer(_player);
    PlayerRecord::Achievement& a = record.achievements[id];
    a.unlocked = true;
    // Both measures are filled so that the stored record reads as complete, whichever one the
    // achievement uses.
    a.steps = d->TotalSteps;
    a.percent = 100;
    return SavePlayer(_player, record);
}

bool LocalGameServiceClient::ReportProgress(const std::string& id, double percent) {
    if (!CanReport("achievement progress")) {
        return false;
    }
    const AchievementDefinition* d = FindDefinition(id);
    // Written as a negated comparison so that NaN is refused too; a plain test for less than zero
    // would let it through.
    if (d == nullptr || !(percent >= 0)) {
        engine::Log::Warning("Game service: refused progress for achievement \"" + id + "\"");
        return false;
    }
    PlayerRecord record = LoadPlayer(_player);
    PlayerRecord::Achievement& a = record.achievements[id];
    // Progress only rises and stops at 100: with 60 stored, a report of 40 leaves 60, and one of
    // 130 stores 100 and unlocks the achievement.
    a.percent = std::max(a.percent, std::min(percent, 100.0));
    a.unlocked = a.unlocked || percent >= 100;
    return SavePlayer(_player, record);
}

bool LocalGameServiceClient::ReportScore(const std::string& leaderboardId, int score) {
    if (!CanReport("score")) {
        return false;
    }
    if (leaderboardId != _definition.LeaderboardId) {
        engine::Log::Warning("Game service: refused a score for the unknown leaderboard \"" + leaderboardId +
                             "\"");
        return false;
    }
    PlayerRecord record = LoadPlayer(_player);
    const auto it = record.scores.find(leaderboardId);
    // The best score is kept. A lower or equal one is not written but still counts as accepted, so
    // false is left for refusals and failed writes. The first score is stored whatever its value.
    if (it != record.scores.end() && it->second >= score) {
        return true;
    }
    record.scores[leaderboardId] = score;
    return SavePlayer(_player, record);
}

// Goes through the definitions rather than the record, so the list keeps the service's order and
// includes achievements without progress. When signed out, the empty record leaves each entry at
// its defaults.
std::vector<GameServiceAchievement> LocalGameServiceClient::Achievements() const {
    PlayerRecord record;
    if (IsAuthenticated()) {
        record = LoadPlayer(_player);
    }
    std::vector<GameServiceAchievement> list;
    for (const AchievementDefinition& d : _definition.Achievements) {
        GameServiceAchievement entry;
        entry.Achievement = d.Achievement;
        entry.Name = std::string(zoAchievements::GetAchievementName(d.Achievement));
        entry.ServiceId = d.Id;
        entry.TotalSteps = d.TotalSteps;
        if (const auto it = record.achievements.find(d.Id); it != record.achievements.end()) {
            entry.Steps = it->second.steps;
            entry.Unlocked = it->second.unlocked;
            // Gives a fraction by whichever measure applies: 30 of 40 steps is 0.75, and 45 per
            // cent without steps is 0.45. The cast avoids an integer division that would give 0
            // until the last step.
            entry.Progress = d.TotalSteps > 0 ? static_cast<double>(it->second.steps) / d.TotalSteps
                                              : it->second.percent / 100.0;
            if (entry.Unlocked) {
                // An unlocked achievement shows as full even if its stored steps fall short of the
                // current total.
                entry.Progress = 1;
            }
        }
        list.push_back(std::move(entry));
    }
    return list;
}

std::vector<GameServiceLeaderboardEntry>
LocalGameServiceClient::Leaderboard(const std::string& leaderboardId) const {
    std::vector<GameServiceLeaderboardEntry> entries;
    // Reads the file of each player known on this installation, so this is work for opening a
    // screen rather than for each frame.
    for (const std::string& player : KnownPlayers()) {
        const PlayerRecord record = LoadPlayer(player);
        if (const auto it = record.scores.find(leaderboardId); it != record.scores.end()) {
            // The rank stays 0 until the entries are sorted. When signed out, no entry is marked
            // as the player's own, because _player is empty and known names never are.
            entries.push_back({0, player, it->second, player == _player});
        }
    }
    // The stable sort leaves equal scores in the name order that KnownPlayers delivered.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.Score > b.Score; });
    // Scores of 90, 70, 70 and 50 get the ranks 1, 2, 2 and 4: a tie takes over the rank above it,
    // and the next lower score counts its position.
    for (size_t i = 0; i < entries.size(); ++i) {
        // Equal scores share a rank.
        entries[i].Rank =
            i > 0 && entries[i].Score == entries[i - 1].Score ? entries[i - 1].Rank : static_cast<int>(i) + 1;
    }
    return entries;
}

void LocalGameServiceClient::ShowAchievementsUI() {
    if (!CanReport("achievements screen")) {
        return;
    }
    if (_ui == nullptr) {
        engine::Log::Info("No achievements screen to show");
        return;
    }
    // The list is a temporary that ends with this call, so a screen that draws it later has to
    // keep a copy.
    _ui->ShowAchievements(Achievements());
}

void LocalGameServiceClient::ShowLeaderboardUI(const std::string& leaderboardId) {
    if (!CanReport("leaderboard screen")) {
        return;
    }
    if (_ui == nullptr) {
        engine::Log::Info("No leaderboard screen to show");
        return;
    }
    // An empty id stands for the default leaderboard, which is also what a call without an
    // argument asks for.
    _ui->ShowLeaderboard(Leaderboard(leaderboardId.empty() ? _defaultLeaderboard : leaderboardId));
}

// --- Saved games ---

void LocalGameServiceClient::OpenSavedGame(const std::string& name, SavedGameConflictCallback onConflict,
                                           SavedGameOpenedCallback onOpened) {
    if (!IsAuthenticated()) {
        onOpened(SavedGameStatus::NotSignedIn, SavedGameMetadata{name, false, {}});
        return;
    }
    std::error_code ec;
    // Creating the player's folder doubles as the test of whether the cloud folder can be reached;
    // one that exists already is no error.
    std::filesystem::create_directories(SavedGamePath(name).parent_path(), ec);
    if (ec) {
        engine::Log::Error("Cannot reach the cloud folder " + SavedGamePath(name).parent_path().string() +
                           ": " + ec.message());
        onOpened(SavedGameStatus::Failed, SavedGameMetadata{name, false, {}});
        return;
    }
    // A game not saved yet still opens successfully, with an empty version. Opening does not mark
    // the stored version as seen; reading or writing it does.
    const std::optional<std::string> bytes = ReadBytes(SavedGamePath(name));
    // Opening a game again replaces its earlier conflict callback. The entry is in place before
    // onOpened runs, so that callback may commit straight away.
    std::erase_if(_openGames, [&name](const auto& open) { return open.first == name; });
    _openGames.emplace_back(name, std::move(onConflict));
    onOpened(SavedGameStatus::Success,
             SavedGameMetadata{name, true, bytes ? Fingerprint(*bytes) : std::string()});
}

void LocalGameServiceClient::ReadSavedGame(const SavedGameMetadata& game, SavedGameReadCallback onRead) {
    if (!IsAuthenticated() || !game.IsOpen) {
        onRead(IsAuthenticated() ? SavedGameStatus::Failed : SavedGameStatus::NotSignedIn, {});
        return;
    }
    const std::filesystem::path path = SavedGamePath(game.Name);
    std::error_code ec;
    // Tells a game that does not exist yet, which reads successfully as no bytes, from one that
    // exists but cannot be read, which fails.
    const bool exists = std::filesystem::exists(path, ec);
    const std::optional<std::string> bytes = exists ? ReadBytes(path) : std::string();
    if (!bytes) {
        engine::Log::Error("Failed to read the saved game " + path.string());
        onRead(SavedGameStatus::Failed, {});
        return;
    }
    PlayerRecord record = LoadPlayer(_player);
    // Notes which version this installation now knows. It is saved before onRead because that
    // callback may commit at once, and CommitSavedGame loads the record from disk to look for a
    // conflict.
    record.savedGamesSeen[game.Name] = exists ? Fingerprint(*bytes) : std::string();
    SavePlayer(_player, record);
    onRead(SavedGameStatus::Success, *bytes);
}

void LocalGameServiceClient::CommitSavedGame(const SavedGameMetadata& game, const std::string& bytes,
                                             SavedGameWrittenCallback onWritten) {
    if (!IsAuthenticated() || !game.IsOpen) {
        onWritten(IsAuthenticated() ? SavedGameStatus::Failed : SavedGameStatus::NotSignedIn, game);
        return;
    }
    const std::filesystem::path path = SavedGamePath(game.Name);
    PlayerRecord record = LoadPlayer(_player);
    const std::optional<std::string> stored = ReadBytes(path);
    const std::string storedVersion = stored ? Fingerprint(*stored) : std::string();
    const auto seen = record.savedGamesSeen.find(game.Name);
    // Nothing stored means nothing to conflict with, while a stored game this installation has
    // never read or written counts as changed. If version A was read here and another device has
    // since written B, the fingerprints differ and the callback is asked.
    const bool changedElsewhere =
        stored.has_value() && (seen == record.savedGamesSeen.end() || seen->second != storedVersion);

    if (changedElsewhere) {
        // The stored version is the original and the bytes to be written are the unmerged one; the
        // callback answers by choosing one of these two.
        const SavedGameMetadata original{game.Name, true, storedVersion};
        const SavedGameMetadata unmerged{game.Name, true, Fingerprint(bytes)};
        Resolver resolver;
        const auto open = std::find_if(_openGames.begin(), _openGames.end(),
                                       [&game](const auto& g) { return g.first == game.Name; });
        if (open != _openGames.end() && open->second) {
            open->second(resolver, original, *stored, unmerged, bytes);
        }
        // Without a choice the stored version stays.
        if (!resolver.chosen || *resolver.chosen != unmerged) {
            // The stored version is marked as seen, so the same difference does not raise a
            // conflict at the next commit. The status is success although the new bytes were not
            // written; the returned metadata carries the version that stayed.
            record.savedGamesSeen[game.Name] = storedVersion;
            SavePlayer(_player, record);
            onWritten(SavedGameStatus::Success, original);
            return;
        }
    }
    std::string error;
    // On failure the method returns before the record is touched, so the version last seen stays
    // as it was.
    if (!engine::AtomicFile::Write(path, bytes, &error)) {
        engine::Log::Error("Failed to write the saved game " + path.string() + ": " + error);
        onWritten(SavedGameStatus::Failed, game);
        return;
    }
    // Without this, the next commit would take our own write for a change made elsewhere.
    record.savedGamesSeen[game.Name] = Fingerprint(bytes);
    SavePlayer(_player, record);
    onWritten(SavedGameStatus::Success, SavedGameMetadata{game.Name, true, Fingerprint(bytes)});
}

// Does nothing when signed out or when there is no such file. Once the file has been moved, the
// next commit finds nothing stored and writes without asking the conflict callback.
void LocalGameServiceClient::SetSavedGameAside(const std::string& name, std::string_view why) {
    if (IsAuthenticated() && std::filesystem::exists(SavedGamePath(name))) {
        engine::AtomicFile::MoveAside(SavedGamePath(name), why);
    }
}
