// Whether a save file is there, and deleting it: the two checks the save stores share (the writing is
// AtomicFile's).
#pragma once

#include <string>

namespace zo {

bool SaveFileExists(const std::string& path);
// True when the file is gone afterwards (a missing file counts as deleted); false, logged, on error.
bool DeleteSaveFile(const std::string& path);

} // namespace zo
