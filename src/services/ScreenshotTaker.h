// The screenshot tool: a key (F12 unless the scene says otherwise; with Shift, a further shot of the
// same number) saves the frame as PNG into "Screenshots/" in the data folder, named from the prefix
// and the counters ("corvel_screenshot_0003.png", then "corvel_screenshot_0003_1.png").
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"
#include "framework/zoSingleton.h"

class ScreenshotTaker : public zoSingleton<ScreenshotTaker> {
  public:
    static constexpr const char* FolderName = "Screenshots";

    engine::KeyCode keyToPress = engine::KeyCode::F12;
    // The frame is saved at the window's own size; only 1 is supported.
    int resolutionModifier = 1;
    // Set by a scripted run: shots are numbered by _automatedIndex instead of the folder's files.
    bool IsAutomated = false;
    std::string prefix = "corvel_screenshot";

    // Replaces the engine's frame capture (tests); it is given the file's path and says whether the
    // file was written. nullptr restores the engine's.
    std::function<bool(const std::string&)> Capture;

    // Asks for a shot this frame; a sub-screenshot keeps the number of the last one.
    void TakeScreenshot(bool isSubScreenshot);
    void Update() override;

    // The path of the last saved shot (empty before any).
    const std::string& LastSaved() const { return _lastSaved; }
    std::filesystem::path ScreenshotDirectory();

    // "F12", "K", "Print"... as the scene settings name keys; None for a name we do not know.
    static engine::KeyCode KeyFromName(std::string_view name);

  private:
    std::string NextFileName();
    void Save();

    bool _takeScreenshot = false;
    bool _isSubScreenshot = false;
    int _currentScreenshotNumber = 0;
    int _currentScreenshotSubNumber = 0;
    int _automatedIndex = 0;
    std::string _screenshotDirectory;
    std::string _lastSaved;
};
