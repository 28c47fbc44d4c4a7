// The engine's audio service: one mixer feeding either SDL's audio device (its callback pulls mixed
// blocks) or a null device for headless runs, which mixes by the frame time on the main thread so that
// playback still advances and tests can assert what played and whether it still plays.
//
// Usage: the Engine creates one (`AudioSystem::Create({.output = Output::Null})` when headless) and
// calls Update(frameTime) once per frame. Audio players find it through Current().
#pragma once

#include "engine/audio/AudioMixer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
class AudioPlayer;

// One Play or PlayOneShot as the audio players issued it.
struct AudioPlayRecord {
    std::string clipName;
    float volume = 0; // the player's volume times the one-shot's scale
    float pitch = 1;
    bool loop = false;
    bool oneShot = false;
    double time = 0; // the audio system's clock, in seconds of Update() time
};

class AudioSystem {
  public:
    enum class Output { Device, Null };
    struct Options {
        Output output = Output::Device;
        int sampleRate = 48000;
        int bufferFrames = 512; // device block size: about 10 ms at 48 kHz
    };

    // With Output::Device, falls back to the null device (with a warning) when SDL has no audio.
    static std::unique_ptr<AudioSystem> Create(const Options& options);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The most recently created system still alive; when there is none (code running without an
    // engine), a process-wide null system that advances only when someone calls its Update().
    static AudioSystem& Current();

    AudioMixer& mixer() { return *_mixer; }
    const AudioMixer& mixer() const { return *_mixer; }
    int sampleRate() const { return _mixer->outputRate(); }
    bool isNullDevice() const { return _device == 0; }

    // Once per frame with the frame's duration. The null device mixes exactly that much audio.
    void Update(float deltaTime);
    // Seconds of Update() time since creation.
    double clock() const { return _clock; }

    // The application was paused or resumed: the device stops pulling audio meanwhile.
    void SetPaused(bool paused);

    void SetMasterVolume(float volume) { _mixer->SetMasterVolume(volume); }
    float masterVolume() const { return _mixer->masterVolume(); }

    // The most recent plays (the last HistoryCapacity of them), oldest first.
    static constexpr int HistoryCapacity = 256;
    std::vector<AudioPlayRecord> PlayHistory() const;
    void ClearPlayHistory() { _historyCount = 0; }
    void RecordPlay(const AudioClip& clip, float volume, float pitch, bool loop, bool oneShot);

    // Null device only: keeps every mixed stereo frame from now on (for tests that listen).
    void StartCapture() {
        _capturing = true;
        _captured.clear();
    }
    void StopCapture() { _capturing = false; }
    const std::vector<float>& captured() const { return _captured; }

    // Called by ~AudioClip: every live mixer drops the clip's voices.
    static void ForgetClipEverywhere(const AudioClip* clip);

  private:
    friend class AudioPlayer;
    AudioSystem() = default;
    bool OpenDevice(const Options& options);
    void Attach(AudioPlayer* player);
    void Detach(AudioPlayer* player);
    static void Callback(void* self, std::uint8_t* stream, int length);

    std::unique_ptr<AudioMixer> _mixer;
    std::uint32_t _device = 0; // SDL device id; 0 for the null device
    bool _ownsAudioSubsystem = false;
    double _clock = 0;
    double _pendingFrames = 0;
    std::vector<float> _scratch;
    bool _capturing = false;
    std::vector<float> _captured;

    std::array<AudioPlayRecord, HistoryCapacity> _history{};
    int _historyNext = 0;
    int _historyCount = 0;

    // Live systems and their players form intrusive lists, so that registering costs no allocation
    // and the list head is a plain global that outlives every static object.
    AudioSystem* _newer = nullptr;
    AudioSystem* _older = nullptr;
    AudioPlayer* _players = nullptr;
};

} // namespace engine
