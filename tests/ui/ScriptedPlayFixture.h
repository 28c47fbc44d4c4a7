// Scripted play through the real screens, headless: every step a play-script action (taps on the
// screens' own buttons, keys, clicks on the board) fed through the same input path as a mouse.
#pragma once

#include "MenuSceneFixture.h"

#include "app/LanguageStart.h"
#include "app/PlayScript.h"
#include "app/PlayScriptRunner.h"
#include "engine/scene/Camera.h"
#include "game/GameDataManager.h"
#include "puzzle/rules/GameGrid.h"
#include "puzzle/rules/Side.h"
#include "ui/zoMenuContainer.h"

#include <sstream>
#include <string>

namespace uitest {

class ScriptedPlayTest : public MenuSceneTest {
  protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        app::StartLanguage({});
        Step();
    }

    // Plays the script on the running scene; a bad line or a tap on nothing fails the test.
    void Play(const std::string& text) {
        std::string error;
        const auto script = app::PlayScript::Parse(text, 1280, 720, error);
        ASSERT_TRUE(script) << error;
        EXPECT_EQ(app::PlayScriptRunner(*engine).Run(*script, error), 0) << error;
    }

    // Where a board point is in the window (top-left origin), as a mouse would be placed on it.
    static std::string WindowPoint(engine::Vector3 world) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        std::ostringstream out;
        out << screen.x << " " << 720 - screen.y;
        return out.str();
    }

    // A click on every side of the solution the player has not drawn yet.
    std::string SolveScript() const {
        std::string script;
        for (const auto& side : game->gameplay->GetGameGrid()->GetSides()) {
            if (side->ShouldBeFilled && !side->IsFilled && !side->IsPermanentlyFilled) {
                script += "click " + WindowPoint(side->GetPosition()) + "\n";
            }
        }
        return script;
    }

    int FilledSides() const {
        int filled = 0;
        for (const auto& side : game->gameplay->GetGameGrid()->GetSides()) {
            filled += side->IsFilled && !side->IsPermanentlyFilled ? 1 : 0;
        }
        return filled;
    }

    zoPopupType TopPopup() const {
        return Menus().ActivePopupTypes.empty() ? zoPopupType::NONE : Menus().ActivePopupTypes.back();
    }

    // Into the tutorial's first level the way a player goes.
    void OpenFirstLevel() {
        Play("wait 0.6\n"
             "tap Play\n"
             "wait 0.6\n"
             "tap WorldButton          # the first world: the tutorial\n"
             "wait 0.6\n"
             "tap Next                 # the level to play next\n"
             "wait 0.8\n");
        ASSERT_EQ(Current(), zoMenuType::GAMEPLAY_MENU);
        ASSERT_NE(game->gameplay->GetGameGrid(), nullptr);
    }
    // Where a shown object's centre is in the window, as "X Y" for a script line.
    std::string CentreOf(const std::string& path) const {
        const engine::GameObject* object = app::PlayScriptRunner::FindByPath(engine->scene(), path);
        EXPECT_NE(object, nullptr) << path;
        engine::Vector2 centre{0, 0};
        if (object != nullptr) {
            app::PlayScriptRunner(*engine).CentreInWindow(*object, centre);
        }
        std::ostringstream out;
        out << centre.x << " " << centre.y;
        return out.str();
    }

    int HintedSides() const {
        int hinted = 0;
        for (const auto& side : game->gameplay->GetGameGrid()->GetSides()) {
            hinted += side->IsHinted ? 1 : 0;
        }
        return hinted;
    }

    int CrossedSides() const {
        int crossed = 0;
        for (const auto& side : game->gameplay->GetGameGrid()->GetSides()) {
            crossed += side->IsCrossed ? 1 : 0;
        }
        return crossed;
    }
};

} // namespace uitest
