// XML save store: paths and failure reporting.
#include "framework/zoSaveGameSystemXML.h"
#include "framework/SaveFilePresence.h"

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "framework/zoSaveGameSystemJSON.h"

#include <filesystem>
#include <system_error>

std::string zoSaveGameSystemXML::GetSavePath(const std::string& name) {
    return (engine::DataFolder::Path() / zoSaveGameSystemJSON::SaveFileName(name, Extension)).string();
}

bool zoSaveGameSystemXML::DoesSaveGameExist(const std::string& name) { return zo::SaveFileExists(GetSavePath(name)); }

bool zoSaveGameSystemXML::DeleteSaveGame(const std::string& name) { return zo::DeleteSaveFile(GetSavePath(name)); }

void zoSaveGameSystemXML::LogSaveFailure(const std::string& name, const std::string& reason) {
    engine::Log::Error("Exception thrown in SaveGame. name = " + name);
    engine::Log::Info("SaveGame failure: " + reason);
}

void zoSaveGameSystemXML::LogLoadFailure(const std::string& name, const std::string& path,
                                         const std::string& reason, bool setAside) {
    engine::Log::Error("Exception thrown in LoadGame. name = " + name);
    engine::Log::Info("LoadGame failure: " + reason);
    if (setAside) {
        engine::AtomicFile::MoveAside(path, reason);
    }
}
