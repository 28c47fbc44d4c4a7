// The sound manager: effect pool order, pitch, delayed effects, music changes and cross-fades.
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Random.h"
#include "engine/base/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "framework/sound/zoSoundManagerComponent.h"
#include "framework/zoPrefs.h"
#include "support/TempFolders.h"

namespace {

// A short tone, so music players have something to play.
std::unique_ptr<engine::AudioClip> Tone(const std::string& name) {
    // One channel at 48000 samples a second makes this clip one second long. The samples hold a
    // constant 0.1, since the tests look at players and volumes, not at the waveform.
    return std::make_unique<engine::AudioClip>(name, std::vector<float>(48000, 0.1f), 1, 48000);
}

// Builds one game object with a sound manager, its effect players and two music players, and puts
// the shared state (clock, settings, random numbers, play history) into a known condition first.
// That state is global, so two of these must not be alive at once.
class SoundScene {
  public:
    explicit SoundScene(int sfxPlayers = 3, int tracks = 0, float storedMusicVolume = -1) {
        engine::Time::Reset();
        // One folder serves all scenes of the run, because the static is created by the first one
        // and kept until the program ends. What separates the tests is the DeleteAll below, not a
        // new folder.
        static const testsupport::TempFolder folder("board-input-sound");
        engine::DataFolder::SetOverride(folder.Path());
        engine::SettingsStore::ResetForTests();
        engine::SettingsStore::DeleteAll();
        // A negative argument writes no preference, so the manager falls back to its default music
        // volume. The value has to be stored before the object is activated further down.
        if (storedMusicVolume >= 0) {
            zoPrefs::SetFloat(zoPrefs::MUSIC_VOLUME, storedMusicVolume);
        }
        // A fixed seed makes choices drawn from this generator repeat from run to run.
        engine::Random::InitState(7);
        for (int i = 0; i < tracks; ++i) {
            clips.push_back(Tone("track_" + std::to_string(i)));
        }
        engine::GameObject* object = scene.CreateObject("SoundManager");
        // Kept inactive while players and clips are attached, so that activation at the end finds
        // the manager complete.
        object->SetActive(false);
        for (int i = 0; i < sfxPlayers; ++i) {
            sfx.push_back(object->AddComponent<engine::AudioSource>());
        }
        music1 = object->AddComponent<engine::AudioSource>();
        music2 = object->AddComponent<engine::AudioSource>();
        manager = object->AddComponent<zoSoundManagerComponent>();
        for (auto* source : sfx) {
            manager->SfxSources.emplace_back(source);
        }
        manager->MusicSource_1 = music1;
        manager->MusicSource_2 = music2;
        // The manager gets bare pointers; the clips stay owned by this fixture.
        for (const auto& clip : clips) {
            manager->MusicClips.push_back(clip.get());
        }
        object->SetActive(true);
        // Cleared last, so the history and the request list start with what the test itself
        // causes, not with anything setup left behind.
        engine::AudioSystem::Current().ClearPlayHistory();
        zoSoundManager::ClearRecordedRequests();
    }
    ~SoundScene() { engine::SettingsStore::ResetForTests(); }

    // The clock moves before the update, so components see the new time and frame count within the
    // frame.
    void Step(float dt = 1.0f / 60.0f) {
        engine::Time::BeginSteppedFrame(dt);
        scene.UpdateFrame();
    }
    void Steps(int n, float dt) {
        for (int i = 0; i < n; ++i) {
            Step(dt);
        }
    }
    // Keeps the effects and leaves out records not marked as one-shot. The result is a copy, so
    // clearing the history later does not change it.
    std::vector<engine::AudioPlayRecord> OneShots() const {
        std::vector<engine::AudioPlayRecord> shots;
        for (const auto& record : engine::AudioSystem::Current().PlayHistory()) {
            if (record.oneShot) {
                shots.push_back(record);
            }
        }
        return shots;
    }

    // Declared before the scene and therefore destroyed after it: the clip pointers held by the
    // manager stay valid while the scene is torn down.
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    engine::Scene scene;
    std::vector<engine::AudioSource*> sfx;
    engine::AudioSource* music1 = nullptr;
    engine::AudioSource* music2 = nullptr;
    zoSoundManagerComponent* manager = nullptr;
};

// Plays a sound from inside a frame, as game code does.
class Requester : public engine::Component {
  public:
    // Idle until a test sets a frame number. The comparison is for equality, so the request goes
    // out in that one frame and not in those after it.
    int frame = -1;
    Sounds sound = SND_STUB;
    float delay = 0;
    void Update() override {
        if (engine::Time::frameCount() == frame) {
            zoSoundManager::Instance()->Play(sound, delay);
        }
    }
};

} // namespace

// The index is read after each request. It starts at 0, so three players give 1, 2, then wrap to
// 0, and the fourth and fifth requests go round again.
TEST(zoSoundManager, ThreePlayersServeFiveRequestsInTurn) {
    SoundScene s(3);
    s.Step();
    std::vector<int> used;
    for (int i = 0; i < 5; ++i) {
        zoSoundManager::Instance()->Play(SND_MENU_CLICK);
        used.push_back(s.manager->GetCurrentSfxSource());
    }
    EXPECT_EQ(used, (std::vector<int>{1, 2, 0, 1, 2}));
    EXPECT_EQ(s.OneShots().size(), 5u);
    EXPECT_EQ(zoSoundManager::RecordedRequests().size(), 5u);
}

TEST(zoSoundManager, RandomisedClipsVaryPitchAndTheOthersPlayAtPitchOne) {
    SoundScene s(3);
    s.Step();
    struct Row {
        Sounds sound;
        const char* clip;
        bool randomPitch;
    };
    // Placing and removing a line share one clip, so its name cannot tell the two sounds apart.
    const Row rows[] = {
        {SND_MENU_CLICK, "Sounds/Sfx/menu_click", true},
        {SND_LEVEL_COMPLETE, "Sounds/Sfx/puzzle_complete", false},
        {SND_LINE_PLACED, "Sounds/Sfx/line_placed", true},
        {SND_STAR_AWARDED, "Sounds/Sfx/puzzle_star_awarded", false},
        {SND_LINE_REMOVED, "Sounds/Sfx/line_placed", true},
        {SND_HINT_RECIEVED, "Sounds/Sfx/hint_recieved", false},
        {SND_NUMBER_CHANGED, "Sounds/Sfx/number_changed", true},
        {SND_WORLD_UNLOCKED, "Sounds/Sfx/world_unlocked", false},
        {SND_LEVEL_START, "Sounds/Sfx/puzzle_start", false},
        {SND_VIDEO_END_LOGO, "Sounds/Sfx/video_end_logo", false},
    };
    // Twice round, so every fixed clip also lands on a player that last played a varied one.
    for (int round = 0; round < 2; ++round) {
        // Ten sounds on three players leave a remainder of one, so in the second round each row
        // lands one player further on than in the first.
        for (const Row& row : rows) {
            SCOPED_TRACE(row.clip);
            engine::AudioSystem::Current().ClearPlayHistory();
            zoSoundManager::Instance()->Play(row.sound);
            const auto shots = s.OneShots();
            ASSERT_EQ(shots.size(), 1u);
            EXPECT_EQ(shots[0].clipName, row.clip);
            // The fixed pitch is compared exactly: a pitch left on the player by an earlier varied
            // clip, even 0.99, would fail here.
            if (row.randomPitch) {
                EXPECT_GE(shots[0].pitch, 0.9f);
                EXPECT_LE(shots[0].pitch, 1.1f);
            } else {
                EXPECT_EQ(shots[0].pitch, 1.0f);
            }
        }
    }
}

// The index staying at 0 shows that a refused value does not use up a player's turn in the pool.
TEST(zoSoundManager, ValueOutsideTheEnumerationPlaysNothing) {
    SoundScene s(3);
    zoSoundManager::Instance()->Play(static_cast<Sounds>(15));
    zoSoundManager::Instance()->Play(static_cast<Sounds>(-1));
    EXPECT_TRUE(s.OneShots().empty());
    EXPECT_EQ(s.manager->GetCurrentSfxSource(), 0);
}

TEST(zoSoundManager, DelayedEffectPlaysOnceItsFrameTimeHasPassedCountingTheRequestFrame) {
    SoundScene s(2);
    auto* requester = s.scene.CreateObject("Requester")->AddComponent<Requester>();
    s.Step(0.125f);
    // Aims at the frame the next Step begins, so the request is made during an update and not
    // between frames.
    requester->frame = engine::Time::frameCount() + 1;
    requester->sound = SND_HINT_RECIEVED;
    requester->delay = 0.25f;
    s.Step(0.125f); // the request's frame: 0.125 s
    EXPECT_TRUE(s.OneShots().empty());
    s.Step(0.125f); // 0.25 s have passed by the end of this frame
    EXPECT_TRUE(s.OneShots().empty());
    // The frame before brought the total to exactly 0.25 s, and the effect was still silent at its
    // end; it is heard in the frame that follows. Steps of 0.125 are exact in binary, so no
    // rounding shifts this.
    s.Step(0.125f);
    ASSERT_EQ(s.OneShots().size(), 1u);
    EXPECT_EQ(s.OneShots()[0].clipName, "Sounds/Sfx/hint_recieved");
    // One entry, with its delay: the request is recorded when made and not a second time when the
    // effect sounds.
    EXPECT_EQ(zoSoundManager::RecordedRequests(),
              (std::vector<zoSoundManager::Request>{{SND_HINT_RECIEVED, 0.25f}}));
}

TEST(zoSoundManager, TwoTracksAlternateOnEveryChangeWithACrossFade) {
    SoundScene s(1, 2, 1.0f);
    s.Step(0.5f);
    const int first = s.manager->GetLastMusicClipIndex();
    ASSERT_TRUE(first == 0 || first == 1);
    // Start faded the first track in on the second player; a stored volume of 1 plays at 0.3.
    s.Step(0.5f);
    s.Step(0.5f);
    EXPECT_FALSE(s.manager->IsUsingFirstMusicSource());
    EXPECT_FLOAT_EQ(s.music2->volume(), 0.3f);
    EXPECT_EQ(s.music2->clip(), s.clips[static_cast<size_t>(first)].get());

    std::vector<int> tracks{first};
    for (int change = 0; change < 4; ++change) {
        // Read anew for each change, as the manager sets a new time after every switch. It must
        // not lie in the past, or a change would have been missed during the fade steps.
        const float next = s.manager->GetNextAmbientTrackTime();
        EXPECT_GE(next - engine::Time::time(), 0.0f);
        EXPECT_LE(next - engine::Time::time(), 18.0f);
        while (engine::Time::time() < next) {
            s.Step(0.5f);
        }
        tracks.push_back(s.manager->GetLastMusicClipIndex());
        // One and a half seconds let the cross-fade finish before the next round looks at the
        // time.
        s.Steps(3, 0.5f);
    }
    // With two tracks, no two neighbours being equal means strict alternation.
    for (size_t i = 1; i < tracks.size(); ++i) {
        EXPECT_NE(tracks[i], tracks[i - 1]);
    }
    // After the fade the new player is at full music level and the old one stopped.
    engine::AudioSource* current = s.manager->IsUsingFirstMusicSource() ? s.music1 : s.music2;
    engine::AudioSource* old = s.manager->IsUsingFirstMusicSource() ? s.music2 : s.music1;
    EXPECT_FLOAT_EQ(current->volume(), 0.3f);
    EXPECT_TRUE(current->isPlayingClip());
    EXPECT_FALSE(old->isPlayingClip());
}

TEST(zoSoundManager, MovingTheMusicSliderEndsAFadeAtOnce) {
    SoundScene s(1, 2);
    s.Step(0.25f); // Start: the fade to the first track runs
    EXPECT_TRUE(s.music2->isPlayingClip());
    // Full level here is the default volume 0.25 times 0.3, or 0.075. A lower value proves the
    // fade is still under way when the slider moves.
    EXPECT_LT(s.music2->volume(), 0.25f * 0.3f);
    s.manager->SetMusicVolume(0.5f);
    s.Step(0.25f);
    // 0.5 times 0.3 is 0.15, reached in a single frame. The same value a frame later shows that
    // the fade does not resume.
    EXPECT_FLOAT_EQ(s.music2->volume(), 0.15f);
    EXPECT_FLOAT_EQ(s.music1->volume(), 0.0f);
    EXPECT_FLOAT_EQ(zoPrefs::GetFloat(zoPrefs::MUSIC_VOLUME), 0.5f);
    s.Step(0.25f);
    EXPECT_FLOAT_EQ(s.music2->volume(), 0.15f);
}

TEST(zoSoundManager, FewerThanTwoTracksPlayNoMusic) {
    SoundScene s(1, 1);
    // Twenty seconds, longer than the 18 s allowed between track changes above, so a late start
    // would be noticed. The index -1 means no track was picked.
    s.Steps(40, 0.5f);
    EXPECT_FALSE(s.music1->isPlaying());
    EXPECT_FALSE(s.music2->isPlaying());
    EXPECT_EQ(s.manager->GetLastMusicClipIndex(), -1);
}

TEST(zoSoundManager, VolumesAreStoredAndResetToDefaults) {
    SoundScene s(2);
    EXPECT_FLOAT_EQ(s.manager->GetSfxVolume(), 0.5f);
    EXPECT_FLOAT_EQ(s.manager->GetMusicVolume(), 0.25f);
    // One call has to reach both players of the pool as well as the stored preference.
    zoSoundManager::Instance()->SetSfxVolume(0.8f);
    EXPECT_FLOAT_EQ(s.sfx[0]->volume(), 0.8f);
    EXPECT_FLOAT_EQ(s.sfx[1]->volume(), 0.8f);
    EXPECT_FLOAT_EQ(zoPrefs::GetFloat(zoPrefs::SFX_VOLUME), 0.8f);
    zoSoundManager::Instance()->ResetVolumeDefaults();
    EXPECT_FLOAT_EQ(s.sfx[0]->volume(), 0.5f);
    EXPECT_FLOAT_EQ(zoPrefs::GetFloat(zoPrefs::MUSIC_VOLUME), 0.25f);
}

TEST(zoSoundManager, VolumesOutsideZeroToOneAreClampedWithOrWithoutASceneManager) {
    // The not-a-number row needs its own handling in the manager: comparisons with it are false,
    // so a plain clamp would let it through.
    const struct {
        float requested, kept;
    } rows[] = {{1.5f, 1}, {-0.2f, 0}, {0.3f, 0.3f}, {std::nanf(""), 0}};
    {
        // The inner block destroys the scene at its end, which the second half of the test relies
        // on.
        SoundScene s(2);
        for (const auto& row : rows) {
            zoSoundManager::Instance()->SetSfxVolume(row.requested);
            zoSoundManager::Instance()->SetMusicVolume(row.requested);
            EXPECT_FLOAT_EQ(s.sfx[0]->volume(), row.kept) << row.requested;
            EXPECT_FLOAT_EQ(zoPrefs::GetFloat(zoPrefs::SFX_VOLUME), row.kept) << row.requested;
            EXPECT_FLOAT_EQ(zoPrefs::GetFloat(zoPrefs::MUSIC_VOLUME), row.kept) << row.requested;
        }
    }
    // The scene is gone: the manager writes the preferences itself, held to the same range.
    ASSERT_EQ(zoSoundManager::GetPlayer(), nullptr);
    // Removes what the first half stored, so the values read below come from the calls made
    // without a player.
    engine::SettingsStore::DeleteAll();
    for (const auto& row : rows) {
        zoSoundManager::Instance()->SetSfxVolume(row.requested);
        zoSoundManager::Instance()->SetMusicVolume(row.requested);
        EXPECT_FLOAT_EQ(zoSoundManager::Instance()->GetSfxVolume(), row.kept) << row.requested;
        EXPECT_FLOAT_EQ(zoPrefs::GetFloat(zoPrefs::MUSIC_VOLUME), row.kept) << row.requested;
    }
    // No scene object is left here whose destructor would do this.
    engine::SettingsStore::ResetForTests();
}

TEST(zoSoundManager, RequestsWithoutASceneManagerAreRecordedOnly) {
    // The list is static and may still hold requests from earlier tests.
    zoSoundManager::ClearRecordedRequests();
    ASSERT_EQ(zoSoundManager::GetPlayer(), nullptr);
    zoSoundManager::Instance()->Play(SND_LINE_PLACED);
    EXPECT_EQ(zoSoundManager::RecordedRequests(),
              (std::vector<zoSoundManager::Request>{{SND_LINE_PLACED, 0.0f}}));
}
