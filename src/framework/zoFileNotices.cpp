// File notices: once-per-run filing, the engine's set-aside files brought in on demand.
#include "framework/zoFileNotices.h"

#include "engine/base/AtomicFile.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <utility>

namespace {

// Keeps two lists for the run: one remembers each notice accepted, the other holds those still
// waiting for a screen. Notices enter both through Add, whether filed directly or turned by
// Collect from the engine's set-aside records. Taking notices empties only the waiting list, so a
// problem already shown is still recognised as a repeat.
struct NoticeState {
    std::vector<zoFileNotice> filed; // every notice of this run, to refuse repeats
    std::vector<zoFileNotice> pending;
};

// Built on first use, so a notice can be filed even while other static objects are being
// constructed.
NoticeState& State() {
    static NoticeState state;
    return state;
}

// KeptAs and Reason are left out, so a second failed save of one file counts as a repeat even when
// its reason differs.
bool SameProblem(const zoFileNotice& a, const zoFileNotice& b) {
    return a.NoticeKind == b.NoticeKind && a.File == b.File;
}

} // namespace

std::string zoFileNotice::Describe() const {
    switch (NoticeKind) {
    case Kind::SET_ASIDE:
        return "The file " + File + " could not be read (" + Reason + "); it was kept as " + KeptAs;
    case Kind::COPY_KEPT:
        return "The file " + File + " was read in part (" + Reason + "); a copy was kept as " + KeptAs;
    case Kind::RESTORED_FROM_BACKUP:
        return "The file " + File + " could not be read; its backup " + KeptAs + " was loaded";
    case Kind::CANNOT_SAVE:
        return "The file " + File + " cannot be saved (" + Reason +
               "); progress is kept while the game runs and saving is retried";
    }
    // Reached only by a value outside the enum; each named kind returns above.
    return File;
}

void zoFileNotices::Add(zoFileNotice notice) {
    NoticeState& state = State();
    const auto same = [&](const zoFileNotice& filed) { return SameProblem(filed, notice); };
    if (std::any_of(state.filed.begin(), state.filed.end(), same)) {
        return;
    }
    engine::Log::Error("Notice for the player: " + notice.Describe());
    // The copy must come before the move, which may leave `notice` without its texts.
    state.filed.push_back(notice);
    state.pending.push_back(std::move(notice));
}

void zoFileNotices::CannotSave(const std::string& file, const std::string& reason) {
    Add({zoFileNotice::Kind::CANNOT_SAVE, file, "", reason});
}

void zoFileNotices::RestoredFromBackup(const std::string& file, const std::string& backup) {
    // Collecting first turns a waiting engine record for this file into a notice, so the loop
    // below can find its kept path.
    Collect();
    NoticeState& state = State();
    std::string reason = "the last good copy was loaded";
    const auto setAside = [&file](const zoFileNotice& n) {
        return n.File == file && n.NoticeKind == zoFileNotice::Kind::SET_ASIDE;
    };
    for (const zoFileNotice& n : state.pending) {
        if (setAside(n)) {
            reason += "; the unreadable file was kept as " + n.KeptAs;
        }
    }
    // Runs after the loop, which still needs KeptAs. The entry in `filed` stays, so the same
    // set-aside notice can't return later.
    std::erase_if(state.pending, setAside);
    // If Collect has already filed a restored notice for this file, Add drops this one.
    Add({zoFileNotice::Kind::RESTORED_FROM_BACKUP, file, backup, reason});
}

void zoFileNotices::Collect() {
    for (engine::AtomicFile::SetAside& record : engine::AtomicFile::TakeSetAsideFiles()) {
        // A loaded backup is tested first, so such a record gives one notice that also names the
        // kept file, not two.
        if (!record.backupLoaded.empty()) {
            std::string reason = "the last good copy was loaded";
            if (!record.keptAs.empty()) {
                reason += "; the unreadable file was kept as " + record.keptAs.string();
            }
            Add({zoFileNotice::Kind::RESTORED_FROM_BACKUP, record.file.string(), record.backupLoaded.string(),
                 std::move(reason)});
            continue;
        }
        Add({record.moved ? zoFileNotice::Kind::SET_ASIDE : zoFileNotice::Kind::COPY_KEPT,
             record.file.string(), record.keptAs.string(), std::move(record.why)});
    }
}

bool zoFileNotices::HasPending() {
    Collect();
    return !State().pending.empty();
}

std::vector<zoFileNotice> zoFileNotices::TakePending() {
    Collect();
    return std::exchange(State().pending, {});
}

void zoFileNotices::ResetForTests() {
    // The result is dropped on purpose: this drains the engine's records, which the next Collect
    // would otherwise file again.
    engine::AtomicFile::TakeSetAsideFiles();
    State() = NoticeState{};
}
