// The engine's software mixer: a fixed set of voices that resample clips by linear interpolation (so
// pitch really changes the rate), grouped in buses that carry an audio player's volume and pitch,
// summed into float stereo and soft-limited so the output never clips.
//
// Threads: the main thread calls everything above "Audio thread"; the audio callback calls Mix().
// Commands travel through a lock-free queue; the main thread learns that a voice ended through one
// atomic per voice. The one lock guards Mix() against the rare synchronous operations (a clip being
// destroyed, a full queue), so the callback never waits on ordinary play requests.
#pragma once

#include "engine/audio/SpscQueue.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

namespace engine {

class AudioClip;

// Names one started voice; stays valid (answering "not playing") after the voice ends or its slot
// is reused.
struct AudioVoiceId {
    int slot = -1;
    std::uint32_t serial = 0;
    bool valid() const { return slot >= 0; }
};

class AudioMixer {
  public:
    static constexpr int MaxVoices = 64;
    static constexpr int MaxBuses = 1024;
    // Output peaks are held at -1 dBFS; anything quieter passes bit for bit.
    static constexpr float LimiterThreshold = 0.891251f;
    // Stops and volume jumps ramp over this long instead of clicking.
    static constexpr float RampSeconds = 0.005f;

    explicit AudioMixer(int outputRate);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    int outputRate() const { return _outputRate; }

    // A bus for one audio player: -1 when all are taken. A new bus has volume 1 and pitch 1.
    int CreateBus();
    // Stops the bus's voices and frees it.
    void DestroyBus(int bus);
    // Volume 0..1 (clamped), pitch 0..3 (clamped); applies to the bus's playing voices at once.
    void SetBus(int bus, float volume, float pitch);

    // Starts `clip` on `bus` at `volumeScale` times the bus volume. When every voice is busy the oldest
    // one-shot (or, failing that, the oldest voice) is taken over. An invalid id if bus is invalid.
    AudioVoiceId Play(int bus, const AudioClip& clip, float volumeScale, bool loop);
    void Stop(AudioVoiceId voice);
    void StopBus(int bus);
    // True from Play() until the voice reaches its end, is stopped or is taken over.
    bool IsPlaying(AudioVoiceId voice) const;
    bool IsBusPlaying(int bus) const;
    int PlayingVoiceCount() const;

    void SetMasterVolume(float volume);
    float masterVolume() const { return _masterVolume.load(std::memory_order_relaxed); }

    // Drops every voice playing `clip` before returning; called by the clip's destructor.
    void ForgetClip(const AudioClip* clip);

    // Audio thread: overwrites `out` with `frames` interleaved stereo frames.
    void Mix(float* out, int frames);

  private:
    enum class CommandType : std::uint8_t { SetBus, Play, Stop, StopBus };
    struct Command {
        CommandType type = CommandType::SetBus;
        bool loop = false;
        int slot = 0;
        int bus = 0;
        std::uint32_t serial = 0;
        const AudioClip* clip = nullptr;
        float a = 0; // volume or volume scale
        float b = 0; // pitch
    };

    // Audio-thread state of one voice.
    struct Voice {
        const AudioClip* clip = nullptr;
        double position = 0; // in clip frames
        double step = 1;     // clip frames per output frame
        float volumeScale = 1;
        float gain = 0; // gain applied at the last frame mixed
        int bus = 0;
        std::uint32_t serial = 0;
        bool active = false;
        bool loop = false;
        bool stopping = false;
    };

    // Main-thread bookkeeping of one voice slot.
    struct SlotState {
        std::uint32_t issued = 0;   // serial of the last Play on this slot
        std::uint32_t released = 0; // serial last stopped from the main thread
        int bus = -1;
        std::uint64_t startOrder = 0;
        bool loop = false;
    };

    void Push(const Command& command);
    void ApplyCommands();
    void Apply(const Command& command);
    void BeginStop(Voice& voice);
    void Finish(int slot);
    void MixVoice(int slot, float* out, int frames);
    void Limit(float* out, int frames);
    bool SlotFree(int slot) const;
    bool SlotConfirmedFree(int slot) const;
    int ChooseSlot() const;

    const int _outputRate;
    const float _rampStep; // gain change per frame while ramping (full scale over RampSeconds)
    const float _releaseCoefficient;

    SpscQueue<Command> _commands;
    std::mutex _mixMutex;
    std::atomic<float> _masterVolume{1.0f};

    // Main thread.
    std::array<SlotState, MaxVoices> _slots{};
    std::array<bool, MaxBuses> _busUsed{};
    std::uint64_t _startCounter = 0;

    // Shared: written by the audio side when a voice ends, read by the main thread.
    std::array<std::atomic<std::uint32_t>, MaxVoices> _finished{};

    // Audio thread.
    std::array<Voice, MaxVoices> _voices{};
    std::array<float, MaxBuses> _busVolume{};
    std::array<float, MaxBuses> _busPitch{};
    float _appliedMaster = 1.0f;
    float _limiterGain = 1.0f;
};

} // namespace engine
