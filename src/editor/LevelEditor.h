// The level editor: generates a level with the loop generator, lets the author edit it with four tap
// tools, drag-drawing and a history of 100 undo steps, checks it, and saves it as an ordinary level
// file under data/ (by name or as the next number of its folder). While editing, the drawn sides are
// the solution and every number is its tile's count of drawn sides. After every edit the solver's
// verdict on the shown numbers is refreshed; a level without a unique solution is saved only after
// the author confirms.
#pragma once

#include "board/LevelEditorHooks.h"
#include "editor/EditorVerdict.h"
#include "editor/LevelFileBrowser.h"
#include "engine/base/Log.h"
#include "engine/base/Vector.h"
#include "engine/scene/Handle.h"
#include "framework/zoSingleton.h"
#include "puzzle/rules/GameGridData.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CameraController;
class ColorManager;
class DragLineManager;
class GameGrid;
class GameGridBackgroundGenerator;
class GridCommandController;
class GridCreator;

namespace editor {

class LevelEditor : public zoSingleton<LevelEditor> {
  public:
    using tapFunctionality = ::LevelEditor::tapFunctionality;
    static constexpr int NUM_tap_functions = 4;
    static constexpr int HistoryLength = 100;
    static constexpr const char* LevelsFolder = "Data/Levels";

    // Scene settings. The board creator holds the containers and view templates the board is built
    // with; the others may be absent (tests).
    engine::Handle<GridCreator> Creator;
    engine::Handle<CameraController> Camera;
    engine::Handle<ColorManager> Colors;
    engine::Handle<GameGridBackgroundGenerator> Frame;
    engine::Handle<DragLineManager> Drags;
    // The resource folder (our data/) levels are read from and saved into; empty: the first
    // resource root.
    std::filesystem::path ResourceFolder;
    // Width of the panel on the left, in screen heights; the board is fitted beside it.
    float PanelWidthPerScreenHeight = 0;

    // The panel's input fields, as text.
    std::string widthText;
    std::string heightText;
    std::string generatorDepthText;
    std::string visiblePercentageText;
    std::string PermanentSidesPercentageText;
    std::string NumPathsText;
    std::string TimeLimitText;
    // Set while a text field takes the keyboard, so typing does not trigger the editor's keys.
    bool KeysBlocked = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void GenerateNewLevel();
    // False (the level stays) when the generator refuses the size.
    bool GenerateNewLevel(int width, int height, float generatorDepth, float visiblePercentage,
                          float permanentSidesPercentage, int numPaths, float timeLimit);
    void InitLevel(const GameGridData& data);
    void SetTapFunctionality(int index);
    void OnHiddenTileButton() { SetHasHiddenTiles(!_hasHiddenTiles); }
    void SetHasHiddenTiles(bool hasHiddenTiles);
    void UpdateTimeLimit();
    void Undo();
    void Redo();
    void Save() { QuickSaveLevel(); }
    void Load() { OpenLoadFileDialog(); }
    bool ValidateLevel();
    void QuickSaveLevel();
    void SaveNext();
    void OpenSaveFileDialog();
    // fileName: a full path inside the resource folder.
    // False, with a log line, when it is refused or cannot be written.
    bool SaveLevel(const std::string& fileName);
    void OpenLoadFileDialog();
    void LoadLevel(const std::string& fileName);
    // The file of a resource name ("Data/Levels/normal_5_2/7") in the resource folder.
    std::string GetLevelAssetPath(const std::string& resourceName) const;
    void RandomiseOrderOfLevels();
    static int ParseInt(std::string_view value, int defaultIntValue);
    static float ParseFloat(std::string_view value, float defaultFloatValue);
    void DestroyOld();

    // The file browser standing in for the open and save dialogs. Choosing an entry opens a folder,
    // loads a file (open) or takes its name (save as); ChooseName saves or loads the typed name.
    LevelFileBrowser& Browser() { return _browser; }
    void BrowserChooseEntry(const LevelFileBrowser::Entry& entry);
    void BrowserChooseName(std::string_view name);
    void BrowserCancel();

    // The solver's verdict on the shown numbers, refreshed after every edit.
    const EditorVerdict& GetVerdict() const { return _verdict; }
    void RefreshVerdict();
    // Hides every number the unique level does not need (one undo step); logs and does nothing when
    // the drawing is not valid or the level is not unique.
    void HideUnneededNumbers();
    // Shows the fewest numbers that make the level unique (one undo step); logs when none can.
    void ShowNumbersForUniqueness();

    // What waits for the author's yes on the panel: saving a level without a unique solution,
    // writing over another level's file, shuffling the level files of every world.
    enum class Question { None, SaveNotUnique, ReplaceFile, ShuffleLevels };
    Question PendingQuestion() const { return _question; }
    const std::string& QuestionText() const { return _questionText; }
    // The confirm button's label for the question.
    std::string ConfirmLabel() const;
    // Runs what was asked for (which may ask the next question), or drops it.
    void Confirm();
    void Cancel();
    bool IsAwaitingSaveConfirmation() const {
        return _question == Question::SaveNotUnique || _question == Question::ReplaceFile;
    }
    void ConfirmSave() {
        if (IsAwaitingSaveConfirmation()) {
            Confirm();
        }
    }
    void CancelSave() {
        if (IsAwaitingSaveConfirmation()) {
            Cancel();
        }
    }
    // P and its button: asks, then RandomiseOrderOfLevels().
    void AskToRandomiseOrderOfLevels();

    GameGrid* GetGrid() const { return _grid; }
    const GameGridData& GetData() const { return _data; }
    int GetCurrentTapFunctionality() const { return _currentTapFunctionality; }
    bool HasHiddenTiles() const { return _hasHiddenTiles; }
    const std::string& GetCurrentLevelName() const { return _currentLevelName; }
    const std::string& GetCurrentLevelSubFolder() const { return _currentLevelSubFolder; }
    const std::string& GetSaveNextLastFolder() const { return _saveNextLastFolder; }
    int GetSaveNextLastIndex() const { return _saveNextLastIndex; }
    bool LevelHasChanged() const { return _levelHasChanged; }
    std::filesystem::path ResourceRoot() const;

    // What the panel shows: the switch's label, green for the switch when set and for the chosen tool,
    // white otherwise (the panel draws the two in its own softer tones).
    std::string HiddenTilesButtonLabel() const { return _hasHiddenTiles ? "Hidden: YES" : "Hidden: NO"; }
    engine::Color HiddenTilesButtonColor() const {
        return _hasHiddenTiles ? Green() : engine::Color::White();
    }
    engine::Color TapButtonColor(int index) const {
        return index == _currentTapFunctionality ? Green() : engine::Color::White();
    }
    // "Has Time Limit: 60 Seconds" in black while the level has a limit; fully transparent otherwise.
    std::string TimeLimitDisplayText() const;
    engine::Color TimeLimitDisplayColor() const;

    // The editor's last log line, shown on the panel.
    const std::string& LastMessage() const { return _lastMessage; }
    engine::LogLevel LastMessageLevel() const { return _lastMessageLevel; }

  private:
    void Report(engine::LogLevel level, const std::string& text);
    static engine::Color Green() { return {0, 1, 0, 1}; }
    GridCommandController* History() const;
    void InstallHooks();
    void UpdateViews();
    void HandleKeys();
    // A level's resource name ("Data/Levels/hidden_6/12"), its folder with the trailing "/" and its
    // number in the folder (-1 when the name is not a number), from its path in the resource folder.
    struct LevelNames {
        std::string Name;
        std::string Folder;
        int Index = -1;
    };
    LevelNames NamesFromPath(const std::filesystem::path& path) const;
    void SetNames(const LevelNames& names);
    void SetSubFolderFromChoice(const std::filesystem::path& chosen);
    // Save-as of a checked name: saved, then the browser closes.
    void SaveAsChosen(const std::filesystem::path& path);
    // False, keeping retry for ConfirmSave, while the level is not unique and the save is unconfirmed.
    bool PassesUniquenessGate(std::function<void()> retry);
    void Ask(Question question, std::string text, std::function<void()> onConfirm);
    // Inside Confirm(), the question being answered yes.
    bool IsConfirming(Question question) const { return _confirming == question; }
    bool SignatureChanged();
    void SwapVisibility(const std::vector<int>& cells);

    GameGrid* _grid = nullptr;
    GameGridData _data;
    int _currentTapFunctionality = 0;
    std::string _saveFileType = "json";
    std::string _currentLevelSubFolder;
    std::string _currentLevelName;
    std::string _saveNextLastFolder;
    int _saveNextLastIndex = -1;
    bool _levelHasChanged = false;
    bool _hasHiddenTiles = false;

    LevelFileBrowser _browser;
    EditorVerdict _verdict;
    std::vector<std::uint8_t> _signature;
    Question _question = Question::None;
    std::string _questionText;
    std::function<void()> _onConfirm;
    Question _confirming = Question::None;
    std::vector<std::uint8_t> _lastDisabledCorners;
    std::string _lastMessage;
    engine::LogLevel _lastMessageLevel = engine::LogLevel::Info;
};

} // namespace editor
