// The level editor's validation, saving (by name, as the next number, through the save-as browser,
// after a confirmation when the level is not unique), loading and the level-order shuffle.
#include "editor/LevelEditor.h"

#include "editor/LevelOrderShuffle.h"
#include "engine/base/Log.h"
#include "puzzle/rules/GameGrid.h"
#include "puzzle/rules/LevelFile.h"

#include <system_error>

namespace editor {

namespace fs = std::filesystem;
// Gate that the three ways of starting a save run first: without a grid, or with a path the grid
// does not count as solved, nothing is written and no question is asked.
bool LevelEditor::ValidateLevel() {
    if (_grid == nullptr) {
        return false;
    }
    _grid->LE_LevelEditorModeUpdate();
    if (!_grid->IsSolved(true)) {
        Report(engine::LogLevel::Warning, "Grid Path Not Valid!");
        return false;
    }
    return true;
}

// Returns true when the caller may go on saving. On the first pass a level that is not unique
// stores retry as the answer to the question and returns false, so the caller must return at once.
// Confirm() then runs retry, which calls the same save method again, and this time the gate opens
// because the question is being confirmed.
bool LevelEditor::PassesUniquenessGate(std::function<void()> retry) {
    if (IsConfirming(Question::SaveNotUnique)) {
        return true;
    }
    // The verdict is recomputed here so that the decision rests on the level as it is now, not on
    // an earlier edit.
    RefreshVerdict();
    if (_verdict.IsUnique()) {
        return true;
    }
    Ask(Question::SaveNotUnique, "Not unique (" + _verdict.Describe() + "): save anyway?", std::move(retry));
    Report(engine::LogLevel::Warning,
           "The level is not unique (" + _verdict.Describe() + "): confirm to save it anyway");
    return false;
}

// Only one question can wait at a time: a new one overwrites the last together with its action.
void LevelEditor::Ask(Question question, std::string text, std::function<void()> onConfirm) {
    _question = question;
    _questionText = std::move(text);
    _onConfirm = std::move(onConfirm);
}

std::string LevelEditor::ConfirmLabel() const {
    switch (_question) {
    case Question::SaveNotUnique:
        return "Save anyway";
    case Question::ReplaceFile:
        return "Replace";
    case Question::ShuffleLevels:
        return "Shuffle";
    case Question::None:
        break;
    }
    return "OK";
}

void LevelEditor::Confirm() {
    // Cleared first: the action may ask the next question (a confirmed save may reach the browser).
    const Question question = _question;
    // The action has to be moved out before Cancel(), which empties _onConfirm.
    std::function<void()> action = std::move(_onConfirm);
    Cancel();
    if (!action) {
        return;
    }
    // Set only while the action runs, so the answer holds for that one save; the next save of a
    // level that is not unique asks again.
    _confirming = question;
    action();
    _confirming = Question::None;
}

void LevelEditor::Cancel() {
    _question = Question::None;
    _questionText.clear();
    _onConfirm = {};
}

void LevelEditor::QuickSaveLevel() {
    // Validation comes first and short-circuits, so an unsolved level never raises the uniqueness
    // question.
    if (!ValidateLevel() || !PassesUniquenessGate([this] { QuickSaveLevel(); })) {
        return;
    }
    // A level without a name has no file to go back to. The dialog runs the same gate again, but
    // after a confirmed question _confirming is still set, so the author is not asked twice.
    if (_currentLevelName.empty()) {
        OpenSaveFileDialog();
        return;
    }
    SaveLevel((ResourceRoot() / (_currentLevelName + "." + _saveFileType)).string());
}

void LevelEditor::SaveNext() {
    if (!ValidateLevel()) {
        return;
    }
    // Checked before the gate, so that no question is asked about a save that would be refused
    // anyway.
    if (!_levelHasChanged) {
        Report(engine::LogLevel::Error, "No major changes since last level save/load");
        return;
    }
    if (!PassesUniquenessGate([this] { SaveNext(); })) {
        return;
    }
    // A negative index means the last name was not a number, and an empty folder means the level
    // was not in a subfolder of the resource root; either way there is no series to continue.
    if (_saveNextLastIndex < 0 || _saveNextLastFolder.empty()) {
        OpenSaveFileDialog();
        return;
    }
    // Numbering on never writes over a level that is already there.
    int index = _saveNextLastIndex + 1;
    std::string name;
    std::error_code ec;
    // With last index 4 and files 5 and 6 present, the loop tries 5, 6 and 7 and saves as 7. The
    // folder already ends in "/", so the number can be appended directly.
    while (true) {
        name = _saveNextLastFolder + std::to_string(index) + "." + _saveFileType;
        if (!fs::exists(ResourceRoot() / name, ec)) {
            break;
        }
        Report(engine::LogLevel::Warning, "Level file exists already, numbering on: " + name);
        ++index;
    }
    // A successful save also moves _saveNextLastIndex to the number just used, so the next call
    // continues from there.
    if (SaveLevel((ResourceRoot() / name).string())) {
        Report(engine::LogLevel::Info, "Saved new level as : " + name);
    }
}

void LevelEditor::OpenSaveFileDialog() {
    if (!ValidateLevel() || !PassesUniquenessGate([this] { OpenSaveFileDialog(); })) {
        return;
    }
    // The root must be set before OpenAt(), which checks each folder against it; SetRoot() also
    // clears the folder shown.
    _browser.SetRoot(ResourceRoot());
    _browser.OpenAt(LevelFileBrowser::Mode::SaveAs,
                    _currentLevelSubFolder.empty()
                        ? std::string(LevelsFolder)
                        : std::string(LevelsFolder) + "/" + _currentLevelSubFolder);
    const size_t slash = _currentLevelName.rfind('/');
    // Only the last component is offered, since the browser already shows the folder:
    // "Levels/Forest/7" gives "7".
    _browser.NameField = slash == std::string::npos ? _currentLevelName : _currentLevelName.substr(slash + 1);
}

// Opens without validation or the uniqueness gate, because loading writes no file.
void LevelEditor::OpenLoadFileDialog() {
    _browser.SetRoot(ResourceRoot());
    _browser.OpenAt(LevelFileBrowser::Mode::Open,
                    _currentLevelSubFolder.empty()
                        ? std::string(LevelsFolder)
                        : std::string(LevelsFolder) + "/" + _currentLevelSubFolder);
    _browser.NameField.clear();
}

// A click on a folder enters it; a click on a file loads it in Open mode but only fills the name
// field in SaveAs mode, so a single click never overwrites a level.
void LevelEditor::BrowserChooseEntry(const LevelFileBrowser::Entry& entry) {
    if (entry.IsFolder) {
        _browser.EnterFolder(entry.Name);
        return;
    }
    if (_browser.GetMode() == LevelFileBrowser::Mode::SaveAs) {
        // The extension is dropped for display, "12.json" becoming "12"; Resolve() adds it again
        // when the name is chosen.
        _browser.NameField = fs::path(entry.Name).stem().string();
        return;
    }
    BrowserChooseName(entry.Name);
}

void LevelEditor::BrowserChooseName(std::string_view name) {
    if (!_browser.IsOpen()) {
        return;
    }
    // A new choice replaces the question about the last one.
    if (_question == Question::ReplaceFile) {
        Cancel();
    }
    std::string error;
    // The name is taken relative to the folder shown. A refusal leaves the browser open with the
    // reason in LastError.
    const std::optional<fs::path> path = _browser.Resolve(name, &error);
    if (!path) {
        _browser.LastError = error;
        Report(engine::LogLevel::Error, "Refused level file name: " + error);
        return;
    }
    if (_browser.GetMode() == LevelFileBrowser::Mode::SaveAs) {
        // Saving back to the level's own file is an ordinary save; another level's file is kept
        // unless the author says to replace it.
        std::error_code ec;
        const std::string target = NamesFromPath(*path).Name;
        // Both sides are names relative to the resource root without extension, so they can be
        // compared directly.
        if (fs::exists(*path, ec) && target != _currentLevelName) {
            const std::string shown = target + "." + _saveFileType;
            // The path is captured by value because the question outlives this call.
            Ask(Question::ReplaceFile, shown + " exists: replace it?", [this, chosen = *path] {
                // The browser may have been closed or switched to loading while the question
                // waited; the file is then left alone.
                if (_browser.GetMode() == LevelFileBrowser::Mode::SaveAs) {
                    SaveAsChosen(chosen);
                }
            });
            Report(engine::LogLevel::Warning, "Level file exists already, confirm to replace it: " + shown);
            return;
        }
        SaveAsChosen(*path);
        return;
    }
    // LoadLevel() returns nothing and reports failure through LastError, so it must be empty
    // beforehand for the check below to mean success.
    _browser.LastError.clear();
    SetSubFolderFromChoice(*path);
    LoadLevel(path->string());
    if (_browser.LastError.empty()) {
        _browser.Close();
    }
}

// The browser closes only after a successful write; otherwise it stays open so that another name
// can be chosen.
void LevelEditor::SaveAsChosen(const fs::path& path) {
    SetSubFolderFromChoice(path);
    Report(engine::LogLevel::Info, "Saved first level as : " + path.parent_path().string());
    if (SaveLevel(path.string())) {
        _browser.Close();
    }
}

// Only the replace question belongs to the browser, so any other waiting question survives closing
// it.
void LevelEditor::BrowserCancel() {
    if (_question == Question::ReplaceFile) {
        Cancel();
    }
    _browser.Close();
}

// Keeps the name of the folder holding the file, for reopening the browser there:
// "Levels/Forest/3.json" gives "Forest", "Levels/3.json" gives an empty string.
void LevelEditor::SetSubFolderFromChoice(const fs::path& chosen) {
    const std::string folder = chosen.parent_path().filename().string();
    _currentLevelSubFolder = folder == "Levels" ? std::string() : folder;
}

// For "Levels/Forest/12.json" under the resource root this gives Name "Levels/Forest/12", Folder
// "Levels/Forest/" and Index 12.
LevelEditor::LevelNames LevelEditor::NamesFromPath(const fs::path& path) const {
    LevelNames names;
    std::string name = ResolvedPath(path).lexically_relative(ResourceRoot()).generic_string();
    const size_t slash = name.rfind('/');
    const size_t dot = name.rfind('.');
    // A dot counts as the start of an extension only after the last slash, so a folder such as
    // "v1.2" keeps its name.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        name.erase(dot);
    }
    names.Name = name;
    names.Folder = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
    names.Index = ParseInt(slash == std::string::npos ? name : name.substr(slash + 1), -1);
    return names;
}

void LevelEditor::SetNames(const LevelNames& names) {
    _currentLevelName = names.Name;
    _saveNextLastFolder = names.Folder;
    _saveNextLastIndex = names.Index;
}

bool LevelEditor::SaveLevel(const std::string& fileName) {
    const fs::path root = ResourceRoot();
    const fs::path path(fileName);
    // The two checks differ only in the message: the first catches paths outside the root's parent
    // folder, the second those beside the root.
    if (!PathIsInside(path, root.parent_path())) {
        Report(engine::LogLevel::Error, "file not in datapath folder! : " + fileName);
        return false;
    }
    if (!PathIsInside(path, root)) {
        Report(engine::LogLevel::Error, "file not in resources folder! : " + fileName);
        return false;
    }
    if (_grid == nullptr) {
        return false;
    }
    const LevelNames names = NamesFromPath(path);
    const GameGridData& data = _grid->LE_ConvertToGridData();
    // The target is rebuilt from the name, so the file gets _saveFileType as its extension
    // whatever fileName ended in.
    if (!SaveLevelFile(data, GetLevelAssetPath(names.Name))) {
        return false;
    }
    // Names, data and the changed flag move only after the write succeeded; a failed save leaves
    // the level still marked as changed.
    SetNames(names);
    _data = data;
    _levelHasChanged = false;
    return true;
}

// Each early return fills LastError, which BrowserChooseName() reads to decide whether to close
// the browser.
void LevelEditor::LoadLevel(const std::string& fileName) {
    std::error_code ec;
    const fs::path path(fileName);
    if (!fs::is_regular_file(path, ec)) {
        Report(engine::LogLevel::Error, "Tried to load a file that does not exist! : " + fileName);
        _browser.LastError = "no level file " + fileName;
        return;
    }
    const fs::path root = ResourceRoot();
    if (!PathIsInside(path, root)) {
        Report(engine::LogLevel::Error, "file not in resources folder! : " + fileName);
        _browser.LastError = "not in the resource folder: " + fileName;
        return;
    }
    std::string error;
    const std::optional<GameGridData> data = LoadLevelFile(path.string(), &error);
    if (!data) {
        // The reader has logged why; the level being edited stays.
        _browser.LastError = error;
        return;
    }
    // Reached only once the file has been read, so a failed load keeps the old names and the
    // changed flag.
    SetNames(NamesFromPath(path));
    _levelHasChanged = false;
    InitLevel(*data);
}

// Turns a Name from NamesFromPath() back into a full file path.
std::string LevelEditor::GetLevelAssetPath(const std::string& resourceName) const {
    return (ResourceRoot() / (resourceName + "." + _saveFileType)).string();
}

// Only asks; the files are touched when Confirm() runs the stored action.
void LevelEditor::AskToRandomiseOrderOfLevels() {
    const fs::path folder = ResourceRoot() / LevelsFolder;
    Ask(Question::ShuffleLevels,
        "Shuffle the level order of every world in " + ResourceRoot().filename().string() + "/" +
            LevelsFolder + "?",
        [this] { RandomiseOrderOfLevels(); });
    Report(engine::LogLevel::Info, "Confirm to shuffle the level files of every world in " + folder.string());
}

void LevelEditor::RandomiseOrderOfLevels() {
    const int folders = RandomiseOrderOfLevelFiles(ResourceRoot() / LevelsFolder);
    Report(engine::LogLevel::Info,
           "Shuffled the level files of " + std::to_string(folders) + " world folders");
}

} // namespace editor
