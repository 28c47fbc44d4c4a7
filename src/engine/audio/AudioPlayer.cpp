// The audio player's settings and play requests, forwarded to its bus in the mixer.
#include "engine/audio/AudioPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"

#include <cmath>

namespace engine {

namespace {

// Keeps one player's clip and settings and turns its calls into requests on a mixer bus. Bind
// joins the player to a system, takes a bus and pushes the stored settings; Unbind undoes this,
// after which play and stop requests do nothing. Volume and pitch reach the mixer through
// PushSettings, while the loop flag and clip are read only when Play runs. A player that got no
// bus keeps its settings but stays silent.
float Clamp(float v, float lo, float hi) {
    if (!std::isfinite(v)) {
        return lo;
    }
    return v < lo ? lo : (v > hi ? hi : v);
}

} // namespace

AudioPlayer::AudioPlayer(AudioSystem* system) {
    Bind(system ? system : &AudioSystem::Current());
}

AudioPlayer::AudioPlayer(const AudioPlayer& other)
    : _clip(other._clip), _volume(other._volume), _pitch(other._pitch), _loop(other._loop) {
    Bind(other._system ? other._system : &AudioSystem::Current());
}

// Keeps this player's own system and bus; only the settings are taken over, after its current
// sounds are stopped.
AudioPlayer& AudioPlayer::operator=(const AudioPlayer& other) {
    if (this != &other) {
        Stop();
        _clip = other._clip;
        _volume = other._volume;
        _pitch = other._pitch;
        _loop = other._loop;
        PushSettings();
    }
    return *this;
}

AudioPlayer::~AudioPlayer() {
    Unbind();
}

void AudioPlayer::Bind(AudioSystem* system) {
    _system = system;
    _system->Attach(this);
    _bus = _system->mixer().CreateBus();
    if (_bus < 0) {
        Log::Error("Too many audio players: this one stays silent");
    }
    PushSettings();
}

// Runs from the player's destructor or from that of its system, whichever comes first; the cleared
// _system turns a second call into a no-op.
void AudioPlayer::Unbind() {
    if (!_system) {
        return;
    }
    _system->mixer().DestroyBus(_bus);
    _system->Detach(this);
    _system = nullptr;
    _bus = -1;
    _clipVoice = {};
}

void AudioPlayer::PushSettings() {
    if (_system && _bus >= 0) {
        _system->mixer().SetBus(_bus, _volume, _pitch);
    }
}

void AudioPlayer::SetVolume(float volume) {
    const float v = Clamp(volume, 0.0f, 1.0f);
    if (v != _volume) {
        _volume = v;
        PushSettings();
    }
}

void AudioPlayer::SetPitch(float pitch) {
    const float p = Clamp(pitch, 0.0f, 3.0f);
    if (p != _pitch) {
        _pitch = p;
        PushSettings();
    }
}

void AudioPlayer::SetLoop(bool loop) {
    _loop = loop;
}

void AudioPlayer::SetClip(const AudioClip* clip) {
    _clip = clip;
}

void AudioPlayer::Play() {
    if (!_system || _bus < 0 || !_clip) {
        return;
    }
    // Stops only the previous clip voice, so one-shots on the bus play on. Before the first Play
    // the id is invalid and the mixer ignores it.
    _system->mixer().Stop(_clipVoice);
    _clipVoice = _system->mixer().Play(_bus, *_clip, 1.0f, _loop);
    _system->RecordPlay(*_clip, _volume, _pitch, _loop, false);
}

void AudioPlayer::Stop() {
    if (!_system || _bus < 0) {
        return;
    }
    _system->mixer().StopBus(_bus);
    _clipVoice = {};
}

void AudioPlayer::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!_system || _bus < 0 || !clip) {
        return;
    }
    const float scale = Clamp(volumeScale, 0.0f, 16.0f);
    _system->mixer().Play(_bus, *clip, scale, false);
    // The history gets the effective volume: a player at 0.5 with a scale of 2 records 1.0.
    _system->RecordPlay(*clip, _volume * scale, _pitch, false, true);
}

bool AudioPlayer::isPlaying() const {
    return _system && _bus >= 0 && _system->mixer().IsBusPlaying(_bus);
}

bool AudioPlayer::isPlayingClip() const {
    return _system && _system->mixer().IsPlaying(_clipVoice);
}

} // namespace engine
