// The panel driven by scripted mouse and keys: fields typed into, buttons clicked, the file browser
// used to save under a typed name, the question before a save over another level; panel clicks
// never reach the board.
#include "EditorSceneFixture.h"

#include "editor/LevelEditorPanel.h"
#include "engine/base/AtomicFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/TextField.h"

using namespace editortest;
using engine::KeyCode;

namespace {

class EditorPanelTest : public EditorSceneTest {
  protected:
    editor::LevelEditorPanel& Panel() const { return *scene->panel; }
    engine::Vector2 CentreOf(const engine::Component* widget) const {
        const auto* rect = widget->gameObject()->GetComponent<engine::RectTransform>();
        const engine::Rect r = rect->rect();
        const engine::Vector2 local{r.x + r.width / 2, r.y + r.height / 2};
        const engine::Affine2D toCanvas = rect->canvasMatrix();
        const engine::Vector2 canvasPoint = toCanvas.Apply(local);
        const float scale = rect->canvas()->scaleFactor();
        return {canvasPoint.x * scale, canvasPoint.y * scale};
    }
    void ClickWidget(const engine::Component* widget) {
        script.Click(Next(), CentreOf(widget));
        Steps(3);
    }
    template <class T> void ClickWidget(const engine::Handle<T>& widget) {
        ASSERT_TRUE(widget.IsAlive());
        ClickWidget(widget.Get());
    }
    void ClickButton(const std::string& label) {
        engine::Button* button = Panel().FindButton(label);
        ASSERT_NE(button, nullptr) << label;
        ClickWidget(button);
    }
    void Type(const std::vector<KeyCode>& keys) {
        for (KeyCode key : keys) {
            script.TapKey(Next(), key);
            Steps(2);
        }
    }
};

} // namespace

TEST_F(EditorPanelTest, TypedFieldsAndButtonsDriveTheEditorWithoutReachingTheBoard) {
    ASSERT_EQ(Panel().Fields.size(), 7u);
    // Typing into the width field: its keys are not the editor's (N would generate, 1-4 pick tools).
    engine::TextField* width = Panel().Fields[0].Get();
    ClickWidget(width);
    ASSERT_TRUE(width->IsFocused());
    Type({KeyCode::Backspace, KeyCode::Alpha8, KeyCode::N, KeyCode::Alpha4});
    EXPECT_EQ(Editor().widthText, "84");
    EXPECT_EQ(Editor().GetCurrentTapFunctionality(), 0);
    Type({KeyCode::Backspace, KeyCode::Return});
    EXPECT_FALSE(width->IsFocused());
    EXPECT_EQ(Editor().widthText, "8");

    ClickButton("Generate (N)");
    EXPECT_EQ(Grid().GetWidth(), 8);
    EXPECT_EQ(Grid().GetHeight(), 5);
    ClickButton("Corners");
    EXPECT_EQ(Editor().GetCurrentTapFunctionality(), 3);
    ClickButton("Hidden: NO");
    EXPECT_TRUE(Editor().HasHiddenTiles());
    EXPECT_EQ(Panel().HiddenTilesLabel->text, "Hidden: YES");
    // No click on the panel reached the board as a tap.
    EXPECT_EQ(History().GetPastCommands().Count(), 0);

    // The time limit field applies at once and shows above the board.
    ClickWidget(Panel().Fields[6]);
    Type({KeyCode::Alpha4, KeyCode::Alpha5, KeyCode::Return});
    EXPECT_EQ(Grid().GetLevelTimeLimit(), 45);
    EXPECT_EQ(Panel().TimeLimitTextDisplay->text, "Has Time Limit: 45 Seconds");

    // The verdict shows on the panel.
    ClickButton("Make unique");
    Step();
    EXPECT_EQ(Panel().VerdictText->text.rfind("unique", 0), 0u) << Panel().VerdictText->text;
}

TEST_F(EditorPanelTest, SaveAsThroughTheBrowserWithATypedName) {
    Build(SmallLevel());
    Editor().ShowNumbersForUniqueness();
    Step();
    ClickButton("Save as");
    ASSERT_TRUE(Editor().Browser().IsOpen());
    ASSERT_TRUE(Panel().BrowserPanel->activeSelf());
    ASSERT_TRUE(Panel().NameField->IsFocused());
    // "../x" is refused and shown; then "new_1" (shift and minus type "_") is saved.
    engine::LogCapture log;
    Type({KeyCode::Period, KeyCode::Period, KeyCode::Slash, KeyCode::X, KeyCode::Return});
    EXPECT_TRUE(Editor().Browser().IsOpen());
    EXPECT_FALSE(Panel().BrowserError->text.empty());
    EXPECT_TRUE(log.Contains(
        engine::LogLevel::Error,
        "Refused level file name: the name must be plain folder and file names joined by \"/\": ../x"));
    EXPECT_FALSE(fs::exists(resources / "Data/x.json"));
    ClickWidget(Panel().NameField);
    Type({KeyCode::Backspace, KeyCode::Backspace, KeyCode::Backspace, KeyCode::Backspace, KeyCode::N,
          KeyCode::E, KeyCode::W});
    script.PressKey(Next(), KeyCode::LeftShift);
    Type({KeyCode::Minus});
    script.ReleaseKey(Next(), KeyCode::LeftShift);
    Type({KeyCode::Alpha1});
    EXPECT_EQ(Editor().Browser().NameField, "new_1");
    EXPECT_EQ(Panel().BrowserChooseLabel->text, "Save");
    ClickButton("Choose");
    EXPECT_FALSE(Editor().Browser().IsOpen());
    EXPECT_TRUE(fs::exists(resources / "Data/Levels/new_1.json"));
    EXPECT_EQ(Editor().GetCurrentLevelName(), "Data/Levels/new_1");

    // The open browser lies over the board: a click on it does not reach the board beneath (with the
    // sides tool, it would draw there).
    Editor().SetTapFunctionality(1);
    ClickButton("Load (L)");
    ASSERT_TRUE(Editor().Browser().IsOpen());
    const auto* browserRect = Panel().BrowserPanel->GetComponent<engine::RectTransform>();
    Side* covered = nullptr;
    for (const auto& side : Grid().GetSides()) {
        if (browserRect->ContainsScreenPoint(ScreenOf(side->GetPosition()))) {
            covered = side.get();
            break;
        }
    }
    ASSERT_NE(covered, nullptr);
    const bool wasDrawn = covered->IsFilled;
    Click(covered->GetPosition());
    EXPECT_EQ(covered->IsFilled, wasDrawn);

    // It lists the file; a click on it loads it.
    EXPECT_EQ(Panel().BrowserRowLabels[0]->text, "new_1.json");
    ClickWidget(Panel().BrowserRowButtons[0]);
    EXPECT_FALSE(Editor().Browser().IsOpen());
    EXPECT_EQ(Editor().GetCurrentLevelName(), "Data/Levels/new_1");
}

TEST_F(EditorPanelTest, SavingOverAnotherLevelsFileAsksFirstOnThePanel) {
    const GameGridData other = LevelOf({"2..", "...", "..."}, {"#..", "...", "..."});
    const fs::path three = WriteLevel("Data/Levels/w/3", other);
    const std::string kept = engine::AtomicFile::Read(three).value_or("");
    Build(SmallLevel());
    Editor().ShowNumbersForUniqueness();
    Step();
    ASSERT_FALSE(Panel().ConfirmRow->activeSelf());

    ClickButton("Save as");
    ASSERT_TRUE(Panel().NameField->IsFocused());
    Type({KeyCode::W, KeyCode::Slash, KeyCode::Alpha3, KeyCode::Return});
    // Asked, not written; the browser stays for another name.
    EXPECT_EQ(Editor().PendingQuestion(), editor::LevelEditor::Question::ReplaceFile);
    ASSERT_TRUE(Panel().ConfirmRow->activeInHierarchy());
    EXPECT_EQ(Panel().ConfirmText->text, "Data/Levels/w/3.json exists: replace it?");
    EXPECT_EQ(Panel().ConfirmLabel->text, "Replace");
    EXPECT_TRUE(Editor().Browser().IsOpen());
    EXPECT_EQ(engine::AtomicFile::Read(three).value_or(""), kept);

    ClickWidget(Panel().CancelButton);
    EXPECT_FALSE(Panel().ConfirmRow->activeSelf());
    EXPECT_EQ(engine::AtomicFile::Read(three).value_or(""), kept);
    EXPECT_TRUE(Editor().Browser().IsOpen());

    ClickWidget(Panel().NameField);
    Type({KeyCode::Return});
    ASSERT_TRUE(Panel().ConfirmRow->activeInHierarchy());
    ClickWidget(Panel().ConfirmButton);
    EXPECT_FALSE(Editor().Browser().IsOpen());
    EXPECT_FALSE(Panel().ConfirmRow->activeSelf());
    EXPECT_EQ(Editor().GetCurrentLevelName(), "Data/Levels/w/3");
    const auto replaced = LoadLevelFile(three.string());
    ASSERT_TRUE(replaced.has_value());
    EXPECT_EQ(*replaced, Grid().LE_ConvertToGridData());

    // The level's own file is saved over without a question (the browser offers its name again).
    ClickButton("Save as");
    ASSERT_EQ(Editor().Browser().NameField, "3");
    Type({KeyCode::Return});
    EXPECT_EQ(Editor().PendingQuestion(), editor::LevelEditor::Question::None);
    EXPECT_FALSE(Editor().Browser().IsOpen());
    EXPECT_EQ(*LoadLevelFile(three.string()), Grid().LE_ConvertToGridData());
}
