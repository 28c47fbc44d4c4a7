// Whole headless runs of the Google Play edition: the options reach the settings, a solve reaches
// the cloud folder, and a second installation signing in as the same player takes the totals over.
#include "app/GameRun.h"

#include "engine/base/SettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int RunAndroid(const fs::path& data, const fs::path& cloud, bool solve) {
    app::CommandLine options;
    options.headless = true;
    options.frames = solve ? 200 : 3;
    options.level = "Data/Levels/tutorial/1";
    options.autosolve = solve ? 1.0f : 0.0f;
    options.dataDir = data.string();
    options.edition = "android";
    options.appId = "com.corvel.googleplay";
    options.player = "ann";
    options.cloudDir = cloud.string();
    return app::RunGame(options);
}

} // namespace

TEST(ServiceRun, ASolveReachesTheCloudAndASecondInstallationTakesItOver) {
    // Per process: other runs of the suite may be going on at the same time.
    const fs::path root = fs::temp_directory_path() / ("corvel_servicerun-" + std::to_string(::getpid()));
    fs::remove_all(root);
    ASSERT_EQ(RunAndroid(root / "first", root / "cloud", true), 0);
    const std::string settings = ReadFile(root / "first" / engine::SettingsStore::FileName);
    EXPECT_NE(settings.find("APPLICATION_IDENTIFIER com.corvel.googleplay"), std::string::npos) << settings;
    EXPECT_NE(settings.find("CLOUD_SAVE_FOLDER"), std::string::npos) << settings;
    const std::string record = ReadFile(root / "cloud" / "google_play" / "ann" / "corvelCloudSave");
    ASSERT_TRUE(record.starts_with("{\"HighScore\":")) << record;
    EXPECT_EQ(record.find("{\"HighScore\":0,"), std::string::npos) << "the solve's points are in it";

    ASSERT_EQ(RunAndroid(root / "second", root / "cloud", false), 0);
    const std::string progress = ReadFile(root / "second" / "user_progress_data.xmlsav");
    const std::string points = record.substr(13, record.find(',') - 13);
    EXPECT_NE(progress.find("<NumPoints>" + points + "</NumPoints>"), std::string::npos) << progress;
    fs::remove_all(root);
}
