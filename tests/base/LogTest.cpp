#include "engine/base/Log.h"

#include <gtest/gtest.h>

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

TEST(Log, CaptureRecordsLevelsAndExactTexts) {
    LogCapture capture;
    Log::Error("Invalid direction encountered");
    Log::Warning("authoring problem");
    Log::Info("InvalidPath or multiple paths");
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Invalid direction encountered"));
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "InvalidPath or multiple paths"));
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
        Log::Error("both");
    }
    Log::Error("outer only");
    EXPECT_EQ(outer.Lines().size(), 2u);
}
