// A sound clip in memory: immutable float PCM frames (mono or stereo) at the clip's own rate, decoded
// from WAV. Voices in the mixer read the frames from the audio thread, so they never change after load.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    // `samples` holds interleaved frames; channels must be 1 or 2 and the rate positive.
    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);
    // Any voice still playing this clip is dropped first, so a mixer never reads freed frames.
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Decodes a RIFF/WAVE file (PCM 8/16/24/32-bit or 32/64-bit float, one or two channels).
    // A missing file yields nothing silently; a malformed one yields nothing with a warning naming it.
    static std::unique_ptr<AudioClip> LoadWav(const std::filesystem::path& file, std::string name = {});
    // The same decoder over bytes in memory; on failure `error` (if given) says why.
    static std::unique_ptr<AudioClip> DecodeWav(std::span<const std::uint8_t> bytes, std::string name,
                                                std::string* error = nullptr);

    // The clip resource at `resourcePath` (no extension, ".wav" is tried) under the resource roots,
    // loaded once and kept for the program's life. Nothing when there is no such resource or it
    // cannot be decoded; the caller logs. Main thread only.
    static const AudioClip* LoadResource(const std::string& resourcePath);

    const std::string& name() const { return _name; }
    int channels() const { return _channels; }
    int frequency() const { return _frequency; }
    // Number of frames (one sample per channel each).
    int samples() const { return static_cast<int>(_samples.size() / static_cast<std::size_t>(_channels)); }
    // Length in seconds at pitch 1.
    float length() const { return static_cast<float>(samples()) / static_cast<float>(_frequency); }
    const float* data() const { return _samples.data(); }

  private:
    std::string _name;
    std::vector<float> _samples;
    int _channels;
    int _frequency;
};

} // namespace engine
