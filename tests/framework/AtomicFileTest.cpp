// Atomic replacement: the target holds either the old or the whole new contents, never a part, and no
// temporary file is left behind.
#include "engine/base/AtomicFile.h"

#include "support/TempFolders.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

using namespace testsupport;

using engine::AtomicFile;

TEST(AtomicFile, WriteReplacesTheFileAndLeavesNoTemporary) {
    TempDataFolder folder;
    const auto path = folder.Path() / "sub" / "record.txt";
    ASSERT_TRUE(AtomicFile::Write(path, "first"));
    ASSERT_TRUE(AtomicFile::Write(path, std::string(100000, 'x')));
    EXPECT_EQ(ReadFile(path), std::string(100000, 'x'));
    EXPECT_EQ(AtomicFile::Read(path), std::string(100000, 'x'));
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"sub"});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);
}

TEST(AtomicFile, FailedReplaceKeepsWhatWasThere) {
    TempDataFolder folder;
    // A folder where the file should go makes the final rename fail after the data was written.
    const auto path = folder.Path() / "record.txt";
    std::filesystem::create_directory(path);
    WriteFile(path / "inside", "kept");
    std::string error;
    EXPECT_FALSE(AtomicFile::Write(path, "new contents", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadFile(path / "inside"), "kept");
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"record.txt"});
}

TEST(AtomicFile, ReadOfAFolderOrAMissingFileGivesNothing) {
    TempDataFolder folder;
    const auto path = folder.Path() / "record.txt";
    EXPECT_FALSE(AtomicFile::Read(path).has_value());
    std::filesystem::create_directory(path);
    EXPECT_FALSE(AtomicFile::Read(path).has_value()) << "a folder is not an empty file";
    WriteFile(folder.Path() / "empty.txt", "");
    EXPECT_EQ(AtomicFile::Read(folder.Path() / "empty.txt"), std::string());
}

TEST(AtomicFile, MoveAsideKeepsTheBytesUnderANewName) {
    TempDataFolder folder;
    const auto path = folder.Path() / "save.jsonsav";
    engine::LogCapture log;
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
    EXPECT_FALSE(AtomicFile::MoveAside(path, "gone").has_value());
}
