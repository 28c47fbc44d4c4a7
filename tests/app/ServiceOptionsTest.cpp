// The edition and game-service options: accepted values, and clear errors for bad ones.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

// Feeds argument lists to app::CommandLine::Parse and compares the fields it returns and the
// message it leaves in the error string. An empty list shows the defaults, one long list shows
// accepted values, and a table of bad lists pairs each with its exact message.
TEST(ServiceOptions, EditionAppIdPlayerAndCloudFolder) {
    std::string error;
    const app::CommandLine defaults = app::CommandLine::Parse({}, error);
    EXPECT_EQ(defaults.edition, "steam");
    EXPECT_TRUE(defaults.appId.empty() && defaults.player.empty() && defaults.cloudDir.empty());

    // A value may follow its option as the next argument or be joined to it with '=', and one list
    // may mix both.
    const app::CommandLine options = app::CommandLine::Parse(
        {"--edition", "android", "--app-id=com.corvel.amazon", "--player", "ann_2", "--cloud-dir", "/tmp/c"},
        error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(options.edition, "android");
    EXPECT_EQ(options.appId, "com.corvel.amazon");
    EXPECT_EQ(options.player, "ann_2");
    EXPECT_EQ(options.cloudDir, "/tmp/c");

    const struct {
        std::vector<std::string> args;
        std::string error;
    } bad[] = {
        {{"--edition", "windows"}, "--edition needs steam, mac, ios or android, got \"windows\""},
        {{"--edition"}, "missing value for --edition"},
        {{"--app-id", "com corvel"},
         "--app-id needs a package name (letters, digits, '.', '_', '-'), got \"com corvel\""},
        {{"--player", "../ann"},
         "--player needs a name of letters, digits, '_', '-' and inner spaces (at most 32 bytes), got "
         "\"../ann\""},
        {{"--player="},
         "--player needs a name of letters, digits, '_', '-' and inner spaces (at most 32 bytes), got \"\""},
        {{"--cloud-dir="}, "--cloud-dir needs a folder"},
    };
    for (const auto& row : bad) {
        // The error string still holds the previous row's message here, so a row passes only when
        // Parse replaces the text instead of adding to it.
        app::CommandLine::Parse(row.args, error);
        EXPECT_EQ(error, row.error) << row.args[0];
    }
}

} // namespace
