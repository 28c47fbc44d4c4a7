// Temporary folders and file helpers for tests (see TempFolders.h).
#include "support/TempFolders.h"

#include "engine/base/DataFolder.h"
#include "engine/base/SettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace testsupport {

// Creates uniquely named folders for tests, points the data folder and settings at one, and offers
// small file and log helpers. Construction and destruction order matters: the folder exists before
// it becomes the data folder, and stops being the data folder before it is deleted. A failed
// creation records a test failure and leaves the path empty, which callers can check.
TempFolder::TempFolder(const std::string& tag) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("corvel-" + tag + "-XXXXXX")).string();
    // mkdtemp replaces the X characters in place, so pattern holds the real name afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot create a temporary folder from " << pattern;
        return;
    }
    _path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    if (!_path.empty()) {
        std::filesystem::remove_all(_path, ec);
    }
}

std::vector<std::string> TempFolder::FileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(_path)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no fixed order; sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

TempDataFolder::TempDataFolder(const std::string& tag) : TempFolder(tag) {
    // The base constructor has already made the folder, so Path() is ready. The store is reset
    // after the switch.
    engine::DataFolder::SetOverride(Path());
    engine::SettingsStore::ResetForTests();
}

// This body runs before the base destructor, so the override is lifted before the folder is
// removed.
TempDataFolder::~TempDataFolder() {
    engine::SettingsStore::ResetForTests();
    engine::DataFolder::SetOverride({});
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A stream that failed to open is at its end at once, which gives the empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::error_code ec;
    // A bare file name has no parent to create.
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    // The temporary stream replaces old contents and closes at the end of this statement.
    std::ofstream(path, std::ios::binary) << text;
}

bool HasLineContaining(const engine::LogCapture& log, engine::LogLevel level, const std::string& fragment) {
    for (const auto& line : log.Lines()) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::filesystem::path MakeTempFolder(const std::string& tag) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("corvel-" + tag + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot create a temporary folder";
    }
    // The string now carries the name that mkdtemp filled in.
    return pattern;
}

} // namespace testsupport
