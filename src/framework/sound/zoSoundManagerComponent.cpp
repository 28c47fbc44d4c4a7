// Effect pool, delayed effects, music track changes and cross-fades.
#include "framework/sound/zoSoundManagerComponent.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "framework/zoPrefs.h"

#include <algorithm>
#include <string>

namespace {
// Plays effects through a rotating pool of sources and keeps music going by fading between two
// sources. Awake loads the volumes and attaches the player, Start begins the first fade, and
// Update begins another whenever the track time is reached. A music volume change is only stored
// by its setter; Update notices it, applies it and raises a flag that makes a running CrossFade
// finish early.
float ClampVolume(float volume) {
    return zoSoundManager::ClampVolume(volume);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
} // namespace

void zoSoundManagerComponent::Awake() {
    // Applied without SetSfxVolume, so that loading a volume does not write the default into the
    // preferences.
    ApplySfxVolume(ClampVolume(zoPrefs::GetFloat(zoPrefs::SFX_VOLUME, _defaultSfxVolume)));
    _currentMusicVolume = ClampVolume(zoPrefs::GetFloat(zoPrefs::MUSIC_VOLUME, _defaultMusicVolume));
    // The first frame sees no change.
    _lastMusicVolume = _currentMusicVolume;
    zoSoundManager::AttachPlayer(this);
}

void zoSoundManagerComponent::Start() {
    CrossFadeInMusicTrack();
}

void zoSoundManagerComponent::OnDestroy() {
    zoSoundManager::DetachPlayer(this);
}

void zoSoundManagerComponent::Play(Sounds sound, float delay) {
    if (delay <= 0) {
        PlayNow(sound);
        return;
    }
    StartSequence(DelayedPlay(sound, delay));
}

engine::Sequence zoSoundManagerComponent::DelayedPlay(Sounds sound, float delay) {
    // The frame of the request counts as the first.
    float elapsed = 0;
    while (elapsed < delay) {
        // Time is added before the wait: with a delay of 0.1 and frames of 0.04, elapsed reaches
        // 0.12 in the third round and the sound plays after that wait.
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    PlayNow(sound);
}

void zoSoundManagerComponent::PlayNow(Sounds sound) {
    const SoundClipInfo* info = GetSoundClipInfo(sound);
    if (info == nullptr || SfxSources.empty()) {
        return;
    }
    // Advancing before use takes the sources in turn, so overlapping effects spread over the pool;
    // with three sources, index 2 is followed by 0.
    ++_currentSfxSource;
    if (_currentSfxSource >= static_cast<int>(SfxSources.size())) {
        _currentSfxSource = 0;
    }
    engine::AudioSource* source = SfxSources[static_cast<size_t>(_currentSfxSource)].Get();
    if (source == nullptr) {
        return;
    }
    // The source may still carry the random pitch of an earlier effect, which a sound with fixed
    // pitch must not inherit.
    source->SetPitch(1);
    if (info->randomPitch) {
        source->SetPitch(engine::Random::Range(MinRandomPitch, MaxRandomPitch));
    }
    const engine::AudioClip* clip = engine::AudioClip::LoadResource(info->clipPath);
    if (clip == nullptr) {
        engine::Log::Error(std::string("Failed to load audio file : ") + info->clipPath);
        return;
    }
    source->PlayOneShot(clip, 1.0f);
}

void zoSoundManagerComponent::SetSfxVolume(float volume) {
    volume = ClampVolume(volume);
    zoPrefs::SetFloat(zoPrefs::SFX_VOLUME, volume);
    ApplySfxVolume(volume);
}

void zoSoundManagerComponent::ApplySfxVolume(float volume) {
    for (const auto& handle : SfxSources) {
        if (engine::AudioSource* source = handle.Get()) {
            source->SetVolume(volume);
        }
    }
    _currentSfxVolume = volume;
}

void zoSoundManagerComponent::SetMusicVolume(float volume) {
    volume = ClampVolume(volume);
    zoPrefs::SetFloat(zoPrefs::MUSIC_VOLUME, volume);
    _currentMusicVolume = volume;
}

void zoSoundManagerComponent::ResetVolumeDefaults() {
    SetMusicVolume(_defaultMusicVolume);
    SetSfxVolume(_defaultSfxVolume);
}

engine::AudioSource* zoSoundManagerComponent::CurrentMusicSource() const {
    return _usingFirstMusicSource ? MusicSource_1.Get() : MusicSource_2.Get();
}

engine::AudioSource* zoSoundManagerComponent::OtherMusicSource() const {
    return _usingFirstMusicSource ? MusicSource_2.Get() : MusicSource_1.Get();
}

void zoSoundManagerComponent::Update() {
    if (_currentMusicVolume != _lastMusicVolume) {
        // Ends a fade in progress, which would otherwise overwrite the volumes set below on its
        // next step.
        _volumeChanged = true;
        _lastMusicVolume = _currentMusicVolume;
        if (engine::AudioSource* current = CurrentMusicSource()) {
            current->SetVolume(_currentMusicVolume * MusicVolumeMultiplier);
        }
        if (engine::AudioSource* other = OtherMusicSource()) {
            other->SetVolume(0);
        }
    }
    if (engine::Time::time() >= _nextAmbientTrackTime) {
        CrossFadeInMusicTrack();
    }
}

void zoSoundManagerComponent::CrossFadeInMusicTrack() {
    const int count = static_cast<int>(MusicClips.size());
    // With a single clip the redraw loop below could never find a different index and would not
    // end.
    if (count < 2) {
        return;
    }
    _nextAmbientTrackTime =
        engine::Time::time() + engine::Random::Range(MinAmbientTrackTime, MaxAmbientTrackTime);
    int index = _lastMusicClipIndex;
    while (index == _lastMusicClipIndex) {
        index = engine::Random::Range(0, count);
    }
    _lastMusicClipIndex = index;
    // The previous fade must stop first, or two sequences would set volumes on the same pair of
    // sources.
    _crossFadeSequence.Stop();
    _crossFadeSequence = StartSequence(CrossFade(index, MusicCrossFadeTime));
}

engine::Sequence zoSoundManagerComponent::CrossFade(int trackIndex, float fadeTime) {
    // Clears a change seen before this fade, which would otherwise cut it short on its first step.
    _volumeChanged = false;
    const engine::Handle<engine::AudioSource> newHandle =
        _usingFirstMusicSource ? MusicSource_2 : MusicSource_1;
    const engine::Handle<engine::AudioSource> oldHandle =
        _usingFirstMusicSource ? MusicSource_1 : MusicSource_2;
    // Swapped before the fade starts, so CurrentMusicSource already means the incoming source and
    // Update gives a new volume to the right one.
    _usingFirstMusicSource = !_usingFirstMusicSource;

    float initialVolume = 0;
    if (engine::AudioSource* incoming = newHandle.Get()) {
        incoming->Stop();
        incoming->SetVolume(0);
        incoming->SetClip(MusicClips[static_cast<size_t>(trackIndex)]);
        incoming->Play();
    }
    if (const engine::AudioSource* outgoing = oldHandle.Get()) {
        // Fading starts from the actual volume, which may be below the target if an earlier fade
        // was interrupted.
        initialVolume = outgoing->volume();
    }
    float t = 0;
    while (t < fadeTime) {
        // The handles are resolved again in each round, because a source can disappear while the
        // sequence waits for a frame.
        engine::AudioSource* incoming = newHandle.Get();
        engine::AudioSource* outgoing = oldHandle.Get();
        const float target = _currentMusicVolume * MusicVolumeMultiplier;
        if (_volumeChanged) {
            if (incoming != nullptr) {
                incoming->SetVolume(target);
            }
            if (outgoing != nullptr) {
                outgoing->SetVolume(0);
                outgoing->Stop();
            }
            co_return;
        }
        if (incoming != nullptr) {
            // With a fadeTime of 4 and a target of 0.8, t = 1 gives the incoming source 0.2, while
            // an outgoing one that began at 0.8 is at 0.6.
            incoming->SetVolume(Lerp(0, target, t / fadeTime));
        }
        if (outgoing != nullptr) {
            outgoing->SetVolume(Lerp(initialVolume, 0, t / fadeTime));
        }
        t += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (engine::AudioSource* incoming = newHandle.Get()) {
        // The last step in the loop still had t below fadeTime, so the full volume is set here; a
        // fadeTime of zero skips the loop and its division and lands here directly.
        incoming->SetVolume(_currentMusicVolume * MusicVolumeMultiplier);
    }
    if (engine::AudioSource* outgoing = oldHandle.Get()) {
        outgoing->Stop();
    }
}
