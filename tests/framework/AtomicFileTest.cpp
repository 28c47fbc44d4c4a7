// Atomic replacement: the target holds either the old or the whole new contents, never a part, and no
// temporary file is left behind.
#include "engine/base/AtomicFile.h"

#include "engine/base/Log.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testsupport;

using engine::AtomicFile;

TEST(AtomicFile, WriteReplacesTheFileAndLeavesNoTemporary) {
    TempDataFolder folder;
    // The folder "sub" does not exist yet, so Write has to create it.
    const auto path = folder.Path() / "sub" / "record.txt";
    ASSERT_TRUE(AtomicFile::Write(path, "first"));
    // The second text is much longer than the first, and the exact comparison below would reveal a
    // cut-off write or leftovers of the old one.
    ASSERT_TRUE(AtomicFile::Write(path, std::string(100000, 'x')));
    EXPECT_EQ(ReadFile(path), std::string(100000, 'x'));
    EXPECT_EQ(AtomicFile::Read(path), std::string(100000, 'x'));
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"sub"});
    // A temporary file left next to the record would make this count two; the line above only
    // looks at the top folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);
}

TEST(AtomicFile, FailedReplaceKeepsWhatWasThere) {
    TempDataFolder folder;
    // A folder where the file should go makes the final rename fail after the data was written.
    const auto path = folder.Path() / "record.txt";
    std::filesystem::create_directory(path);
    // A file inside keeps the folder from being empty and shows that the failed write did not
    // clear it away.
    WriteFile(path / "inside", "kept");
    std::string error;
    EXPECT_FALSE(AtomicFile::Write(path, "new contents", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadFile(path / "inside"), "kept");
    // The temporary file must be gone after a failure as well, not only after a successful rename.
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"record.txt"});
}

TEST(AtomicFile, ReadOfAFolderOrAMissingFileGivesNothing) {
    TempDataFolder folder;
    const auto path = folder.Path() / "record.txt";
    EXPECT_FALSE(AtomicFile::Read(path).has_value());
    std::filesystem::create_directory(path);
    EXPECT_FALSE(AtomicFile::Read(path).has_value()) << "a folder is not an empty file";
    WriteFile(folder.Path() / "empty.txt", "");
    // An existing empty file gives an empty string, not an empty optional, so callers can tell it
    // from a missing one.
    EXPECT_EQ(AtomicFile::Read(folder.Path() / "empty.txt"), std::string());
}

TEST(AtomicFile, MoveAsideKeepsTheBytesUnderANewName) {
    TempDataFolder folder;
    const auto path = folder.Path() / "save.jsonsav";
    engine::LogCapture log;
    // The second round reuses the same path, which works only because the first move left the name
    // free.
    for (const char* body : {"one", "two"}) {
        WriteFile(path, body);
        const auto moved = AtomicFile::MoveAside(path, "test");
        ASSERT_TRUE(moved.has_value());
        EXPECT_EQ(ReadFile(*moved), body);
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    // Two quarantines within the same second do not overwrite each other.
    EXPECT_EQ(folder.FileNames().size(), 2u);
    EXPECT_TRUE(HasLineContaining(log, engine::LogLevel::Error, path.string()));
    // The file has already been moved, so there is nothing to set aside and the result is empty.
    EXPECT_FALSE(AtomicFile::MoveAside(path, "gone").has_value());
}

TEST(AtomicFile, ReadWithACapRefusesALargerFileBeforeReadingIt) {
    TempDataFolder folder;
    const auto path = folder.Path() / "record.txt";
    WriteFile(path, std::string(101, 'x'));
    std::string why;
    EXPECT_FALSE(AtomicFile::Read(path, 100, &why).has_value());
    EXPECT_NE(why.find("too large (101 bytes"), std::string::npos) << why;
    // The cap is inclusive: 101 bytes pass a limit of 101 but not one of 100.
    EXPECT_EQ(AtomicFile::Read(path, 101, &why), std::string(101, 'x'));
    EXPECT_FALSE(AtomicFile::Read(folder.Path() / "missing", 100, &why).has_value());
    // An exact match shows that the reason is replaced on each failure, not appended to the
    // earlier "too large" message.
    EXPECT_EQ(why, "cannot be read");
}

TEST(AtomicFile, KeepCopyLeavesTheFileAndEverySetAsideIsReportedOnce) {
    TempDataFolder folder;
    // The list of set-aside files is shared by the whole process, so records left by earlier tests
    // are taken out first; otherwise the count of two would be wrong.
    AtomicFile::TakeSetAsideFiles();
    const auto copied = folder.Path() / "settings.txt";
    const auto moved = folder.Path() / "save.jsonsav";
    WriteFile(copied, "kept");
    WriteFile(moved, "bad");
    engine::LogCapture log;
    const auto copy = AtomicFile::KeepCopy(copied, "one bad line");
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(ReadFile(copied), "kept");
    EXPECT_EQ(ReadFile(*copy), "kept");
    const auto aside = AtomicFile::MoveAside(moved, "not JSON");
    ASSERT_TRUE(aside.has_value());

    // Records come back in the order of the calls: first the copy, whose original stays in place,
    // then the move.
    const std::vector<AtomicFile::SetAside> records = AtomicFile::TakeSetAsideFiles();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].file, copied);
    EXPECT_EQ(records[0].keptAs, *copy);
    EXPECT_FALSE(records[0].moved);
    EXPECT_EQ(records[1].file, moved);
    EXPECT_EQ(records[1].keptAs, *aside);
    EXPECT_TRUE(records[1].moved);
    EXPECT_EQ(records[1].why, "not JSON");
    // Taking the records also empties the list, so each one is handed out only once.
    EXPECT_TRUE(AtomicFile::TakeSetAsideFiles().empty());
}

TEST(AtomicFile, TemporariesOfDeadWritersAreRemovedWhenTheDataFolderIsOpened) {
    // A writer that died: a finished child's id is not reused within the test.
    const pid_t child = ::fork();
    // The child leaves through _exit, which skips exit handlers and keeps it from running the rest
    // of the tests as a second process.
    if (child == 0) {
        ::_exit(0);
    }
    // A failed fork returns -1, which would otherwise end up in the file name as a process id.
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);

    TempDataFolder folder;
    // Temporary names consist of the target name, ".tmp-", the writer's process id and a number.
    // This one carries the id of the finished child, the next one that of the running test.
    const std::string dead = "user_progress_data.xmlsav.tmp-" + std::to_string(child) + "-7";
    const std::string live = "settings.txt.tmp-" + std::to_string(::getpid()) + "-0";
    // Near misses that must survive: one has no process id after ".tmp-", one has no such part at
    // all, and in the last "12a" is not a number.
    const std::vector<std::string> others = {"notes.tmp-draft", "level.json", "x.tmp-12a-1"};
    for (const std::string& name : others) {
        WriteFile(folder.Path() / name, "mine");
    }
    WriteFile(folder.Path() / dead, "half a save");
    WriteFile(folder.Path() / live, "being written");

    engine::DataFolder::SetOverride(folder.Path());
    // The call is made for its effect, since opening the folder starts the clean-up. The override
    // has to be set first, or another folder would be opened.
    engine::DataFolder::Path();
    std::vector<std::string> expected = others;
    expected.push_back(live);
    // The names are compared as an ordered list, so the expected ones are sorted after the live
    // file is added.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.FileNames(), expected);
}

// Links planted under every temporary name this process could pick, some to a file outside the
// folder and some dangling, must neither be written through nor be created at their far end.
TEST(AtomicFile, LinksPlantedUnderTheTemporaryNamesAreNeverFollowed) {
    TempDataFolder folder;
    TempFolder outside("outside");
    const auto victim = outside.Path() / "victim.txt";
    WriteFile(victim, "not yours");
    const auto path = folder.Path() / "level.json";
    constexpr int Planted = 4000;
    for (int n = 0; n < Planted; ++n) {
        std::filesystem::path link = path;
        link += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n);
        const auto far = n % 2 == 0 ? victim : outside.Path() / ("made-" + std::to_string(n));
        std::filesystem::create_symlink(far, link);
    }
    // A second write runs into the planted names too, and a copy kept aside is made only as new.
    for (const char* body : {"first", "second"}) {
        std::string error;
        EXPECT_TRUE(AtomicFile::Write(path, body, &error)) << error;
        EXPECT_EQ(ReadFile(path), body);
    }
    EXPECT_TRUE(AtomicFile::KeepCopy(path, "test").has_value());
    AtomicFile::TakeSetAsideFiles();
    EXPECT_EQ(ReadFile(victim), "not yours");
    EXPECT_EQ(outside.FileNames(), std::vector<std::string>{"victim.txt"});
    EXPECT_TRUE(std::filesystem::is_symlink(
        std::filesystem::symlink_status(path.string() + ".tmp-" + std::to_string(::getpid()) + "-0")));
}

// Under a file-size limit of nothing a write is refused with an error, as on a full disk, instead of
// the system's signal ending the process; the log file stops quietly.
TEST(AtomicFile, AWriteBeyondTheFileSizeLimitFailsLikeAFullDisk) {
    TempDataFolder folder;
    const auto path = folder.Path() / "settings.txt";
    const auto logPath = folder.Path() / "corvel.log";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &none);
        engine::Log::SetConsoleEnabled(false);
        {
            engine::FileLogSink sink(logPath.string());
            engine::Log::Error("a line that cannot be written");
            engine::Log::Error("nor this one");
        }
        std::string error;
        const bool written = AtomicFile::Write(path, "value", &error);
        ::_exit(!written && error.find("File too large") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"corvel.log"});
}
