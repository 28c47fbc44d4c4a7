// --lang: a column heading of the translation tables, in any letter case, for one run.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

// Matches the value without regard to letter case but stores the heading's own spelling, so
// "pt-br" becomes "pt-BR". Both the "--lang ja" and the "--lang=ja" form are read.
TEST(CommandLine, LangTakesAColumnHeadingAndRefusesAnythingElse) {
    const std::pair<std::vector<std::string>, const char*> good[] = {
        {{"--lang", "ja"}, "ja"},
        {{"--lang", "pt-br"}, "pt-BR"},
        {{"--lang=zh-HANT"}, "zh-Hant"},
        {{"--headless", "--lang", "de", "--frames", "2"}, "de"},
    };
    std::string error;
    for (const auto& [args, heading] : good) {
        EXPECT_EQ(app::CommandLine::Parse(args, error).lang, heading) << args.back();
        EXPECT_EQ(error, "");
    }
    EXPECT_EQ(app::CommandLine::Parse({"--headless"}, error).lang, "") << "no option: the usual choice";

    // Near misses count as errors too: "en-US" is no heading, and "PT_BR" has an underscore where
    // the heading has a hyphen.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--lang", "xx"}, {"--lang", "en-US"}, {"--lang", "PT_BR"}, {"--lang", ""}, {"--lang"}}) {
        app::CommandLine::Parse(args, error);
        EXPECT_NE(error, "") << (args.size() > 1 ? args[1] : "(none)");
    }
}
