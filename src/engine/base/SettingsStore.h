// The key-value settings store behind the preferences: integers, floats and texts by key. Changes are
// seen at once and become durable only on Save(). Kept as "settings.txt" in the data folder, one
// "kind key value" line per entry (kinds int, float, string; key and value escaped), so that a person
// can read and mend it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore {
  public:
    static constexpr const char* FileName = "settings.txt";
    // Its last good copy, refreshed at every save and loaded when the file is found cut short.
    static constexpr const char* BackupExtension = ".bak";

    // Reads yield the default when the key is absent or holds another kind of value.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes every value atomically; false (and an error line) when the file could not be written,
    // with the reason in `error` when given.
    static bool Save(std::string* error = nullptr);

    // Drops unsaved changes and reads the file again.
    static void Reload();
    // Forgets everything in memory; the next use loads from the (possibly new) data folder.
    static void ResetForTests();

    static std::filesystem::path FilePath();

    // The file format, exposed for tests and tools.
    static std::string EscapeText(std::string_view text);
    static bool UnescapeText(std::string_view text, std::string& out);
};

} // namespace engine
