// Play scripts: the parser's good and bad lines, and whole scripted runs through the real input path.
#include "app/PlayScript.h"
#include "app/GameRun.h"
#include "app/PlayScriptRunner.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

#include "engine/base/DataFolder.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

namespace {

namespace fs = std::filesystem;
using app::PlayAction;
using app::PlayScript;
using engine::KeyCode;

// Fixes the window at 1280x720, so the last point inside it is (1279, 719). The tables below count
// on that size.
std::optional<PlayScript> Parse(const std::string& text, std::string& error) {
    return PlayScript::Parse(text, 1280, 720, error);
}

// Thirteen lines go in and eleven actions come out, as the comment line and the blank line yield
// none. The samples also cover a click on the window's last pixel, names with spaces, and an
// action in capitals with spaces around it.
TEST(PlayScript, ReadsEveryActionWithItsLine) {
    std::string error;
    const auto script = Parse("# a comment line\n"
                              "wait 0.5\n"
                              "click 10 20   # trailing comment\n"
                              "\n"
                              "rclick 1279 719\n"
                              "drag 1 2 3 4 5.5 6\n"
                              "rdrag 100 100 200 100\n"
                              "key Escape\n"
                              "key ctrl+shift+z\n"
                              "key Left Ctrl\n"
                              "tap Canvas/Main Menu/Play\n"
                              "screenshot out dir/frame 1.png\n"
                              "  QUIT  \n",
                              error);
    ASSERT_TRUE(script) << error;
    const auto& a = script->actions;
    // Fatal on a mismatch, because the checks below index up to a[10].
    ASSERT_EQ(a.size(), 11u);
    EXPECT_EQ(a[0].kind, PlayAction::Kind::Wait);
    EXPECT_FLOAT_EQ(a[0].seconds, 0.5f);
    EXPECT_EQ(a[0].line, 2);
    EXPECT_EQ(a[1].kind, PlayAction::Kind::Click);
    EXPECT_EQ(a[1].button, 0);
    EXPECT_EQ(a[1].line, 3);
    EXPECT_EQ(a[1].points, (std::vector<engine::Vector2>{{10, 20}}));
    // The r forms are told from click and drag by button 1 in place of 0.
    EXPECT_EQ(a[2].button, 1);
    EXPECT_EQ(a[2].line, 5) << "blank lines count";
    EXPECT_EQ(a[3].kind, PlayAction::Kind::Drag);
    // Coordinates are taken in pairs, so six numbers make three points, and fractions are kept.
    EXPECT_EQ(a[3].points, (std::vector<engine::Vector2>{{1, 2}, {3, 4}, {5.5f, 6}}));
    EXPECT_EQ(a[4].button, 1);
    EXPECT_EQ(a[5].keys, std::vector<KeyCode>{KeyCode::Escape});
    // Keys stay in the order written, modifiers first, and a bare ctrl or shift stands for the
    // left one.
    EXPECT_EQ(a[6].keys, (std::vector<KeyCode>{KeyCode::LeftControl, KeyCode::LeftShift, KeyCode::Z}));
    EXPECT_EQ(a[7].keys, std::vector<KeyCode>{KeyCode::LeftControl});
    EXPECT_EQ(a[8].kind, PlayAction::Kind::Tap);
    EXPECT_EQ(a[8].text, "Canvas/Main Menu/Play") << "names may hold spaces";
    EXPECT_EQ(a[9].text, "out dir/frame 1.png");
    EXPECT_EQ(a[10].kind, PlayAction::Kind::Quit);
}

TEST(PlayScript, KeyNamesFollowSdlInAnyCase) {
    // The plus sign both joins keys and is a key itself: "ctrl++" is Ctrl with Plus, and "+" alone
    // is Plus. A digit maps to its Alpha key, as 7 does to Alpha7.
    const std::pair<const char*, std::vector<KeyCode>> rows[] = {
        {"Return", {KeyCode::Return}},
        {"escape", {KeyCode::Escape}},
        {"BACKSPACE", {KeyCode::Backspace}},
        {"F11", {KeyCode::F11}},
        {"f1", {KeyCode::F1}},
        {"Z", {KeyCode::Z}},
        {"7", {KeyCode::Alpha7}},
        {"Left", {KeyCode::LeftArrow}},
        {"PageDown", {KeyCode::PageDown}},
        {"Right Shift", {KeyCode::RightShift}},
        {"alt+Return", {KeyCode::LeftAlt, KeyCode::Return}},
        {"ctrl+y", {KeyCode::LeftControl, KeyCode::Y}},
        {"ctrl++", {KeyCode::LeftControl, KeyCode::Plus}},
        {"ctrl+-", {KeyCode::LeftControl, KeyCode::Minus}},
        {"+", {KeyCode::Plus}},
    };
    for (const auto& [name, keys] : rows) {
        std::string error;
        const auto script = Parse(std::string("key ") + name, error);
        ASSERT_TRUE(script) << name << ": " << error;
        EXPECT_EQ(script->actions.front().keys, keys) << name;
    }
}

TEST(PlayScript, PadActionsNameSdlsControllerButtonsAndMayPressOrReleaseAlone) {
    using engine::PadButton;
    using Stroke = PlayAction::PadStroke;
    // The optional third word picks the stroke, in either case, and without it the button is
    // tapped. Down and Up on their own let a script hold a button across other actions.
    const std::tuple<const char*, PadButton, Stroke> rows[] = {
        {"pad a", PadButton::A, Stroke::Tap},
        {"pad B", PadButton::B, Stroke::Tap},
        {"pad dpup", PadButton::DpadUp, Stroke::Tap},
        {"pad dpright down", PadButton::DpadRight, Stroke::Down},
        {"pad LeftShoulder UP", PadButton::LeftShoulder, Stroke::Up},
        {"pad start", PadButton::Start, Stroke::Tap},
    };
    for (const auto& [line, button, stroke] : rows) {
        std::string error;
        const auto script = Parse(line, error);
        ASSERT_TRUE(script) << line << ": " << error;
        EXPECT_EQ(script->actions[0].kind, PlayAction::Kind::Pad);
        EXPECT_EQ(script->actions[0].pad, button) << line;
        EXPECT_EQ(script->actions[0].stroke, stroke) << line;
    }
    // No button, an unknown button, an unknown stroke and one word too many all give the same
    // message.
    for (const char* bad : {"pad", "pad z", "pad a sideways", "pad a down up"}) {
        std::string error;
        EXPECT_FALSE(Parse(bad, error)) << bad;
        EXPECT_NE(error.find("pad needs a controller button"), std::string::npos) << error;
    }
}

TEST(PlayScript, ABadLineIsNamedByItsNumberAndNothingIsKept) {
    // Pairs a bad line with a piece of the message it must cause. The numbers sit on the edges: x
    // 1280 and y 720 are one past the window, and a wait must be above zero and below 4000. A nan
    // needs its own care, as it compares false with both limits. An unpaired coordinate spoils a
    // drag, and a modifier may not follow its key.
    const std::pair<const char*, const char*> rows[] = {
        {"jump 1 2", "unknown action"},
        {"wait", "wait needs"},
        {"wait 0", "wait needs"},
        {"wait -1", "wait needs"},
        {"wait 1s", "wait needs"},
        {"wait 1 2", "wait needs"},
        {"wait nan", "wait needs"},
        {"wait 4000", "wait needs"},
        {"click 10", "click needs X Y"},
        {"click 10 20 30", "click needs X Y"},
        {"click ten 20", "not a point"},
        {"click 1280 10", "outside the 1280x720 window"},
        {"click -1 10", "outside"},
        {"rclick 10 720", "outside"},
        {"drag 1 2", "two or more points"},
        {"drag 1 2 3", "two or more points"},
        {"drag 1 2 3 4 5", "two or more points"},
        {"rdrag 1 2 3 x", "not a point"},
        {"key", "key needs"},
        {"key Hyper", "key needs"},
        {"key z+ctrl", "key needs"},
        {"key ctrl+", "key needs"},
        {"tap", "tap needs"},
        {"tap /Canvas", "tap needs"},
        {"tap Canvas//Play", "tap needs"},
        {"tap Canvas/", "tap needs"},
        {"screenshot", "screenshot needs"},
        {"quit now", "quit takes nothing"},
        {"\v", "control character 11"},
        {"\f", "control character 12"},
        {" \v\t", "control character 11"},
        {"wait\f1", "control character 12"},
        {"click 1 2\x7f", "control character 127"},
    };
    for (const auto& [line, message] : rows) {
        std::string error;
        const auto script = Parse(std::string("wait 1\n# fine so far\n") + line + "\nquit\n", error);
        EXPECT_FALSE(script) << line;
        EXPECT_TRUE(error.starts_with("line 3: ")) << line << " -> " << error;
        EXPECT_NE(error.find(message), std::string::npos) << line << " -> " << error;
    }
}

TEST(PlayScript, AMissingFileIsAnError) {
    std::string error;
    EXPECT_FALSE(PlayScript::Load("/nonexistent/script.txt", 640, 480, error));
    // The message must carry the path, so that a mistyped file name can be spotted.
    EXPECT_NE(error.find("/nonexistent/script.txt"), std::string::npos);
}

// One whole run of the game inside the test process: Play writes the script and runs it, and Read
// fetches a save from the data folder afterwards. The folder goes with the object, so reads must
// come before the end of its scope.
struct ScriptedRun {
    fs::path dir;
    // A folder of its own: runs of these tests at once (other builds on the machine) never share one.
    explicit ScriptedRun(const std::string& name) : dir(testsupport::MakeTempFolder("play-" + name)) {
        fs::create_directories(dir / "data");
    }
    ~ScriptedRun() {
        // The override is cleared before the folder is deleted, so that later tests are not left
        // pointing at a folder that is gone.
        engine::DataFolder::SetOverride({});
        fs::remove_all(dir);
    }
    // Returns the game's exit code: the tests expect 0 for a finished script and 2 for one that
    // cannot be parsed or carried out. An empty level starts in the menus.
    int Play(const std::string& script, const std::string& level = "Data/Levels/dev/1",
             bool handheld = false) {
        // The temporary stream closes at the end of this statement, so the script is fully on disk
        // before RunGame opens it.
        std::ofstream(dir / "script.txt") << script;
        app::CommandLine options;
        options.headless = true;
        options.level = level;
        options.play = (dir / "script.txt").string();
        options.dataDir = (dir / "data").string();
        options.handheld = handheld;
        return app::RunGame(options);
    }
    // A file that does not exist reads as an empty string.
    std::string Read(const std::string& file) const {
        std::ifstream in(dir / "data" / file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// The dev/1 board at 1280x720: corners every 97.5 pixels from (396, 116).
TEST(PlayScriptRun, DragsRightClicksAndKeysReachTheBoardAsAMouseWould) {
    ScriptedRun run("board");
    // The drag starts near corner (493.5, 311), passes two sides to (688.5, 311) and goes down one
    // to (688.5, 408.5). The pointer need not hit the corners exactly. Ctrl+Z then removes the
    // downward side.
    ASSERT_EQ(run.Play("wait 0.7   # the gameplay screen slides in\n"
                       "drag 500 310 700 310 700 400   # three sides, round a corner\n"
                       "key ctrl+z                     # the last one again\n"
                       "rclick 640 213                 # crossed\n"
                       "wait 0.2\n"
                       "screenshot " +
                       (run.dir / "shot.png").string() + "\n"),
              0);
    // The indexes fit five horizontal sides to a row: the drag ran along row 2 over columns 1 and
    // 2, giving 2*5+1 = 11 and 12. The right click at (640, 213) is the middle of the side in row
    // 1, column 2, giving 1*5+2 = 7.
    EXPECT_EQ(run.Read("Data_Levels_dev_1.jsonsav"),
              R"({"FilledSideIndexes":[11,12],"HintedSideIndexes":[],"CrossedSideIndexes":[7]})");
    EXPECT_TRUE(fs::exists(run.dir / "shot.png"));
}

// Handheld at 1280x720: corners every 86.5 pixels from (424, 144).
TEST(PlayScriptRun, OnAHandheldTheMouseDrawsAsOneFinger) {
    ScriptedRun run("handheld");
    // The same path as with the mouse, on the smaller grid: from (510.5, 317) to (683.5, 317) and
    // down to (683.5, 403.5). The click at x 467 is midway between the first two corners of the
    // top row.
    ASSERT_EQ(run.Play("wait 0.7   # the gameplay screen slides in\n"
                       "drag 510 317 683 317 683 403\n"
                       "click 467 144\n"
                       "wait 0.2\n",
                       "Data/Levels/dev/1", true),
              0);
    // Sides 11 and 12 come from the drag as before, and 45 is its downward side, kept because
    // nothing is undone here. Side 0 comes from the click. The list is in index order, not in the
    // order drawn.
    EXPECT_EQ(run.Read("Data_Levels_dev_1.jsonsav"),
              R"({"FilledSideIndexes":[0,11,12,45],"HintedSideIndexes":[],"CrossedSideIndexes":[]})");
}

TEST(PlayScriptRun, OnAHandheldTheMouseFingerTapsThroughTheMenusIntoALevel) {
    ScriptedRun run("handheld_menus");
    // The empty level makes the run begin at the menus. Each wait of 0.6 seconds outlasts the
    // shipped menu transition of 0.5, so the next object is on show when it is tapped.
    ASSERT_EQ(run.Play("wait 0.6\n"
                       "tap Play\n"
                       "wait 0.6\n"
                       "tap WorldButton\n"
                       "wait 0.6\n"
                       "tap Next\n"
                       "wait 1\n",
                       "", true),
              0);
    // Leaving a started level keeps its in-level save: the taps reached the tutorial's first level.
    EXPECT_NE(run.Read("Data_Levels_tutorial_1.jsonsav").find("FilledSideIndexes"), std::string::npos);
}

TEST(PlayScriptRun, StopsAtQuitAndFailsOnBadLinesAndMissingObjects) {
    {
        ScriptedRun run("quit");
        // The drag after quit would fill sides 11 and 12, so "[11" in the save would betray it.
        ASSERT_EQ(run.Play("quit\ndrag 500 310 700 310\n"), 0);
        EXPECT_EQ(run.Read("Data_Levels_dev_1.jsonsav").find("[11"), std::string::npos)
            << "nothing after quit";
    }
    {
        ScriptedRun run("bad");
        // The second line has one number too many, so the script is refused as a whole.
        EXPECT_EQ(run.Play("wait 0.1\nclick 1 2 3\n"), 2);
    }
    {
        ScriptedRun run("tap");
        // This script parses; it fails while running, when the path matches no object on show.
        EXPECT_EQ(run.Play("wait 0.1\ntap No/Such/Object\n"), 2);
    }
}

} // namespace

TEST(CommandLine, PlayTakesAScriptAndDecidesTheRunsLength) {
    std::string error;
    const app::CommandLine options =
        app::CommandLine::Parse({"--headless", "--play", "s.txt", "--size", "640x480"}, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(options.play, "s.txt");
    // Zero frames sets no limit, which leaves the length to the script.
    EXPECT_EQ(options.frames, 0) << "a headless play run is not cut to one frame";
    // A frame count beside a script is refused, since both would decide when the run ends.
    app::CommandLine::Parse({"--play", "s.txt", "--frames", "3"}, error);
    EXPECT_NE(error, "");
    app::CommandLine::Parse({"--play"}, error);
    EXPECT_NE(error, "");
}

TEST(PlayScriptTap, PathsFindShownObjectsBelowEachNameAndCountRepeats) {
    engine::Scene scene;
    auto* root = scene.CreateObject("Root");
    auto* bar = scene.CreateObject("Bar", root);
    auto* cell = scene.CreateObject("Cell", bar);
    auto* hint = scene.CreateObject("Hint", cell);
    auto* item0 = scene.CreateObject("Item", root);
    auto* item1 = scene.CreateObject("Item", root);
    auto* hidden = scene.CreateObject("Hidden", root);
    // A third Item under an inactive parent: it must not be counted, which is why "Item[2]" finds
    // nothing below.
    scene.CreateObject("Item", hidden);
    hidden->SetActive(false);
    // A menu that slid away: active, under a disabled canvas.
    auto* away = scene.CreateObject("Away", root);
    away->AddComponent<engine::Canvas>()->SetEnabled(false);
    auto* awayButton = scene.CreateObject("Button", away);
    // A name may lie at any depth below the one before it, so "Bar/Hint" matches although Cell is
    // between them, while "Hint/Bar" is the wrong way up. A bare "Item" means the first, the same
    // as "Item[0]", and an index that is not a number matches nothing.
    const std::pair<const char*, engine::GameObject*> rows[] = {
        {"Root", root},        {"Hint", hint},        {"Bar/Hint", hint},  {"Root/Bar/Cell/Hint", hint},
        {"Item", item0},       {"Item[0]", item0},    {"Item[1]", item1},  {"Item[2]", nullptr},
        {"Bar/Item", nullptr}, {"Hint/Bar", nullptr}, {"Button", nullptr}, {"Hidden", nullptr},
        {"Nothing", nullptr},  {"Item[x]", nullptr},
    };
    for (const auto& [path, expected] : rows) {
        EXPECT_EQ(app::PlayScriptRunner::FindByPath(scene, path), expected) << path;
    }
    // The button itself is active; the disabled canvas above it is what hides it.
    EXPECT_FALSE(app::PlayScriptRunner::IsShown(*awayButton));
    EXPECT_TRUE(app::PlayScriptRunner::IsShown(*hint));
}

TEST(PlayScriptRunFirstClick, ARightClickCrossesASideBeforeAnyLeftClick) {
    ScriptedRun run("first_right_click");
    // The right click is the first mouse button used in a fresh run, so crossing a side cannot
    // lean on anything a left click sets up.
    ASSERT_EQ(run.Play("wait 0.7\nrclick 640 213\nwait 0.2\n"), 0);
    EXPECT_EQ(run.Read("Data_Levels_dev_1.jsonsav"),
              R"({"FilledSideIndexes":[],"HintedSideIndexes":[],"CrossedSideIndexes":[7]})");
}
