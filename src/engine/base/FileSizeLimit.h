// Keeps a process file-size limit (ulimit -f) from ending the game: past the limit a write fails with
// an error, which every writer already handles as it handles a full disk.
#pragma once

namespace engine {

// Ignores the signal the system sends at the limit. Idempotent; called by the file writers.
void TreatFileSizeLimitAsFullDisk();

} // namespace engine
