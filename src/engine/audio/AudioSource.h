// The audio player as a scene component: volume, pitch, clip, loop, Play/Stop, isPlaying and
// PlayOneShot(clip, volumeScale), which overlaps what the source is already playing. Disabling the
// component or deactivating its object stops its sounds; copies (template copies) play nothing.
//
//   auto* source = object->AddComponent<engine::AudioSource>();
//   source->SetVolume(0.5f);
//   source->PlayOneShot(engine::AudioClip::LoadResource("Sounds/Sfx/menu_click"));
#pragma once

#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Cloneable.h"

namespace engine {

class AudioSource : public Cloneable<AudioSource> {
  public:
    AudioSource() = default;
    AudioSource(const AudioSource& other) = default;

    // Starts the clip whenever the component becomes enabled and active.
    bool playOnAwake = false;

    float volume() const { return _player.volume(); }
    void SetVolume(float volume) { _player.SetVolume(volume); }
    float pitch() const { return _player.pitch(); }
    void SetPitch(float pitch) { _player.SetPitch(pitch); }
    bool loop() const { return _player.loop(); }
    void SetLoop(bool loop) { _player.SetLoop(loop); }
    const AudioClip* clip() const { return _player.clip(); }
    void SetClip(const AudioClip* clip) { _player.SetClip(clip); }

    void Play() { _player.Play(); }
    void Stop() { _player.Stop(); }
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f) {
        _player.PlayOneShot(clip, volumeScale);
    }
    bool isPlaying() const { return _player.isPlaying(); }
    bool isPlayingClip() const { return _player.isPlayingClip(); }

    AudioPlayer& player() { return _player; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    AudioPlayer _player;
};

} // namespace engine
