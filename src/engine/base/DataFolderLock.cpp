// The data folder's lock through flock(2) on a lock file that is never followed through a link.
#include "engine/base/DataFolderLock.h"

#include "engine/base/FileSizeLimit.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

namespace {

// The holder's process id as it wrote it, for the message; 0 when unknown.
long ReadHolder(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) {
        return 0;
    }
    char* end = nullptr;
    const long pid = std::strtol(text, &end, 10);
    return pid > 0 ? pid : 0;
}

} // namespace

DataFolderLock::Result DataFolderLock::Acquire(const std::filesystem::path& folder) {
    // The lock file is the run's first write: a file-size limit must not end the run here either.
    TreatFileSizeLimitAsFullDisk();
    Result result;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path path = folder / FileName;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        result.reason = "cannot open " + path.string() + ": " + std::strerror(errno);
        return result;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno == EWOULDBLOCK) {
            result.outcome = Outcome::HeldByOther;
            result.holder = ReadHolder(fd);
        } else {
            result.reason = "cannot lock " + path.string() + ": " + std::strerror(errno);
        }
        ::close(fd);
        return result;
    }
    // Who holds it, for the message the next copy gives; the lock itself is what counts.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    result.outcome = Outcome::Acquired;
    result.lock.reset(new DataFolderLock(fd));
    return result;
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) {
        ::close(_fd);
    }
}

} // namespace engine
