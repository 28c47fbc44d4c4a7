// Two copies of the game on one data folder, started as separate processes of the built game: the
// second is refused with its message while the first runs, and every solve made is kept.
#include "engine/base/DataFolderLock.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;

// A headless copy that solves `level` by itself and quits; its error output goes to `errors`.
pid_t StartCopy(const fs::path& data, const std::string& level, const fs::path& errors, int frames = 200) {
    std::vector<std::string> args{
        CORVEL_GAME_BINARY, "--headless", "--data-dir", data.string(),         "--level", level,
        "--autosolve",      "0.1",        "--frames",   std::to_string(frames)};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

int ExitStatus(pid_t pid) {
    int status = 0;
    if (pid <= 0 || ::waitpid(pid, &status, 0) != pid) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Every solve, repeats included, as the settings count it.
int SolvesKept(const fs::path& data) {
    const std::string text = ReadFile(data / "settings.txt");
    const std::string key = "int NUM_PUZZLES_SOLVED ";
    const size_t at = text.find("\n" + key);
    return at == std::string::npos ? 0 : std::stoi(text.substr(at + 1 + key.size()));
}

class TwoCopiesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Under the sanitizers the copies' fontconfig and D-Bus caches, kept for the whole process by
        // those libraries, are no leak of ours: the copies' exit status must tell the lock's story.
        ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    }
    testsupport::TempFolder folder{"two-copies"};
    fs::path data = folder.Path() / "data";
};

TEST_F(TwoCopiesTest, ASecondCopyIsRefusedWithItsMessageWhileTheFirstRunsAndNothingIsLost) {
    const pid_t first = StartCopy(data, "Data/Levels/tutorial/1", folder.Path() / "first.txt", 600);
    ASSERT_GT(first, 0);
    // Once the first holds the folder (its lock file names it), the second starts.
    for (int i = 0;
         i < 500 && ReadFile(data / engine::DataFolderLock::FileName) != std::to_string(first) + "\n"; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const pid_t second = StartCopy(data, "Data/Levels/tutorial/2", folder.Path() / "second.txt");
    EXPECT_EQ(ExitStatus(second), 1);
    const std::string refusal = ReadFile(folder.Path() / "second.txt");
    EXPECT_NE(refusal.find("another copy of the game (process " + std::to_string(first) + ") is running"),
              std::string::npos)
        << refusal;
    EXPECT_NE(refusal.find("Corvel is already running"), std::string::npos) << "the player's message";
    EXPECT_EQ(ExitStatus(first), 0) << ReadFile(folder.Path() / "first.txt");
    EXPECT_EQ(SolvesKept(data), 1);
    EXPECT_EQ(ReadFile(data / "corvel.log").find("tutorial/2"), std::string::npos)
        << "the second wrote nothing";

    // The lock goes with its copy: the second runs now, and so does a third after one that died.
    EXPECT_EQ(ExitStatus(StartCopy(data, "Data/Levels/tutorial/2", folder.Path() / "second.txt")), 0);
    EXPECT_EQ(SolvesKept(data), 2);
    const pid_t killed = StartCopy(data, "Data/Levels/tutorial/3", folder.Path() / "killed.txt", 100000);
    for (int i = 0;
         i < 500 && ReadFile(data / engine::DataFolderLock::FileName) != std::to_string(killed) + "\n"; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(killed, SIGKILL);
    EXPECT_EQ(ExitStatus(killed), 128 + SIGKILL);
    EXPECT_EQ(ExitStatus(StartCopy(data, "Data/Levels/tutorial/3", folder.Path() / "third.txt")), 0);
    EXPECT_EQ(SolvesKept(data), 3);
}

// Pairs started at the same instant, each solving a level: whichever runs, its solve is kept, and a
// refused copy loses nothing because it never started. The figures go to the test's output.
TEST_F(TwoCopiesTest, PairsStartedAtOnceKeepEverySolveMade) {
    constexpr int Rounds = 6;
    int made = 0;
    int refused = 0;
    for (int round = 0; round < Rounds; ++round) {
        const pid_t a = StartCopy(data, "Data/Levels/tutorial/1", folder.Path() / "a.txt");
        const pid_t b = StartCopy(data, "Data/Levels/tutorial/2", folder.Path() / "b.txt");
        for (const int status : {ExitStatus(a), ExitStatus(b)}) {
            ASSERT_TRUE(status == 0 || status == 1) << status;
            made += status == 0;
            refused += status == 1;
        }
    }
    std::printf("two copies at once: %d starts, %d solves made, %d kept, %d copies refused\n", 2 * Rounds,
                made, SolvesKept(data), refused);
    EXPECT_EQ(SolvesKept(data), made);
    EXPECT_GE(made, Rounds) << "one copy of each pair at least runs";
}

} // namespace
