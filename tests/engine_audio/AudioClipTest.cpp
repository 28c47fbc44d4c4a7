// WAV decoding (encodings, damaged files) and the generated clips of the build: present, of the
// expected rate and length, below -1 dBFS everywhere and starting and ending in silence.
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using engine::AudioClip;

namespace {

// A RIFF/WAVE file with one format chunk (preceded by an unknown odd-sized chunk, which readers must
// skip with its pad byte) and one data chunk.
std::vector<std::uint8_t> MakeWav(std::uint16_t tag, int channels, int rate, int bits,
                                  const std::vector<std::uint8_t>& data) {
    // The lambdas append low byte first, the order WAV requires. With the LIST chunk in place the
    // layout is fixed: the RIFF header at 0, LIST at 12, "fmt " at 24 with its fields from 32, the
    // "data" tag at 48 and the samples from 56. DamagedFilesYieldNothingAndSayWhy patches and cuts
    // by these positions, so a change here must be carried over there.
    std::vector<std::uint8_t> out;
    auto u16 = [&](std::uint32_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    // Copies exactly four characters; the terminating zero of the literal must not get into the
    // file.
    auto tagOf = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tagOf("RIFF");
    u32(0); // patched below
    tagOf("WAVE");
    tagOf("LIST");
    // The size says 3 although four bytes follow, because a pad byte is not counted. A reader that
    // moves on by 3 lands on the pad and misses the format chunk.
    u32(3);
    out.insert(out.end(), {'a', 'b', 'c', 0});
    tagOf("fmt ");
    u32(16);
    u16(tag);
    u16(static_cast<std::uint32_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second: 22050 Hz stereo at 16 bits gives 22050 * 2 * 16 / 8 = 88200.
    u32(static_cast<std::uint32_t>(rate * channels * bits / 8));
    // Bytes per frame, all channels together: 4 for 16-bit stereo, 3 for 24-bit mono.
    u16(static_cast<std::uint32_t>(channels * bits / 8));
    u16(static_cast<std::uint32_t>(bits));
    tagOf("data");
    // The size is the raw byte count, even when it is no multiple of the frame size; the
    // truncation row of the decoding test relies on that.
    u32(static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    // The RIFF size leaves out its own tag and size field, hence the 8: with 4 data bytes the file
    // has 60 bytes and the field holds 52. It can only be filled in once everything is appended.
    const std::uint32_t riff = static_cast<std::uint32_t>(out.size() - 8);
    std::memcpy(out.data() + 4, &riff, 4);
    return out;
}

std::vector<std::uint8_t> FloatBytes(std::initializer_list<float> values) {
    std::vector<std::uint8_t> out;
    for (float v : values) {
        // memcpy takes the bit pattern without an aliasing violation, and the shifts then emit it
        // low byte first: 0.5f is 0x3F000000 and becomes 00 00 00 3F.
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        for (int shift = 0; shift < 32; shift += 8) {
            out.push_back(static_cast<std::uint8_t>(bits >> shift));
        }
    }
    return out;
}

float PeakOf(const AudioClip& clip) {
    // samples() counts frames, so the interleaved buffer holds that many times the channel count.
    const int n = clip.samples() * clip.channels();
    float peak = 0;
    for (int i = 0; i < n; ++i) {
        peak = std::max(peak, std::fabs(clip.data()[i]));
    }
    return peak;
}

} // namespace

TEST(AudioClip, DecodesEveryPcmAndFloatEncoding) {
    struct Row {
        const char* what;
        std::vector<std::uint8_t> file;
        int channels;
        std::vector<float> expected;
    };
    // 8-bit samples are unsigned around 128, so 192 gives (192 - 128) / 128 = 0.5. Wider ones are
    // signed: 0x4000 / 32768 = 0.5 and the 24-bit 0x800000 is -1.0. A NaN must come out as 0, or
    // it would spread through every sum it enters. The last row has 5 bytes at 4 per frame, so one
    // frame stays and the odd byte is dropped.
    const Row rows[] = {
        {"8-bit", MakeWav(1, 1, 8000, 8, {128, 192, 64}), 1, {0.0f, 0.5f, -0.5f}},
        {"16-bit stereo", MakeWav(1, 2, 22050, 16, {0x00, 0x40, 0x00, 0xC0}), 2, {0.5f, -0.5f}},
        {"24-bit", MakeWav(1, 1, 44100, 24, {0x00, 0x00, 0x40, 0x00, 0x00, 0x80}), 1, {0.5f, -1.0f}},
        {"32-bit", MakeWav(1, 1, 48000, 32, {0x00, 0x00, 0x00, 0x40}), 1, {0.5f}},
        {"float", MakeWav(3, 1, 48000, 32, FloatBytes({0.25f, -0.75f})), 1, {0.25f, -0.75f}},
        {"float with a NaN", MakeWav(3, 1, 48000, 32, FloatBytes({std::nanf(""), 0.5f})), 1, {0.0f, 0.5f}},
        {"truncated to whole frames",
         MakeWav(1, 2, 8000, 16, {0x00, 0x40, 0x00, 0xC0, 0x00}),
         2,
         {0.5f, -0.5f}},
    };
    for (const Row& row : rows) {
        std::string error;
        auto clip = AudioClip::DecodeWav(row.file, "clip", &error);
        ASSERT_NE(clip, nullptr) << row.what << ": " << error;
        EXPECT_EQ(clip->channels(), row.channels) << row.what;
        // This has to be an ASSERT: the loop below indexes the clip by the expected size and would
        // read past the end of a shorter one.
        ASSERT_EQ(static_cast<size_t>(clip->samples() * clip->channels()), row.expected.size()) << row.what;
        for (size_t i = 0; i < row.expected.size(); ++i) {
            EXPECT_FLOAT_EQ(clip->data()[i], row.expected[i]) << row.what << " sample " << i;
        }
    }
}

TEST(AudioClip, LengthIsFramesOverRate) {
    // 4 bytes per stereo frame times 2000 frames; at 8000 Hz that lasts 2000 / 8000 = 0.25 s.
    // Counting samples of both channels instead would give 0.5 s.
    auto clip = AudioClip::DecodeWav(MakeWav(1, 2, 8000, 16, std::vector<std::uint8_t>(4 * 2000, 0)), "clip");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->samples(), 2000);
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
}

TEST(AudioClip, DamagedFilesYieldNothingAndSayWhy) {
    auto withBitsChanged = MakeWav(1, 1, 8000, 16, {0, 0});
    // Offset 46: 12 for the RIFF header, 8 for the LIST header, 4 for its padded payload, 8 for
    // the "fmt " header and 14 into the format fields. Only the low byte changes, which is enough
    // because the high byte of 16 is already 0.
    withBitsChanged[12 + 8 + 4 + 8 + 14] = 12; // bits per sample
    auto withoutData = MakeWav(1, 1, 8000, 16, {});
    // With an empty payload the last 8 bytes are just the tag and size of the data chunk, so the
    // file now ends right after a valid format chunk.
    withoutData.resize(withoutData.size() - 8);
    const struct {
        const char* what;
        std::vector<std::uint8_t> file;
    } rows[] = {
        {"empty", {}},
        {"not RIFF", std::vector<std::uint8_t>(64, 'x')},
        {"six channels", MakeWav(1, 6, 8000, 16, {0, 0})},
        {"A-law", MakeWav(6, 1, 8000, 8, {0})},
        {"12-bit", withBitsChanged},
        {"no data", withoutData},
    };
    for (const auto& row : rows) {
        std::string error;
        EXPECT_EQ(AudioClip::DecodeWav(row.file, "clip", &error), nullptr) << row.what;
        EXPECT_FALSE(error.empty()) << row.what;
    }
}

TEST(AudioClip, AMissingFileYieldsNothingQuietlyAndAMalformedOneWarns) {
    engine::LogCapture log;
    EXPECT_EQ(AudioClip::LoadWav("/nonexistent/clip.wav"), nullptr);
    // Checked before the second load, so that the one warning counted at the end can only come
    // from the malformed file.
    EXPECT_TRUE(log.Lines().empty());
    const std::string path = ::testing::TempDir() + "/broken.wav";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // Sixteen bytes with RIFF and WAVE in their right places, so the header looks genuine, but the
    // four bytes left are too few for a chunk's tag and size.
    std::fputs("RIFF....WAVEjunk", f);
    // Closing flushes the buffered bytes; before that LoadWav could find an empty file.
    std::fclose(f);
    EXPECT_EQ(AudioClip::LoadWav(path), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

// Points resource loading at the directory of generated sounds for one test and restores the roots
// afterwards, so that other tests in the same process don't inherit it.
class GeneratedSounds : public ::testing::Test {
  protected:
    void SetUp() override { engine::Resources::SetRoot(CORVEL_GENERATED_DIR); }
    void TearDown() override { engine::Resources::ResetRoots(); }
};

TEST_F(GeneratedSounds, EveryClipLoadsWithItsRateAndLength) {
    // Lengths are inclusive ranges in seconds rather than exact values, so a generated clip may be
    // retuned within them. The rate must match exactly.
    const struct {
        const char* path;
        int rate;
        float minSeconds, maxSeconds;
    } rows[] = {
        {"Sounds/Sfx/stub", 44100, 0.05f, 0.3f},
        {"Sounds/Sfx/menu_click", 44100, 0.05f, 0.3f},
        {"Sounds/Sfx/menu_transition", 44100, 0.3f, 1.0f},
        {"Sounds/Sfx/popup_transition", 44100, 0.2f, 0.8f},
        {"Sounds/Sfx/puzzle_complete", 44100, 1.0f, 3.5f},
        {"Sounds/Sfx/puzzle_star_awarded", 44100, 0.5f, 2.0f},
        {"Sounds/Sfx/puzzle_start", 44100, 0.5f, 2.0f},
        {"Sounds/Sfx/line_placed", 44100, 0.05f, 0.3f},
        {"Sounds/Sfx/number_changed", 44100, 0.05f, 0.3f},
        {"Sounds/Sfx/use_hint", 44100, 0.3f, 1.5f},
        {"Sounds/Sfx/hint_recieved", 44100, 0.5f, 2.0f},
        {"Sounds/Sfx/fail", 44100, 0.3f, 1.5f},
        {"Sounds/Sfx/world_unlocked", 44100, 1.0f, 4.0f},
        {"Sounds/Sfx/video_end_logo", 44100, 1.0f, 3.0f},
        {"Sounds/Music/ambient_1", 32000, 20.0f, 40.0f},
        {"Sounds/Music/ambient_2", 32000, 20.0f, 40.0f},
        {"Sounds/Music/ambient_3", 32000, 20.0f, 40.0f},
    };
    for (const auto& row : rows) {
        const AudioClip* clip = AudioClip::LoadResource(row.path);
        ASSERT_NE(clip, nullptr) << row.path;
        EXPECT_EQ(clip->name(), row.path);
        EXPECT_EQ(clip->frequency(), row.rate) << row.path;
        EXPECT_GE(clip->length(), row.minSeconds) << row.path;
        EXPECT_LE(clip->length(), row.maxSeconds) << row.path;
        // Compares pointers, not contents: a second request for the same path must return the very
        // same clip object.
        EXPECT_EQ(AudioClip::LoadResource(row.path), clip) << "loaded once";
    }
    EXPECT_EQ(AudioClip::LoadResource("Sounds/Sfx/no_such_clip"), nullptr);
}

TEST_F(GeneratedSounds, NoSampleReachesMinusOneDbfsAndEveryClipStartsAndEndsInSilence) {
    // Decibels to amplitude is 10^(dB / 20): -1 dBFS is about 0.891, and the -30 dBFS floor below
    // about 0.032. The floor catches a clip that would pass the ceiling merely by being empty of
    // sound.
    const float ceiling = std::pow(10.0f, -1.0f / 20.0f);
    const float audible = std::pow(10.0f, -30.0f / 20.0f);
    // Two steps of a 16-bit sample, about 0.00006: rounding around zero passes, an audible jump
    // doesn't.
    const float edge = 2.0f / 32768.0f;
    for (const char* path :
         {"Sounds/Sfx/stub", "Sounds/Sfx/menu_click", "Sounds/Sfx/menu_transition",
          "Sounds/Sfx/popup_transition", "Sounds/Sfx/puzzle_complete", "Sounds/Sfx/puzzle_star_awarded",
          "Sounds/Sfx/puzzle_start", "Sounds/Sfx/line_placed", "Sounds/Sfx/number_changed",
          "Sounds/Sfx/use_hint", "Sounds/Sfx/hint_recieved", "Sounds/Sfx/fail", "Sounds/Sfx/world_unlocked",
          "Sounds/Sfx/video_end_logo", "Sounds/Music/ambient_1", "Sounds/Music/ambient_2",
          "Sounds/Music/ambient_3"}) {
        const AudioClip* clip = AudioClip::LoadResource(path);
        ASSERT_NE(clip, nullptr) << path;
        const float peak = PeakOf(*clip);
        EXPECT_LT(peak, ceiling) << path;
        EXPECT_GT(peak, audible) << path << " is nearly silent";
        // Index of the first channel in the last frame: 1000 stereo frames give 999 * 2 = 1998,
        // and adding c reaches 1998 and 1999.
        const int last = (clip->samples() - 1) * clip->channels();
        for (int c = 0; c < clip->channels(); ++c) {
            EXPECT_LE(std::fabs(clip->data()[c]), edge) << path << " starts with a click";
            EXPECT_LE(std::fabs(clip->data()[last + c]), edge) << path << " ends with a click";
        }
    }
}
