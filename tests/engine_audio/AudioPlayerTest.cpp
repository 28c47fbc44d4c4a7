// Audio players over the null device: playback advances with the frame time, one-shots overlap the
// player's clip, volume and pitch changes reach what is playing, and the history tells what played.
#include "engine/audio/AudioPlayer.h"
#include "AudioTestHelpers.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using audiotest::MakeConstantClip;
using audiotest::MakeSineClip;
using engine::AudioPlayer;
using engine::AudioSystem;

namespace {

// One update of 1/60 s therefore yields 800 frames, which the frame counts and capture positions
// below build on.
constexpr int Rate = 48000;

// Gives each test its own audio system without a sound device, whose time moves only through
// Update. As a fixture member it outlives the clips and players local to a test body, unless the
// test resets it itself.
class AudioPlayerTest : public ::testing::Test {
  protected:
    std::unique_ptr<AudioSystem> audio =
        AudioSystem::Create({.output = AudioSystem::Output::Null, .sampleRate = Rate});

    // Runs `frames` frames of 1/60 s, as the engine's frame loop would.
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            audio->Update(1.0f / 60.0f);
        }
    }
    // The left channel of captured frame `frameFromStart`.
    float CapturedAt(int frameFromStart) const {
        // The capture is interleaved stereo: frame 100 has its left sample at index 200.
        return audio->captured()[2 * static_cast<size_t>(frameFromStart)];
    }
};

} // namespace

TEST_F(AudioPlayerTest, NullDeviceAdvancesPlaybackByTheFrameTime) {
    struct Row {
        float pitch;
        int framesStillPlaying; // at 60 frames a second, for a 0.5 s clip
        int framesFinished;
    };
    // Half a second is 30 updates at pitch 1, 15 at pitch 2 and 60 at pitch 0.5. Each row looks
    // one update before and one after that, so rounding of the frame time can't decide the result.
    const Row rows[] = {{1.0f, 29, 31}, {2.0f, 14, 16}, {0.5f, 59, 61}};
    auto clip = MakeConstantClip(0.1f, Rate / 2);
    for (const Row& row : rows) {
        AudioPlayer player(audio.get());
        player.SetPitch(row.pitch);
        player.SetClip(clip.get());
        player.Play();
        EXPECT_TRUE(player.isPlaying()) << "playing as soon as asked";
        RunFrames(row.framesStillPlaying);
        EXPECT_TRUE(player.isPlaying()) << "pitch " << row.pitch;
        RunFrames(row.framesFinished - row.framesStillPlaying);
        EXPECT_FALSE(player.isPlaying()) << "pitch " << row.pitch;
    }
}

TEST_F(AudioPlayerTest, OneShotsOverlapTheClipAndEachOtherWithoutInterrupting) {
    auto music = MakeConstantClip(0.1f, Rate * 4);
    // A tenth of a second, or 6 updates: still sounding after 3, over after 9.
    auto effect = MakeConstantClip(0.2f, Rate / 10);
    AudioPlayer player(audio.get());
    player.SetClip(music.get());
    player.SetLoop(true);
    player.Play();
    RunFrames(1);
    // Capture starts right before the one-shots, so captured frame 0 is also their first frame.
    audio->StartCapture();
    player.PlayOneShot(effect.get(), 0.5f);
    player.PlayOneShot(effect.get(), 1.0f);
    RunFrames(3); // 50 ms: both effects still sound
    // Music 0.1, first effect 0.2 * 0.5 = 0.1, second effect 0.2: together 0.4. Playing the same
    // clip twice must add a second voice, not restart the first.
    EXPECT_NEAR(CapturedAt(100), 0.1f + 0.2f * 0.5f + 0.2f, 1e-6f);
    EXPECT_TRUE(player.isPlayingClip());
    RunFrames(6); // effects over, the clip goes on
    // The second element from the end is the left sample of the last captured frame.
    EXPECT_NEAR(audio->captured()[audio->captured().size() - 2], 0.1f, 1e-6f);
    EXPECT_TRUE(player.isPlayingClip());
    EXPECT_EQ(audio->mixer().PlayingVoiceCount(), 1);
}

TEST_F(AudioPlayerTest, StopSilencesTheClipAndTheOneShots) {
    auto clip = MakeConstantClip(0.1f, Rate);
    AudioPlayer player(audio.get());
    player.SetClip(clip.get());
    player.Play();
    player.PlayOneShot(clip.get());
    RunFrames(1);
    player.Stop();
    EXPECT_FALSE(player.isPlaying());
    // Started after Stop, so the capture holds the fade-out as well. Two updates, about 33 ms,
    // outlast it, and the last sample has to be exactly zero.
    audio->StartCapture();
    RunFrames(2);
    EXPECT_EQ(audio->captured().back(), 0.0f);
}

TEST_F(AudioPlayerTest, PlayRestartsTheClipButNotTheOneShots) {
    auto clip = MakeConstantClip(0.1f, Rate / 2);
    AudioPlayer player(audio.get());
    player.SetClip(clip.get());
    // Clip and one-shot are the same 30 updates long and start together. After 20 + 20 updates the
    // one-shot ended at 30, while the clip, restarted at 20, has played only 20 of its 30. Another
    // 11 bring it to 31, past its end.
    player.PlayOneShot(clip.get());
    player.Play();
    RunFrames(20);
    player.Play(); // from the start again: 0.5 s more
    RunFrames(20);
    EXPECT_TRUE(player.isPlayingClip());
    EXPECT_EQ(audio->mixer().PlayingVoiceCount(), 1) << "the one-shot ended on its own time";
    RunFrames(11);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(AudioPlayerTest, VolumeChangesReachWhatIsPlaying) {
    auto clip = MakeConstantClip(0.4f, Rate * 2);
    AudioPlayer player(audio.get());
    player.SetVolume(0.5f);
    player.SetClip(clip.get());
    player.Play();
    // A one-shot is scaled by its own factor and the player's volume: 0.4 * 0.5 * 0.5 = 0.1 beside
    // the clip's 0.2. As the volume isn't baked in at the start, halving it later gives 0.05 + 0.1
    // = 0.15, and the master volume halves that to 0.075.
    player.PlayOneShot(clip.get(), 0.5f);
    audio->StartCapture();
    RunFrames(1);
    // Reads the last sample of the update, when any volume ramp is over; an earlier one could
    // still be between the two levels.
    EXPECT_NEAR(audio->captured().back(), 0.4f * 0.5f + 0.4f * 0.5f * 0.5f, 1e-6f);
    player.SetVolume(0.25f);
    RunFrames(1); // the change ramps over a few milliseconds, well inside one frame
    EXPECT_NEAR(audio->captured().back(), 0.4f * 0.25f + 0.4f * 0.25f * 0.5f, 1e-6f);
    audio->SetMasterVolume(0.5f);
    RunFrames(1);
    EXPECT_NEAR(audio->captured().back(), 0.5f * (0.4f * 0.25f + 0.4f * 0.25f * 0.5f), 1e-6f);
}

TEST_F(AudioPlayerTest, SettingsAreClampedToTheirRanges) {
    AudioPlayer player(audio.get());
    const struct {
        // Volume is held to 0..1 and pitch to 0..3. A negative pitch becomes 0 and doesn't play
        // backwards; the last row checks that values inside the ranges pass unchanged.
        float volume, pitch, expectedVolume, expectedPitch;
    } rows[] = {{1.5f, 4.0f, 1.0f, 3.0f}, {-1.0f, -2.0f, 0.0f, 0.0f}, {0.3f, 1.1f, 0.3f, 1.1f}};
    for (const auto& row : rows) {
        player.SetVolume(row.volume);
        player.SetPitch(row.pitch);
        EXPECT_FLOAT_EQ(player.volume(), row.expectedVolume);
        EXPECT_FLOAT_EQ(player.pitch(), row.expectedPitch);
    }
}

TEST_F(AudioPlayerTest, HistoryTellsWhatPlayedAtWhichVolumeAndPitch) {
    // Built by hand because the history reports clips by name. At 480 frames it lasts 10 ms, so
    // the click is long over after two updates and must still be listed.
    auto click =
        std::make_unique<engine::AudioClip>("Sounds/Sfx/menu_click", std::vector<float>(480, 0.1f), 1, Rate);
    auto music =
        std::make_unique<engine::AudioClip>("Sounds/Music/ambient_1", std::vector<float>(480, 0.1f), 1, Rate);
    AudioPlayer effects(audio.get());
    effects.SetVolume(0.5f);
    effects.SetPitch(1.05f);
    effects.PlayOneShot(click.get(), 1.0f);
    RunFrames(2);
    AudioPlayer musicPlayer(audio.get());
    musicPlayer.SetClip(music.get());
    musicPlayer.SetLoop(true);
    musicPlayer.Play();

    // No update has run since the music's Play, so an entry must be made by the call itself and
    // not when the mixer first renders the voice.
    const auto history = audio->PlayHistory();
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].clipName, "Sounds/Sfx/menu_click");
    // The volume recorded is the player's 0.5 times the one-shot's scale of 1.0.
    EXPECT_FLOAT_EQ(history[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(history[0].pitch, 1.05f);
    EXPECT_TRUE(history[0].oneShot);
    EXPECT_EQ(history[1].clipName, "Sounds/Music/ambient_1");
    EXPECT_TRUE(history[1].loop);
    EXPECT_FALSE(history[1].oneShot);
    // Time is what the updates have added up to, here two of 1/60 s, about 0.033 s; it doesn't
    // follow the wall clock.
    EXPECT_NEAR(history[1].time, 2.0 / 60.0, 1e-6);
}

TEST_F(AudioPlayerTest, PlayersOutlivingTheirAudioSystemFallSilentSafely) {
    auto clip = MakeConstantClip(0.1f, Rate);
    AudioPlayer player(audio.get());
    player.SetClip(clip.get());
    player.Play();
    // The system goes first, against the usual order. The player must notice and drop its pointer,
    // because each call below would otherwise reach into a destroyed object.
    audio.reset();
    EXPECT_FALSE(player.isPlaying());
    player.Play();
    player.PlayOneShot(clip.get());
    player.Stop();
    EXPECT_EQ(player.system(), nullptr);
}

TEST_F(AudioPlayerTest, DestroyingAClipForgetsItInPlayersAndVoices) {
    auto clip = MakeConstantClip(0.1f, Rate);
    AudioPlayer player(audio.get());
    player.SetClip(clip.get());
    player.Play();
    // Nobody calls ForgetClip here: destroying the clip has to clear the player's pointer and end
    // its voice by itself.
    clip.reset();
    EXPECT_EQ(player.clip(), nullptr);
    EXPECT_FALSE(player.isPlaying());
    // Mixes once more after the samples are freed; a voice still reading them would show up here,
    // most clearly under a memory checker.
    RunFrames(1);
}

TEST_F(AudioPlayerTest, AudioSourceStopsWhenItsObjectIsDeactivatedAndCopiesPlayNothing) {
    engine::Scene scene;
    auto clip = MakeSineClip(300.0f, 1.0f);
    engine::GameObject* object = scene.CreateObject("Speaker");
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetVolume(0.7f);
    source->SetClip(clip.get());
    source->SetLoop(true);
    source->Play();
    EXPECT_EQ(source->player().system(), audio.get()) << "sources play through the newest audio system";
    EXPECT_TRUE(source->isPlaying());

    // Copied while the source is playing: volume and clip pointer carry over, the running voice
    // doesn't. Both sources then refer to one clip that neither owns.
    engine::GameObject* copy = scene.Instantiate(*object, nullptr);
    auto* copied = copy->GetComponent<engine::AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->isPlaying());
    EXPECT_FLOAT_EQ(copied->volume(), 0.7f);
    EXPECT_EQ(copied->clip(), clip.get());

    // Deactivation alone must stop the sound, as Stop is never called on the source.
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSystem, WithoutAnEngineCurrentIsANullSystemThatStillAdvances) {
    AudioSystem& audio = AudioSystem::Current();
    EXPECT_TRUE(audio.isNullDevice());
    // The length is derived from the system's own rate, which this test doesn't choose: a tenth of
    // a second at any rate. 0.05 s leaves it playing, and 0.05 + 0.06 = 0.11 s is past the end.
    auto clip = MakeConstantClip(0.1f, audio.sampleRate() / 10);
    // Constructed without a system, the player must attach itself to the current one, or the
    // updates below would not advance it.
    AudioPlayer player;
    player.SetClip(clip.get());
    player.Play();
    audio.Update(0.05f);
    EXPECT_TRUE(player.isPlaying());
    audio.Update(0.06f);
    EXPECT_FALSE(player.isPlaying());
}

TEST(AudioSystem, TheDeviceOutputOpensUnderTheDummyDriverAndPlays) {
    auto audio = AudioSystem::Create({.output = AudioSystem::Output::Device});
    // A full second long, so the check right after Play can't fail because a device running in
    // real time has already reached the end.
    auto clip = MakeConstantClip(0.1f, audio->sampleRate());
    AudioPlayer player(audio.get());
    player.SetClip(clip.get());
    player.Play();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_GT(audio->sampleRate(), 0);
}
