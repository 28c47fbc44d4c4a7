// One copy of the game at a time on a data folder: each copy loads the player's records once and
// writes them back whole, so two at once would lose each other's progress. The lock is an advisory
// lock on "corvel.lock" in the folder, held for the life of the process: the system lets go of it
// when the copy exits or dies, so a crash never leaves the folder locked.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class DataFolderLock {
  public:
    static constexpr const char* FileName = "corvel.lock";

    enum class Outcome {
        Acquired,    // this process holds the folder
        HeldByOther, // another copy runs on it: this one must not write there
        Unavailable, // the lock cannot be made (a read-only folder): nothing can be saved anyway
    };
    struct Result {
        Outcome outcome = Outcome::Unavailable;
        std::unique_ptr<DataFolderLock> lock; // set when Acquired
        long holder = 0;                      // the other copy's process id when known (HeldByOther)
        std::string reason;                   // why it is Unavailable
    };

    // Tries once, without waiting.
    static Result Acquire(const std::filesystem::path& folder);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

  private:
    explicit DataFolderLock(int fd) : _fd(fd) {}
    int _fd = -1;
};

} // namespace engine
