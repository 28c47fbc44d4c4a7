// Screenshot tool: the key, the numbering and the capture through the engine.
#include "services/ScreenshotTaker.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <system_error>
#include <utility>

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace {

using engine::KeyCode;

// Turns a key press or a direct request into at most one capture per Update. TakeScreenshot only
// records the request; Update clears it and calls Save. Save must call ScreenshotDirectory before
// NextFileName, because the first sets the counter from the folder and the second advances it. The
// counter moves when the name is made, so a failed capture leaves a gap in the numbers.
std::string Padded(int number) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%04d", number);
    return text.data();
}

// The number in "<prefix>_0012.png" or "<prefix>_0012_3.png"; -1 for other names.
int NumberOf(const std::string& fileName, const std::string& prefix) {
    const std::string start = prefix + "_";
    if (fileName.size() <= start.size() || fileName.compare(0, start.size(), start) != 0) {
        return -1;
    }
    int number = -1;
    const char* first = fileName.data() + start.size();
    const auto [end, error] = std::from_chars(first, fileName.data() + fileName.size(), number);
    // At the end of the name, *end reads the string's terminating null, which is valid and fails
    // this test. "corvel_screenshot_auto_0003.png" fails earlier, at the "a", so automated shots
    // do not count.
    if (error != std::errc() || end == first || (*end != '.' && *end != '_')) {
        return -1;
    }
    return number;
}

} // namespace

KeyCode ScreenshotTaker::KeyFromName(std::string_view name) {
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        // Relies on the letters being consecutive in KeyCode: "K" is A + 10.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
    }
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int number = 0;
        const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
        // The whole rest of the name must be digits, so "F1x" is not taken for F1; "F12" becomes
        // F1 + 11.
        if (error == std::errc() && end == name.data() + name.size() && number >= 1 && number <= 12) {
            return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + number - 1);
        }
    }
    return KeyCode::None;
}

std::filesystem::path ScreenshotTaker::ScreenshotDirectory() {
    const std::filesystem::path folder = engine::DataFolder::Path() / FolderName;
    // Scans only when the folder's path changes; a prefix changed later keeps the current number.
    if (folder.string() != _screenshotDirectory) {
        // A new folder (the first shot, or another data folder): number on from what it holds.
        _screenshotDirectory = folder.string();
        _currentScreenshotNumber = 0;
        // Before the first shot the folder may not exist; the error goes into ec, the loop runs
        // zero times, and numbering starts at 1.
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            // The -1 for other names never beats the starting 0. Files 0003 and 0007 leave 7, so
            // the next shot is 0008.
            _currentScreenshotNumber =
                std::max(_currentScreenshotNumber, NumberOf(entry.path().filename().string(), prefix));
        }
    }
    return folder;
}

void ScreenshotTaker::TakeScreenshot(bool isSubScreenshot) {
    _isSubScreenshot = isSubScreenshot;
    if (!isSubScreenshot) {
        _currentScreenshotSubNumber = 0;
    }
    _takeScreenshot = true;
}

void ScreenshotTaker::Update() {
    if (keyToPress != KeyCode::None && engine::Input::GetKeyDown(keyToPress)) {
        TakeScreenshot(engine::Input::GetKey(KeyCode::LeftShift) ||
                       engine::Input::GetKey(KeyCode::RightShift));
    }
    if (_takeScreenshot) {
        _takeScreenshot = false;
        Save();
    }
}

std::string ScreenshotTaker::NextFileName() {
    if (IsAutomated) {
        // This index starts at 0 for each instance and ignores the folder, so repeated runs
        // produce the same names.
        return prefix + "_auto_" + Padded(_automatedIndex++) + ".png";
    }
    // A sub-screenshot before any numbered one starts number 1 all the same.
    if (!_isSubScreenshot || _currentScreenshotNumber == 0) {
        ++_currentScreenshotNumber;
        _currentScreenshotSubNumber = 0;
        return prefix + "_" + Padded(_currentScreenshotNumber) + ".png";
    }
    // After shot 0004, two sub-screenshots become 0004_1 and 0004_2; the next full shot is 0005.
    ++_currentScreenshotSubNumber;
    return prefix + "_" + Padded(_currentScreenshotNumber) + "_" +
           std::to_string(_currentScreenshotSubNumber) + ".png";
}

void ScreenshotTaker::Save() {
    const std::filesystem::path folder = ScreenshotDirectory();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string path = (folder / NextFileName()).string();
    bool saved = false;
    if (Capture) {
        saved = Capture(path);
    } else if (engine::Engine* running = engine::Engine::Current()) {
        saved = running->SaveScreenshot(path);
    } else {
        engine::Log::Error("No engine runs, so no screenshot can be taken");
    }
    if (saved) {
        _lastSaved = path;
        engine::Log::Info("Screenshot saved to " + path);
    }
}
