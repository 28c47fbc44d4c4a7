// JSON save store: naming and the file operations shared with the XML store.
#include "framework/zoSaveGameSystemJSON.h"
#include "framework/SaveFilePresence.h"

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <system_error>

// Turns save names into single files in the data folder. SaveFileName flattens the name,
// GetSavePath joins it to the folder, and the existence check and the deletion both work on that
// path.
std::string zoSaveGameSystemJSON::SaveFileName(const std::string& name, const std::string& extension,
                                               char separator) {
    std::string file = name;
    std::replace(file.begin(), file.end(), separator, '_');
    // Needed where the separator is not '/': with '\', the name a\b/c is a_b/c by now and becomes
    // a_b_c here.
    std::replace(file.begin(), file.end(), '/', '_');
    return file + extension;
}

std::string zoSaveGameSystemJSON::GetSavePath(const std::string& name) {
    return (engine::DataFolder::Path() / SaveFileName(name, Extension)).string();
}

bool zoSaveGameSystemJSON::DoesSaveGameExist(const std::string& name) {
    return zo::SaveFileExists(GetSavePath(name));
}

bool zoSaveGameSystemJSON::DeleteSaveGame(const std::string& name) {
    return zo::DeleteSaveFile(GetSavePath(name));
}
