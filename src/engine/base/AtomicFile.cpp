// POSIX implementation of the atomic write (temp, fsync, rename, fsync folder) and the quarantine.
#include "engine/base/AtomicFile.h"

#include "engine/base/FileSizeLimit.h"
#include "engine/base/Log.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace engine {

namespace {

// Reads errno when called, so it has to run before another call that could change errno.
std::string Errno(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

void SetError(std::string* error, std::string text) {
    if (error != nullptr) {
        *error = std::move(text);
    }
}

// The shared random_device is not safe for concurrent use, so threads saving at the same time take
// turns through the mutex.
unsigned UnguessableNumber() {
    static std::mutex mutex;
    static std::random_device device;
    const std::lock_guard lock(mutex);
    return device();
}

// Creates a new temporary file beside `path` ("<name>.tmp-<pid>-<n>"). The name is predictable, so it
// is only ever made new: an existing file or a link planted under it is never opened, followed or
// truncated, and the next number is tried instead.
int CreateTemp(const std::filesystem::path& path, std::filesystem::path& temp) {
    // Atomic, so two threads of this process saving the same file start from different numbers and
    // get separate temporaries.
    static std::atomic<unsigned> counter{0};
    constexpr int MaxAttempts = 64;
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        // After a taken name, a number nobody can guess: names planted ahead are skipped at once.
        const unsigned long long n =
            attempt == 0 ? counter++
                         : (static_cast<unsigned long long>(UnguessableNumber()) << 32) | UnguessableNumber();
        temp = path;
        temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a taken name is worth another try. Any other error, such as a missing permission,
        // returns -1 at once with errno intact, and `temp` still holds the name tried, which Write
        // puts into its message.
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    // The path building above may have changed errno, so the reason is set again for the caller
    // after 64 taken names.
    errno = EEXIST;
    return -1;
}

// Loops because write() may accept only part of the data: if 4 of 10 bytes go out, the next call
// starts at offset 4 with 6 left. Empty input succeeds without a write. On failure errno is left
// for the caller to report.
bool WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            // A signal arrived before anything was written; the same bytes are tried again.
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

// Writes `bytes` to `path` only when no file or link is there yet.
bool WriteNewFile(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
    TreatFileSizeLimitAsFullDisk();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Returns before the unlink below, so a file that already holds this name is never deleted.
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) {
        error = std::strerror(errno);
    }
    // Closes after a failed write too, so the descriptor does not leak, but keeps the first error
    // as the reported one.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = std::strerror(errno);
    }
    if (!ok) {
        ::unlink(path.c_str());
    }
    return ok;
}

// A rename is an entry in the folder, so it is sure to survive a power loss only after the folder
// itself is synced. This is best effort: a folder that cannot be opened or synced is ignored. An
// empty path stands for the current directory.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

constexpr size_t MaxSetAsideRecords = 32;

// Process-wide list shared by MoveAside, KeepCopy, NoteBackupLoaded and TakeSetAsideFiles;
// `records` is touched only with `mutex` held.
struct SetAsideLog {
    std::mutex mutex;
    std::vector<AtomicFile::SetAside> records;
};

SetAsideLog& SetAsides() {
    static SetAsideLog log;
    return log;
}

// Once 32 records wait, new ones are dropped and the earlier ones stay, so the list stays bounded
// even if nobody collects it.
void RecordSetAside(AtomicFile::SetAside record) {
    SetAsideLog& log = SetAsides();
    const std::lock_guard lock(log.mutex);
    if (log.records.size() < MaxSetAsideRecords) {
        log.records.push_back(std::move(record));
    }
}

// The writer's process id in a temporary name "<name>.tmp-<pid>-<n>", or nothing.
std::optional<pid_t> TempOwner(const std::string& fileName) {
    // Searches from the end, so a file whose own name contains ".tmp-" is still split at the mark
    // CreateTemp added.
    const size_t mark = fileName.rfind(".tmp-");
    if (mark == std::string::npos) {
        return std::nullopt;
    }
    const std::string rest = fileName.substr(mark + 5);
    const size_t dash = rest.find('-');
    // Accepts exactly digits, one dash, digits. "save.tmp-412-7" leaves "412-7" and yields 412,
    // while "412", "-7", "412-" and "4-1-2" are refused, so RemoveStaleTemps leaves files with
    // such names alone.
    if (dash == std::string::npos || dash == 0 || dash + 1 == rest.size() ||
        rest.find_first_not_of("0123456789-") != std::string::npos ||
        rest.find('-', dash + 1) != std::string::npos) {
        return std::nullopt;
    }
    // stol throws when the digits do not fit a long; such a name counts as not ours.
    try {
        return static_cast<pid_t>(std::stol(rest.substr(0, dash)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Signal 0 delivers nothing and only checks that the process exists. EPERM means it exists but
// belongs to another user, so it counts as running. Zero and negative ids would address process
// groups and are ruled out first.
bool ProcessRuns(pid_t pid) {
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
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

// The steps depend on their order: the data is synced before the rename, so the final name never
// points to contents that are not on disk yet, and the folder is synced after it. Any failure up
// to the rename removes the temporary and leaves the old file as it was.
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
    TreatFileSizeLimitAsFullDisk();
    std::filesystem::path temp;
    const int fd = CreateTemp(path, temp);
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
    // close() can still report a delayed write error, so it has to succeed before the rename. An
    // earlier error keeps its message.
    if (::close(fd) != 0 && ok) {
        ok = false;
        SetError(error, Errno(("cannot close " + temp.string()).c_str()));
    }
    // Replaces the old file in one step, which works because the temporary lies in the same folder
    // and so on the same file system.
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
    // Only a real read error counts. Inserting an empty file sets the fail bit on `text`, not on
    // `in`, so an empty file comes back as an empty string.
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(text).str();
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                            std::string* why) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // A size that cannot be determined is no refusal here; the read below then decides, and a
    // missing file ends as "cannot be read". A file of exactly maxBytes passes.
    if (!ec && size > maxBytes) {
        SetError(why, "file too large (" + std::to_string(size) + " bytes, at most " +
                          std::to_string(maxBytes) + ")");
        return std::nullopt;
    }
    std::optional<std::string> text = Read(path);
    if (!text) {
        SetError(why, "cannot be read");
    } else if (text->size() > maxBytes) {
        // It grew while we looked.
        SetError(why, "file too large (" + std::to_string(text->size()) + " bytes)");
        return std::nullopt;
    }
    return text;
}

namespace {

// The stamp has a resolution of one second, so a second file set aside within the same second gets
// "-1" appended, the next "-2".
std::filesystem::path CorruptPathFor(const std::filesystem::path& path) {
    const std::string base = path.string() + ".corrupt-" + UtcStamp();
    std::filesystem::path target = base;
    std::error_code ec;
    // A link counts as taken, whether or not it leads anywhere.
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(target, ec)) && n < 1000; ++n) {
        target = base + "-" + std::to_string(n);
    }
    return target;
}

} // namespace

std::optional<std::filesystem::path> AtomicFile::MoveAside(const std::filesystem::path& path,
                                                           std::string_view why) {
    const std::filesystem::path target = CorruptPathFor(path);
    std::error_code ec;
    // On failure the file stays where it is and no record is made, so the player is not told of a
    // move that did not happen.
    std::filesystem::rename(path, target, ec);
    if (ec) {
        Log::Error("Could not move the unreadable file " + path.string() + " aside (" + std::string(why) +
                   "): " + ec.message());
        return std::nullopt;
    }
    Log::Error("Moved the unreadable file " + path.string() + " aside to " + target.string() + " (" +
               std::string(why) + ")");
    RecordSetAside({path, target, true, std::string(why), {}});
    return target;
}

std::optional<std::filesystem::path> AtomicFile::KeepCopy(const std::filesystem::path& path,
                                                          std::string_view why) {
    const std::filesystem::path target = CorruptPathFor(path);
    // The copy is made only as a new file, so nothing planted under its name is written through.
    const std::optional<std::string> bytes = Read(path);
    // Stands when Read fails, since WriteNewFile is then skipped; otherwise WriteNewFile replaces
    // it with its own reason.
    std::string error = "cannot be read";
    if (!bytes || !WriteNewFile(target, *bytes, error)) {
        Log::Error("Could not keep a copy of " + path.string() + " (" + std::string(why) + "): " + error);
        return std::nullopt;
    }
    Log::Error("Kept a copy of " + path.string() + " as " + target.string() + " (" + std::string(why) + ")");
    RecordSetAside({path, target, false, std::string(why), {}});
    return target;
}

int AtomicFile::RemoveStaleTemps(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code ec;
    // A missing or unreadable folder sets `ec` and ends the loop, so the result is the number
    // removed so far, possibly 0.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::optional<pid_t> owner = TempOwner(it->path().filename().string());
        std::error_code typeError;
        // Temporaries of running processes, this one included, are spared because their write may
        // still be under way.
        if (!owner || ProcessRuns(*owner) || !it->is_regular_file(typeError)) {
            continue;
        }
        // Kept apart from `ec`, so one file that cannot be deleted does not end the scan.
        std::error_code removeError;
        if (std::filesystem::remove(it->path(), removeError)) {
            ++removed;
        }
    }
    if (removed > 0) {
        Log::Info("Removed " + std::to_string(removed) + " unfinished temporary files in " + folder.string());
    }
    return removed;
}

void AtomicFile::NoteBackupLoaded(const std::filesystem::path& file, const std::filesystem::path& backup) {
    SetAsideLog& log = SetAsides();
    const std::lock_guard lock(log.mutex);
    // Records are stored oldest first, so walking backwards finds the latest one for this file.
    for (auto it = log.records.rbegin(); it != log.records.rend(); ++it) {
        if (it->file == file) {
            it->backupLoaded = backup;
            return;
        }
    }
    // Nothing was set aside for this file, so the backup gets a record of its own with an empty
    // `keptAs`.
    if (log.records.size() < MaxSetAsideRecords) {
        log.records.push_back({file, {}, false, "the last good copy was loaded", backup});
    }
}

std::vector<AtomicFile::SetAside> AtomicFile::TakeSetAsideFiles() {
    SetAsideLog& log = SetAsides();
    const std::lock_guard lock(log.mutex);
    // Hands over the records and leaves an empty list, so each is reported once and all 32 places
    // are free again.
    return std::exchange(log.records, {});
}

} // namespace engine
