// The mixer on its own: summing, resampling by pitch and rate, limiting, stops without clicks, voice
// reuse, and clips that disappear while playing.
#include "engine/audio/AudioMixer.h"
#include "AudioTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using audiotest::MakeConstantClip;
using audiotest::MakeSineClip;
using engine::AudioMixer;

namespace {

constexpr int Rate = 48000;

std::vector<float> MixFrames(AudioMixer& mixer, int frames) {
    // The mixer writes interleaved stereo, so frame i has its left sample at 2 * i and its right
    // one at 2 * i + 1, whatever the channel count of the clips.
    std::vector<float> out(2 * static_cast<size_t>(frames));
    mixer.Mix(out.data(), frames);
    return out;
}

// Frames mixed until the voice ends, in blocks of `block` frames (the answer is exact to a block).
int FramesUntilEnd(AudioMixer& mixer, engine::AudioVoiceId voice, int block = 16) {
    int frames = 0;
    std::vector<float> out(2 * static_cast<size_t>(block));
    // The cap of ten seconds of output turns a voice that never ends into a failed expectation
    // instead of a hanging test.
    while (mixer.IsPlaying(voice) && frames < 10 * Rate) {
        mixer.Mix(out.data(), block);
        frames += block;
    }
    return frames;
}

} // namespace

TEST(AudioMixer, TwoConstantClipsMixToTheirSumScaledByVolumes) {
    AudioMixer mixer(Rate);
    auto mono = MakeConstantClip(0.25f, 4800);
    // The last argument is the value of the right channel, so the two sides differ and a swap or a
    // downmix would show.
    auto stereo = MakeConstantClip(0.2f, 4800, Rate, 2, -0.4f);
    const int a = mixer.CreateBus();
    const int b = mixer.CreateBus();
    // The volumes are set before Play, and the loop below expects them from frame 0 on: a voice
    // must start at its bus level and not ramp up to it.
    mixer.SetBus(a, 0.8f, 1.0f);
    mixer.SetBus(b, 0.5f, 1.0f);
    mixer.Play(a, *mono, 1.0f, false);
    mixer.Play(b, *stereo, 0.5f, false); // one-shot scale on top of the bus volume

    const std::vector<float> out = MixFrames(mixer, 1000);
    for (int i = 0; i < 1000; ++i) {
        // The mono clip reaches both sides in full. Left: 0.25 * 0.8 + 0.2 * 0.5 * 0.5 = 0.25;
        // right: 0.2 - 0.1 = 0.1.
        ASSERT_NEAR(out[2 * i], 0.25f * 0.8f + 0.2f * 0.5f * 0.5f, 1e-6f) << "frame " << i;
        ASSERT_NEAR(out[2 * i + 1], 0.25f * 0.8f - 0.4f * 0.5f * 0.5f, 1e-6f) << "frame " << i;
    }
}

TEST(AudioMixer, PlaybackLengthFollowsPitchAndClipRate) {
    struct Row {
        float pitch;
        int clipRate;
        int expectedFrames; // output frames at 48 kHz for a 4800-frame clip
    };
    // The expected count is 4800 * (48000 / clip rate) / pitch. For the last row that is 4800 *
    // 0.5 / 2 = 1200.
    const Row rows[] = {
        {1.0f, 48000, 4800}, {2.0f, 48000, 2400}, {0.5f, 48000, 9600},
        {1.0f, 24000, 9600}, {2.0f, 96000, 1200},
    };
    for (const Row& row : rows) {
        AudioMixer mixer(Rate);
        auto clip = MakeConstantClip(0.1f, 4800, row.clipRate);
        const int bus = mixer.CreateBus();
        mixer.SetBus(bus, 1.0f, row.pitch);
        const auto voice = mixer.Play(bus, *clip, 1.0f, false);
        // The tolerance equals the default block of 16 frames, the grain in which FramesUntilEnd
        // measures.
        EXPECT_NEAR(FramesUntilEnd(mixer, voice), row.expectedFrames, 16)
            << "pitch " << row.pitch << " clip rate " << row.clipRate;
    }
}

TEST(AudioMixer, PitchRaisesTheFrequencyHeard) {
    for (const float pitch : {0.9f, 1.0f, 1.1f, 2.0f}) {
        AudioMixer mixer(Rate);
        // Two seconds of tone last one second even at pitch 2, so the half second measured holds
        // no silence that would lower the reading.
        auto sine = MakeSineClip(440.0f, 2.0f, 44100); // resampled from 44.1 kHz as well
        const int bus = mixer.CreateBus();
        mixer.SetBus(bus, 1.0f, pitch);
        mixer.Play(bus, *sine, 1.0f, false);
        EXPECT_NEAR(audiotest::MeasuredHz(MixFrames(mixer, Rate / 2), Rate), 440.0f * pitch, 4.0f)
            << "pitch " << pitch;
    }
}

TEST(AudioMixer, PitchChangesApplyToAVoiceAlreadyPlaying) {
    AudioMixer mixer(Rate);
    auto sine = MakeSineClip(500.0f, 3.0f);
    const int bus = mixer.CreateBus();
    mixer.Play(bus, *sine, 1.0f, true);
    EXPECT_NEAR(audiotest::MeasuredHz(MixFrames(mixer, Rate / 4), Rate), 500.0f, 8.0f);
    // The voice isn't restarted: the new pitch has to reach it through its bus, and 500 Hz * 1.5
    // gives 750 Hz in the next quarter second.
    mixer.SetBus(bus, 1.0f, 1.5f);
    EXPECT_NEAR(audiotest::MeasuredHz(MixFrames(mixer, Rate / 4), Rate), 750.0f, 8.0f);
}

TEST(AudioMixer, LoudSumsAreLimitedBelowFullScaleWithoutFoldingOver) {
    AudioMixer mixer(Rate);
    auto sine = MakeSineClip(220.0f, 1.0f, Rate, 0.9f);
    const int bus = mixer.CreateBus();
    for (int i = 0; i < 8; ++i) {
        mixer.Play(bus, *sine, 1.0f, false); // eight in phase: a peak of 7.2
    }
    const std::vector<float> out = MixFrames(mixer, Rate / 2);
    float peak = 0;
    int sameSign = 0, nonZero = 0;
    for (int i = 0; i < Rate / 2; ++i) {
        peak = std::max(peak, std::fabs(out[2 * i]));
        // Clip and mixer share one rate and the pitch is unchanged, so output frame i comes from
        // clip frame i and their signs can be compared directly. A limiter that delayed its output
        // would break this pairing.
        const float source = sine->data()[i];
        if (source != 0.0f && out[2 * i] != 0.0f) {
            ++nonZero;
            sameSign += (source > 0) == (out[2 * i] > 0) ? 1 : 0;
        }
    }
    EXPECT_LE(peak, AudioMixer::LimiterThreshold + 1e-6f);
    // The lower bound keeps a limiter from passing by turning everything down far more than
    // needed.
    EXPECT_GT(peak, 0.8f);
    EXPECT_EQ(sameSign, nonZero) << "limiting must scale the wave, never invert it";
}

TEST(AudioMixer, StoppedVoiceFadesOutInsteadOfClicking) {
    AudioMixer mixer(Rate);
    auto clip = MakeConstantClip(0.5f, Rate);
    const int bus = mixer.CreateBus();
    const auto voice = mixer.Play(bus, *clip, 1.0f, false);
    // Gets the voice to its steady 0.5 first; the step measured at out[0] below assumes that this
    // was the last value heard.
    MixFrames(mixer, 100);
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice)) << "a stop is seen at once by the main thread";
    const std::vector<float> out = MixFrames(mixer, 1000);
    const int rampFrames = static_cast<int>(AudioMixer::RampSeconds * Rate);
    // Starts with the jump across the two Mix calls, where a cut would sit: stopping dead would
    // make this 0.5, while the limit is 0.01 per frame.
    float largestStep = std::fabs(out[0] - 0.5f);
    for (int i = 1; i < 1000; ++i) {
        largestStep = std::max(largestStep, std::fabs(out[2 * i] - out[2 * (i - 1)]));
    }
    EXPECT_LT(largestStep, 0.01f);
    // Just past the ramp the output must be exactly zero, not a small remainder that keeps fading.
    EXPECT_EQ(out[2 * (rampFrames + 2)], 0.0f);
    EXPECT_EQ(mixer.PlayingVoiceCount(), 0);
}

TEST(AudioMixer, LoopingVoiceWrapsAndKeepsPlaying) {
    AudioMixer mixer(Rate);
    // The clip wraps every 480 frames. Frame 481 lies just after the first wrap and frame 4799 is
    // the last of the tenth pass, so a gap at the loop point or a level drifting over the passes
    // would show.
    auto clip = MakeConstantClip(0.3f, 480);
    const int bus = mixer.CreateBus();
    const auto voice = mixer.Play(bus, *clip, 1.0f, true);
    const std::vector<float> out = MixFrames(mixer, 4800);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    EXPECT_NEAR(out[2 * 4799], 0.3f, 1e-6f);
    EXPECT_NEAR(out[2 * 481], 0.3f, 1e-6f);
}

TEST(AudioMixer, WhenEveryVoiceIsBusyTheOldestOneShotIsTakenOver) {
    AudioMixer mixer(Rate);
    auto clip = MakeConstantClip(0.001f, Rate);
    const int bus = mixer.CreateBus();
    // Started first, so the loop is older than every one-shot; sparing it can't be a matter of
    // age. With MaxVoices one-shots after it, exactly one voice too many is asked for, and the
    // first shot pays.
    const auto music = mixer.Play(bus, *clip, 1.0f, true);
    std::vector<engine::AudioVoiceId> shots;
    for (int i = 0; i < AudioMixer::MaxVoices; ++i) {
        shots.push_back(mixer.Play(bus, *clip, 1.0f, false));
    }
    EXPECT_TRUE(mixer.IsPlaying(music)) << "the looping voice is spared";
    EXPECT_FALSE(mixer.IsPlaying(shots.front()));
    EXPECT_TRUE(mixer.IsPlaying(shots.back()));
    EXPECT_EQ(mixer.PlayingVoiceCount(), AudioMixer::MaxVoices);
    // Counting again after a mix checks that the number still holds once the mixer has processed
    // the takeover.
    MixFrames(mixer, 64);
    EXPECT_EQ(mixer.PlayingVoiceCount(), AudioMixer::MaxVoices);
}

TEST(AudioMixer, DestroyingAPlayingClipSilencesItsVoices) {
    AudioMixer mixer(Rate);
    auto clip = MakeConstantClip(0.5f, Rate);
    const int bus = mixer.CreateBus();
    const auto voice = mixer.Play(bus, *clip, 1.0f, false);
    MixFrames(mixer, 10);
    // Must come before the clip is freed, since the mixer plays from a clip it doesn't own. Unlike
    // Stop, there is no fade: the samples are about to go, so the very next frame has to be
    // silent.
    mixer.ForgetClip(clip.get());
    clip.reset();
    EXPECT_FALSE(mixer.IsPlaying(voice));
    const std::vector<float> out = MixFrames(mixer, 10);
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.0f);
}

TEST(AudioMixer, ABurstOfCommandsLargerThanTheQueueLosesNone) {
    AudioMixer mixer(Rate);
    auto clip = MakeConstantClip(0.5f, Rate);
    const int bus = mixer.CreateBus();
    // No Mix runs during these 10001 changes, so nothing is consumed in between. The loop ends on
    // volume 0, and only if the later 0.5 and the Play both arrive in order does the first frame
    // read 0.5 * 0.5 = 0.25.
    for (int i = 0; i <= 10000; ++i) {
        mixer.SetBus(bus, static_cast<float>(i % 100) / 100.0f, 1.0f);
    }
    mixer.SetBus(bus, 0.5f, 1.0f);
    mixer.Play(bus, *clip, 1.0f, false);
    EXPECT_NEAR(MixFrames(mixer, 4)[0], 0.25f, 1e-6f);
}

TEST(AudioMixer, NonFiniteSettingsAreSilenceNotNoise) {
    AudioMixer mixer(Rate);
    auto clip = MakeConstantClip(0.5f, Rate);
    const int bus = mixer.CreateBus();
    // A NaN volume would turn every sum it enters into NaN, and an infinite pitch would carry the
    // read position beyond any clip. Both must end as plain zeros.
    mixer.SetBus(bus, std::nanf(""), std::numeric_limits<float>::infinity());
    mixer.Play(bus, *clip, 1.0f, false);
    for (float s : MixFrames(mixer, 64)) {
        ASSERT_TRUE(std::isfinite(s));
        ASSERT_EQ(s, 0.0f);
    }
}
