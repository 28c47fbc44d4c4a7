// Application services: which links may be opened, the system language from the locale, the
// identifier setting, quality settings, and the command line of the corvel executable.
#include "engine/platform/Application.h"
#include "app/CommandLine.h"
#include "engine/base/Log.h"
#include "engine/base/SettingsStore.h"
#include "engine/platform/QualitySettings.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace testsupport;

using namespace engine;

namespace {

// Calls the static functions of Application, SettingsStore, QualitySettings and CommandLine and
// compares the answers with expected ones, in several tests by tables whose input is printed on
// failure. The link opener, the environment variables and the settings belong to the whole
// process, so a test that replaces the opener, PATH or the locale variables puts something back
// before it ends. Tests that store an identifier work in a temporary data folder. A LogCapture
// must exist before the call it watches, because refusals are checked by their log text as well as
// by the return value.
TEST(Application, OnlyHttpAndHttpsLinksReachTheOpener) {
    struct Row {
        const char* url;
        bool opened;
    };
    // The upper-case scheme shows that its case does not matter. The refused rows cover other
    // schemes, an address without a host, a space or line break inside, a character before the
    // scheme, and an empty string.
    const Row rows[] = {
        {"https://example.org/corvel", true},
        {"HTTP://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://exa mple.org", false},
        {"https://example.org/\n--help", false},
        {"-https://example.org", false},
        {"", false},
    };
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    LogCapture log;
    for (const Row& row : rows) {
        // Emptied for each row, so the size below counts this link alone.
        opened.clear();
        EXPECT_EQ(Application::OpenURL(row.url), row.opened) << row.url;
        // A refused link must not reach the opener at all; returning false after handing it over
        // would fail here.
        EXPECT_EQ(opened.size(), row.opened ? 1u : 0u) << row.url;
    }
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "Refused to open the link \"file:///etc/passwd\": only http and https addresses are opened"));
    // The opener refers to the local vector, so it has to be removed before the vector goes out of
    // scope. The next test also needs it gone, or PATH would not be searched.
    Application::SetUrlOpener(nullptr);
}

TEST(Application, ALinkWithNoOpenerOnThePathIsReportedAsNotOpened) {
    // The system's opener cannot be started: that is a failure, logged, not a silent success.
    TempFolder empty("no-opener");
    const char* path = std::getenv("PATH");
    // Copied into a string because the pointer from getenv may become invalid once setenv changes
    // the variable.
    const std::string kept = path != nullptr ? path : "";
    ::setenv("PATH", empty.Path().c_str(), 1);
    LogCapture log;
    // The link itself is acceptable, so the failure has to come from starting the browser. The
    // result is kept so that PATH is restored before anything is checked.
    const bool opened = Application::OpenURL("https://example.org/privacy");
    ::setenv("PATH", kept.c_str(), 1);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Could not start the web browser for https://example.org/privacy"));
}

TEST(Application, SystemLanguageFromTheLocaleName) {
    struct Row {
        const char* locale;
        SystemLanguage language;
    };
    // The part after the underscore matters for Chinese: TW gives Traditional, CN Simplified, and
    // a bare "zh" the general value. Encoding and modifier suffixes do not hinder the match, and
    // "C", "POSIX" and an empty name give Unknown.
    const Row rows[] = {
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::Chinese},
        {"fi_FI", SystemLanguage::Finnish},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"sr@latin", SystemLanguage::SerboCroatian},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"", SystemLanguage::Unknown},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SystemLanguageFromLocale(row.locale), row.language) << row.locale;
    }
    EXPECT_STREQ(SystemLanguageName(SystemLanguage::Finnish), "Finnish");
}

TEST(Application, LocaleVariablesAreReadInPrecedenceOrder) {
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // Holds the old values in the order of the names above, since the restoring loop at the end
    // pairs them by index. An unset variable is kept as an empty string.
    std::vector<std::string> saved;
    for (const char* name : names) {
        const char* v = std::getenv(name);
        saved.push_back(v != nullptr ? v : "");
    }
    setenv("LANG", "de_DE.UTF-8", 1);
    // An empty variable counts as not set, so the search falls through to LANG and gives German.
    // The following steps fill in stronger variables while the weaker ones keep their values,
    // which proves the precedence.
    setenv("LC_MESSAGES", "", 1);
    setenv("LC_ALL", "", 1);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::German);
    setenv("LC_MESSAGES", "ko_KR.UTF-8", 1);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Korean);
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Russian);
    // The GNU list comes first, in its own order, and the locale follows it.
    setenv("LANGUAGE", "cs:de_AT::pl", 1);
    // "cs:de_AT::pl" splits into Czech, German, an empty entry that is skipped, and Polish.
    // Russian is added from LC_ALL; Korean is absent because LC_ALL hides LC_MESSAGES.
    EXPECT_EQ(Application::systemLanguages(),
              (std::vector<SystemLanguage>{SystemLanguage::Czech, SystemLanguage::German,
                                           SystemLanguage::Polish, SystemLanguage::Russian}));
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Czech);
    setenv("LANGUAGE", "", 1);
    EXPECT_EQ(Application::systemLanguages(), std::vector<SystemLanguage>{SystemLanguage::Russian});
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "", 1);
    setenv("LANG", "", 1);
    // With all four variables empty the list has no entries, and the single-language call answers
    // Unknown.
    EXPECT_TRUE(Application::systemLanguages().empty());
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Unknown);
    for (size_t i = 0; i < saved.size(); ++i) {
        setenv(names[i], saved[i].c_str(), 1);
    }
}

TEST(Application, DesktopIdentifierNamesNoStore) {
    TempDataFolder folder;
    const std::string id = Application::identifier();
    EXPECT_EQ(id, "com.corvel.desktop");
    // EXPECT_EQ does not stop the test, so if the default is ever changed these two searches still
    // tell whether the new one names a store.
    EXPECT_EQ(id.find("googleplay"), std::string::npos);
    EXPECT_EQ(id.find("amazon"), std::string::npos);
}

TEST(Application, IdentifierIsReadFromTheSettings) {
    struct Row {
        const char* stored;
        const char* expected;
    };
    const Row rows[] = {
        {"com.corvel.googleplay", "com.corvel.googleplay"},
        {"com.corvel.amazon-edition_2", "com.corvel.amazon-edition_2"},
        {"", "com.corvel.desktop"},
        {"com.corvel desktop", "com.corvel.desktop"},
        {"com.corvel.desktop\n", "com.corvel.desktop"},
        {".leading.dot", "com.corvel.desktop"},
    };
    for (const Row& row : rows) {
        TempDataFolder folder;
        // Written straight to the store, past the check in SetIdentifier, so that the check made
        // on reading is what decides. Dashes, underscores and digits pass; an empty value, a
        // space, a trailing line break or a leading dot gives the default.
        SettingsStore::SetString(Application::kIdentifierKey, row.stored);
        EXPECT_EQ(Application::identifier(), row.expected) << row.stored;
    }
}

TEST(Application, StoredIdentifierSurvivesAReloadAndBadOnesAreRefused) {
    TempDataFolder folder;
    LogCapture log;
    Application::SetIdentifier("com.corvel.amazon");
    ASSERT_TRUE(SettingsStore::Save());
    // Reloading after the save makes the value come from the file and not from memory.
    SettingsStore::Reload();
    EXPECT_EQ(Application::identifier(), "com.corvel.amazon");

    Application::SetIdentifier("bad id");
    EXPECT_EQ(Application::identifier(), "com.corvel.amazon") << "a refused identifier changes nothing";
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "Refused the application identifier \"bad id\": not a package name"));

    // Writing the file by hand, as type, key and value, brings in an identifier that SetIdentifier
    // would have refused.
    WriteFile(SettingsStore::FilePath(), "string APPLICATION_IDENTIFIER a/b\n");
    SettingsStore::Reload();
    EXPECT_EQ(Application::identifier(), "com.corvel.desktop");
    // The second read is deliberate: it would add a second warning if reading did not remember
    // that it had already complained.
    EXPECT_EQ(Application::identifier(), "com.corvel.desktop");
    int warnings = 0;
    for (const auto& line : log.Lines()) {
        warnings += line.text.find("malformed application identifier setting \"a/b\"") != std::string::npos;
    }
    EXPECT_EQ(warnings, 1) << "a malformed setting is reported once, not on every read";
}

TEST(QualitySettings, ValuesAreKeptInRange) {
    // The limit is clamped to 0 to 2, so 5 becomes 2 and -1 becomes 0.
    QualitySettings::SetMasterTextureLimit(5);
    EXPECT_EQ(QualitySettings::masterTextureLimit(), 2);
    QualitySettings::SetMasterTextureLimit(-1);
    EXPECT_EQ(QualitySettings::masterTextureLimit(), 0);
    // The kept levels are 0, 1, 2, 4 and 8. A value between two levels goes up, 3 to 4, and one
    // above the top comes down, 64 to 8.
    for (auto [asked, kept] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 4}, {8, 8}, {64, 8}}) {
        QualitySettings::SetAntiAliasing(asked);
        EXPECT_EQ(QualitySettings::antiAliasing(), kept) << asked;
    }
    // The setting outlives the test, so it is left at 4 and not at the 8 of the last row.
    QualitySettings::SetAntiAliasing(4);
}

TEST(CommandLine, ParsesTheSmokeRunAndRejectsBadValues) {
    std::string error;
    // Values are given both as a following argument and, for the data folder, after an equals
    // sign; both forms must work in one command line.
    const app::CommandLine good = app::CommandLine::Parse(
        {"--headless", "--frames", "12", "--size", "640x360", "--screenshot", "out.png", "--data-dir=/tmp/d"},
        error);
    EXPECT_EQ(error, "");
    EXPECT_TRUE(good.headless);
    EXPECT_EQ(good.frames, 12);
    EXPECT_EQ(good.width, 640);
    EXPECT_EQ(good.height, 360);
    EXPECT_EQ(good.screenshot, "out.png");
    EXPECT_EQ(good.dataDir, "/tmp/d");
    EXPECT_EQ(app::CommandLine::Parse({"--headless"}, error).frames, 1)
        << "headless runs one frame by default";

    // Covers zero, trailing letters, a missing value, a size with one number, a zero, oversized or
    // negative side, an empty file name and an unknown option.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames", "0"},      {"--frames", "3x"},   {"--frames"}, {"--size", "640"},   {"--size", "0x10"},
        {"--size", "99999x10"}, {"--screenshot", ""}, {"--bogus"},  {"--size", "-5x-5"},
    };
    for (const auto& args : bad) {
        app::CommandLine::Parse(args, error);
        EXPECT_NE(error, "") << args[0];
    }
}

} // namespace
