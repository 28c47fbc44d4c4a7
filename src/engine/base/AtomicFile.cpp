// POSIX implementation of the atomic write (temp, fsync, rename, fsync folder) and the quarantine.
#include "engine/base/AtomicFile.h"

#include "engine/base/Log.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

std::string Errno(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

void SetError(std::string* error, std::string text) {
    if (error != nullptr) {
        *error = std::move(text);
    }
}

// A unique temporary name per process and call, so that two writers never share one temp file.
std::filesystem::path TempPathFor(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temp = path;
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return temp;
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

} // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    const std::filesystem::path folder = path.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            SetError(error, "cannot create folder " + folder.string() + ": " + ec.message());
            return false;
        }
    }
    const std::filesystem::path temp = TempPathFor(path);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, Errno(("cannot create " + temp.string()).c_str()));
        return false;
    }
    bool ok = WriteAll(fd, bytes);
    if (!ok) {
        SetError(error, Errno(("cannot write " + temp.string()).c_str()));
    } else if (::fsync(fd) != 0) {
        ok = false;
        SetError(error, Errno(("cannot sync " + temp.string()).c_str()));
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        SetError(error, Errno(("cannot close " + temp.string()).c_str()));
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        SetError(error, Errno(("cannot rename " + temp.string() + " to " + path.string()).c_str()));
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
    // A folder opens as a stream here and reads as empty: refuse it rather than report an empty file.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(text).str();
}

std::optional<std::filesystem::path> AtomicFile::MoveAside(const std::filesystem::path& path,
                                                           std::string_view why) {
    const std::string base = path.string() + ".corrupt-" + UtcStamp();
    std::filesystem::path target = base;
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(target, ec) && n < 1000; ++n) {
        target = base + "-" + std::to_string(n);
    }
    std::filesystem::rename(path, target, ec);
    if (ec) {
        Log::Error("Could not move the unreadable file " + path.string() + " aside (" + std::string(why) +
                   "): " + ec.message());
        return std::nullopt;
    }
    Log::Error("Moved the unreadable file " + path.string() + " aside to " + target.string() + " (" +
               std::string(why) + ")");
    return target;
}

} // namespace engine
