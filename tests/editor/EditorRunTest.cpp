// `corvel --editor`: the option, and a headless run of the editor's scene.
#include "app/EditorRun.h"
#include "app/CommandLine.h"
#include "engine/base/DataFolder.h"
#include "engine/base/SettingsStore.h"

#include "EditorSceneFixture.h"

#include <gtest/gtest.h>

// Parses the editor option alone and beside options that choose a puzzle, then passes the accepted
// command line to RunEditor for a headless run and looks for its screenshot. The run's output goes
// to a temporary folder, and the settings store and data folder override are reset at the end,
// since both outlive this test.
TEST(EditorRun, TheOptionOpensTheEditorAndRefusesAPuzzleBesideIt) {
    std::string error;
    const app::CommandLine options =
        app::CommandLine::Parse({"--editor", "--headless", "--frames", "3"}, error);
    EXPECT_EQ(error, "");
    EXPECT_TRUE(options.editor);
    EXPECT_FALSE(app::CommandLine::Parse({"--headless"}, error).editor);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--editor", "--random"},
          std::vector<std::string>{"--editor", "--level", "Data/Levels/dev/1"}}) {
        app::CommandLine::Parse(args, error);
        EXPECT_NE(error, "") << args[1];
    }

    editortest::TempFolder user;
    // Keeps the headless flag and three frames parsed above; only the output paths are filled in.
    app::CommandLine run = options;
    run.dataDir = user.path.string();
    run.screenshot = (user.path / "editor.png").string();
    EXPECT_EQ(app::RunEditor(run), 0);
    EXPECT_TRUE(std::filesystem::exists(user.path / "editor.png"));
    engine::SettingsStore::ResetForTests();
    engine::DataFolder::SetOverride({});
}
