// Temporary folders for tests, removed with everything in them when the owner goes, and the data
// folder pointed at one so that settings and saves never touch the developer's real data.
#pragma once

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/SettingsStore.h"

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// A fresh, empty folder under the system's temporary folder, named "corvel-<tag>-XXXXXX".
class TempFolder {
  public:
    explicit TempFolder(const std::string& tag = "test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    // The names of the folder's entries, sorted.
    std::vector<std::string> FileNames() const;

  private:
    std::filesystem::path _path;
};

// A temporary folder that is the data folder while it lives; the settings store starts empty and
// is reset again afterwards.
class TempDataFolder : public TempFolder {
  public:
    explicit TempDataFolder(const std::string& tag = "data");
    ~TempDataFolder();
};

// A new empty folder under the system's temporary folder, left for the caller to remove.
std::filesystem::path MakeTempFolder(const std::string& tag);

// The file's bytes; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
// Writes the bytes, creating missing parent folders.
void WriteFile(const std::filesystem::path& path, const std::string& text);

// Whether a captured line of `level` contains `fragment` (LogCapture itself matches whole lines).
bool HasLineContaining(const engine::LogCapture& log, engine::LogLevel level, const std::string& fragment);

} // namespace testsupport
