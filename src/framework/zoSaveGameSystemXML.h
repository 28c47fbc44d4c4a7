// Named XML save files in the data folder (the player's progress). Same naming rule as the JSON store
// with the extension ".xmlsav"; the body is the record's XML document (XmlSerializer.h).
#pragma once

#include "engine/base/AtomicFile.h"
#include "framework/XmlSerializer.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

class zoSaveGameSystemXML {
  public:
    static constexpr const char* Extension = ".xmlsav";
    static constexpr const char* BackupExtension = ".bak";
    // Far above any real progress file; a larger file is refused before it is read.
    static constexpr std::uintmax_t MaxSaveBytes = 16u << 20;

    static std::string GetSavePath(const std::string& name);
    // The last good copy of the save: its path + ".bak".
    static std::string GetBackupPath(const std::string& name);
    static bool DoesSaveGameExist(const std::string& name);

    // Replaces the old file only once the new one is fully written; on failure logs
    // "Exception thrown in SaveGame. name = <name>", files a notice for the player and returns false.
    template <class T> static bool SaveGame(const T& saveGame, const std::string& name) {
        return WriteRecord(saveGame, name, false);
    }
    // The same, then refreshes the backup with the record just saved.
    template <class T> static bool SaveGameAndBackup(const T& saveGame, const std::string& name) {
        return WriteRecord(saveGame, name, true);
    }

    // Nothing, silently, when there is no such save. A save that cannot be read or converted (a
    // duplicate dictionary key included) logs "Exception thrown in LoadGame. name = <name>", is moved
    // aside so its bytes survive (unless it is no file at all), and is reported as nothing.
    template <class T> static std::optional<T> LoadGame(const std::string& name) {
        if (!DoesSaveGameExist(name)) {
            return std::nullopt;
        }
        return ReadRecord<T>(name, GetSavePath(name));
    }

    // LoadGame, and when the save exists but cannot be used, its backup (logged, and filed as a
    // notice for the player). Nothing when neither can be read.
    template <class T> static std::optional<T> LoadGameOrBackup(const std::string& name) {
        if (!DoesSaveGameExist(name)) {
            return std::nullopt;
        }
        if (std::optional<T> record = ReadRecord<T>(name, GetSavePath(name))) {
            return record;
        }
        if (!BackupExists(name)) {
            return std::nullopt;
        }
        std::optional<T> record = ReadRecord<T>(name, GetBackupPath(name));
        if (record) {
            LogBackupLoaded(name);
        }
        return record;
    }

    // False only when the file exists and could not be deleted.
    static bool DeleteSaveGame(const std::string& name);

  private:
    template <class T> static bool WriteRecord(const T& saveGame, const std::string& name, bool backup) {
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
        if (backup && !engine::AtomicFile::Write(GetBackupPath(name), text, &error)) {
            LogBackupFailure(name, error); // the save itself is in place
        }
        return true;
    }

    template <class T> static std::optional<T> ReadRecord(const std::string& name, const std::string& path) {
        std::string why;
        const std::optional<std::string> text = engine::AtomicFile::Read(path, MaxSaveBytes, &why);
        if (!text) {
            // A file too large is kept aside; one that cannot be opened (a folder) is left where it is.
            LogLoadFailure(name, path, why, why != "cannot be read");
            return std::nullopt;
        }
        try {
            return zo::xml::ReadDocument<T>(*text);
        } catch (const std::exception& e) {
            LogLoadFailure(name, path, e.what(), true);
            return std::nullopt;
        }
    }

    static bool BackupExists(const std::string& name);
    static void LogBackupLoaded(const std::string& name);
    static void LogBackupFailure(const std::string& name, const std::string& reason);
    static void LogSaveFailure(const std::string& name, const std::string& reason);
    static void LogLoadFailure(const std::string& name, const std::string& path, const std::string& reason,
                               bool setAside);
};
