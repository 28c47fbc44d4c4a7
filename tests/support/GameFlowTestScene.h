// Test scene for the game flow: a fresh data folder and resource root, a small world catalogue with
// generated level files, and every manager the flows call, with recording fakes for the board
// presentation and the platform's game service. Frames are stepped by hand. Needs corvel_game,
// corvel_services and corvel_ui.
#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/Random.h"
#include "engine/base/Resources.h"
#include "engine/scene/Scene.h"
#include "framework/Utils.h"
#include "framework/zoPrefs.h"
#include "framework/zoSoundManager.h"
#include "game/BoardInterfaces.h"
#include "game/GameDataManager.h"
#include "game/GameplayManager.h"
#include "game/ModelBoardBuilder.h"
#include "game/zoGameStateManager.h"
#include "puzzle/commands/Cmd_FillLine.h"
#include "puzzle/commands/GridCommandController.h"
#include "puzzle/rules/GameGrid.h"
#include "puzzle/rules/GameGridGenerator.h"
#include "puzzle/rules/LevelFile.h"
#include "services/GameServicesManager.h"
#include "services/RateAppManager.h"
#include "services/zoAnalytics.h"
#include "support/LevelBuilders.h"
#include "support/TempFolders.h"
#include "ui/UI_TutorialManager.h"
#include "ui/zoMenuController.h"
#include "ui/zoMenuMessenger.h"

namespace gameflowtest {

using namespace testsupport;

// The analytics lines written so far, parsed.
inline std::vector<nlohmann::json> AnalyticsLines() {
    // The list is empty when the event file cannot be opened, since the first getline then fails.
    std::vector<nlohmann::json> lines;
    std::ifstream in(zoAnalytics::EventFilePath());
    for (std::string line; std::getline(in, line);) {
        // Blank lines are skipped because parse throws on empty input.
        if (!line.empty()) {
            lines.push_back(nlohmann::json::parse(line));
        }
    }
    return lines;
}

// One row of the catalogue. CatalogueXml and SetUp both read it, so the level count the catalogue
// announces and the number of files written come from the same field.
struct World {
    std::string id;
    int levels;
    int cost;
    // False keeps the world in the catalogue with its level count but writes no files: normal_4_1
    // announces 12 levels and SetUp writes none of them.
    bool writeLevelFiles = true;
};

// The catalogue of the tests, in display order.
inline const std::vector<World>& TestWorlds() {
    // The order also decides the boards, because SetUp hands out seeds while walking this list:
    // tutorial gets 1 to 3, normal_3_1 gets 4 to 13, full_5_1 gets 14 and 15. Inserting a world
    // with level files shifts the seeds of those after it.
    static const std::vector<World> worlds{
        {"tutorial", 3, 0}, {"normal_3_1", 10, 3},     {"normal_4_1", 12, 1, false},
        {"full_5_1", 2, 2}, {"hidden_5", 1, 1, false}, {"normal_4_2", 2, 1, false},
    };
    return worlds;
}

// The catalogue as another XML object serializer writes it: byte-order mark, declaration, namespace
// declarations, CRLF line ends.
inline std::string CatalogueXml() {
    std::string xml = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                      "<PermanentGameData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                      "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\r\n  <Worlds>\r\n";
    for (const World& w : TestWorlds()) {
        // The identifier is inserted without escaping, so it must not contain characters such as
        // '<' or '&'. WriteLevel uses the same text as a folder name.
        xml += "    <PermanentWorldData>\r\n      <Identifier>" + w.id +
               "</Identifier>\r\n      <PuzzleType>STR_" + w.id +
               "</PuzzleType>\r\n      <PuzzleSize>size_small</PuzzleSize>\r\n      <NumberOfLevels>" +
               std::to_string(w.levels) + "</NumberOfLevels>\r\n      <UnlockCost>" + std::to_string(w.cost) +
               "</UnlockCost>\r\n    </PermanentWorldData>\r\n";
    }
    xml += "  </Worlds>\r\n</PermanentGameData>\r\n";
    return xml;
}

class FakeDrags : public IDragState {
  public:
    bool HasActiveDrags() const override { return active; }
    // Set by the test to pretend a drag is in progress; nothing in the fixture changes it.
    bool active = false;
};

class FakePalette : public IPaletteSetter {
  public:
    void SetColorPalette(int index, float transitionTime) override {
        calls.emplace_back(index, transitionTime);
    }
    // Requests in call order, as index and transition time.
    std::vector<std::pair<int, float>> calls;
};

class FakeLoop : public ILoopAnimator {
  public:
    void Reset() override { ++resets; }
    void InitLoopAnimator(GameGrid&) override { ++demonstrations; }
    // Only notes the request and draws nothing, so a test that needs a solved board must draw the
    // solution itself. The width is read during the call, so no reference to the grid is kept
    // after a rebuild.
    void AutoSolvePuzzleForVideo(GameGrid& grid, float solveTime) override {
        autoSolveTimes.push_back(solveTime);
        autoSolvedSizes.push_back(grid.GetWidth());
    }
    int resets = 0;
    int demonstrations = 0;
    // This list and the next grow together: entry i of both belongs to the same call.
    std::vector<float> autoSolveTimes;
    std::vector<int> autoSolvedSizes;
};

class FakeCamera : public IBoardCamera {
  public:
    void Init(int w, int h, bool gameplayMode) override { inits.push_back({w, h, gameplayMode}); }
    void ForceRefreshSizeFromGameplayMode(int w, int h) override { forced.emplace_back(w, h); }
    void SetToNoUIAspect() override { ++noUI; }
    struct InitCall {
        int w, h;
        bool gameplayMode;
    };
    std::vector<InitCall> inits;
    std::vector<std::pair<int, int>> forced;
    int noUI = 0;
};

// A game service whose sign-in the test controls; it records every report it accepts (reports made
// while signed out are dropped, as the real services do).
class FakeGameService : public IPlatformGameService {
  public:
    struct Report {
        std::string kind;
        zoAchievements::AppAchievementIDs achievement;
        // The score, step count or progress, depending on kind; an unlock is stored as 1.
        double value;
        // Lets a test compare whole lists of reports. Values must match exactly, with no
        // tolerance.
        bool operator==(const Report&) const = default;
    };

    bool IsLoggedIn() const override { return loggedIn; }
    // Counted even while signed out, unlike the reports below.
    void SaveToCloud() override { ++cloudSaves; }
    void ShowLeaderboardUI() override {}
    // Only stores the callback; it first runs at the next SetLoggedIn.
    void Init(OnLoginStatusChangeCallback callback) override { _callback = std::move(callback); }
    void Update() override {}
    void SignIn_Manual() override {
        // Counted before the outcome is decided, so refused attempts count too. With
        // signInSucceeds false, neither the sign-in state nor the callback is touched.
        ++manualSignIns;
        if (signInSucceeds) {
            SetLoggedIn(true);
        }
    }
    void SignOut_Manual() override { SetLoggedIn(false); }
    void UpdateLeaderBoardScore(int score) override {
        if (loggedIn) {
            reports.push_back({"score", zoAchievements::ranking_leaderboard_ID, static_cast<double>(score)});
        }
    }
    void IncrementAchievement(zoAchievements::AppAchievementIDs a, int steps) override {
        if (loggedIn) {
            reports.push_back({"increment", a, static_cast<double>(steps)});
        }
    }
    void UnlockAchievement(zoAchievements::AppAchievementIDs a) override {
        if (loggedIn) {
            reports.push_back({"unlock", a, 1});
        }
    }
    void UpdateAchievement(zoAchievements::AppAchievementIDs a, double progress) override {
        if (loggedIn) {
            reports.push_back({"progress", a, progress});
        }
    }

    void SetLoggedIn(bool value) {
        // The state changes before the callback runs, so a callback that asks IsLoggedIn gets the
        // new answer.
        loggedIn = value;
        // Before Init there is no callback to run. After it, the callback runs even when the value
        // repeats the current state.
        if (_callback) {
            _callback();
        }
    }

    bool loggedIn = false;
    bool signInSucceeds = true;
    int manualSignIns = 0;
    int cloudSaves = 0;
    std::vector<Report> reports;

  private:
    OnLoginStatusChangeCallback _callback;
};

// Owns the temporary folders, the scene and the fakes for one test. SetUp writes the files and
// builds the scene, tests then step frames and act through the manager pointers, and BuildScene
// can be called again in mid-test to restart on the same data folder.
class GameFlowTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The default argument lets TEST_F construct the fixture directly; a derived fixture passes
    // true to have BuildScene hand that flag to GameServicesManager.
    explicit GameFlowTest(bool googlePlay = false) : _googlePlay(googlePlay) {}

    void SetUp() override {
        // Folders, root, date and files all come before BuildScene, so the managers find them in
        // place however early they look.
        _data = std::make_unique<TempDataFolder>("data");
        _resources = std::make_unique<TempFolder>("res");
        engine::Resources::SetRoot(_resources->Path());
        zo::Utils::SetTodayForTests(13030); // 1 January 2024
        // The record is static and outlives a scene, so requests made by an earlier test would
        // otherwise still be in it.
        zoSoundManager::ClearRecordedRequests();

        WriteFile(_resources->Path() / "Data" / "GameData.xml", CatalogueXml());
        int seed = 1;
        for (const World& w : TestWorlds()) {
            // File numbers start at 1. The seed advances only for files actually written, so
            // worlds without files use none up.
            for (int level = 1; w.writeLevelFiles && level <= w.levels; ++level) {
                WriteLevel(w.id, level, GeneratedLevel(seed++));
            }
        }
        BuildScene();
    }

    void TearDown() override {
        // The scene goes first, while the data folder and resource root still exist for whatever
        // its components do on destruction. The root is then reset before its folder is removed.
        _scene.reset();
        zo::Utils::SetTodayForTests(std::nullopt);
        _data.reset();
        engine::Resources::ResetRoots();
        _resources.reset();
    }

    // The scene as the game assembles it; rebuilding it is a restart of the game.
    void BuildScene() {
        // A plain assignment would construct the new scene while the old one is still alive. After
        // this reset, component pointers a test saved before the rebuild are dangling; the members
        // below are set afresh.
        _scene.reset();
        _scene = std::make_unique<engine::Scene>();
        engine::GameObject* root = _scene->CreateObject("Managers");
        history = root->AddComponent<GridCommandController>();
        gameData = root->AddComponent<GameDataManager>();
        state = root->AddComponent<zoGameStateManager>();
        menus = root->AddComponent<zoMenuController>();
        messenger = root->AddComponent<zoMenuMessenger>();
        messenger->Controller = menus;
        tutorial = root->AddComponent<UI_TutorialManager>();
        auto service = std::make_unique<FakeGameService>();
        // The raw pointer must be taken before the move below empties the unique_ptr. Each rebuild
        // makes a new service, signed out and with no reports.
        gameService = service.get();
        services = root->AddComponent<GameServicesManager>(std::move(service), _googlePlay, false);
        analytics = root->AddComponent<zoAnalytics>();
        rating = root->AddComponent<RateAppManager>();
        gameplay = root->AddComponent<GameplayManager>();
        // These point at members of the fixture, which a rebuild does not recreate, so their
        // recordings carry on across a restart.
        gameplay->GridCreator = &builder;
        gameplay->Drags = &drags;
        gameplay->Palette = &palette;
        gameplay->Loop = &loop;
        gameplay->BoardCamera = &camera;
        // The listeners, as the scene assembly registers them.
        IMenuState::Register(messenger);
        IPuzzleScreens::Register(messenger);
        IRatePrompt::Register(messenger);
        ITutorialListener::Register(tutorial);
        IAchievementListener::Register(services);
        IAnalyticsListener::Register(analytics);
        // The wiring above has to be finished by this first frame.
        _scene->Step(kFrame); // Start hooks
    }

    void WriteLevel(const std::string& world, int number, const GameGridData& level) {
        // A failed ASSERT returns from this function only; the caller carries on with the test
        // marked as failed. Level 1 of tutorial goes to Data/Levels/tutorial/1.json.
        ASSERT_TRUE(SaveLevelFile(
            level,
            (_resources->Path() / "Data" / "Levels" / world / (std::to_string(number) + ".json")).string()));
    }

    static constexpr float kExactFrame = 0.125f; // exact in binary: timing tests count it without rounding

    void Step(float seconds, float frame = kFrame) {
        // Rounding keeps a quotient just below a whole number from losing a frame: 0.6 seconds at
        // 1/60 gives 36 frames, and 1 second at kExactFrame gives 8.
        StepFrames(static_cast<int>(std::lround(seconds / frame)), frame);
    }
    void StepFrames(int frames, float frame = kFrame) {
        for (int i = 0; i < frames; ++i) {
            _scene->Step(frame);
        }
    }

    // Toggles a side through the undo history, as a tap does.
    void Toggle(Side* side) { history->ExecuteNewCommand(std::make_unique<Cmd_FillLine>(side)); }

    // Draws every missing solution side and removes every wrong one.
    void DrawSolution() {
        for (const auto& side : gameplay->GetGameGrid()->GetSides()) {
            // Sides already right are left alone, so a second call adds nothing to the undo
            // history. Permanent sides are never toggled.
            if (side->IsFilled != side->ShouldBeFilled && !side->IsPermanentlyFilled) {
                Toggle(side.get());
            }
        }
    }
    // A solution side that is drawn (so removing it unsolves the board).
    Side* SomeDrawnSolutionSide() {
        for (const auto& side : gameplay->GetGameGrid()->GetSides()) {
            if (side->ShouldBeFilled && side->IsFilled && !side->IsPermanentlyFilled) {
                return side.get();
            }
        }
        // Reached when no removable solution side is drawn, for example on a fresh board, so
        // callers need to check for null.
        return nullptr;
    }
    std::vector<int> DrawnSides() const {
        // Indices into GetSides, in ascending order, with filled permanent sides included. Being
        // plain numbers, they stay comparable after BuildScene has replaced the board.
        std::vector<int> drawn;
        const auto& sides = gameplay->GetGameGrid()->GetSides();
        for (size_t i = 0; i < sides.size(); ++i) {
            if (sides[i]->IsFilled) {
                drawn.push_back(static_cast<int>(i));
            }
        }
        return drawn;
    }

    // What the puzzle-complete popup does with a solve: records it and returns its points.
    int RecordSolveAsThePopupDoes() { return gameplay->RecordCompletedPuzzle().Points; }

    // Plays the level to its end: draws the solution and waits for the controller to end it.
    void SolveCurrentPuzzle() {
        DrawSolution();
        // 36 frames at the default frame length, to give the controller time to notice the solve.
        Step(0.6f);
        ASSERT_TRUE(gameplay->HasBeenSolved());
    }

    std::filesystem::path DataPath() const { return _data->Path(); }
    std::filesystem::path ResourcePath() const { return _resources->Path(); }
    bool DataFileExists(const std::string& name) const {
        return std::filesystem::exists(_data->Path() / name);
    }

    // Declared before the fakes, so by default it would be destroyed after them. TearDown resets
    // it explicitly while the fakes that gameplay points to are still alive.
    std::unique_ptr<engine::Scene> _scene;
    // This and the pointers below do not own anything; BuildScene fills them, and they are valid
    // only as long as the current scene.
    GridCommandController* history = nullptr;
    GameDataManager* gameData = nullptr;
    zoGameStateManager* state = nullptr;
    zoMenuController* menus = nullptr;
    zoMenuMessenger* messenger = nullptr;
    UI_TutorialManager* tutorial = nullptr;
    GameServicesManager* services = nullptr;
    FakeGameService* gameService = nullptr;
    zoAnalytics* analytics = nullptr;
    RateAppManager* rating = nullptr;
    GameplayManager* gameplay = nullptr;

    ModelBoardBuilder builder;
    FakeDrags drags;
    FakePalette palette;
    FakeLoop loop;
    FakeCamera camera;

  private:
    bool _googlePlay;
    std::unique_ptr<TempDataFolder> _data;
    std::unique_ptr<TempFolder> _resources;
};

} // namespace gameflowtest
