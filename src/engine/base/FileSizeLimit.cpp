// Ignoring SIGXFSZ once per process.
#include "engine/base/FileSizeLimit.h"

#include <csignal>
#include <mutex>

namespace engine {

void TreatFileSizeLimitAsFullDisk() {
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

} // namespace engine
