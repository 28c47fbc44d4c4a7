// The tunable settings of the scene, read from the resource "Data/SceneSettings" (a JSON object):
// a missing or malformed file, or a key of the wrong type, gives the defaults (one log line), and
// keys the file lacks keep theirs. The scene assembly hands each value to the object that uses it.
// To add one: a field with its default here, its key in Load and in data/Data/SceneSettings.json.
#pragma once

#include <string>

struct SceneSettings {
    static constexpr const char* Resource = "Data/SceneSettings";

    // Main menu: first-time solves that unlock the daily and the random puzzles.
    int UniquePuzzlesNeededToUnlockDaily = 100;
    int UniquePuzzlesNeededToUnlockRandom = 1000;
    // Puzzle-complete popup: hints given for completing a world.
    int hintsAwardedPerWorldCompletion = 3;
    // Slide times of the menus and of the popups, and the puzzle-complete popup's wait before it
    // slides in (seconds).
    float MenuTransitionTime = 0.5f;
    float PopupTransitionTime = 0.3f;
    float PuzzleCompleteStartDelay = 1.8f;
    // How long a finger must rest on a side to cross it out (seconds).
    float LongPressTime = 0.4f;
    // Web and store addresses of the settings, rating and other-apps popups (opened only through
    // the application's link opener, which takes http and https alone).
    std::string PrivacyPolicyURL = "https://corvel.games/privacy";
    // The rating page where the application's identifier names no store; empty: the desktop
    // editions have none, so the rating popup closes itself there.
    std::string RateURL;
    std::string QuillhavenMacStoreURL = "https://apps.apple.com/app/quillhaven-for-mac";
    std::string QuillhavenIOSURL = "https://apps.apple.com/app/quillhaven";
    std::string QuillhavenGooglePlayURL =
        "https://play.google.com/store/apps/details?id=com.corvel.quillhaven";
    std::string QuillhavenAmazonURL = "https://www.amazon.com/gp/mas/dl/android?p=com.corvel.quillhaven";
    std::string QuillhavenWebURL = "https://quillhaven.corvel.games";
    // The screenshot tool's key ("F12", "F1" to "F12", "A" to "Z").
    std::string ScreenshotKey = "F12";

    // The settings of the resource; the defaults (logged) when it is missing or malformed.
    static SceneSettings Load();
    // The settings of a JSON text; the defaults (logged, with `origin` named) when it is malformed.
    static SceneSettings Parse(const std::string& text, const std::string& origin);
};
