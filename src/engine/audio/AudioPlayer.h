// An audio player without the scene: a clip, volume, pitch and loop flag over one mixer bus, with
// Play/Stop for its own clip and PlayOneShot for overlapping effects. AudioSource is the scene
// component around it; code and tests without a scene use it directly.
#pragma once

#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioClip;
class AudioSystem;

class AudioPlayer {
  public:
    // Plays through `system`, or through AudioSystem::Current() when none is given.
    explicit AudioPlayer(AudioSystem* system = nullptr);
    // A copy has the same settings and plays nothing.
    AudioPlayer(const AudioPlayer& other);
    AudioPlayer& operator=(const AudioPlayer& other);
    ~AudioPlayer();

    float volume() const { return _volume; }
    void SetVolume(float volume); // clamped to 0..1; playing sounds follow at once
    float pitch() const { return _pitch; }
    void SetPitch(float pitch); // clamped to 0..3; 2 plays twice as fast and an octave up
    bool loop() const { return _loop; }
    void SetLoop(bool loop); // takes effect at the next Play()
    const AudioClip* clip() const { return _clip; }
    void SetClip(const AudioClip* clip); // does not stop what is playing

    // Restarts the player's clip from the beginning (one-shots carry on).
    void Play();
    // Stops the clip and every one-shot of this player.
    void Stop();
    // Plays `clip` once at volumeScale × volume, overlapping whatever the player is playing.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f);
    // Whether the player's clip or any of its one-shots is still sounding.
    bool isPlaying() const;
    // Whether the clip started by Play() is still sounding.
    bool isPlayingClip() const;

    AudioSystem* system() const { return _system; }

  private:
    friend class AudioSystem;
    void Bind(AudioSystem* system);
    void Unbind();
    void PushSettings();

    AudioSystem* _system = nullptr;
    int _bus = -1;
    AudioVoiceId _clipVoice;
    const AudioClip* _clip = nullptr;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    AudioPlayer* _prev = nullptr;
    AudioPlayer* _next = nullptr;
};

} // namespace engine
