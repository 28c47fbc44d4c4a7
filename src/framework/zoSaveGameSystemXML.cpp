// XML save store: paths and failure reporting.
#include "framework/zoSaveGameSystemXML.h"
#include "framework/SaveFilePresence.h"

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "framework/zoFileNotices.h"
#include "framework/zoSaveGameSystemJSON.h"

#include <filesystem>
#include <system_error>

// Shares SaveFileName with the JSON store, so both flatten separators alike and differ only in
// extension: one name can be saved in each without sharing a file.
std::string zoSaveGameSystemXML::GetSavePath(const std::string& name) {
    return (engine::DataFolder::Path() / zoSaveGameSystemJSON::SaveFileName(name, Extension)).string();
}

// The suffix goes after the full extension, so a file ending in .xmlsav has a backup ending in
// .xmlsav.bak beside it.
std::string zoSaveGameSystemXML::GetBackupPath(const std::string& name) {
    return GetSavePath(name) + BackupExtension;
}

bool zoSaveGameSystemXML::BackupExists(const std::string& name) {
    return zo::SaveFileExists(GetBackupPath(name));
}

bool zoSaveGameSystemXML::DoesSaveGameExist(const std::string& name) {
    return zo::SaveFileExists(GetSavePath(name));
}

bool zoSaveGameSystemXML::DeleteSaveGame(const std::string& name) {
    return zo::DeleteSaveFile(GetSavePath(name));
}

// WriteRecord comes here both when the record cannot be turned into XML and when the file cannot
// be written.
void zoSaveGameSystemXML::LogSaveFailure(const std::string& name, const std::string& reason) {
    engine::Log::Error("Exception thrown in SaveGame. name = " + name);
    engine::Log::Info("SaveGame failure: " + reason);
    zoFileNotices::CannotSave(GetSavePath(name), reason);
}

// Only logged, with no notice: the save itself is already written, and WriteRecord still returns
// true.
void zoSaveGameSystemXML::LogBackupFailure(const std::string& name, const std::string& reason) {
    engine::Log::Error("Failed to refresh the backup of " + name + ": " + reason);
}

// Runs after the backup has been read successfully, so the notice never promises a restore that
// then fails.
void zoSaveGameSystemXML::LogBackupLoaded(const std::string& name) {
    engine::Log::Error("Loaded the backup " + GetBackupPath(name) + " in place of the unreadable save " +
                       name);
    zoFileNotices::RestoredFromBackup(GetSavePath(name), GetBackupPath(name));
}

// `path` is the save or its backup, since ReadRecord serves both, while `name` stays the same.
void zoSaveGameSystemXML::LogLoadFailure(const std::string& name, const std::string& path,
                                         const std::string& reason, bool setAside) {
    engine::Log::Error("Exception thrown in LoadGame. name = " + name);
    engine::Log::Info("LoadGame failure: " + reason);
    if (setAside) {
        engine::AtomicFile::MoveAside(path, reason);
    }
}
