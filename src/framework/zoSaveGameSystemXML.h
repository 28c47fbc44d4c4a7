// Named XML save files in the data folder (the player's progress). Same naming rule as the JSON store
// with the extension ".xmlsav"; the body is the record's XML document (XmlSerializer.h).
#pragma once

#include "engine/base/AtomicFile.h"
#include "framework/XmlSerializer.h"

#include <exception>
#include <optional>
#include <string>

class zoSaveGameSystemXML {
  public:
    static constexpr const char* Extension = ".xmlsav";

    static std::string GetSavePath(const std::string& name);
    static bool DoesSaveGameExist(const std::string& name);

    // Replaces the old file only once the new one is fully written; on failure logs
    // "Exception thrown in SaveGame. name = <name>" and returns false.
    template <class T> static bool SaveGame(const T& saveGame, const std::string& name) {
        std::string text;
        try {
            text = zo::xml::WriteDocument(saveGame);
        } catch (const std::exception& e) {
            LogSaveFailure(name, e.what());
            return false;
        }
        std::string error;
        if (!engine::AtomicFile::Write(GetSavePath(name), text, &error)) {
            LogSaveFailure(name, error);
            return false;
        }
        return true;
    }

    // Nothing, silently, when there is no such save. A save that cannot be read or converted (a
    // duplicate dictionary key included) logs "Exception thrown in LoadGame. name = <name>", is moved
    // aside so its bytes survive, and is reported as nothing.
    template <class T> static std::optional<T> LoadGame(const std::string& name) {
        if (!DoesSaveGameExist(name)) {
            return std::nullopt;
        }
        const std::string path = GetSavePath(name);
        const std::optional<std::string> text = engine::AtomicFile::Read(path);
        if (!text) {
            LogLoadFailure(name, path, "cannot be read", false);
            return std::nullopt;
        }
        try {
            return zo::xml::ReadDocument<T>(*text);
        } catch (const std::exception& e) {
            LogLoadFailure(name, path, e.what(), true);
            return std::nullopt;
        }
    }

    // False only when the file exists and could not be deleted.
    static bool DeleteSaveGame(const std::string& name);

  private:
    static void LogSaveFailure(const std::string& name, const std::string& reason);
    static void LogLoadFailure(const std::string& name, const std::string& path, const std::string& reason,
                               bool setAside);
};
