// The mixer's voices, command handling, resampling and limiter; see AudioMixer.h for the threading.
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Turns play, stop and bus requests from the main thread into mixed stereo blocks. Push queues the
// requests, and Mix drains them at the start of a block, sums the active voices and passes the
// result to Limit. A voice is known by its slot plus a serial that Play raises. Finish publishes
// an ended voice's serial in _finished, which tells the main thread that the slot is idle. Whoever
// drains the queue holds _mixMutex, so it has one consumer at a time.
constexpr std::size_t CommandCapacity = 2048;
constexpr float LimiterReleaseSeconds = 0.15f;
constexpr float MaxPitch = 3.0f;

float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
// Non-finite settings count as silence rather than poisoning the mix.
float Sane(float v, float lo, float hi) {
    return std::isfinite(v) ? Clamp(v, lo, hi) : lo;
}

} // namespace

// Both coefficients derive from _outputRate, which is declared ahead of them and so initialised
// first. At 48000 Hz the ramp step is 1 / (0.005 * 48000) = 1/240, so a full-scale change takes
// 240 frames.
AudioMixer::AudioMixer(int outputRate)
    : _outputRate(outputRate > 0 ? outputRate : 48000),
      _rampStep(1.0f / (RampSeconds * static_cast<float>(_outputRate))),
      _releaseCoefficient(1.0f - std::exp(-1.0f / (LimiterReleaseSeconds * static_cast<float>(_outputRate)))),
      _commands(CommandCapacity) {
    _busVolume.fill(1.0f);
    _busPitch.fill(1.0f);
}

AudioMixer::~AudioMixer() = default;

void AudioMixer::Push(const Command& command) {
    if (_commands.TryPush(command)) {
        return;
    }
    // The callback has not drained the queue for a long while (device stalled or closed): apply the
    // backlog here, under the mix lock, so nothing is lost.
    std::lock_guard lock(_mixMutex);
    // The backlog runs in queue order, and the emptied queue then has room for the new command,
    // which keeps its place behind the older ones.
    ApplyCommands();
    _commands.TryPush(command);
}

int AudioMixer::CreateBus() {
    for (int bus = 0; bus < MaxBuses; ++bus) {
        if (!_busUsed[static_cast<std::size_t>(bus)]) {
            _busUsed[static_cast<std::size_t>(bus)] = true;
            // The audio side may still hold the last owner's volume and pitch. Queue order puts
            // this reset after that owner's StopBus and before the new owner's first Play.
            SetBus(bus, 1.0f, 1.0f);
            return bus;
        }
    }
    return -1;
}

// The number may be handed out again while the old voices are still fading, which works because a
// stopping voice no longer reads its bus's volume or pitch.
void AudioMixer::DestroyBus(int bus) {
    if (bus < 0 || bus >= MaxBuses || !_busUsed[static_cast<std::size_t>(bus)]) {
        return;
    }
    StopBus(bus);
    _busUsed[static_cast<std::size_t>(bus)] = false;
}

void AudioMixer::SetBus(int bus, float volume, float pitch) {
    if (bus < 0 || bus >= MaxBuses) {
        return;
    }
    Command c;
    c.type = CommandType::SetBus;
    c.bus = bus;
    c.a = Sane(volume, 0.0f, 1.0f);
    c.b = Sane(pitch, 0.0f, MaxPitch);
    Push(c);
}

// Counts a voice stopped from this thread as free even while its fade still sounds. A slot never
// used has its serials at 0 and is free too.
bool AudioMixer::SlotFree(int slot) const {
    const SlotState& s = _slots[static_cast<std::size_t>(slot)];
    return s.released >= s.issued ||
           _finished[static_cast<std::size_t>(slot)].load(std::memory_order_acquire) >= s.issued;
}

bool AudioMixer::SlotConfirmedFree(int slot) const {
    return _finished[static_cast<std::size_t>(slot)].load(std::memory_order_acquire) >=
           _slots[static_cast<std::size_t>(slot)].issued;
}

int AudioMixer::ChooseSlot() const {
    // Prefer slots the audio side has finished with, then ones only stopped (still fading out), then
    // take over the oldest one-shot, then the oldest voice of all.
    int stopped = -1;
    int oldestOneShot = -1;
    int oldest = 0;
    for (int slot = 0; slot < MaxVoices; ++slot) {
        if (SlotConfirmedFree(slot)) {
            return slot;
        }
        const SlotState& s = _slots[static_cast<std::size_t>(slot)];
        // Finished slots have already returned above, so this finds a voice that is still fading;
        // reusing its slot cuts the rest of that fade.
        if (stopped < 0 && SlotFree(slot)) {
            stopped = slot;
        }
        if (!s.loop && (oldestOneShot < 0 ||
                        s.startOrder < _slots[static_cast<std::size_t>(oldestOneShot)].startOrder)) {
            oldestOneShot = slot;
        }
        if (s.startOrder < _slots[static_cast<std::size_t>(oldest)].startOrder) {
            oldest = slot;
        }
    }
    if (stopped >= 0) {
        return stopped;
    }
    return oldestOneShot >= 0 ? oldestOneShot : oldest;
}

// Refuses a clip without frames, since MixVoice relies on a length above zero. The slot record
// changes before the audio side hears of the voice, so IsPlaying holds as soon as this returns.
// The command carries only the clip's address, so the clip must outlive the voice or go through
// ForgetClip.
AudioVoiceId AudioMixer::Play(int bus, const AudioClip& clip, float volumeScale, bool loop) {
    if (bus < 0 || bus >= MaxBuses || !_busUsed[static_cast<std::size_t>(bus)] || clip.samples() == 0) {
        return {};
    }
    const int slot = ChooseSlot();
    SlotState& s = _slots[static_cast<std::size_t>(slot)];
    // Makes ids of the slot's earlier voice stale. If serial 4 still sounds when 5 is issued, a
    // late Finish of 4 leaves _finished below 5, so the new voice still counts as playing.
    ++s.issued;
    s.bus = bus;
    s.loop = loop;
    s.startOrder = ++_startCounter;
    Command c;
    c.type = CommandType::Play;
    c.slot = slot;
    c.bus = bus;
    c.serial = s.issued;
    c.clip = &clip;
    c.a = Sane(volumeScale, 0.0f, 16.0f);
    c.loop = loop;
    Push(c);
    return {slot, s.issued};
}

void AudioMixer::Stop(AudioVoiceId voice) {
    if (!IsPlaying(voice)) {
        return;
    }
    _slots[static_cast<std::size_t>(voice.slot)].released = voice.serial;
    Command c;
    c.type = CommandType::Stop;
    c.slot = voice.slot;
    c.serial = voice.serial;
    Push(c);
}

void AudioMixer::StopBus(int bus) {
    if (bus < 0 || bus >= MaxBuses) {
        return;
    }
    for (SlotState& s : _slots) {
        if (s.bus == bus) {
            s.released = s.issued;
        }
    }
    Command c;
    c.type = CommandType::StopBus;
    c.bus = bus;
    Push(c);
}

// The id must be the newest on its slot, not released and not reported finished. Serials are
// compared by order because a voice that was taken over may never be reported: _finished can go
// from 3 straight to 5.
bool AudioMixer::IsPlaying(AudioVoiceId voice) const {
    if (voice.slot < 0 || voice.slot >= MaxVoices) {
        return false;
    }
    const SlotState& s = _slots[static_cast<std::size_t>(voice.slot)];
    return voice.serial == s.issued && s.released < voice.serial &&
           _finished[static_cast<std::size_t>(voice.slot)].load(std::memory_order_acquire) < voice.serial;
}

bool AudioMixer::IsBusPlaying(int bus) const {
    for (int slot = 0; slot < MaxVoices; ++slot) {
        const SlotState& s = _slots[static_cast<std::size_t>(slot)];
        if (s.bus == bus && IsPlaying({slot, s.issued})) {
            return true;
        }
    }
    return false;
}

int AudioMixer::PlayingVoiceCount() const {
    int count = 0;
    for (int slot = 0; slot < MaxVoices; ++slot) {
        count += IsPlaying({slot, _slots[static_cast<std::size_t>(slot)].issued}) ? 1 : 0;
    }
    return count;
}

// Bypasses the queue, as the value is a lone atomic with no other data to order against; Limit
// ramps towards it.
void AudioMixer::SetMasterVolume(float volume) {
    _masterVolume.store(Sane(volume, 0.0f, 1.0f), std::memory_order_relaxed);
}

// The lock keeps Mix out meanwhile. Queued commands run first, or a waiting Play of this clip
// would start later with a dangling pointer. Matching voices end without a fade, because their
// frames may be gone after the return.
void AudioMixer::ForgetClip(const AudioClip* clip) {
    std::lock_guard lock(_mixMutex);
    ApplyCommands();
    for (int slot = 0; slot < MaxVoices; ++slot) {
        if (_voices[static_cast<std::size_t>(slot)].active &&
            _voices[static_cast<std::size_t>(slot)].clip == clip) {
            Finish(slot);
        }
    }
}

// ---- audio side ----

void AudioMixer::ApplyCommands() {
    Command c;
    while (_commands.TryPop(c)) {
        Apply(c);
    }
}

// Only marks the voice; MixVoice then ramps its gain to 0 and calls Finish.
void AudioMixer::BeginStop(Voice& voice) {
    voice.stopping = true;
}

void AudioMixer::Finish(int slot) {
    Voice& v = _voices[static_cast<std::size_t>(slot)];
    v.active = false;
    v.clip = nullptr;
    // The release store pairs with the acquire loads in IsPlaying and the slot checks.
    _finished[static_cast<std::size_t>(slot)].store(v.serial, std::memory_order_release);
}

void AudioMixer::Apply(const Command& c) {
    switch (c.type) {
    case CommandType::SetBus:
        _busVolume[static_cast<std::size_t>(c.bus)] = c.a;
        _busPitch[static_cast<std::size_t>(c.bus)] = c.b;
        break;
    case CommandType::Play: {
        Voice& v = _voices[static_cast<std::size_t>(c.slot)];
        v.clip = c.clip;
        v.position = 0;
        v.volumeScale = c.a;
        // A new voice starts at its full gain: clips begin at silence themselves, and a ramp here
        // would blunt every attack.
        v.gain = c.a * _busVolume[static_cast<std::size_t>(c.bus)];
        v.bus = c.bus;
        v.serial = c.serial;
        v.active = true;
        v.loop = c.loop;
        v.stopping = false;
        break;
    }
    case CommandType::Stop: {
        Voice& v = _voices[static_cast<std::size_t>(c.slot)];
        if (v.active && v.serial == c.serial) {
            BeginStop(v);
        }
        break;
    }
    case CommandType::StopBus:
        for (Voice& v : _voices) {
            if (v.active && v.bus == c.bus) {
                BeginStop(v);
            }
        }
        break;
    }
}

// Adds one voice to `out`, advancing `position` by `step` clip frames per output frame: a 44100 Hz
// clip at pitch 1 on a 48000 Hz output steps by 0.91875. Position and gain are saved at the end,
// so the next block carries on without a jump.
void AudioMixer::MixVoice(int slot, float* out, int frames) {
    Voice& v = _voices[static_cast<std::size_t>(slot)];
    const AudioClip& clip = *v.clip;
    const float* data = clip.data();
    const int length = clip.samples();
    const bool stereo = clip.channels() == 2;
    if (!v.stopping) {
        // A stopping voice keeps the rate it had: its bus may already belong to another player.
        v.step =
            static_cast<double>(_busPitch[static_cast<std::size_t>(v.bus)]) * clip.frequency() / _outputRate;
    }
    const float target = v.stopping ? 0.0f : v.volumeScale * _busVolume[static_cast<std::size_t>(v.bus)];
    // Scales the step with the voice, so a fade from a volume scale of 4 takes no longer than one
    // from 1.
    const float rampStep = std::max(_rampStep * std::max(v.volumeScale, 1.0f), 1e-6f);
    float gain = v.gain;
    double position = v.position;
    const double step = v.step;
    bool ended = false;

    for (int i = 0; i < frames; ++i) {
        // Keeps the read index below `length`. It loops because a step can exceed a very short
        // clip: with 2 frames and a step of 3, position 1 becomes 4, then 2, then 0. A length of
        // zero would never let a looping voice out.
        while (position >= length) {
            if (!v.loop) {
                ended = true;
                break;
            }
            position -= length;
        }
        if (ended) {
            break;
        }
        if (gain != target) {
            gain = gain < target ? std::min(gain + rampStep, target) : std::max(gain - rampStep, target);
        }
        // Position 10.25 gives index 10 and fraction 0.25, so the output is three quarters of
        // frame 10 plus one quarter of frame 11.
        const int i0 = static_cast<int>(position);
        const float frac = static_cast<float>(position - i0);
        int i1 = i0 + 1;
        const bool pastEnd = i1 >= length;
        if (pastEnd) {
            i1 = 0;
        }
        // Past the last frame a one-shot fades to silence, a loop continues with its first frame.
        const bool silentNext = pastEnd && !v.loop;
        if (stereo) {
            const float l0 = data[2 * i0], r0 = data[2 * i0 + 1];
            const float l1 = silentNext ? 0.0f : data[2 * i1];
            const float r1 = silentNext ? 0.0f : data[2 * i1 + 1];
            out[2 * i] += (l0 + (l1 - l0) * frac) * gain;
            out[2 * i + 1] += (r0 + (r1 - r0) * frac) * gain;
        } else {
            const float s0 = data[i0];
            const float s1 = silentNext ? 0.0f : data[i1];
            const float s = (s0 + (s1 - s0) * frac) * gain;
            out[2 * i] += s;
            out[2 * i + 1] += s;
        }
        position += step;
        // The fade has reached silence, so the voice ends here; a looping one would otherwise
        // never finish.
        if (v.stopping && gain <= 0.0f) {
            ended = true;
            break;
        }
    }
    v.gain = gain;
    v.position = position;
    if (ended) {
        Finish(slot);
    }
}

// Applies the ramped master volume first, then one limiter gain to both channels, so limiting does
// not shift the stereo balance.
void AudioMixer::Limit(float* out, int frames) {
    const float master = _masterVolume.load(std::memory_order_relaxed);
    float applied = _appliedMaster;
    const float masterStep = _rampStep;
    float g = _limiterGain;
    for (int i = 0; i < frames; ++i) {
        if (applied != master) {
            applied = applied < master ? std::min(applied + masterStep, master)
                                       : std::max(applied - masterStep, master);
        }
        const float l = out[2 * i] * applied;
        const float r = out[2 * i + 1] * applied;
        // Instant attack, slow release: the gain drops just enough to hold the peak at the threshold.
        g += (1.0f - g) * _releaseCoefficient;
        const float peak = std::max(std::fabs(l), std::fabs(r));
        // With g at 1 and a peak of 1.5, g becomes about 0.594 and the frame leaves at the
        // threshold. A silent frame fails the test, so the division never sees a zero peak.
        if (peak * g > LimiterThreshold) {
            g = LimiterThreshold / peak;
        }
        out[2 * i] = l * g;
        out[2 * i + 1] = r * g;
    }
    // Snap the tail of the release so quiet passages are bit-exact again.
    _limiterGain = g > 0.99999f ? 1.0f : g;
    _appliedMaster = applied;
}

// `out` needs room for 2 * frames floats. It is cleared because MixVoice adds to it, and Limit
// runs last because it must see the full sum.
void AudioMixer::Mix(float* out, int frames) {
    std::lock_guard lock(_mixMutex);
    ApplyCommands();
    std::fill(out, out + 2 * static_cast<std::ptrdiff_t>(frames), 0.0f);
    for (int slot = 0; slot < MaxVoices; ++slot) {
        if (_voices[static_cast<std::size_t>(slot)].active) {
            MixVoice(slot, out, frames);
        }
    }
    Limit(out, frames);
}

} // namespace engine
