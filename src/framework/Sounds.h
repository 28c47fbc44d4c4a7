// The game's sound effects, by name, with the clip each plays and whether its pitch is varied.
// The values are indices into the clip table, so they never change.
#pragma once

#include <array>
#include <cstddef>

enum Sounds : int {
    SND_STUB = 0,
    SND_MENU_CLICK = 1,
    SND_TRANSITION = 2,
    SND_TRANSITION_FAST = 3,
    SND_LEVEL_COMPLETE = 4,
    SND_STAR_AWARDED = 5,
    SND_LEVEL_START = 6,
    SND_LINE_PLACED = 7,
    SND_LINE_REMOVED = 8,
    SND_NUMBER_CHANGED = 9,
    SND_USE_HINT = 10,
    SND_HINT_RECIEVED = 11,
    SND_FAIL = 12,
    SND_WORLD_UNLOCKED = 13,
    SND_VIDEO_END_LOGO = 14,
};

struct SoundClipInfo {
    const char* name;     // the enumerator's name, for logs
    const char* clipPath; // resource path without extension
    bool randomPitch;
};

inline constexpr int kNumSounds = 15;

inline constexpr std::array<SoundClipInfo, kNumSounds> kSoundClips = {{
    {"SND_STUB", "Sounds/Sfx/stub", true},
    {"SND_MENU_CLICK", "Sounds/Sfx/menu_click", true},
    {"SND_TRANSITION", "Sounds/Sfx/menu_transition", true},
    {"SND_TRANSITION_FAST", "Sounds/Sfx/popup_transition", true},
    {"SND_LEVEL_COMPLETE", "Sounds/Sfx/puzzle_complete", false},
    {"SND_STAR_AWARDED", "Sounds/Sfx/puzzle_star_awarded", false},
    {"SND_LEVEL_START", "Sounds/Sfx/puzzle_start", false},
    {"SND_LINE_PLACED", "Sounds/Sfx/line_placed", true},
    {"SND_LINE_REMOVED", "Sounds/Sfx/line_placed", true}, // shares the placing clip
    {"SND_NUMBER_CHANGED", "Sounds/Sfx/number_changed", true},
    {"SND_USE_HINT", "Sounds/Sfx/use_hint", true},
    {"SND_HINT_RECIEVED", "Sounds/Sfx/hint_recieved", false},
    {"SND_FAIL", "Sounds/Sfx/fail", true},
    {"SND_WORLD_UNLOCKED", "Sounds/Sfx/world_unlocked", false},
    {"SND_VIDEO_END_LOGO", "Sounds/Sfx/video_end_logo", false},
}};

// The clip entry of a sound, or nullptr for a value outside the enumeration.
constexpr const SoundClipInfo* GetSoundClipInfo(Sounds sound) {
    const int index = static_cast<int>(sound);
    return (index >= 0 && index < kNumSounds) ? &kSoundClips[static_cast<std::size_t>(index)] : nullptr;
}
