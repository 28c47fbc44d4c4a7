// The scene object of zoSoundManager: plays the effects on a small pool of players taken in turn
// (most at a slightly random pitch), runs delayed effects, and changes the music track every 12 to
// 18 seconds with a one-second cross-fade between two music players. Volumes live in the preferences.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sequence.h"
#include "framework/zoSingleton.h"
#include "framework/zoSoundManager.h"

#include <vector>

// Combines a scene singleton with the zoSoundManager::Player interface, so sound and volume
// requests arrive through virtual calls while Awake, Start, Update and OnDestroy follow the
// scene's life. Effects and music keep separate state: an index into SfxSources for the one, a
// two-way flag, a sequence handle and a due time for the other. The volume getters answer from
// members held here, so reading a volume needs no preference lookup.
class zoSoundManagerComponent : public zoSingleton<zoSoundManagerComponent>, public zoSoundManager::Player {
  public:
    static constexpr float _defaultSfxVolume = zoSoundManager::_defaultSfxVolume;
    static constexpr float _defaultMusicVolume = zoSoundManager::_defaultMusicVolume;
    // Even the shortest track time is twelve times MusicCrossFadeTime; keep it well above the fade
    // when changing either.
    static constexpr float MinAmbientTrackTime = 12.0f;
    static constexpr float MaxAmbientTrackTime = 18.0f;
    static constexpr float MusicCrossFadeTime = 1.0f;
    static constexpr float MusicVolumeMultiplier = 0.3f;
    // The range reaches a tenth either side of 1, the unchanged pitch.
    static constexpr float MinRandomPitch = 0.9f;
    static constexpr float MaxRandomPitch = 1.1f;

    // Scene settings.
    std::vector<engine::Handle<engine::AudioSource>> SfxSources;
    engine::Handle<engine::AudioSource> MusicSource_1;
    engine::Handle<engine::AudioSource> MusicSource_2;
    // Plain pointers: the vector does not own the clips, so they must outlive this object.
    std::vector<const engine::AudioClip*> MusicClips;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Play(Sounds sound, float delay) override;
    float GetSfxVolume() const override { return _currentSfxVolume; }
    float GetMusicVolume() const override { return _currentMusicVolume; }
    void SetSfxVolume(float volume) override;
    void SetMusicVolume(float volume) override;
    void ResetVolumeDefaults() override;

    int GetCurrentSfxSource() const { return _currentSfxSource; }
    int GetLastMusicClipIndex() const { return _lastMusicClipIndex; }
    bool IsUsingFirstMusicSource() const { return _usingFirstMusicSource; }
    float GetNextAmbientTrackTime() const { return _nextAmbientTrackTime; }

  private:
    void PlayNow(Sounds sound);
    void ApplySfxVolume(float volume);
    void CrossFadeInMusicTrack();
    engine::Sequence DelayedPlay(Sounds sound, float delay);
    engine::Sequence CrossFade(int trackIndex, float fadeTime);
    engine::AudioSource* CurrentMusicSource() const;
    engine::AudioSource* OtherMusicSource() const;

    int _currentSfxSource = 0;
    // One flag tells the two music sources apart, so their roles swap without touching the
    // handles.
    bool _usingFirstMusicSource = true;
    engine::SequenceHandle _crossFadeSequence;
    float _currentMusicVolume = _defaultMusicVolume;
    float _currentSfxVolume = _defaultSfxVolume;
    float _nextAmbientTrackTime = 0;
    // -1 is no index into MusicClips, so it can't be mistaken for a clip already played.
    int _lastMusicClipIndex = -1;
    float _lastMusicVolume = -1;
    bool _volumeChanged = false;
};
