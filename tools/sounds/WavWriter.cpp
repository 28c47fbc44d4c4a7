// 16-bit RIFF/WAVE output of the synthesiser.
#include "WavWriter.h"

#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <vector>

namespace sounds {

namespace {

// Builds the whole WAV image in memory, a 44-byte header and then the samples, and writes it in
// one go. The sizes in the header come from the sample count, so they are known before any sample
// is converted. Numbers are appended low byte first, as the format demands, whatever the machine's
// own byte order.
void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

// Copies exactly four characters without the terminator, hence the trailing space in "fmt ".
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

bool WriteWav16(const std::filesystem::path& file, const Buffer& buffer, int ditherSeed) {
    engine::RandomStateScope keep;
    engine::Random::InitState(ditherSeed);
    const std::uint32_t channels = static_cast<std::uint32_t>(buffer.channels);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(buffer.samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts what follows this field, so the first 8 of the 44 header bytes are left out.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1); // PCM
    PutU16(out, channels);
    PutU32(out, static_cast<std::uint32_t>(buffer.rate));
    // Bytes per second: 176400 for 44100 Hz stereo.
    PutU32(out, static_cast<std::uint32_t>(buffer.rate) * channels * 2);
    PutU16(out, channels * 2);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float s : buffer.samples) {
        // Exact zeros stay zero, so the fades really start and end in silence.
        float scaled = s * 32767.0f;
        if (s != 0.0f) {
            scaled += engine::Random::value() - engine::Random::value();
        }
        // Dither can push a full-scale sample past the 16-bit range; without the clamp it would
        // wrap to the opposite sign.
        const long q = std::lround(std::clamp(scaled, -32767.0f, 32767.0f));
        PutU16(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(q))));
    }
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        if (!stream.write(reinterpret_cast<const char*>(out.data()),
                          static_cast<std::streamsize>(out.size()))) {
            return false;
        }
        // Forces buffered bytes out so a late write error is seen before the rename.
        stream.flush();
        if (!stream) {
            return false;
        }
    }
    // The stream is closed by now, as some platforms refuse to rename an open file.
    std::filesystem::rename(temporary, file, ec);
    return !ec;
}

} // namespace sounds
