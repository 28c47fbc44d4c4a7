// The level editor's real scene on a headless engine, with a resource folder of its own (a fresh
// data/ with Data/Levels) and stepped frames fed by ScriptedInput.
#pragma once

#include "EditorTestLevels.h"
#include "board/GridCreator.h"
#include "editor/EditorScene.h"
#include "editor/LevelEditor.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/SettingsStore.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Time.h"
#include "puzzle/commands/GridCommandController.h"
#include "puzzle/rules/GameGrid.h"
#include "puzzle/rules/GameGridData.h"
#include "puzzle/rules/LevelFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace editortest {

namespace fs = std::filesystem;

// Each test gets its own temporary folder, engine and editor scene, built in SetUp and taken down
// in TearDown. Input helpers write an event into the script for the coming frame and then step the
// engine, so the editor has handled it when they return. Tests then read the board, the history or
// the files. Sides are compared by their index in the grid, which lets a drawing be checked before
// and after an edit.
inline std::vector<int> DrawnSides(const GameGrid& grid) {
    std::vector<int> drawn;
    for (size_t i = 0; i < grid.GetSides().size(); ++i) {
        if (grid.GetSides()[i]->IsFilled) {
            drawn.push_back(static_cast<int>(i));
        }
    }
    return drawn;
}

// mkdtemp fills in the X's in place and creates the folder. If that fails the path stays empty,
// which SetUp checks before anything is written.
struct TempFolder {
    fs::path path;
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "corvel-editor-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            path = pattern;
        }
    }
    ~TempFolder() {
        std::error_code ec;
        // With an error code a failed removal does not throw out of the destructor. Links are
        // removed themselves, not followed.
        fs::remove_all(path, ec);
    }
};

class EditorSceneTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        ASSERT_FALSE(temp.path.empty());
        resources = temp.path / "data";
        fs::create_directories(resources / "Data" / "Levels");
        // User data goes to the temporary folder too, and this is set before the engine starts.
        engine::DataFolder::SetOverride(temp.path / "user");
        engine::SettingsStore::ResetForTests();
        engine::Input::Reset();
        // A fixed seed makes generated levels repeat from run to run.
        engine::Random::InitState(11);
        engine =
            engine::Engine::Create({.headless = true, .width = 1280, .height = 720, .audioDevice = false});
        ASSERT_NE(engine, nullptr);
        editor::EditorSceneOptions options;
        options.resourceFolder = resources;
        options.width = "5";
        options.height = "5";
        scene = editor::EditorScene::Build(engine->scene(), options);
        engine->SetScriptedInput(&script);
        Step();
    }
    // The script is declared after the engine and so destroyed before it. Resetting the engine
    // here keeps it from outliving the script it points to.
    void TearDown() override {
        scene.reset();
        engine.reset();
        engine::SettingsStore::ResetForTests();
        engine::DataFolder::SetOverride({});
    }

    void Step() { engine->Step(kFrame); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            Step();
        }
    }
    // The frame the next Step() will run. Ask again after stepping, or the event lands on a frame
    // already past.
    int Next() const { return engine::Time::frameCount() + 1; }
    editor::LevelEditor& Editor() const { return *scene->editor; }
    GameGrid& Grid() const { return *scene->editor->GetGrid(); }
    GridCommandController& History() const { return *scene->history; }

    engine::Vector2 ScreenOf(engine::Vector3 world) const {
        return engine::Camera::main()->WorldToScreenPoint(world).xy();
    }
    void Build(const GameGridData& data) {
        Editor().InitLevel(data);
        Steps(2);
    }
    void Click(engine::Vector3 world) {
        script.Click(Next(), ScreenOf(world));
        Steps(3);
    }
    void PressKey(engine::KeyCode key) {
        script.TapKey(Next(), key);
        Steps(2);
    }
    // Presses on the first corner, moves through the others, releases.
    void MouseDrag(const std::vector<const Corner*>& corners) {
        script.MoveMouse(Next(), ScreenOf(corners[0]->GetPosition()));
        script.PressMouse(Next(), 0);
        Steps(2);
        for (size_t i = 1; i < corners.size(); ++i) {
            script.MoveMouse(Next(), ScreenOf(corners[i]->GetPosition()));
            Step();
        }
        script.ReleaseMouse(Next(), 0);
        Steps(2);
    }
    // Writes a level file into the resource folder.
    fs::path WriteLevel(const std::string& resourceName, const GameGridData& data) {
        // The name comes without its ending: "Data/Levels/w/3" becomes data/Data/Levels/w/3.json.
        const fs::path path = resources / (resourceName + ".json");
        EXPECT_TRUE(SaveLevelFile(data, path.string()));
        return path;
    }

    TempFolder temp;
    fs::path resources;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<editor::EditorScene> scene;
    engine::ScriptedInput script;
};

} // namespace editortest
