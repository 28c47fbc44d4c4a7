// Sound design: soft mallet taps and glassy chimes for the effects, slow pads with a sparse
// pentatonic bell melody and a long room for the music. Everything is in gentle major harmonies.
#include "SoundBank.h"

#include "engine/base/Random.h"

#include <array>

namespace sounds {

namespace {

// Effects: short, quiet clicks and taps; brighter chimes for rewards.

Buffer Finish(Buffer buffer, float peakDb, float fadeOut = 0.02f) {
    FadeEdges(buffer, 0.002f, fadeOut);
    NormalizePeak(buffer, peakDb);
    return buffer;
}

Tone Note(int midi, float start, float duration, float amplitude) {
    Tone t;
    t.frequency = NoteHz(midi);
    t.start = start;
    t.duration = duration;
    t.amplitude = amplitude;
    return t;
}

Buffer Stub() {
    Buffer b(EffectRate, 1, 0.12f);
    Tone t = Note(90, 0.0f, 0.11f, 0.6f); // F#6
    t.attack = 0.002f;
    t.release = 0.03f;
    AddTone(b, t, {{1.0f, 1.0f, 0.022f}, {2.0f, 0.2f, 0.01f}});
    return Finish(b, -12.0f);
}

Buffer MenuClick() {
    Buffer b(EffectRate, 1, 0.16f);
    Tone t = Note(79, 0.0f, 0.15f, 0.7f); // G5, a little drop in pitch like a soft button
    t.glide = 0.12f;
    t.glideTime = 0.012f;
    t.attack = 0.002f;
    AddMallet(b, t);
    return Finish(b, -8.0f);
}

Buffer MenuTransition() {
    Buffer b(EffectRate, 1, 0.75f);
    AddNoiseSweep(b, 0.0f, 0.55f, 350.0f, 1800.0f, 0.5f, 0.45f, 2.5f, 101);
    Tone t = Note(79, 0.12f, 0.55f, 0.07f);
    t.attack = 0.12f;
    t.release = 0.3f;
    AddTone(b, t, {{1.0f, 1.0f, 0}, {1.5f, 0.4f, 0}});
    AddReverb(b, 0.4f, 0.5f, 0.25f);
    return Finish(b, -10.0f, 0.1f);
}

Buffer PopupTransition() {
    Buffer b(EffectRate, 1, 0.45f);
    AddNoiseSweep(b, 0.0f, 0.32f, 700.0f, 3200.0f, 0.5f, 0.4f, 3.0f, 202);
    AddReverb(b, 0.3f, 0.5f, 0.2f);
    return Finish(b, -11.0f, 0.08f);
}

Buffer PuzzleComplete() {
    Buffer b(EffectRate, 1, 2.4f);
    // C major arpeggio up to the octave, over a soft held chord.
    const int notes[] = {72, 76, 79, 84};
    const float starts[] = {0.0f, 0.09f, 0.18f, 0.3f};
    for (int i = 0; i < 4; ++i) {
        AddBell(b, Note(notes[i], starts[i], 1.9f - starts[i], 0.45f), 1.1f);
    }
    for (int midi : {60, 64, 67}) {
        AddPadNote(b, NoteHz(midi), 0.05f, 2.0f, 0.08f, 0.25f, 1.2f, 0.0f);
    }
    AddReverb(b, 0.7f, 0.45f, 0.3f);
    return Finish(b, LoudestPeakDb, 0.3f);
}

Buffer StarAwarded() {
    Buffer b(EffectRate, 1, 1.3f);
    AddBell(b, Note(88, 0.0f, 1.0f, 0.5f), 0.8f);  // E6
    AddBell(b, Note(95, 0.07f, 1.0f, 0.4f), 0.7f); // B6
    // A few faint sparkles above, placed by a fixed seed.
    engine::RandomStateScope keep;
    engine::Random::InitState(505);
    for (int i = 0; i < 6; ++i) {
        const int midi = 96 + 2 * engine::Random::Range(0, 5);
        AddBell(b, Note(midi, 0.12f + 0.06f * static_cast<float>(i), 0.4f, 0.08f), 0.3f);
    }
    AddReverb(b, 0.6f, 0.5f, 0.3f);
    return Finish(b, -4.0f, 0.2f);
}

Buffer PuzzleStart() {
    Buffer b(EffectRate, 1, 1.1f);
    AddBell(b, Note(67, 0.0f, 0.9f, 0.45f), 0.8f);  // G4
    AddBell(b, Note(74, 0.14f, 0.9f, 0.45f), 0.8f); // D5
    AddReverb(b, 0.5f, 0.5f, 0.25f);
    return Finish(b, -5.0f, 0.2f);
}

Buffer LinePlaced() {
    Buffer b(EffectRate, 1, 0.18f);
    Tone t = Note(81, 0.0f, 0.17f, 0.7f); // A5
    t.attack = 0.0015f;
    AddMallet(b, t);
    return Finish(b, -7.0f, 0.04f);
}

Buffer NumberChanged() {
    Buffer b(EffectRate, 1, 0.15f);
    Tone t = Note(88, 0.0f, 0.14f, 0.6f); // E6
    t.attack = 0.002f;
    AddTone(b, t, {{1.0f, 1.0f, 0.045f}, {2.0f, 0.25f, 0.02f}, {3.0f, 0.06f, 0.01f}});
    return Finish(b, -11.0f, 0.04f);
}

Buffer UseHint() {
    Buffer b(EffectRate, 1, 1.0f);
    // An upward pentatonic run.
    const int run[] = {84, 86, 88, 91, 93};
    for (int i = 0; i < 5; ++i) {
        AddBell(b, Note(run[i], 0.05f * static_cast<float>(i), 0.6f, 0.3f), 0.5f);
    }
    AddReverb(b, 0.6f, 0.5f, 0.3f);
    return Finish(b, -5.0f, 0.2f);
}

Buffer HintReceived() {
    Buffer b(EffectRate, 1, 1.4f);
    AddBell(b, Note(79, 0.0f, 1.1f, 0.45f), 1.0f);  // G5
    AddBell(b, Note(84, 0.16f, 1.1f, 0.45f), 1.0f); // C6
    AddReverb(b, 0.6f, 0.45f, 0.3f);
    return Finish(b, -4.0f, 0.25f);
}

Buffer Fail() {
    Buffer b(EffectRate, 1, 0.75f);
    // A soft falling minor third, low and muted: a shrug rather than a buzzer.
    Tone first = Note(69, 0.0f, 0.35f, 0.6f);  // A4
    Tone second = Note(66, 0.16f, 0.5f, 0.6f); // F#4
    AddMallet(b, first);
    AddTone(b, second, {{1.0f, 1.0f, 0.22f}, {2.0f, 0.15f, 0.08f}});
    AddReverb(b, 0.4f, 0.6f, 0.2f);
    return Finish(b, -7.0f, 0.15f);
}

Buffer WorldUnlocked() {
    Buffer b(EffectRate, 1, 3.0f);
    // A swelling Cmaj9 with a rising arpeggio on top.
    for (int midi : {48, 55, 64, 71, 74}) {
        AddPadNote(b, NoteHz(midi), 0.0f, 2.6f, 0.09f, 0.5f, 1.4f, 0.0f);
    }
    const int arpeggio[] = {72, 76, 79, 83, 86, 88};
    for (int i = 0; i < 6; ++i) {
        AddBell(b, Note(arpeggio[i], 0.25f + 0.11f * static_cast<float>(i), 1.8f, 0.32f), 1.0f);
    }
    AddReverb(b, 0.75f, 0.45f, 0.32f);
    return Finish(b, LoudestPeakDb, 0.4f);
}

Buffer VideoEndLogo() {
    Buffer b(EffectRate, 1, 2.2f);
    for (int midi : {77, 81, 84}) { // F major, struck together
        AddBell(b, Note(midi, 0.0f, 1.9f, 0.3f), 1.2f);
    }
    AddPadNote(b, NoteHz(53), 0.0f, 2.0f, 0.12f, 0.3f, 1.2f, 0.0f);
    AddReverb(b, 0.7f, 0.5f, 0.3f);
    return Finish(b, -4.0f, 0.3f);
}

// Music: four slow chords of six seconds each, pads that breathe in and out, a soft root below and a
// sparse bell melody drawn from the chord's pentatonic scale. The track fades at both ends so it can
// repeat or cross-fade without a seam.

struct Progression {
    std::array<std::array<int, 4>, 4> chords; // MIDI notes of each chord
    std::array<int, 5> scale;                 // pentatonic melody notes
    int seed;
};

Buffer AmbientTrack(const Progression& p) {
    constexpr float ChordSeconds = 6.0f;
    constexpr float Length = 24.0f;
    Buffer b(MusicRate, 2, Length);
    for (int c = 0; c < 4; ++c) {
        const float start = ChordSeconds * static_cast<float>(c);
        // Each chord overlaps the next by its release, so the harmony glides rather than steps.
        const float duration = c == 3 ? Length - start : ChordSeconds + 2.0f;
        for (std::size_t n = 0; n < 4; ++n) {
            AddPadNote(b, NoteHz(p.chords[static_cast<std::size_t>(c)][n]), start, duration, 0.11f, 2.2f,
                       2.4f, 0.35f + 0.1f * static_cast<float>(n));
        }
        AddPadNote(b, NoteHz(p.chords[static_cast<std::size_t>(c)][0] - 12), start, duration, 0.08f, 2.5f,
                   2.5f, 0.0f);
    }
    engine::RandomStateScope keep;
    engine::Random::InitState(p.seed);
    for (float t = 1.5f; t < Length - 3.0f; t += 0.75f) {
        if (engine::Random::value() > 0.5f) {
            continue;
        }
        Tone bell;
        bell.frequency = NoteHz(p.scale[static_cast<std::size_t>(engine::Random::Range(0, 5))]);
        bell.start = t;
        bell.duration = 2.8f;
        bell.amplitude = 0.09f + 0.05f * engine::Random::value();
        bell.attack = 0.01f;
        bell.release = 0.8f;
        bell.pan = engine::Random::Range(-0.6f, 0.6f);
        AddBell(b, bell, 1.4f);
    }
    AddReverb(b, 0.85f, 0.4f, 0.38f);
    FadeEdges(b, 1.5f, 2.5f);
    NormalizePeak(b, -6.0f);
    return b;
}

Buffer Ambient1() {
    // C major: Cmaj7, Am7, Fmaj7, G6.
    return AmbientTrack({{{{48, 55, 64, 71}, {45, 52, 60, 67}, {41, 48, 57, 64}, {43, 50, 59, 64}}},
                         {72, 74, 76, 79, 81},
                         1001});
}

Buffer Ambient2() {
    // D major: Dmaj9, Bm7, Gmaj7, Asus2.
    return AmbientTrack({{{{50, 57, 66, 76}, {47, 54, 62, 69}, {43, 50, 59, 66}, {45, 52, 59, 64}}},
                         {74, 76, 78, 81, 83},
                         2002});
}

Buffer Ambient3() {
    // F major: Fmaj7, Dm9, Bbmaj7, Csus2.
    return AmbientTrack({{{{41, 48, 57, 64}, {38, 45, 53, 64}, {46, 53, 62, 69}, {48, 55, 62, 67}}},
                         {72, 74, 77, 79, 81},
                         3003});
}

} // namespace

const std::vector<SoundRecipe>& Recipes() {
    static const std::vector<SoundRecipe> recipes = {
        {"Sounds/Sfx/stub", &Stub},
        {"Sounds/Sfx/menu_click", &MenuClick},
        {"Sounds/Sfx/menu_transition", &MenuTransition},
        {"Sounds/Sfx/popup_transition", &PopupTransition},
        {"Sounds/Sfx/puzzle_complete", &PuzzleComplete},
        {"Sounds/Sfx/puzzle_star_awarded", &StarAwarded},
        {"Sounds/Sfx/puzzle_start", &PuzzleStart},
        {"Sounds/Sfx/line_placed", &LinePlaced},
        {"Sounds/Sfx/number_changed", &NumberChanged},
        {"Sounds/Sfx/use_hint", &UseHint},
        {"Sounds/Sfx/hint_recieved", &HintReceived},
        {"Sounds/Sfx/fail", &Fail},
        {"Sounds/Sfx/world_unlocked", &WorldUnlocked},
        {"Sounds/Sfx/video_end_logo", &VideoEndLogo},
        {"Sounds/Music/ambient_1", &Ambient1},
        {"Sounds/Music/ambient_2", &Ambient2},
        {"Sounds/Music/ambient_3", &Ambient3},
    };
    return recipes;
}

} // namespace sounds
