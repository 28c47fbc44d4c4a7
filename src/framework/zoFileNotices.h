// The notices the player must see once about the files on the device: a file that could not be read
// and was set aside (or copied aside after a partial read), or a file that cannot be written. Readers
// and writers file them; a screen takes them later and shows each one once.
#pragma once

#include <string>
#include <vector>

struct zoFileNotice {
    enum class Kind {
        SET_ASIDE,            // unreadable: moved to `KeptAs`; a new or backup record is used instead
        COPY_KEPT,            // read in part: the file as it was is copied to `KeptAs`
        CANNOT_SAVE,          // writing failed: the data stays in memory and every later save tries again
        RESTORED_FROM_BACKUP, // unreadable: its last good copy `KeptAs` was loaded instead
    };

    Kind NoticeKind = Kind::SET_ASIDE;
    std::string File;   // the file's full path
    std::string KeptAs; // where its bytes were kept (the backup used); empty for CANNOT_SAVE
    std::string Reason; // plain English, for the log and for a details line

    // One English line for the log.
    std::string Describe() const;

    bool operator==(const zoFileNotice&) const = default;
};

class zoFileNotices {
  public:
    // Files a notice and logs its line, unless a notice of the same kind for the same file was filed
    // in this run: the player hears of each problem once.
    static void Add(zoFileNotice notice);
    static void CannotSave(const std::string& file, const std::string& reason);
    // The unreadable `file` was replaced by its last good copy `backup`: one notice that says so, in
    // place of the set-aside notice of the same file still waiting (whose kept path goes into the
    // reason), so that the player is never told both that a fresh record and the copy were used.
    static void RestoredFromBackup(const std::string& file, const std::string& backup);

    // Brings in what the engine's file helpers set aside since the last call (the settings store
    // among them). Called by the readers after loading; the queries below call it too.
    static void Collect();

    static bool HasPending();
    // The notices not yet taken, oldest first; each one is returned once.
    static std::vector<zoFileNotice> TakePending();

    // Forgets every notice, filed or taken.
    static void ResetForTests();
};
