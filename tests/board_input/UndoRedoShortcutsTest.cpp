// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z during play, through the gameplay controller.
#include "support/GameSceneFixture.h"
#include "support/ScriptedInputs.h"

#include "puzzle/commands/Cmd_FillLine.h"
#include "puzzle/commands/GridCommandController.h"
#include "ui/zoMenuController.h"

using namespace testsupport;
using engine::KeyCode;

namespace {
class UndoRedoShortcutsTest : public GameSceneTest {
  protected:
    // ScriptKeyChord returns the number of frames its script takes, and stepping that many plays
    // the whole chord before the caller checks the side.
    void Chord(std::initializer_list<KeyCode> modifiers, KeyCode key) {
        Steps(ScriptKeyChord(script, Next(), modifiers, key));
    }
};
} // namespace

TEST_F(UndoRedoShortcutsTest, KeysUndoAndRedoDuringPlayOnly) {
    ASSERT_TRUE(game->PlayLevel("normal_5_1", 0));
    StepSeconds(0.6f); // the gameplay screen slides in; the keys wait for it
    Side* side = nullptr;
    // Takes the first side that is neither permanent nor filled, so that filling it, undoing and
    // redoing each change IsFilled visibly.
    for (const auto& s : Grid()->GetSides()) {
        if (!s->IsPermanentlyFilled && !s->IsFilled) {
            side = s.get();
            break;
        }
    }
    ASSERT_NE(side, nullptr);
    // Goes through the history rather than setting IsFilled, because the shortcuts can only undo
    // what was recorded there.
    game->history->ExecuteNewCommand(std::make_unique<Cmd_FillLine>(side));
    ASSERT_TRUE(side->IsFilled);

    struct Row {
        std::initializer_list<KeyCode> modifiers;
        KeyCode key;
        bool filledAfter;
    };
    // The order matters, as each row starts from the state the last one left: filled, undone,
    // redone, undone, redone. The plain Z comes last, on a filled side, where a wrong undo would
    // show.
    const Row rows[] = {
        {{KeyCode::LeftControl}, KeyCode::Z, false},
        {{KeyCode::LeftControl}, KeyCode::Y, true},
        {{KeyCode::RightControl}, KeyCode::Z, false},
        {{KeyCode::LeftControl, KeyCode::LeftShift}, KeyCode::Z, true},
        {{}, KeyCode::Z, true}, // a plain Z is no shortcut
    };
    for (const Row& row : rows) {
        Chord(row.modifiers, row.key);
        EXPECT_EQ(side->IsFilled, row.filledAfter);
    }

    // Under a popup and outside the gameplay menu the keys do nothing.
    game->menus->ActivePopupTypes.push_back(static_cast<zoPopupType>(0));
    // The side is filled and its command can be undone, so a Ctrl+Z that got through would clear
    // it.
    Chord({KeyCode::LeftControl}, KeyCode::Z);
    EXPECT_TRUE(side->IsFilled);
    game->menus->ActivePopupTypes.clear();
    // The popup list is emptied first, so the menu alone is what holds the keys back here.
    game->menus->CurrentMenu = zoMenuType::MAIN_MENU;
    Chord({KeyCode::LeftControl}, KeyCode::Z);
    EXPECT_TRUE(side->IsFilled);
}

TEST_F(UndoRedoShortcutsTest, AChordPressedAndReleasedBetweenTwoFramesStillCounts) {
    ASSERT_TRUE(game->PlayLevel("normal_5_1", 0));
    StepSeconds(0.6f); // the gameplay screen slides in; the keys wait for it
    Side* side = nullptr;
    for (const auto& s : Grid()->GetSides()) {
        if (!s->IsPermanentlyFilled && !s->IsFilled) {
            side = s.get();
            break;
        }
    }
    ASSERT_NE(side, nullptr);
    game->history->ExecuteNewCommand(std::make_unique<Cmd_FillLine>(side));

    const struct {
        std::initializer_list<KeyCode> modifiers;
        KeyCode key;
        bool filledAfter;
    } rows[] = {
        {{KeyCode::LeftControl}, KeyCode::Z, false},
        {{KeyCode::RightControl}, KeyCode::Y, true},
        {{KeyCode::LeftControl}, KeyCode::Z, false},
        {{KeyCode::LeftControl, KeyCode::RightShift}, KeyCode::Z, true},
    };
    for (const auto& row : rows) {
        // One frame number serves every event of the chord. By the time the single step runs, all
        // keys are up again, so reading only the keys held at that moment would miss the shortcut.
        const int frame = Next();
        for (KeyCode m : row.modifiers) {
            script.PressKey(frame, m);
        }
        script.TapKey(frame, row.key);
        for (KeyCode m : row.modifiers) {
            script.ReleaseKey(frame, m);
        }
        Step();
        EXPECT_EQ(side->IsFilled, row.filledAfter);
    }
    // The shortcut fires once, not again on the frame after.
    Step();
    EXPECT_TRUE(side->IsFilled);
}
