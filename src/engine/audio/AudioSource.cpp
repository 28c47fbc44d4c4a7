// The audio source's scene hooks: play on enable when asked, fall silent on disable.
#include "engine/audio/AudioSource.h"

namespace engine {

void AudioSource::OnEnable() {
    if (playOnAwake) {
        _player.Play();
    }
}

void AudioSource::OnDisable() {
    _player.Stop();
}

} // namespace engine
