// Opening SDL's audio device or the null device, the per-frame advance, the play history, and the
// registries of live systems and players.
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Log.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

// Newest live system; a plain pointer so it is valid during static destruction too.
AudioSystem* g_newest = nullptr;

// Largest block the null device mixes in one go; the scratch buffer holds this many stereo frames.
constexpr int NullBlockFrames = 512;

} // namespace

// A failed device open falls through to the null path, so the returned system has a mixer either
// way. The device is unpaused last, once the mixer is in place and the system is registered.
std::unique_ptr<AudioSystem> AudioSystem::Create(const Options& options) {
    std::unique_ptr<AudioSystem> system(new AudioSystem());
    if (options.output != Output::Device || !system->OpenDevice(options)) {
        system->_mixer = std::make_unique<AudioMixer>(options.sampleRate);
    }
    system->_scratch.resize(2 * NullBlockFrames);
    system->_older = g_newest;
    if (g_newest) {
        g_newest->_newer = system.get();
    }
    g_newest = system.get();
    if (system->_device != 0) {
        SDL_PauseAudioDevice(system->_device, 0);
    }
    return system;
}

bool AudioSystem::OpenDevice(const Options& options) {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("No audio device (") + SDL_GetError() + "); sound stays silent");
            return false;
        }
        // Set only when this call started the subsystem, so the destructor leaves one that was
        // already running alone.
        _ownsAudioSubsystem = true;
    }
    SDL_AudioSpec want{};
    want.freq = options.sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(std::clamp(options.bufferFrames, 64, 8192));
    want.callback = &AudioSystem::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // SDL converts format and channels for us; only the rate may change, and the mixer follows it.
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        Log::Warning(std::string("No audio device (") + SDL_GetError() + "); sound stays silent");
        if (_ownsAudioSubsystem) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            _ownsAudioSubsystem = false;
        }
        return false;
    }
    // The callback may only run once unpaused, after the mixer exists.
    _mixer = std::make_unique<AudioMixer>(have.freq);
    _device = device;
    return true;
}

// The device closes first, so no callback can reach the mixer while it is torn down. Each Unbind
// detaches the head of the list, which is what ends the loop, and it needs the mixer, still alive
// at this point.
AudioSystem::~AudioSystem() {
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);
        _device = 0;
    }
    if (_ownsAudioSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    while (_players) {
        _players->Unbind();
    }
    // Systems may be destroyed in any order. If A is older than B and A goes first, B takes over
    // A's older link and stays the newest.
    if (_newer) {
        _newer->_older = _older;
    } else {
        g_newest = _older;
    }
    if (_older) {
        _older->_newer = _newer;
    }
}

AudioSystem& AudioSystem::Current() {
    if (g_newest) {
        return *g_newest;
    }
    // Only reached with no engine alive; it registers itself as newest while it lives.
    static std::unique_ptr<AudioSystem> fallback;
    if (!fallback) {
        fallback = Create({.output = Output::Null});
    }
    return *fallback;
}

void AudioSystem::Callback(void* self, std::uint8_t* stream, int length) {
    auto* system = static_cast<AudioSystem*>(self);
    // SDL gives the length in bytes and a stereo float frame takes 8, so 4096 bytes make 512
    // frames.
    system->_mixer->Mix(reinterpret_cast<float*>(stream), length / static_cast<int>(2 * sizeof(float)));
}

void AudioSystem::Update(float deltaTime) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // times.
    if (!(deltaTime > 0.0f)) {
        return;
    }
    _clock += deltaTime;
    if (_device != 0) {
        return;
    }
    // Without a device, game time drives the mixer. A step of 1/60 s at 48000 Hz is about 800
    // frames, mixed as 512 and then 288; a leftover fraction of a frame waits for the next update.
    _pendingFrames += static_cast<double>(deltaTime) * _mixer->outputRate();
    while (_pendingFrames >= 1.0) {
        const int frames = static_cast<int>(std::min<double>(_pendingFrames, NullBlockFrames));
        _mixer->Mix(_scratch.data(), frames);
        if (_capturing) {
            _captured.insert(_captured.end(), _scratch.begin(), _scratch.begin() + 2 * frames);
        }
        _pendingFrames -= frames;
    }
}

// Has no effect on the null device, which moves only through Update.
void AudioSystem::SetPaused(bool paused) {
    if (_device != 0) {
        SDL_PauseAudioDevice(_device, paused ? 1 : 0);
    }
}

// Writes into a ring: _historyNext is the next entry to fill, and once the count reaches
// HistoryCapacity each new record replaces the oldest.
void AudioSystem::RecordPlay(const AudioClip& clip, float volume, float pitch, bool loop, bool oneShot) {
    AudioPlayRecord& r = _history[static_cast<std::size_t>(_historyNext)];
    r.clipName = clip.name();
    r.volume = volume;
    r.pitch = pitch;
    r.loop = loop;
    r.oneShot = oneShot;
    r.time = _clock;
    _historyNext = (_historyNext + 1) % HistoryCapacity;
    _historyCount = std::min(_historyCount + 1, HistoryCapacity);
}

std::vector<AudioPlayRecord> AudioSystem::PlayHistory() const {
    std::vector<AudioPlayRecord> records;
    records.reserve(static_cast<std::size_t>(_historyCount));
    // Index of the oldest record; adding the capacity keeps the value from going negative. With a
    // capacity of 4, a full ring and _historyNext at 1, it is (1 - 4 + 4) % 4 = 1, the entry due
    // to be overwritten next.
    const int first = (_historyNext - _historyCount + HistoryCapacity) % HistoryCapacity;
    for (int i = 0; i < _historyCount; ++i) {
        records.push_back(_history[static_cast<std::size_t>((first + i) % HistoryCapacity)]);
    }
    return records;
}

// Covers every registered system, as a clip can be in use in several. Players lose their pointer
// too, so a later Play on them does nothing until a new clip is set.
void AudioSystem::ForgetClipEverywhere(const AudioClip* clip) {
    for (AudioSystem* s = g_newest; s; s = s->_older) {
        s->_mixer->ForgetClip(clip);
        for (AudioPlayer* p = s->_players; p; p = p->_next) {
            if (p->_clip == clip) {
                p->_clip = nullptr;
            }
        }
    }
}

void AudioSystem::Attach(AudioPlayer* player) {
    player->_prev = nullptr;
    player->_next = _players;
    if (_players) {
        _players->_prev = player;
    }
    _players = player;
}

// A player without a predecessor is unlinked from the head only if it really is the head, so
// detaching one that is not in the list leaves the list as it was.
void AudioSystem::Detach(AudioPlayer* player) {
    if (player->_prev) {
        player->_prev->_next = player->_next;
    } else if (_players == player) {
        _players = player->_next;
    }
    if (player->_next) {
        player->_next->_prev = player->_prev;
    }
    player->_prev = player->_next = nullptr;
}

} // namespace engine
