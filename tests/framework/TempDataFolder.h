// Test helper: points the data folder at a fresh temporary folder for one test and removes it after,
// so that settings and saves never touch the developer's real data.
#pragma once

#include "engine/base/DataFolder.h"
#include "engine/base/SettingsStore.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class TempDataFolder {
  public:
    TempDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvel-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            _path = pattern;
        }
        engine::DataFolder::SetOverride(_path);
        engine::SettingsStore::ResetForTests();
    }
    ~TempDataFolder() {
        engine::SettingsStore::ResetForTests();
        engine::DataFolder::SetOverride({});
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_path)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

  private:
    std::filesystem::path _path;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// LogCapture matches whole lines; these tests also check lines that carry a variable tail.
#include "engine/base/Log.h"
inline bool HasLineContaining(const engine::LogCapture& log, engine::LogLevel level,
                              const std::string& fragment) {
    for (const auto& line : log.Lines()) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}
