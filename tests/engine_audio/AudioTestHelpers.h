// Clips made in memory for the audio tests: constants (whose mix is easy to predict) and sines.
#pragma once

#include "engine/audio/AudioClip.h"

#include <cmath>
#include <memory>
#include <vector>

namespace audiotest {

// `frames` frames of `left` (and `right` in stereo).
inline std::unique_ptr<engine::AudioClip> MakeConstantClip(float left, int frames, int rate = 48000,
                                                           int channels = 1, float right = 0.0f) {
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        samples.push_back(left);
        if (channels == 2) {
            samples.push_back(right);
        }
    }
    return std::make_unique<engine::AudioClip>("constant", std::move(samples), channels, rate);
}

inline std::unique_ptr<engine::AudioClip> MakeSineClip(float hz, float seconds, int rate = 48000,
                                                       float amplitude = 0.5f) {
    std::vector<float> samples(static_cast<size_t>(seconds * static_cast<float>(rate)));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = amplitude * static_cast<float>(
                                     std::sin(2.0 * 3.14159265358979 * hz * static_cast<double>(i) / rate));
    }
    return std::make_unique<engine::AudioClip>("sine", std::move(samples), 1, rate);
}

// Upward zero crossings per second of one channel of interleaved stereo.
inline float MeasuredHz(const std::vector<float>& stereo, int rate, int channel = 0) {
    int crossings = 0;
    const size_t frames = stereo.size() / 2;
    for (size_t i = 1; i < frames; ++i) {
        if (stereo[2 * (i - 1) + channel] < 0.0f && stereo[2 * i + channel] >= 0.0f) {
            ++crossings;
        }
    }
    return static_cast<float>(crossings) * static_cast<float>(rate) / static_cast<float>(frames);
}

} // namespace audiotest
