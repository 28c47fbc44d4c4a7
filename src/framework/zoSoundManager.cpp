// The sound request door: recording and forwarding.
#include "framework/zoSoundManager.h"

#include "framework/zoPrefs.h"

#include <algorithm>
#include <cmath>

namespace {

// Records each sound request and passes it to the most recently attached player. Volume calls go
// to that player too and fall back to the stored preferences when none is attached. The record and
// the player list are function-local statics, built on first use and shared by the whole program.
// Players are held as plain pointers that are not owned here, so each must be detached before it
// is destroyed.
std::vector<zoSoundManager::Request>& Recorded() {
    static std::vector<zoSoundManager::Request> requests;
    return requests;
}

// Attached players, newest last; a scene replaced by another hands back to the older player.
std::vector<zoSoundManager::Player*>& Players() {
    static std::vector<zoSoundManager::Player*> players;
    return players;
}

} // namespace

float zoSoundManager::ClampVolume(float volume) {
    // std::clamp lets a NaN through; silence is the safe reading of it.
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

zoSoundManager* zoSoundManager::Instance() {
    static zoSoundManager manager;
    return &manager;
}

void zoSoundManager::Play(Sounds sound, float delay) {
    // Bounded, so a long session does not grow the record without end; tests clear it first.
    constexpr size_t kMaxRecorded = 4096;
    auto& recorded = Recorded();
    if (recorded.size() >= kMaxRecorded) {
        // Dropping the oldest half at once keeps this rare: at 4096 entries 2048 go, the new
        // request becomes the 2049th, and the next trim is 2048 requests away.
        recorded.erase(recorded.begin(), recorded.begin() + kMaxRecorded / 2);
    }
    recorded.push_back({sound, delay});
    if (Player* player = GetPlayer()) {
        player->Play(sound, delay);
    }
}

float zoSoundManager::GetSfxVolume() const {
    if (const Player* player = GetPlayer()) {
        return player->GetSfxVolume();
    }
    // Clamped on reading as well as on writing, since the stored number may not have come from
    // SetSfxVolume.
    return ClampVolume(zoPrefs::GetFloat(zoPrefs::SFX_VOLUME, _defaultSfxVolume));
}

float zoSoundManager::GetMusicVolume() const {
    if (const Player* player = GetPlayer()) {
        return player->GetMusicVolume();
    }
    return ClampVolume(zoPrefs::GetFloat(zoPrefs::MUSIC_VOLUME, _defaultMusicVolume));
}

void zoSoundManager::SetSfxVolume(float volume) {
    if (Player* player = GetPlayer()) {
        player->SetSfxVolume(volume);
        return;
    }
    zoPrefs::SetFloat(zoPrefs::SFX_VOLUME, ClampVolume(volume));
}

void zoSoundManager::SetMusicVolume(float volume) {
    if (Player* player = GetPlayer()) {
        player->SetMusicVolume(volume);
        return;
    }
    zoPrefs::SetFloat(zoPrefs::MUSIC_VOLUME, ClampVolume(volume));
}

void zoSoundManager::ResetVolumeDefaults() {
    if (Player* player = GetPlayer()) {
        player->ResetVolumeDefaults();
        return;
    }
    // The defaults are constants within 0 to 1, so they are stored without clamping.
    zoPrefs::SetFloat(zoPrefs::MUSIC_VOLUME, _defaultMusicVolume);
    zoPrefs::SetFloat(zoPrefs::SFX_VOLUME, _defaultSfxVolume);
}

void zoSoundManager::AttachPlayer(Player* player) {
    if (player == nullptr) {
        return;
    }
    // Detaching first keeps a player from being listed twice and makes it the newest again: with
    // A, B attached, attaching A gives B, A.
    DetachPlayer(player);
    Players().push_back(player);
}

void zoSoundManager::DetachPlayer(Player* player) {
    auto& players = Players();
    // The order of the remaining players is kept, so removing an older one leaves the current one
    // in charge. A player that is not listed changes nothing.
    players.erase(std::remove(players.begin(), players.end(), player), players.end());
}

zoSoundManager::Player* zoSoundManager::GetPlayer() {
    const auto& players = Players();
    return players.empty() ? nullptr : players.back();
}

const std::vector<zoSoundManager::Request>& zoSoundManager::RecordedRequests() {
    return Recorded();
}

void zoSoundManager::ClearRecordedRequests() {
    Recorded().clear();
}
