// Named JSON save files in the data folder (in-level saves, the last advert time). Every name maps to
// one file directly in the folder: separators become "_", then ".jsonsav" is added.
#pragma once

#include "framework/Utils.h"

#include <filesystem>
#include <optional>
#include <string>

class zoSaveGameSystemJSON {
  public:
    static constexpr const char* Extension = ".jsonsav";

    static std::string GetSavePath(const std::string& name);
    static bool DoesSaveGameExist(const std::string& name);

    // Replaces the old file only once the new one is fully written.
    template <class T> static bool SaveGame(const T& saveGame, const std::string& name) {
        return zo::Utils::SaveJSON(saveGame, GetSavePath(name));
    }

    // Nothing, silently, when there is no such save; an unreadable save is logged, moved aside and
    // reported as nothing.
    template <class T> static std::optional<T> LoadGame(const std::string& name) {
        if (!DoesSaveGameExist(name)) {
            return std::nullopt;
        }
        return zo::Utils::LoadJSON<T>(GetSavePath(name));
    }

    // False only when the file exists and could not be deleted.
    static bool DeleteSaveGame(const std::string& name);

    // The file name for `name` given the platform's directory separator.
    static std::string SaveFileName(const std::string& name, const std::string& extension,
                                    char separator = std::filesystem::path::preferred_separator);
};
