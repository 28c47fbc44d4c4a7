// Settings store: durability only on Save, the text format, and recovery from a corrupt file.
#include "engine/base/SettingsStore.h"

#include "engine/base/Log.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

using namespace testsupport;

using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsStore;

// These tests drive a store made of static functions, each inside its own temporary data folder.
// Set calls change values in memory, Save writes them to settings.txt, and Reload or ResetForTests
// drops what was not saved so that the next read comes from the file. The later tests write the
// file by hand before the first read, because that read triggers the load, and then check the
// values, the log and the file names left in the folder.
TEST(SettingsStore, ChangesAreSeenAtOnceButDurableOnlyAfterSave) {
    TempDataFolder folder;
    SettingsStore::SetInt("count", 3);
    EXPECT_EQ(SettingsStore::GetInt("count"), 3);
    // Nothing was saved, so reloading loses the 3, and the missing file shows that SetInt alone
    // does not write.
    SettingsStore::Reload();
    EXPECT_FALSE(SettingsStore::HasKey("count"));
    EXPECT_FALSE(std::filesystem::exists(SettingsStore::FilePath()));

    SettingsStore::SetInt("count", 4);
    ASSERT_TRUE(SettingsStore::Save());
    // The 5 is set after the save, so once the memory is dropped the read must give the 4 from the
    // file.
    SettingsStore::SetInt("count", 5);
    SettingsStore::ResetForTests();
    EXPECT_EQ(SettingsStore::GetInt("count"), 4);
}

TEST(SettingsStore, ValuesOfEveryKindRoundTripThroughTheFile) {
    TempDataFolder folder;
    // The magnitude of the smallest int does not fit in an int, so a reader that parses the digits
    // first and negates afterwards would overflow here.
    SettingsStore::SetInt("min", std::numeric_limits<int>::min());
    SettingsStore::SetFloat("third", 1.0f / 3.0f);
    // A space also separates kind, key and value in a line, and a raw newline would end the entry,
    // so both need escaping to survive.
    SettingsStore::SetString("awkward key", "two words\nnext line \\ and a tab\t");
    SettingsStore::SetString("empty", "");
    ASSERT_TRUE(SettingsStore::Save());
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(SettingsStore::GetFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(SettingsStore::GetString("awkward key"), "two words\nnext line \\ and a tab\t");
    EXPECT_TRUE(SettingsStore::HasKey("empty"));
    // The default "x" would come back if the key had been lost, so this tells an empty value from
    // an absent one.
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
    // The leading newline ties the match to the start of a line, so the file needs at least one
    // line before its first entry.
    EXPECT_NE(text.find("\nint NUM_PUZZLES_SOLVED 12\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nfloat SFX_VOLUME 0.5\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nstring LOCALE PT_BR\n"), std::string::npos) << text;
}

TEST(SettingsStore, HandWrittenFileWithCommentsAndCrlfLoads) {
    TempDataFolder folder;
    WriteFile(folder.Path() / "settings.txt",
              "# mine\r\n\r\nint A 7\r\nstring B hello world\r\nstring C\r\n");
    EXPECT_EQ(SettingsStore::GetInt("A"), 7);
    EXPECT_EQ(SettingsStore::GetString("B"), "hello world");
    EXPECT_TRUE(SettingsStore::HasKey("C"));
}

TEST(SettingsStore, ABadLineIsSkippedTheRestKeptAndTheFileAsItWasCopied) {
    // In turn: a value that is no number, an unknown kind, a missing key, an unknown escape, two
    // floats that are not finite, and an int above 2147483647.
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
        ASSERT_EQ(names.size(), 2u) << bad;
        EXPECT_EQ(names[0], "settings.txt");
        // Searching backwards from position 0 can only match at the start, so a result of 0 means
        // "begins with".
        EXPECT_EQ(names[1].rfind("settings.txt.corrupt-", 0), 0u) << names[1];
        EXPECT_EQ(ReadFile(folder.Path() / names[1]), body);

        // The next save writes what was understood, and the copy stays.
        EXPECT_TRUE(SettingsStore::Save());
        SettingsStore::Reload();
        EXPECT_EQ(SettingsStore::GetInt("A"), 7);
        // The newlines on both sides make this a whole-line match. Without them the bad line "int"
        // would be found inside "int A 7".
        const std::string badLine = std::string(1, '\n').append(bad).append(1, '\n');
        EXPECT_EQ(ReadFile(SettingsStore::FilePath()).find(badLine), std::string::npos) << bad;
        EXPECT_EQ(folder.FileNames().size(), 2u);
    }
}

TEST(SettingsStore, AByteOrderMarkIsNotPartOfTheFirstLine) {
    TempDataFolder folder;
    // The hex escape ends at BF only because "i" is not a hex digit. A first word starting with a
    // to f would be swallowed by it.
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
    // The filler is one long comment line of 2097152 characters, so size is the only thing wrong,
    // and A is lost although its line is valid.
    const std::string huge = "int A 7\n" + std::string(2u << 20, '#');
    WriteFile(folder.Path() / "settings.txt", huge);
    LogCapture log;
    EXPECT_FALSE(SettingsStore::HasKey("A"));
    EXPECT_TRUE(HasLineContaining(log, LogLevel::Error, "is unreadable (file too large"));
    const auto names = folder.FileNames();
    // Unlike the bad-line case, the file is moved and not copied, so one name is left.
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
    // No Reload follows, so the change of folder must itself make the store read again.
    engine::DataFolder::SetOverride(first.Path());
    EXPECT_EQ(SettingsStore::GetInt("where"), 1);
}
