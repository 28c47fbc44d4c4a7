// File operations the two save stores share: existence and deletion of a save path.
#pragma once

#include <string>

namespace zo {

bool SaveFileExists(const std::string& path);
// True when the file is gone afterwards (a missing file counts as deleted); false, logged, on error.
bool DeleteSaveFile(const std::string& path);

} // namespace zo
