// Names and files of the editor: the browser's refusals, saving and loading with their log lines,
// numbering on with SaveNext, the level-order shuffle, and a level made in the editor, checked by
// corvel-levels check and played in the game's own scene.
#include "EditorSceneFixture.h"

#include "Commands.h"
#include "app/GameScene.h"
#include "board/TouchController.h"
#include "editor/LevelFileBrowser.h"
#include "engine/base/AtomicFile.h"
#include "engine/base/Resources.h"
#include "game/GameplayManager.h"
#include "puzzle/commands/Cmd_FillLine.h"
#include "puzzle/rules/zoGlobal.h"
#include "ui/zoMenuController.h"

#include <algorithm>
#include <map>

using namespace editortest;
using editor::LevelFileBrowser;

namespace {

// The cases act on the editor through its own calls, keys and clicks, then judge the outcome by
// the files on disk, the captured log lines and the state of the board. The first needs only a
// browser over a folder of its own; the others run on the fixture's scene and resource folder. The
// last one saves a level, takes the editor down and starts the game over the same folder, so its
// steps depend on their order. File contents are compared as text, and an unreadable file reads as
// empty, so a text kept for comparison must not be empty itself.
std::string ReadFile(const fs::path& path) {
    return engine::AtomicFile::Read(path).value_or("");
}

} // namespace

TEST(LevelFileBrowser, RefusesNamesThatLeaveTheResourceFolder) {
    TempFolder temp;
    // The root sits one level below the temporary folder, which leaves room for a real folder
    // beside it that is outside the root but still removed with the rest.
    const fs::path root = temp.path / "data";
    fs::create_directories(root / "Data/Levels/w");
    fs::create_directories(temp.path / "outside");
    ASSERT_TRUE(engine::AtomicFile::Write(root / "Data/Levels/w/1.json", "{}"));
    // A folder inside that leads outside.
    fs::create_directory_symlink(temp.path / "outside", root / "Data/Levels/escape");

    LevelFileBrowser browser;
    browser.SetRoot(root);
    browser.OpenAt(LevelFileBrowser::Mode::SaveAs, "Data/Levels");
    ASSERT_EQ(browser.CurrentFolder(), "Data/Levels");

    // Names are refused for their form, not just for where they end up. From Data/Levels,
    // "w/../../../x" goes down to w and up three times, which lands on x in the root itself, and
    // "../w/1" would stay inside as well. The "escape" names hold no dots at all and fail only
    // because the folder is a link leading out.
    const char* refused[] = {
        "",
        "..",
        "../w/1",
        "w/../../../x",
        "w/..",
        ".",
        "./1",
        "/etc/passwd",
        "/tmp/x",
        "~/x",
        "C:level",
        "w\\1",
        "w//1",
        "w/",
        "1.txt",
        "escape/1",
        "escape/deeper/1",
        "a\nb",
        "..json",
        "....json",
        "...",
        ".json",
        "w/...json",
        ".../1",
        "w/.../1.json",
    };
    for (const char* name : refused) {
        // Declared anew for each name, so a message left by an earlier refusal can't satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(browser.Resolve(name, &error).has_value()) << '"' << name << '"';
        EXPECT_FALSE(error.empty()) << name;
    }
    // "7" gains the .json ending, while "new_world/12.json" does not gain a second one. The folder
    // new_world does not exist, so resolving a name must not depend on its folder being there.
    const struct {
        const char* name;
        fs::path file;
    } accepted[] = {
        {"7", root / "Data/Levels/7.json"},
        {"w/1", root / "Data/Levels/w/1.json"},
        {"new_world/12.json", root / "Data/Levels/new_world/12.json"},
    };
    for (const auto& a : accepted) {
        const auto path = browser.Resolve(a.name);
        ASSERT_TRUE(path.has_value()) << a.name;
        // The expected path goes through the same resolving as the browser's, since the temporary
        // folder may itself be reached through a link.
        EXPECT_EQ(*path, editor::ResolvedPath(a.file)) << a.name;
    }

    // Moving about never leaves the root, and the way out through the link is not listed.
    EXPECT_FALSE(browser.EnterFolder(".."));
    EXPECT_FALSE(browser.EnterFolder("escape"));
    const std::vector<LevelFileBrowser::Entry> entries = browser.List();
    EXPECT_EQ(entries, (std::vector<LevelFileBrowser::Entry>{{"w", true}}));
    // Two steps up lead from Data/Levels to the root; the other three check that the browser stays
    // there.
    for (int i = 0; i < 5; ++i) {
        browser.GoUp();
    }
    EXPECT_EQ(browser.CurrentFolder(), "");
    // This path leaves the root and comes back to a file that does exist inside it, and is still
    // refused.
    EXPECT_FALSE(browser.Resolve("../data/Data/Levels/w/1").has_value());
}

TEST_F(EditorSceneTest, SavingAndLoadingOutsideTheResourceFolderIsRefusedWithItsLogLine) {
    Build(SmallLevel());
    engine::LogCapture log;
    // Lies beside the test's temporary folder, whereas stray.json below lies in that folder but
    // beside data/. The two cases are told apart by their log lines.
    const fs::path outsideAll = fs::temp_directory_path() / "corvel-editor-stray.json";
    const fs::path besideResources = temp.path / "stray.json";
    EXPECT_FALSE(Editor().SaveLevel(outsideAll.string()));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "file not in datapath folder! : " + outsideAll.string()));
    EXPECT_FALSE(Editor().SaveLevel(besideResources.string()));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "file not in resources folder! : " + besideResources.string()));
    // The text starts with the resource folder, but its three steps up go from Levels to Data, to
    // data/, to the temporary folder. It is the same file as besideResources, so comparing only
    // the start of the path would let it through.
    const std::string sneaky = (resources / "Data/Levels/../../../stray.json").string();
    EXPECT_FALSE(Editor().SaveLevel(sneaky));
    EXPECT_FALSE(fs::exists(outsideAll));
    EXPECT_FALSE(fs::exists(besideResources));
    EXPECT_TRUE(Editor().GetCurrentLevelName().empty());

    const std::string missing = (resources / "Data/Levels/none/1.json").string();
    Editor().LoadLevel(missing);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Tried to load a file that does not exist! : " + missing));
    ASSERT_TRUE(engine::AtomicFile::Write(besideResources, "{}"));
    Editor().LoadLevel(besideResources.string());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "file not in resources folder! : " + besideResources.string()));
    // A malformed level in the folder is refused by the reader and the board stays.
    const GameGrid* before = Editor().GetGrid();
    ASSERT_TRUE(engine::AtomicFile::Write(resources / "Data/Levels/bad.json", "{\"W\":"));
    Editor().LoadLevel((resources / "Data/Levels/bad.json").string());
    EXPECT_EQ(Editor().GetGrid(), before);
    EXPECT_TRUE(Editor().GetCurrentLevelName().empty());
}

// Empty fields fall back to a 1 x 1 board without a time limit, which reads as -1. The only loop
// there runs around the single tile, so its number is 4 and the solution is unique.
TEST_F(EditorSceneTest, EmptyFieldsGenerateOneTileWithItsFourShown) {
    for (std::string* field : {&Editor().widthText, &Editor().heightText, &Editor().generatorDepthText,
                               &Editor().visiblePercentageText, &Editor().PermanentSidesPercentageText,
                               &Editor().NumPathsText, &Editor().TimeLimitText}) {
        field->clear();
    }
    Editor().GenerateNewLevel();
    Step();
    ASSERT_EQ(Grid().GetTiles().size(), 1u);
    EXPECT_TRUE(Grid().GetTiles()[0]->NumberIsVisible);
    EXPECT_EQ(Grid().GetTiles()[0]->TargetNumSides, 4);
    EXPECT_EQ(Grid().GetLevelTimeLimit(), -1);
    EXPECT_TRUE(Editor().ValidateLevel());
    EXPECT_TRUE(Editor().GetVerdict().IsUnique());
}

TEST_F(EditorSceneTest, AnInvalidDrawingIsNotSaved) {
    Build(SmallLevel());
    // Saving first gives the level a name, so S below goes for this file instead of opening the
    // browser.
    Editor().SaveLevel((resources / "Data/Levels/s/1.json").string());
    const std::string saved = ReadFile(resources / "Data/Levels/s/1.json");
    ASSERT_FALSE(saved.empty());
    Editor().SetTapFunctionality(1);
    // Tile 0 lies inside the loop at the top left, so its upper side is on the loop. With the
    // sides tool a click removes it and leaves the loop open.
    Click(Grid().GetTiles()[0]->Sides[zoGlobal::Up]->GetPosition());
    engine::LogCapture log;
    PressKey(engine::KeyCode::S);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Grid Path Not Valid!"));
    EXPECT_EQ(ReadFile(resources / "Data/Levels/s/1.json"), saved);
    // An invalid drawing is turned away before any question about saving is put.
    EXPECT_FALSE(Editor().IsAwaitingSaveConfirmation());
}

TEST_F(EditorSceneTest, SaveNextNumbersOnFromTheLevelLoadedWithoutOverwriting) {
    // The folder name ends in a digit too: the index must come from the file name alone, giving 12
    // and not 6.
    const fs::path twelve = WriteLevel("Data/Levels/hidden_6/12", SmallLevel());
    Editor().LoadLevel(twelve.string());
    EXPECT_EQ(Editor().GetCurrentLevelName(), "Data/Levels/hidden_6/12");
    EXPECT_EQ(Editor().GetSaveNextLastFolder(), "Data/Levels/hidden_6/");
    EXPECT_EQ(Editor().GetSaveNextLastIndex(), 12);
    EXPECT_FALSE(Editor().LevelHasChanged());

    // A new drawing counts as a change, which SaveNext needs before it writes again.
    auto generateUnique = [&] {
        Editor().GenerateNewLevel();
        Step();
        Editor().ShowNumbersForUniqueness();
        Step();
        ASSERT_TRUE(Editor().GetVerdict().IsUnique());
    };
    generateUnique();
    engine::LogCapture log;
    Editor().SaveNext();
    EXPECT_TRUE(fs::exists(resources / "Data/Levels/hidden_6/13.json"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Saved new level as : Data/Levels/hidden_6/13.json"));
    EXPECT_EQ(Editor().GetCurrentLevelName(), "Data/Levels/hidden_6/13");
    // Nothing was edited since 13 was written, so this second call must stop before it makes a 14.
    Editor().SaveNext();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No major changes since last level save/load"));
    EXPECT_FALSE(fs::exists(resources / "Data/Levels/hidden_6/14.json"));

    // A number taken already is skipped, never written over.
    WriteLevel("Data/Levels/hidden_6/14", SmallLevel());
    const std::string fourteen = ReadFile(resources / "Data/Levels/hidden_6/14.json");
    generateUnique();
    Editor().SaveNext();
    EXPECT_EQ(ReadFile(resources / "Data/Levels/hidden_6/14.json"), fourteen);
    EXPECT_TRUE(fs::exists(resources / "Data/Levels/hidden_6/15.json"));
    // The saved file is the drawing, each number its count of drawn sides.
    const auto reread = LoadLevelFile((resources / "Data/Levels/hidden_6/15.json").string());
    ASSERT_TRUE(reread.has_value());
    EXPECT_EQ(*reread, Grid().LE_ConvertToGridData());
}

// The files hold short texts such as "a1" instead of levels, so the shuffle has to move contents
// without reading them as levels. The letter shows which world a text came from, so one that
// strayed into the other world would be noticed.
TEST_F(EditorSceneTest, ShuffleKeyAsksThenReordersTheLevelsOfEveryWorldUnderTheSameNames) {
    std::map<std::string, std::vector<std::string>> before;
    for (const char* world : {"a", "b"}) {
        for (int i = 1; i <= 4; ++i) {
            const std::string text = std::string(world) + std::to_string(i);
            const fs::path file = resources / "Data/Levels" / world / (std::to_string(i) + ".json");
            ASSERT_TRUE(engine::AtomicFile::Write(file, text));
            // Added in the order 1 to 4, which is also sorted order, as the comparison after the
            // shuffle needs. With ten files "a10" would sort before "a2" and that comparison would
            // fail.
            before[world].push_back(text);
        }
    }
    auto current = [&] {
        std::map<std::string, std::vector<std::string>> now;
        for (const auto& [world, texts] : before) {
            for (int i = 1; i <= 4; ++i) {
                now[world].push_back(
                    ReadFile(resources / "Data/Levels" / world / (std::to_string(i) + ".json")));
            }
        }
        return now;
    };
    // P only asks; cancelled, nothing moves.
    PressKey(engine::KeyCode::P);
    EXPECT_EQ(Editor().PendingQuestion(), editor::LevelEditor::Question::ShuffleLevels);
    EXPECT_EQ(current(), before);
    Editor().Cancel();
    EXPECT_EQ(Editor().PendingQuestion(), editor::LevelEditor::Question::None);
    EXPECT_EQ(current(), before);

    // The swaps may give back the order they started from, so a few rounds at most.
    bool anyMoved = false;
    for (int round = 0; round < 4 && !anyMoved; ++round) {
        PressKey(engine::KeyCode::P);
        Editor().Confirm();
        for (auto& [world, after] : current()) {
            const std::vector<std::string>& texts = before[world];
            // Must come before the sort, which puts the texts back in their starting order and
            // would hide any move.
            anyMoved = anyMoved || after != texts;
            std::sort(after.begin(), after.end());
            EXPECT_EQ(after, texts) << "every level is still there, once";
        }
    }
    EXPECT_TRUE(anyMoved);
}

TEST_F(EditorSceneTest, ALevelMadeInTheEditorIsCheckedAndPlayedByTheGame) {
    // Generate from the fields, make it unique, then edit: fix one loop side in place.
    Editor().widthText = std::to_string(6);
    Editor().heightText = std::to_string(5);
    Editor().generatorDepthText = std::to_string(10);
    Editor().GenerateNewLevel();
    Step();
    Editor().ShowNumbersForUniqueness();
    // Follows the showing of numbers, as it takes away again those the unique solution can do
    // without; the verdict is therefore checked after both.
    Editor().HideUnneededNumbers();
    Step();
    ASSERT_TRUE(Editor().GetVerdict().IsUnique());
    Side* loopSide = nullptr;
    for (const auto& side : Grid().GetSides()) {
        if (side->IsFilled) {
            loopSide = side.get();
            break;
        }
    }
    ASSERT_NE(loopSide, nullptr);
    // Fixing a side that is already drawn keeps it drawn, so the loop stays closed and the level
    // valid.
    Editor().SetTapFunctionality(2);
    Click(loopSide->GetPosition());
    ASSERT_TRUE(loopSide->IsPermanentlyFilled);
    ASSERT_TRUE(Editor().ValidateLevel());

    // Saved through the save-as browser under a new world folder.
    PressKey(engine::KeyCode::S);
    ASSERT_TRUE(Editor().Browser().IsOpen());
    Editor().BrowserChooseName("made/1");
    const fs::path file = resources / "Data/Levels/made/1.json";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_FALSE(Editor().Browser().IsOpen());
    EXPECT_EQ(Editor().GetCurrentLevelSubFolder(), "made");
    // Taken now, because generating below replaces the board it is read from.
    const GameGridData saved = Grid().LE_ConvertToGridData();
    EXPECT_EQ(RunCheck({file.string()}), 0);

    // Reloaded, it is the same level.
    Editor().GenerateNewLevel();
    Step();
    Editor().LoadLevel(file.string());
    Step();
    EXPECT_EQ(Grid().LE_ConvertToGridData(), saved);

    // The game plays it from the same folder: the fixed side is there, drawing the rest solves it.
    scene.reset();
    engine.reset();
    // The editor's folder first, as data/ is for the game; the shipped data and sounds behind it.
    const std::vector<fs::path> roots = engine::Resources::Roots();
    engine::Resources::SetRoot(resources);
    for (const fs::path& root : roots) {
        engine::Resources::AddRoot(root);
    }
    engine::Input::Reset();
    // Reuses the fixture's member, so Step() now drives the game. The script is not attached to
    // this engine, so sides are drawn through the command history instead of clicks.
    engine = engine::Engine::Create({.headless = true, .width = 1280, .height = 720, .audioDevice = false});
    ASSERT_NE(engine, nullptr);
    auto game = app::GameScene::Build(engine->scene(), {});
    Step();
    {
        engine::LogCapture quiet; // the new world is not in the catalogue yet, which the game logs
        // Levels count from 0 here, so index 0 is the file 1.json.
        ASSERT_TRUE(game->PlayLevel("made", 0));
    }
    GameGrid* played = game->gameplay->GetGameGrid();
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->GetWidth(), 6);
    int fixedSides = 0;
    for (const auto& side : played->GetSides()) {
        fixedSides += side->IsPermanentlyFilled ? 1 : 0;
        // The fixed side starts out filled and is passed over, but it has been counted by then.
        if (side->ShouldBeFilled && !side->IsFilled) {
            game->history->ExecuteNewCommand(std::make_unique<Cmd_FillLine>(side.get()));
        }
    }
    EXPECT_EQ(fixedSides, 1);
    // Sixty frames of 1/60 second give the game one second to bring up its popup.
    Steps(60);
    EXPECT_TRUE(played->IsSolved(false));
    const auto& popups = game->menus->ActivePopupTypes;
    EXPECT_NE(std::find(popups.begin(), popups.end(), zoPopupType::PUZZLE_COMPLETE_POPUP), popups.end());
    game.reset();
    engine.reset();
    // The roots outlive the engine and would otherwise carry over into later tests.
    engine::Resources::ResetRoots();
}
