// Notices for the player about files: filed once per problem, brought in from the engine's file
// helpers, filed by the stores when a write fails.
#include "framework/zoFileNotices.h"

#include "engine/base/AtomicFile.h"
#include "engine/base/Log.h"
#include "framework/zoPrefs.h"
#include "framework/zoSaveGameSystemJSON.h"
#include "framework/zoSaveGameSystemXML.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// A minimal record for the XML store. XmlName is the root element's name, and VisitFields gives
// the visitor each field with its element name, so Counter{1} corresponds to
// <Counter><Value>1</Value></Counter>, the body the oversized test writes by hand.
struct Counter {
    static constexpr const char* XmlName = "Counter";
    int Value = 0;
    template <class V> void VisitFields(V& v) { v("Value", Value); }
};

class FileNotices : public ::testing::Test {
  protected:
    // The notices and the record of what was already told are shared by the whole process. Without
    // a reset on both sides, a problem told in one test would stay silent in the next.
    void SetUp() override { zoFileNotices::ResetForTests(); }
    void TearDown() override { zoFileNotices::ResetForTests(); }
    TempDataFolder folder;
};

} // namespace

TEST_F(FileNotices, EachProblemIsToldOnceAndLoggedOnce) {
    engine::LogCapture log;
    // Six calls about two files must leave two notices and two error lines; the SET_ASIDE notice
    // below brings both counts to three.
    for (int i = 0; i < 3; ++i) {
        zoFileNotices::CannotSave("/data/a.xmlsav", "no room");
        zoFileNotices::CannotSave("/data/b.jsonsav", "no room");
    }
    // The same file as the first notice but another kind, so a repeat is not judged by the path
    // alone.
    zoFileNotices::Add({zoFileNotice::Kind::SET_ASIDE, "/data/a.xmlsav", "/data/a.xmlsav.corrupt-1", "bad"});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    EXPECT_TRUE(HasLineContaining(log, engine::LogLevel::Error, "/data/a.xmlsav cannot be saved (no room)"));
    ASSERT_TRUE(zoFileNotices::HasPending());
    const std::vector<zoFileNotice> notices = zoFileNotices::TakePending();
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[0], (zoFileNotice{zoFileNotice::Kind::CANNOT_SAVE, "/data/a.xmlsav", "", "no room"}));
    EXPECT_EQ(notices[1].File, "/data/b.jsonsav");
    EXPECT_EQ(notices[2].NoticeKind, zoFileNotice::Kind::SET_ASIDE);
    EXPECT_FALSE(zoFileNotices::HasPending());
    // Taking the notices empties the list but not the memory of them. The new reason text does not
    // make this a new problem either.
    zoFileNotices::CannotSave("/data/a.xmlsav", "still no room");
    EXPECT_FALSE(zoFileNotices::HasPending()) << "told already in this run";
}

TEST_F(FileNotices, SettingsReadInPartOrNotSavedAreNoticed) {
    // The word "lots" is no integer, so the second line cannot be read. The kept copy must hold
    // the whole text, the good line included.
    WriteFile(folder.Path() / "settings.txt", "int A 1\nint B lots\n");
    // The file has no such key, so the given default of 5 comes back although the file was read.
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::NUM_PUZZLES_SOLVED, 5), 5); // the first use reads the file
    std::vector<zoFileNotice> notices = zoFileNotices::TakePending();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].NoticeKind, zoFileNotice::Kind::COPY_KEPT);
    EXPECT_EQ(notices[0].File, (folder.Path() / "settings.txt").string());
    EXPECT_EQ(ReadFile(notices[0].KeptAs), "int A 1\nint B lots\n");

    // A folder where the file belongs makes every save fail.
    std::filesystem::remove(folder.Path() / "settings.txt");
    std::filesystem::create_directory(folder.Path() / "settings.txt");
    zoPrefs::SetInt(zoPrefs::NUM_PUZZLES_SOLVED, 3);
    zoPrefs::Save();
    // The second failure concerns the same file and kind, so it must add nothing to the one notice
    // expected below.
    zoPrefs::Save();
    notices = zoFileNotices::TakePending();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].NoticeKind, zoFileNotice::Kind::CANNOT_SAVE);
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::NUM_PUZZLES_SOLVED), 3) << "kept in memory";
}

TEST_F(FileNotices, SavesThatCannotBeWrittenAreNoticed) {
    const auto blocker = folder.Path() / "file";
    WriteFile(blocker, "x");
    // The data folder is now a plain file, so no path below it can be created and both stores must
    // fail.
    engine::DataFolder::SetOverride(blocker);
    EXPECT_FALSE(zoSaveGameSystemXML::SaveGame(Counter{3}, "user_progress_data"));
    EXPECT_FALSE(zoSaveGameSystemJSON::SaveGame(nlohmann::json{{"FilledSideIndexes", {1}}}, "level"));
    const std::vector<zoFileNotice> notices = zoFileNotices::TakePending();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].File, (blocker / "user_progress_data.xmlsav").string());
    EXPECT_EQ(notices[1].File, (blocker / "level.jsonsav").string());
    EXPECT_FALSE(notices[1].Reason.empty());
}

TEST_F(FileNotices, AnOversizedSaveIsRefusedBeforeReadingAndKeptAside) {
    const auto path = folder.Path() / "user_progress_data.xmlsav";
    // The XML is well formed and padded with blanks, so only its size can get it refused. The
    // elements take 35 characters, which puts the file 35 bytes over the limit.
    WriteFile(path,
              "<Counter><Value>1</Value></Counter>" + std::string(zoSaveGameSystemXML::MaxSaveBytes, ' '));
    engine::LogCapture log;
    EXPECT_FALSE(zoSaveGameSystemXML::LoadGame<Counter>("user_progress_data").has_value());
    EXPECT_TRUE(HasLineContaining(log, engine::LogLevel::Info, "file too large"));
    EXPECT_FALSE(std::filesystem::exists(path));
    const std::vector<zoFileNotice> notices = zoFileNotices::TakePending();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].NoticeKind, zoFileNotice::Kind::SET_ASIDE);
    // The size of the kept file shows that it was moved whole, padding included, not cut down to
    // the limit.
    EXPECT_EQ(std::filesystem::file_size(notices[0].KeptAs), 35 + zoSaveGameSystemXML::MaxSaveBytes);
}
