// Cost of one 10 ms block (480 frames at 48 kHz) with 16 voices: mono and stereo clips at random-ish
// pitches between 0.9 and 1.1, the case the effect pool and the two music players produce.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<engine::AudioClip> MakeClip(int channels, int rate, float seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * static_cast<float>(rate)) *
                               static_cast<size_t>(channels));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.3f * std::sin(static_cast<float>(i) * 0.05f);
    }
    return std::make_unique<engine::AudioClip>("bench", std::move(samples), channels, rate);
}

void BM_MixTenMillisecondsOfSixteenVoices(benchmark::State& state) {
    constexpr int Rate = 48000;
    constexpr int Block = 480;
    engine::AudioMixer mixer(Rate);
    auto mono = MakeClip(1, 44100, 4.0f);
    auto stereo = MakeClip(2, 32000, 4.0f);
    for (int i = 0; i < 16; ++i) {
        const int bus = mixer.CreateBus();
        mixer.SetBus(bus, 0.5f, 0.9f + 0.2f * static_cast<float>(i) / 15.0f);
        mixer.Play(bus, i % 4 == 0 ? *stereo : *mono, 1.0f, true);
    }
    std::vector<float> out(2 * Block);
    for (auto _ : state) {
        mixer.Mix(out.data(), Block);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * Block);
}
BENCHMARK(BM_MixTenMillisecondsOfSixteenVoices);

} // namespace
