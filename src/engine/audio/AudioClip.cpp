// WAV decoding into float frames, and the registry hook that lets a dying clip silence its voices.
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/ResourceCache.h"
#include "engine/base/Resources.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

// Turns the bytes of a WAV file into interleaved float samples at a nominal range of -1 to 1.
// Loading by resource path finds the file and goes through the cache to LoadWav, which reads it
// whole and hands the bytes to DecodeWav. There the chunks are walked once, the format is checked,
// and the samples are decoded only after both format and data are known. Decoding relies on the
// checks made in ParseFormat and does not repeat them.
constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;

// WAV numbers are little-endian; putting them together byte by byte works on any host and at any
// alignment.
std::uint16_t ReadU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t ReadU32(const std::uint8_t* p) {
    // Widened before shifting, because a top byte of 0x80 or more shifted by 24 would not fit a
    // signed int.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Returns false so that a check can report and leave in one statement; error may be null.
bool Fail(std::string* error, const char* why) {
    if (error) {
        *error = why;
    }
    return false;
}

struct WavFormat {
    std::uint16_t tag = 0;
    int channels = 0;
    int frequency = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
};

// On success blockAlign is above zero and equals channels times bytes per sample, which DecodeWav
// needs for its division and its sample offsets.
bool ParseFormat(const std::uint8_t* p, std::uint32_t size, WavFormat& format, std::string* error) {
    if (size < 16) {
        return Fail(error, "format chunk too short");
    }
    format.tag = ReadU16(p);
    format.channels = ReadU16(p + 2);
    // A rate too large for int turns negative here and is refused by the range check below.
    format.frequency = static_cast<int>(ReadU32(p + 4));
    format.blockAlign = ReadU16(p + 12);
    format.bitsPerSample = ReadU16(p + 14);
    if (format.tag == FormatExtensible) {
        if (size < 40) {
            return Fail(error, "extensible format chunk too short");
        }
        // The sub-format GUID starts with the plain format tag.
        format.tag = ReadU16(p + 24);
    }
    if (format.tag != FormatPcm && format.tag != FormatFloat) {
        return Fail(error, "unsupported sample encoding (only PCM and float)");
    }
    if (format.channels < 1 || format.channels > 2) {
        return Fail(error, "unsupported channel count (only mono and stereo)");
    }
    if (format.frequency < 1000 || format.frequency > 384000) {
        return Fail(error, "implausible sample rate");
    }
    const bool pcmOk = format.tag == FormatPcm && (format.bitsPerSample == 8 || format.bitsPerSample == 16 ||
                                                   format.bitsPerSample == 24 || format.bitsPerSample == 32);
    const bool floatOk =
        format.tag == FormatFloat && (format.bitsPerSample == 32 || format.bitsPerSample == 64);
    if (!pcmOk && !floatOk) {
        return Fail(error, "unsupported bits per sample");
    }
    // For 16-bit stereo this must be 2 * 16 / 8 = 4. Padding inside a frame would break the even
    // spacing that DecodeWav uses to find sample i.
    if (format.blockAlign != format.channels * format.bitsPerSample / 8) {
        return Fail(error, "block alignment does not match the format");
    }
    return true;
}

float DecodeSample(const std::uint8_t* p, const WavFormat& format) {
    if (format.tag == FormatFloat) {
        if (format.bitsPerSample == 32) {
            float f;
            const std::uint32_t bits = ReadU32(p);
            std::memcpy(&f, &bits, sizeof f);
            return f;
        }
        const std::uint64_t bits =
            static_cast<std::uint64_t>(ReadU32(p)) | (static_cast<std::uint64_t>(ReadU32(p + 4)) << 32);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return static_cast<float>(d);
    }
    switch (format.bitsPerSample) {
    case 8:
        // Eight-bit samples are unsigned with silence at 128: 0 becomes -1, 128 becomes 0 and 255
        // about 0.992.
        return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
    case 16:
        return static_cast<float>(static_cast<std::int16_t>(ReadU16(p))) / 32768.0f;
    case 24: {
        // The three bytes go to the top of the word so that the shift down copies the sign: FF FF
        // FF becomes 0xFFFFFF00, which is -256, and then -1.
        const std::int32_t v = static_cast<std::int32_t>((static_cast<std::uint32_t>(p[0]) << 8) |
                                                         (static_cast<std::uint32_t>(p[1]) << 16) |
                                                         (static_cast<std::uint32_t>(p[2]) << 24)) >>
                               8;
        return static_cast<float>(v) / 8388608.0f;
    }
    // Only 32-bit PCM is left here, as ParseFormat lets no other size through.
    default:
        return static_cast<float>(static_cast<std::int32_t>(ReadU32(p))) / 2147483648.0f;
    }
}

} // namespace

// Out-of-range arguments are corrected, not refused: channels are held to 1 or 2 and a rate of
// zero or less becomes 44100. The trimming uses the corrected _channels, so it cannot divide by
// zero; 7 stereo samples become 6.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : _name(std::move(name)), _samples(std::move(samples)),
      _channels(channels < 1 ? 1 : (channels > 2 ? 2 : channels)),
      _frequency(frequency > 0 ? frequency : 44100) {
    // Keep whole frames only, so voices never read past the last frame.
    _samples.resize(_samples.size() - _samples.size() % static_cast<std::size_t>(_channels));
}

AudioClip::~AudioClip() {
    // The body runs before the members are destroyed, so the samples still exist while the audio
    // systems let go of the clip.
    AudioSystem::ForgetClipEverywhere(this);
}

std::unique_ptr<AudioClip> AudioClip::DecodeWav(std::span<const std::uint8_t> bytes, std::string name,
                                                std::string* error) {
    // The length is tested first so that the comparisons stay within the bytes. The size field
    // between the two marks is not used.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        Fail(error, "not a RIFF/WAVE file");
        return nullptr;
    }
    WavFormat format;
    bool haveFormat = false;
    // Only remembered during the walk and decoded afterwards, so the data chunk may stand before
    // the format chunk. With several data chunks the first one counts.
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    std::size_t at = 12;
    // Eight bytes are needed for a chunk's id and size. A chunk of 5 bytes moves on by 8 + 5 + 1 =
    // 14, which may step past the end; this test then ends the walk.
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::size_t declared = ReadU32(chunk + 4);
        const std::size_t available = bytes.size() - (at + 8);
        // The declared size comes from the file and may be too large; cutting it to what is there
        // keeps later reads within the bytes.
        const std::size_t size = declared < available ? declared : available;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (!ParseFormat(chunk + 8, static_cast<std::uint32_t>(size), format, error)) {
                return nullptr;
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0 && data == nullptr) {
            // A truncated file keeps the frames it has.
            data = chunk + 8;
            dataSize = size;
        }
        // Chunks are padded to even sizes.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat) {
        Fail(error, "no format chunk");
        return nullptr;
    }
    if (data == nullptr) {
        Fail(error, "no data chunk");
        return nullptr;
    }
    const std::size_t bytesPerSample = static_cast<std::size_t>(format.bitsPerSample / 8);
    // Whole division drops an incomplete last frame: 10 bytes of 16-bit stereo give 2 frames and 4
    // samples. An empty data chunk gives an empty clip, not a failure.
    const std::size_t frames = dataSize / static_cast<std::size_t>(format.blockAlign);
    std::vector<float> samples(frames * static_cast<std::size_t>(format.channels));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float s = DecodeSample(data + i * bytesPerSample, format);
        // Float files may hold anything; a NaN would poison the whole mix.
        samples[i] = std::isfinite(s) ? s : 0.0f;
    }
    return std::make_unique<AudioClip>(std::move(name), std::move(samples), format.channels,
                                       format.frequency);
}

// A file that cannot be opened gives null silently; one that opens but does not decode gives null
// with a warning.
std::unique_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file, std::string name) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return nullptr;
    }
    // The extra parentheses around the first argument keep the line from being read as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    if (name.empty()) {
        name = file.stem().string();
    }
    std::string error;
    auto clip = DecodeWav(bytes, std::move(name), &error);
    if (!clip) {
        Log::Warning("Unreadable sound file " + file.string() + ": " + error);
    }
    return clip;
}

// Null when no file is found or decoding fails. The clip is named after the path asked for, while
// the cache key is the file found.
const AudioClip* AudioClip::LoadResource(const std::string& resourcePath) {
    const auto file = Resources::ResolvePath(resourcePath, {".wav"});
    if (!file) {
        return nullptr;
    }
    // Keyed by the file found, so a change of resource roots is honoured. Failed decodes are not kept:
    // they are rare and already logged once per attempt.
    return ResourceCache::GetOrLoad<AudioClip>(
        file->string(), [&] { return LoadWav(*file, resourcePath); }, false);
}

} // namespace engine
