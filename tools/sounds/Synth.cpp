// Oscillators, envelopes, filters and the reverb of the sound synthesiser.
#include "Synth.h"

#include "engine/base/Random.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sounds {

namespace {

// Sounds are built by mixing: the tone and noise generators add into a Buffer's interleaved
// samples, so notes can overlap freely. Tones read their sines from one shared table, while noise
// runs through a pair of recursive filters. The reverb, edge fades and peak scaling instead
// rewrite the whole buffer, so they belong after the generators. Peak scaling comes last because
// the other steps change the level it measures, and it leaves the zeros made by the fades at zero.
constexpr double Pi = 3.14159265358979323846;
constexpr int TableSize = 8192;

// A sine table read with linear interpolation: the pads need tens of millions of samples.
const std::array<float, TableSize + 1>& SineTable() {
    // The one extra entry closes the cycle, so FastSin can read entry i + 1 even when i is 8191.
    static const std::array<float, TableSize + 1> table = [] {
        std::array<float, TableSize + 1> t{};
        for (int i = 0; i <= TableSize; ++i) {
            t[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(2.0 * Pi * i / TableSize));
        }
        return t;
    }();
    return table;
}

// `phase` in cycles, any non-negative value.
inline float FastSin(double phase) {
    const auto& t = SineTable();
    // Only the fraction of the cycle counts: phase 2.25 gives p = 2048, a quarter of the table,
    // where the sine peaks.
    const double p = (phase - std::floor(phase)) * TableSize;
    const int i = static_cast<int>(p);
    const float f = static_cast<float>(p - i);
    return t[static_cast<std::size_t>(i)] +
           (t[static_cast<std::size_t>(i) + 1] - t[static_cast<std::size_t>(i)]) * f;
}

// Smooth 0 -> 1 over x in [0, 1].
inline float RaisedCosine(float x) {
    if (x <= 0.0f) {
        return 0.0f;
    }
    if (x >= 1.0f) {
        return 1.0f;
    }
    return 0.5f - 0.5f * static_cast<float>(std::cos(Pi * x));
}

// A feedback delay whose length is line.size(), which must not be zero. The old sample is read
// before its slot is overwritten.
struct Comb {
    std::vector<float> line;
    std::size_t at = 0;
    float store = 0;
    float Process(float in, float feedback, float damp) {
        const float out = line[at];
        // A one-pole low-pass inside the loop: the higher `damp`, the faster the treble dies with
        // each pass. At 0 the echo keeps its full brightness.
        store = out * (1.0f - damp) + store * damp;
        line[at] = in + store * feedback;
        at = at + 1 == line.size() ? 0 : at + 1;
        return out;
    }
};

// Smears its input into denser echoes: a single 1 comes out as -1, then 1, 0.5, 0.25 and so on,
// one line length apart.
struct AllPass {
    std::vector<float> line;
    std::size_t at = 0;
    float Process(float in) {
        const float delayed = line[at];
        const float out = delayed - in;
        line[at] = in + delayed * 0.5f;
        at = at + 1 == line.size() ? 0 : at + 1;
        return out;
    }
};

} // namespace

Buffer::Buffer(int rate_, int channels_, float seconds) : rate(rate_), channels(channels_) {
    // Rounding up happens on frames, before multiplying by channels, so the size stays a whole
    // number of frames: 0.5 s of 44100 Hz stereo is 22050 frames, 44100 samples.
    samples.assign(static_cast<std::size_t>(std::ceil(seconds * static_cast<float>(rate))) *
                       static_cast<std::size_t>(channels),
                   0.0f);
}

Buffer::PanGains Buffer::Pan(float pan) const {
    if (channels == 1) {
        return {};
    }
    // Constant power, with the centre at unity in each channel.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * static_cast<float>(Pi);
    // At pan 0 both terms are 0.7071 * 1.4142 = 1. Hard to one side, that channel gets 1.41 and
    // the other about 0, so panning can raise the peak.
    return {std::cos(angle) * 1.41421356f, std::sin(angle) * 1.41421356f};
}

// Works out the gains on each call. Loops with a fixed pan should call Pan once and pass the
// result, as AddTone does.
void Buffer::Add(std::size_t frame, float value, float pan) {
    Add(frame, value, Pan(pan));
}

float NoteHz(int midiNote) {
    // Note 69 is 440 Hz and twelve steps double it, so note 81 gives 880 Hz.
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

void AddTone(Buffer& buffer, const Tone& tone, std::initializer_list<Partial> partials) {
    constexpr std::size_t MaxPartials = 8;
    const double rate = buffer.rate;
    const std::size_t first = static_cast<std::size_t>(std::max(0.0, std::round(tone.start * rate)));
    const std::size_t count = static_cast<std::size_t>(tone.duration * rate);
    // A little under the true limit of half the rate: 19845 Hz at 44100, 14400 Hz at 32000.
    const float nyquist = 0.45f * static_cast<float>(rate);
    // Samples outer, partials inner: the envelope and pitch modulation are shared by all partials.
    std::array<double, MaxPartials> phase{};
    std::array<float, MaxPartials> ratio{}, level{}, decay{};
    std::size_t used = 0;
    for (const Partial& partial : partials) {
        // Partials too high for the rate are dropped, since they would fold back as false low
        // tones. The test uses the base frequency, before glide and vibrato. Partials beyond the
        // eighth usable one are dropped too.
        if (used == MaxPartials || tone.frequency * partial.ratio >= nyquist) {
            continue;
        }
        ratio[used] = partial.ratio;
        level[used] = partial.amplitude * tone.amplitude;
        // A per-sample factor that brings the level to 1/e, about 0.37, after `decay` seconds. It
        // saves an exponential per partial in the inner loop.
        decay[used] = partial.decay > 0 ? static_cast<float>(std::exp(-1.0 / (partial.decay * rate))) : 1.0f;
        ++used;
    }
    const Buffer::PanGains gains = buffer.Pan(tone.pan);
    const double inverseRate = 1.0 / rate;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(static_cast<double>(i) * inverseRate);
        double cycles = tone.frequency * inverseRate;
        if (tone.glide != 0.0f) {
            // A glide of 0.5 starts at 1.5 times the pitch and is down to about 1.18 times after
            // glideTime.
            cycles *= 1.0f + tone.glide * std::exp(-t / tone.glideTime);
        }
        if (tone.vibratoDepth != 0.0f) {
            cycles *= 1.0f + tone.vibratoDepth * FastSin(tone.vibratoRate * t);
        }
        // Attack and release must be above zero, as both divide. The two curves multiply, so a
        // tone shorter than their sum never reaches full level.
        const float envelope =
            RaisedCosine(t / tone.attack) * RaisedCosine((tone.duration - t) / tone.release);
        float sum = 0;
        for (std::size_t k = 0; k < used; ++k) {
            sum += FastSin(phase[k]) * level[k];
            // Phase is accumulated rather than computed from t, so a changing pitch bends the wave
            // without jumps or clicks.
            phase[k] += cycles * ratio[k];
            level[k] *= decay[k];
        }
        buffer.Add(first + i, sum * envelope, gains);
    }
}

// `ring` scales the decay times but not tone.duration, which still cuts the note, so a longer ring
// may need a longer tone.
void AddBell(Buffer& buffer, Tone tone, float ring) {
    // Near-harmonic partials with a slightly stretched upper series: glassy, not metallic.
    AddTone(buffer, tone,
            {{1.0f, 1.0f, 0.9f * ring},
             {2.0f, 0.35f, 0.45f * ring},
             {3.01f, 0.12f, 0.25f * ring},
             {4.17f, 0.06f, 0.12f * ring},
             {5.43f, 0.025f, 0.07f * ring}});
}

void AddMallet(Buffer& buffer, Tone tone) {
    // A soft wooden bar: the fundamental and its fourth-harmonic-ish overtone, both dying quickly.
    AddTone(buffer, tone, {{1.0f, 1.0f, 0.09f}, {3.98f, 0.22f, 0.018f}, {9.1f, 0.05f, 0.006f}});
}

void AddPadNote(Buffer& buffer, float frequency, float start, float duration, float amplitude, float attack,
                float release, float spread) {
    Tone tone;
    tone.frequency = frequency;
    tone.start = start;
    tone.duration = duration;
    // Halved because two voices are summed below.
    tone.amplitude = amplitude * 0.5f;
    tone.attack = attack;
    tone.release = release;
    tone.vibratoDepth = 0.0015f;
    tone.vibratoRate = 0.23f;
    const std::initializer_list<Partial> warm = {
        {1.0f, 1.0f, 0}, {2.0f, 0.28f, 0}, {3.0f, 0.09f, 0}, {4.0f, 0.03f, 0}};
    // Two voices a few cents apart, one on each side: a slow, wide beating.
    tone.pan = -spread;
    // At 220 Hz the voices sit at 219.67 and 220.33 Hz, beating about once in 1.5 s.
    tone.frequency = frequency * 0.9985f;
    AddTone(buffer, tone, warm);
    tone.pan = spread;
    tone.frequency = frequency * 1.0015f;
    // A different rate keeps the two voices from swaying in step.
    tone.vibratoRate = 0.31f;
    AddTone(buffer, tone, warm);
}

void AddNoiseSweep(Buffer& buffer, float start, float duration, float fromHz, float toHz, float amplitude,
                   float peakAt, float q, int seed) {
    engine::RandomStateScope keep;
    // Reseeding on each call makes the noise depend on `seed`, not on earlier draws.
    engine::Random::InitState(seed);
    const double rate = buffer.rate;
    const std::size_t first = static_cast<std::size_t>(start * rate);
    const std::size_t count = static_cast<std::size_t>(duration * rate);
    // Two state-variable band-passes in series: a soft, airy hiss without the fizz of plain noise.
    float low = 0, band = 0, low2 = 0, band2 = 0;
    // Each filter's gain at its centre is about q, so the pair gives about q squared: raising q
    // narrows the hiss and also makes it louder.
    const float damping = 1.0f / q;
    for (std::size_t i = 0; i < count; ++i) {
        // x stays below 1, so a peakAt of 0 or 1 works: the branch that would divide by zero is
        // not taken.
        const float x = static_cast<float>(i) / static_cast<float>(count);
        // The sweep is even in pitch, not in hertz: from 200 to 3200 Hz it passes 800 halfway.
        // Both ends must be above zero.
        const float hz = fromHz * std::pow(toHz / fromHz, x);
        // The filter turns unstable when f grows too large, so keep the sweep well below half the
        // sample rate.
        const float f = 2.0f * static_cast<float>(std::sin(Pi * hz / rate));
        const float noise = engine::Random::Range(-1.0f, 1.0f);
        // The order matters: `low` uses the previous `band`, then `high` uses the new `low`, and
        // only then does `band` move on.
        low += f * band;
        const float high = noise - low - damping * band;
        band += f * high;
        low2 += f * band2;
        const float high2 = band - low2 - damping * band2;
        band2 += f * high2;
        // A hump: rises smoothly to the peak, falls smoothly to zero.
        const float envelope =
            x < peakAt ? RaisedCosine(x / peakAt) : RaisedCosine((1.0f - x) / (1.0f - peakAt));
        buffer.Add(first + i, band2 * envelope * amplitude, (x - 0.5f) * 0.6f);
    }
}

void AddReverb(Buffer& buffer, float size, float damping, float wet) {
    // Lengths are in samples at 44100 Hz and get scaled to the buffer's rate: 1116 becomes 809 at
    // 32000. They differ so that the echoes do not pile up at one pitch.
    static constexpr int CombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr int AllPassLengths[] = {556, 441, 341, 225};
    const float scale = static_cast<float>(buffer.rate) / 44100.0f;
    // Runs from 0.7 to 0.98, staying below 1 so the echoes die away.
    const float feedback = 0.7f + 0.28f * std::clamp(size, 0.0f, 1.0f);
    const std::size_t frames = buffer.frames();
    const int channels = buffer.channels;
    // The copy is needed because the first channel's result overwrites buffer.samples before the
    // second channel reads its input.
    std::vector<float> dry = buffer.samples;
    for (int ch = 0; ch < channels; ++ch) {
        const int widen = ch * 23;
        std::vector<Comb> combs;
        for (int length : CombLengths) {
            combs.push_back({std::vector<float>(static_cast<std::size_t>((length + widen) * scale), 0.0f)});
        }
        std::vector<AllPass> allPasses;
        for (int length : AllPassLengths) {
            allPasses.push_back(
                {std::vector<float>(static_cast<std::size_t>((length + widen) * scale), 0.0f)});
        }
        // The buffer is not lengthened, so it needs spare time at the end for the tail to ring
        // out.
        for (std::size_t i = 0; i < frames; ++i) {
            // Both channels feed the room, so a panned note still fills it.
            float in = 0;
            for (int c = 0; c < channels; ++c) {
                in += dry[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
            }
            in *= 0.015f / static_cast<float>(channels);
            float out = 0;
            for (Comb& comb : combs) {
                out += comb.Process(in, feedback, damping);
            }
            for (AllPass& allPass : allPasses) {
                out = allPass.Process(out);
            }
            float& sample =
                buffer.samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(ch)];
            // A wet of 0 leaves the sample unchanged; 0.3 keeps 85% of it and adds the room at 1.2
            // times.
            sample = sample * (1.0f - 0.5f * wet) + out * wet * 4.0f;
        }
    }
}

void FadeEdges(Buffer& buffer, float fadeIn, float fadeOut) {
    const std::size_t frames = buffer.frames();
    // The extra frame makes even a fade of 0 silence the edge frame, and keeps the division below
    // from being by zero. The minimum covers clips shorter than the fade.
    const std::size_t in =
        std::min(frames, static_cast<std::size_t>(fadeIn * static_cast<float>(buffer.rate)) + 1);
    const std::size_t out =
        std::min(frames, static_cast<std::size_t>(fadeOut * static_cast<float>(buffer.rate)) + 1);
    const std::size_t channels = static_cast<std::size_t>(buffer.channels);
    for (std::size_t i = 0; i < in; ++i) {
        const float g = RaisedCosine(static_cast<float>(i) / static_cast<float>(in));
        for (std::size_t c = 0; c < channels; ++c) {
            buffer.samples[i * channels + c] *= g;
        }
    }
    for (std::size_t i = 0; i < out; ++i) {
        const float g = RaisedCosine(static_cast<float>(i) / static_cast<float>(out));
        for (std::size_t c = 0; c < channels; ++c) {
            // Counts back from the last frame, which gets gain 0. Where the fades overlap in a
            // short clip, both gains apply.
            buffer.samples[(frames - 1 - i) * channels + c] *= g;
        }
    }
}

float Peak(const Buffer& buffer) {
    float peak = 0;
    for (float s : buffer.samples) {
        peak = std::max(peak, std::fabs(s));
    }
    return peak;
}

void NormalizePeak(Buffer& buffer, float peakDb) {
    const float peak = Peak(buffer);
    // Silent or empty buffers have no peak to scale from and stay as they are.
    if (peak <= 0.0f) {
        return;
    }
    // One gain serves all channels, keeping the stereo balance. For -3 dB and a peak of 0.5 it is
    // 0.708 / 0.5, about 1.42.
    const float gain = std::pow(10.0f, peakDb / 20.0f) / peak;
    for (float& s : buffer.samples) {
        s *= gain;
    }
}

} // namespace sounds
