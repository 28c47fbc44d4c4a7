// The synthesiser's building blocks: a sample buffer, enveloped additive tones (bells, mallets,
// pads), filtered noise, a small stereo reverb and the finishing steps (edge fades, peak level).
// Everything is plain arithmetic over engine::Random, so every build writes the same files.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace sounds {

struct Buffer {
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples; // interleaved

    Buffer(int rate_, int channels_, float seconds);
    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    float seconds() const { return static_cast<float>(frames()) / static_cast<float>(rate); }
    // Adds `value` to frame `frame`, placed in the stereo field by `pan` (-1 left .. 1 right).
    void Add(std::size_t frame, float value, float pan = 0.0f);

    // Constant-power gains of `pan` for the left and right channels (both 1 in mono).
    struct PanGains {
        float left = 1, right = 1;
    };
    PanGains Pan(float pan) const;
    void Add(std::size_t frame, float value, PanGains gains) {
        if (frame >= frames()) {
            return;
        }
        if (channels == 1) {
            samples[frame] += value;
        } else {
            samples[2 * frame] += value * gains.left;
            samples[2 * frame + 1] += value * gains.right;
        }
    }
};

// One partial of an additive tone: frequency ratio to the fundamental, amplitude, decay time
// constant in seconds (0 keeps it sustained under the envelope).
struct Partial {
    float ratio;
    float amplitude;
    float decay;
};

// An enveloped tone: raised-cosine attack, then each partial decays exponentially; the whole note is
// cut after `duration` with a short release so it never ends on a step.
struct Tone {
    float frequency = 440.0f;
    float start = 0.0f;    // seconds
    float duration = 1.0f; // seconds, release included
    float amplitude = 0.5f;
    float attack = 0.004f;
    float release = 0.05f;
    float pan = 0.0f;
    float glide = 0.0f; // relative pitch offset at the start, decaying with glideTime
    float glideTime = 0.03f;
    float vibratoDepth = 0.0f; // relative
    float vibratoRate = 5.0f;
};

void AddTone(Buffer& buffer, const Tone& tone, std::initializer_list<Partial> partials);

// Partials of a soft glassy bell, a wooden mallet and a warm pad.
void AddBell(Buffer& buffer, Tone tone, float ring = 1.0f);
void AddMallet(Buffer& buffer, Tone tone);
// A sustained pad note: slow attack and release, two slightly detuned voices spread in stereo.
void AddPadNote(Buffer& buffer, float frequency, float start, float duration, float amplitude, float attack,
                float release, float spread);

// Band-passed noise whose centre sweeps from `fromHz` to `toHz`, shaped by a smooth hump envelope
// peaking at `peakAt` (0..1 of the duration).
void AddNoiseSweep(Buffer& buffer, float start, float duration, float fromHz, float toHz, float amplitude,
                   float peakAt, float q, int seed);

// A Schroeder/Moorer style room: parallel damped combs into series all-passes, per channel with
// slightly different lengths for width. `size` 0..1 sets the decay, `wet` the mix.
void AddReverb(Buffer& buffer, float size, float damping, float wet);

// Raised-cosine fades at both ends, so the first and last samples are exactly zero.
void FadeEdges(Buffer& buffer, float fadeIn, float fadeOut);
// Scales the buffer so its largest magnitude is `peakDb` dBFS.
void NormalizePeak(Buffer& buffer, float peakDb);

float NoteHz(int midiNote);
float Peak(const Buffer& buffer);

} // namespace sounds
