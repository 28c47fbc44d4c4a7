// The log facade: captured lines, the console switch and the log file of each run.
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

// Sends lines through the static Log functions and reads them back from two kinds of listener,
// LogCapture objects in memory and the file sink of a run. Both work by lifetime: a listener gets
// what is logged while it exists, so the tests use scopes to decide who hears what. The console
// switch is shared by the whole process, and a capture turns it off until it is destroyed.
TEST(Log, CaptureRecordsLevelsAndExactTexts) {
    LogCapture capture;
    Log::Error("Invalid direction encountered");
    Log::Warning("authoring problem");
    Log::Info("InvalidPath or multiple paths");
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Invalid direction encountered"));
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "InvalidPath or multiple paths"));
    // Level and text must match on the same line: this text was logged, but as Info.
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "InvalidPath or multiple paths"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

TEST(Log, CaptureStopsRecordingWhenDestroyedAndRestoresTheConsole) {
    const bool consoleBefore = Log::ConsoleEnabled();
    {
        LogCapture capture;
        EXPECT_FALSE(Log::ConsoleEnabled());
    }
    EXPECT_EQ(Log::ConsoleEnabled(), consoleBefore);
    LogCapture outer;
    {
        LogCapture inner;
        // Captures nest and a line reaches both, so outer ends with two lines, this one and the
        // one logged after inner is gone.
        Log::Error("both");
    }
    Log::Error("outer only");
    EXPECT_EQ(outer.Lines().size(), 2u);
}

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST(Log, EachRunsFileKeepsThePreviousRunAside) {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvel-log-XXXXXX").string();
    // mkdtemp writes the real name over the six X's in place, so pattern is a usable folder only
    // after this call and the paths must be built below it.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern, log = folder / "corvel.log",
                                previous = folder / "corvel.log.1";
    LogCapture quiet;
    for (const char* run : {"first", "second", "third"}) {
        // The sink dies at the end of each pass, which ends that run before the next ForRun moves
        // its file aside. After three passes the first run's lines are in neither file.
        auto sink = engine::FileLogSink::ForRun(log);
        ASSERT_TRUE(sink->IsOpen());
        Log::Error(std::string(run) + " run failed");
        Log::Info(std::string(run) + " run note");
    }
    // Each line starts with the milliseconds since the program started.
    const std::regex third(R"(\[\d+ ms\] \[error\] third run failed\n\[\d+ ms\] \[info\] third run note\n)");
    EXPECT_TRUE(std::regex_match(ReadAll(log), third)) << ReadAll(log);
    EXPECT_TRUE(std::regex_match(
        ReadAll(previous),
        std::regex(R"(\[\d+ ms\] \[error\] second run failed\n\[\d+ ms\] \[info\] second run note\n)")))
        << ReadAll(previous);
    Log::Error("after the run");
    EXPECT_TRUE(std::regex_match(ReadAll(log), third)) << "a closed run's file is left alone";

    // A folder that cannot be written gives a closed sink and a console warning, no crash.
    auto nowhere = engine::FileLogSink::ForRun(folder / "missing" / "corvel.log");
    // ForRun returns an object even when the file cannot be opened, so callers ask IsOpen and need
    // no null check.
    EXPECT_FALSE(nowhere->IsOpen());
    EXPECT_TRUE(quiet.Contains(LogLevel::Warning, "Could not write the log file " +
                                                      (folder / "missing" / "corvel.log").string()));
    std::filesystem::remove_all(folder);
}
