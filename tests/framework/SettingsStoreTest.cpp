// Settings store: durability only on Save, the text format, and recovery from a corrupt file.
#include "engine/base/SettingsStore.h"

#include "engine/base/AtomicFile.h"
#include "engine/base/Log.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

using namespace testsupport;

using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsStore;

// Drives the process-wide settings store through its static functions and compares what memory,
// the settings file and the files beside it hold afterwards. Set calls change memory, Save writes
// it out, and Reload or ResetForTests drops it so that later reads show what the file holds. A
// TempDataFolder stands first in each test because the store takes its path from the data folder
// in force. The damage tests write a broken file by hand, let a read trigger the load, then
// examine the log, the kept copies and, for cut files, the list that AtomicFile keeps.
TEST(SettingsStore, ChangesAreSeenAtOnceButDurableOnlyAfterSave) {
    TempDataFolder folder;
    SettingsStore::SetInt("count", 3);
    EXPECT_EQ(SettingsStore::GetInt("count"), 3);
    SettingsStore::Reload();
    EXPECT_FALSE(SettingsStore::HasKey("count"));
    // The unsaved value is gone and no file was created for it either.
    EXPECT_FALSE(std::filesystem::exists(SettingsStore::FilePath()));

    SettingsStore::SetInt("count", 4);
    ASSERT_TRUE(SettingsStore::Save());
    // This value is set after the save, so dropping memory must bring back 4, not 5.
    SettingsStore::SetInt("count", 5);
    SettingsStore::ResetForTests();
    EXPECT_EQ(SettingsStore::GetInt("count"), 4);
}

TEST(SettingsStore, ValuesOfEveryKindRoundTripThroughTheFile) {
    TempDataFolder folder;
    // The smallest int has no positive counterpart, so a reader that parsed the digits first and
    // negated afterwards would overflow on it.
    SettingsStore::SetInt("min", std::numeric_limits<int>::min());
    // The exact comparison below needs enough digits in the file: a float can take nine
    // significant ones, and 0.333333 would read back as a different value.
    SettingsStore::SetFloat("third", 1.0f / 3.0f);
    // The space in the key and the newline, backslash and closing tab in the value would each be
    // misread in a line of kind, key and value unless they are escaped.
    SettingsStore::SetString("awkward key", "two words\nnext line \\ and a tab\t");
    SettingsStore::SetString("empty", "");
    ASSERT_TRUE(SettingsStore::Save());
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(SettingsStore::GetFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(SettingsStore::GetString("awkward key"), "two words\nnext line \\ and a tab\t");
    EXPECT_TRUE(SettingsStore::HasKey("empty"));
    // The default "x" tells the two cases apart: a stored empty string comes back as itself, and
    // is not treated as a missing key.
    EXPECT_EQ(SettingsStore::GetString("empty", "x"), "");
}

TEST(SettingsStore, ReadingAnotherKindGivesTheDefault) {
    TempDataFolder folder;
    SettingsStore::SetString("volume", "loud");
    EXPECT_EQ(SettingsStore::GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(SettingsStore::GetInt("volume", 9), 9);
}

TEST(SettingsStore, FileIsOneReadableLinePerEntry) {
    TempDataFolder folder;
    SettingsStore::SetInt("NUM_PUZZLES_SOLVED", 12);
    SettingsStore::SetFloat("SFX_VOLUME", 0.5f);
    SettingsStore::SetString("LOCALE", "PT_BR");
    ASSERT_TRUE(SettingsStore::Save());
    const std::string text = ReadFile(SettingsStore::FilePath());
    // The newlines around the text prove that the entry fills a whole line, so 120 would not pass
    // for 12. The leading one also means that some line stands before the first entry.
    EXPECT_NE(text.find("\nint NUM_PUZZLES_SOLVED 12\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nfloat SFX_VOLUME 0.5\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nstring LOCALE PT_BR\n"), std::string::npos) << text;
}

TEST(SettingsStore, HandWrittenFileWithCommentsAndCrlfLoads) {
    TempDataFolder folder;
    // The carriage return has to be dropped, or B would end in one. C has no value at all and
    // still counts as a key, holding an empty string.
    WriteFile(folder.Path() / "settings.txt",
              "# mine\r\n\r\nint A 7\r\nstring B hello world\r\nstring C\r\n");
    EXPECT_EQ(SettingsStore::GetInt("A"), 7);
    EXPECT_EQ(SettingsStore::GetString("B"), "hello world");
    EXPECT_TRUE(SettingsStore::HasKey("C"));
}

TEST(SettingsStore, ABadLineIsSkippedTheRestKeptAndTheFileAsItWasCopied) {
    // In order: a word for a number, an unknown kind, a kind with no key, an unknown escape, two
    // floats that are not finite, and a number too large for a 32-bit int.
    const char* badLines[] = {"int B seven",
                              "number A 1",
                              "int",
                              "string K bad\\q",
                              "float F nan",
                              "float F inf",
                              "int NUM_PUZZLES_SOLVED 99999999999"};
    for (const char* bad : badLines) {
        TempDataFolder folder;
        const std::string body = std::string("int A 7\n") + bad + "\nstring Z last\n";
        WriteFile(folder.Path() / "settings.txt", body);
        LogCapture log;
        EXPECT_EQ(SettingsStore::GetInt("A"), 7) << bad;
        EXPECT_EQ(SettingsStore::GetString("Z"), "last") << bad;
        EXPECT_TRUE(HasLineContaining(log, LogLevel::Error, "skipped line 2")) << bad;

        const auto names = folder.FileNames();
        // Two files mean the original was copied, not moved, since its other lines are still in
        // use. The names come sorted, so the shorter one is first.
        ASSERT_EQ(names.size(), 2u) << bad;
        EXPECT_EQ(names[0], "settings.txt");
        EXPECT_EQ(names[1].rfind("settings.txt.corrupt-", 0), 0u) << names[1];
        EXPECT_EQ(ReadFile(folder.Path() / names[1]), body);

        // The next save writes what was understood, and the copy stays.
        EXPECT_TRUE(SettingsStore::Save());
        SettingsStore::Reload();
        EXPECT_EQ(SettingsStore::GetInt("A"), 7);
        // Newlines are put around the bad text so that it matches as a whole line; the bare "int"
        // would otherwise be found inside "int A 7".
        const std::string badLine = std::string(1, '\n').append(bad).append(1, '\n');
        EXPECT_EQ(ReadFile(SettingsStore::FilePath()).find(badLine), std::string::npos) << bad;
        EXPECT_EQ(folder.FileNames().size(), 3u) << "the file, its copy as it was and the new backup";
    }
}

TEST(SettingsStore, AByteOrderMarkIsNotPartOfTheFirstLine) {
    TempDataFolder folder;
    // A mark left in place would become part of the first word, and the line would be skipped as
    // an unknown kind. The escape \xBF ends before the i of int because that is no hex digit; a
    // letter from a to f there would be swallowed.
    WriteFile(folder.Path() / "settings.txt", "\xEF\xBB\xBFint NUM_PUZZLES_SOLVED 12\nint B 3\n");
    LogCapture log;
    EXPECT_EQ(SettingsStore::GetInt("NUM_PUZZLES_SOLVED"), 12);
    EXPECT_EQ(SettingsStore::GetInt("B"), 3);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(folder.FileNames().size(), 1u);
}

TEST(SettingsStore, AFloatThatIsNotFiniteIsNeverStored) {
    TempDataFolder folder;
    SettingsStore::SetFloat("SFX_VOLUME", 0.25f);
    LogCapture log;
    // A refused value leaves the earlier 0.25 alone, and for a key not yet set it creates no
    // entry. The reader rejects nan and inf lines, so storing one would make the next load treat
    // the file as damaged.
    SettingsStore::SetFloat("SFX_VOLUME", std::numeric_limits<float>::quiet_NaN());
    SettingsStore::SetFloat("MUSIC_VOLUME", -std::numeric_limits<float>::infinity());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    ASSERT_TRUE(SettingsStore::Save());
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetFloat("SFX_VOLUME"), 0.25f);
    EXPECT_FALSE(SettingsStore::HasKey("MUSIC_VOLUME"));
}

TEST(SettingsStore, AFileTooLargeOrUnreadableIsMovedAsideAndTheStoreStartsEmpty) {
    TempDataFolder folder;
    // 2u << 20 is 2097152, so with the 8 bytes of the first line the file has 2097160. A valid
    // entry stands at the front to show that nothing is taken from an oversized file, not even its
    // good start.
    const std::string huge = "int A 7\n" + std::string(2u << 20, '#');
    WriteFile(folder.Path() / "settings.txt", huge);
    LogCapture log;
    EXPECT_FALSE(SettingsStore::HasKey("A"));
    EXPECT_TRUE(HasLineContaining(log, LogLevel::Error, "is unreadable (file too large"));
    const auto names = folder.FileNames();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].rfind("settings.txt.corrupt-", 0), 0u) << names[0];
    EXPECT_EQ(ReadFile(folder.Path() / names[0]).size(), huge.size());

    SettingsStore::SetInt("A", 1);
    EXPECT_TRUE(SettingsStore::Save());
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetInt("A"), 1);
}

TEST(SettingsStore, ChangingTheDataFolderLoadsThatFoldersSettings) {
    TempDataFolder first;
    SettingsStore::SetInt("where", 1);
    ASSERT_TRUE(SettingsStore::Save());
    {
        TempDataFolder second;
        EXPECT_FALSE(SettingsStore::HasKey("where"));
    }
    // The path is pointed at the first folder again without a Reload, so the store has to notice
    // the change of folder by itself.
    engine::DataFolder::SetOverride(first.Path());
    EXPECT_EQ(SettingsStore::GetInt("where"), 1);
}

namespace {

// What a settings file holds after these saves, as text.
std::string SavedText(int uniqueSolves) {
    SettingsStore::SetInt("NUM_PUZZLES_SOLVED", 1620);
    SettingsStore::SetInt("NUM_UNIQUE_PUZZLES_SOLVED", uniqueSolves);
    EXPECT_TRUE(SettingsStore::Save());
    return ReadFile(SettingsStore::FilePath());
}

// Gives the contents rather than the names, because what follows "corrupt-" is not fixed. The
// length of the result tells how many copies were made.
std::vector<std::string> CorruptCopies(const TempFolder& folder) {
    std::vector<std::string> copies;
    for (const std::string& name : folder.FileNames()) {
        if (name.starts_with("settings.txt.corrupt-")) {
            copies.push_back(ReadFile(folder.Path() / name));
        }
    }
    return copies;
}

} // namespace

// A file that lost its end (a cut last line, nothing at all, whole lines missing) is never taken as
// it is: its backup is loaded and the player told, or without a backup its whole lines are kept with
// a copy of the file.
TEST(SettingsStore, AFileCutShortLoadsItsBackupAndThePlayerIsTold) {
    // Each damage is cut from really saved text and paired with a phrase the log must hold. Taking
    // 4 characters off the line removes "500" and its newline; the 1 that is left is still a valid
    // number, so the value alone cannot betray the cut.
    const auto cut = [](const std::string& text) {
        const std::string whole = "int NUM_UNIQUE_PUZZLES_SOLVED 1500\n";
        const size_t at = text.find(whole);
        return std::vector<std::pair<std::string, std::string>>{
            {text.substr(0, at + whole.size() - 4), "the last line is cut short"}, // "...1500" cut to "...1"
            {"", "the file is empty"},
            {text.substr(0, at), "the end line is missing"},
            {text.substr(0, text.size() / 2), "is damaged"},
            {text.substr(0, at) + text.substr(at + whole.size()),
             "the end line counts 2 entries, the file holds 1"},
        };
    };
    for (const bool withBackup : {true, false}) {
        TempDataFolder probe;
        const std::string text = SavedText(1500);
        for (const auto& [damaged, why] : cut(text)) {
            SCOPED_TRACE(testing::Message() << (withBackup ? "backup: " : "no backup: ") << why);
            // Each damaged text gets a folder of its own, so a copy kept in one pass is not
            // counted in the next.
            TempDataFolder folder;
            // One save leaves the file and a .bak with the same values; the 1500 expected from the
            // backup below rests on that.
            SavedText(1500);
            if (!withBackup) {
                std::filesystem::remove(SettingsStore::FilePath().string() + SettingsStore::BackupExtension);
            }
            WriteFile(SettingsStore::FilePath(), damaged);
            // Called to empty the list, which outlives a test, so that what is taken after the
            // load comes from this pass.
            engine::AtomicFile::TakeSetAsideFiles();
            // Memory still holds the intact values from the save, and without this the damaged
            // file would not be read.
            SettingsStore::ResetForTests();
            LogCapture log;
            SettingsStore::HasKey("any"); // loads
            EXPECT_TRUE(HasLineContaining(log, LogLevel::Error, why));
            const std::vector<engine::AtomicFile::SetAside> told = engine::AtomicFile::TakeSetAsideFiles();
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told[0].file, SettingsStore::FilePath());
            EXPECT_EQ(CorruptCopies(folder), std::vector<std::string>{damaged})
                << "the file as it was is kept";
            if (withBackup) {
                EXPECT_EQ(SettingsStore::GetInt("NUM_UNIQUE_PUZZLES_SOLVED", -1), 1500);
                EXPECT_EQ(SettingsStore::GetInt("NUM_PUZZLES_SOLVED", -1), 1620);
                EXPECT_EQ(told[0].backupLoaded.string(), SettingsStore::FilePath().string() + ".bak");
            } else {
                // Never the cut number: a whole line or nothing.
                const int unique = SettingsStore::GetInt("NUM_UNIQUE_PUZZLES_SOLVED", -1);
                EXPECT_TRUE(unique == 1500 || unique == -1) << unique;
                EXPECT_TRUE(told[0].backupLoaded.empty());
            }
        }
    }
}

TEST(SettingsStore, AFileOfTheOlderFormWithoutAnEndLineStillLoadsAndAnOlderReaderTakesTheNewForm) {
    TempDataFolder folder;
    WriteFile(SettingsStore::FilePath(),
              "# Corvel settings: kind key value\nint NUM_UNIQUE_PUZZLES_SOLVED 1500\n");
    LogCapture log;
    // The missing end line was an error in the test above and is none here, so the store must tell
    // the two forms apart by what stands earlier in the file.
    EXPECT_EQ(SettingsStore::GetInt("NUM_UNIQUE_PUZZLES_SOLVED"), 1500);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"settings.txt"});
    // Cut inside its last line, even the older form is seen to be cut.
    WriteFile(SettingsStore::FilePath(),
              "# Corvel settings: kind key value\nint NUM_UNIQUE_PUZZLES_SOLVED 1");
    SettingsStore::Reload();
    // With no newline after it, the 1 may be a whole number or the start of 1500, so the entry is
    // dropped and the default returned.
    EXPECT_EQ(SettingsStore::GetInt("NUM_UNIQUE_PUZZLES_SOLVED", -1), -1);
    EXPECT_EQ(CorruptCopies(folder).size(), 1u);

    // The new form's extra lines are comments: every line an older reader takes is an entry.
    const std::string text = SavedText(7);
    size_t entries = 0;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        // Counts as a reader would that knows nothing of the end line: blank lines and those
        // starting with # are passed over, and the bool adds 0 or 1.
        entries += !line.empty() && line.front() != '#';
        start = end + 1;
    }
    EXPECT_EQ(entries, 2u);
    EXPECT_TRUE(text.ends_with("# end 2\n")) << text;
}
