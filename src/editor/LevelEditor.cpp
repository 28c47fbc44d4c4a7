// The level editor's start, frame, generation, tap tools, keys and the live verdict; saving and
// loading are in LevelEditorSaving.cpp.
#include "editor/LevelEditor.h"

#include "board/CameraController.h"
#include "board/ColorManager.h"
#include "board/DragLineManager.h"
#include "board/GameGridBackgroundGenerator.h"
#include "board/GridCreator.h"
#include "editor/Cmd_LE_SwapVisibleGroup.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/input/Input.h"
#include "puzzle/commands/Cmd_LE_DisableCorner.h"
#include "puzzle/commands/Cmd_LE_SwapLinePermanence.h"
#include "puzzle/commands/Cmd_LE_SwapVisible.h"
#include "puzzle/commands/GridCommandController.h"
#include "puzzle/rules/GameGrid.h"
#include "puzzle/rules/GameGridGenerator.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <system_error>

namespace editor {

namespace fs = std::filesystem;

namespace {

// Drops outer blanks and then one leading plus, which std::from_chars does not accept: " +7 "
// becomes "7". The result is a view into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    return text;
}

// 60 -> "60", 12.5 -> "12.5".
std::string NumberText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

} // namespace

// The whole trimmed text has to be a number. "12" gives 12, while "", "12a", "7.5" and a value too
// large for int give the default.
int LevelEditor::ParseInt(std::string_view value, int defaultIntValue) {
    const std::string_view text = Trimmed(value);
    int result = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() ? result : defaultIntValue;
}

float LevelEditor::ParseFloat(std::string_view value, float defaultFloatValue) {
    const std::string_view text = Trimmed(value);
    float result = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
    const bool parsed = ec == std::errc() && end == text.data() + text.size() && !text.empty();
    // std::from_chars also reads "inf" and "nan", so the finite test is needed to send those to
    // the default.
    return parsed && std::isfinite(result) ? result : defaultFloatValue;
}

// An empty ResourceFolder selects the engine's resource root.
fs::path LevelEditor::ResourceRoot() const {
    return ResolvedPath(ResourceFolder.empty() ? engine::Resources::Root() : ResourceFolder);
}

// Logs the message and also keeps it with its level, so the latest one remains available after the
// call.
void LevelEditor::Report(engine::LogLevel level, const std::string& text) {
    engine::Log::Write(level, text);
    _lastMessage = text;
    _lastMessageLevel = level;
}

// Looked up on each call and possibly null, so callers test the result before using it.
GridCommandController* LevelEditor::History() const {
    return GridCommandController::InstanceIfPresent();
}

void LevelEditor::Awake() {
    InstallHooks();
}

// The hooks live in a shared object that outlasts this editor, so they are emptied here and later
// taps find nothing to call.
void LevelEditor::OnDestroy() {
    LevelEditorHooks& hooks = LevelEditorHooks::Current();
    hooks.SwapVisible = nullptr;
    hooks.SwapLinePermanence = nullptr;
    hooks.DisableCorner = nullptr;
}

void LevelEditor::InstallHooks() {
    // The views outlive nothing here, but a hook must never reach an editor that is gone.
    const engine::Handle<LevelEditor> self(this);
    // Common path of the three hooks. While the file browser is open, or once the editor is gone,
    // the command is destroyed without being executed. Otherwise it goes through the history,
    // which makes the tap undoable.
    auto run = [self](std::unique_ptr<GridCommand> command) {
        LevelEditor* editor = self.Get();
        if (editor == nullptr || editor->_browser.IsOpen()) {
            return;
        }
        if (GridCommandController* history = editor->History()) {
            history->ExecuteNewCommand(std::move(command));
        }
    };
    LevelEditorHooks& hooks = LevelEditorHooks::Current();
    hooks.SwapVisible = [run](Tile* tile) { run(std::make_unique<Cmd_LE_SwapVisible>(tile)); };
    hooks.SwapLinePermanence = [run](Side* side) { run(std::make_unique<Cmd_LE_SwapLinePermanence>(side)); };
    hooks.DisableCorner = [run](Corner* corner) { run(std::make_unique<Cmd_LE_DisableCorner>(corner)); };
}

// The field texts have to be filled before GenerateNewLevel, which parses them. The tap tool is
// set afterwards, when there is a board whose views can receive it. The width and height texts are
// not touched, so those given when the scene was built apply.
void LevelEditor::Start() {
    if (GridCommandController* history = History()) {
        history->SetHistoryLength(HistoryLength);
    }
    if (ColorManager* colors = Colors.Get()) {
        colors->SetColorPalette(1, 0);
    }
    generatorDepthText = std::to_string(1);
    visiblePercentageText = NumberText(0.5f);
    PermanentSidesPercentageText = NumberText(0);
    NumPathsText = std::to_string(1);
    GenerateNewLevel();
    SetTapFunctionality(0);
    if (DragLineManager* drags = Drags.Get()) {
        drags->SetToLevelEditMode();
    }
}

// The grid's editor update runs before the signature is taken, so the comparison sees its results.
// Keys are handled in between, so an edit made by a key is judged in the same frame.
void LevelEditor::Update() {
    if (_grid != nullptr) {
        _grid->LE_LevelEditorModeUpdate();
        UpdateViews();
    }
    HandleKeys();
    // The call also stores the new signature, so one edit leads to one recount and not to one in
    // every frame.
    if (SignatureChanged()) {
        // A save waiting for confirmation was asked for the drawing as it was.
        CancelSave();
        RefreshVerdict();
    }
}

void LevelEditor::UpdateViews() {
    GridCreator* creator = Creator.Get();
    // The creator may hold a different grid from the one edited here; its views would then not
    // belong to _grid, so nothing is touched.
    if (creator == nullptr || _grid == nullptr || creator->GetGrid() != _grid) {
        return;
    }
    GameGridViews& views = creator->GetViews();
    const auto tap = static_cast<tapFunctionality>(_currentTapFunctionality);
    // The tool is written to the views on each call, so those of a newly built board pick it up
    // too. A handle whose view is gone is skipped.
    for (const auto& handle : views.TileGOs()) {
        if (TileGO* view = handle.Get()) {
            view->LevelEditorTapFunctionality = tap;
        }
    }
    for (const auto& handle : views.SideGOs()) {
        if (SideGO* view = handle.Get()) {
            view->LevelEditorTapFunctionality = tap;
        }
    }
    for (const auto& handle : views.CornerGOs()) {
        if (CornerGO* view = handle.Get()) {
            view->LevelEditorTapFunctionality = tap;
        }
    }
    // The frame follows the cut-out corners; rebuilt only when they changed (undo included).
    std::vector<std::uint8_t> disabled;
    disabled.reserve(_grid->GetCorners().size());
    for (const auto& corner : _grid->GetCorners()) {
        disabled.push_back(corner->IsDisabled ? 1 : 0);
    }
    // The comparison covers the whole list of corners, so a cut and its undo are both noticed,
    // whichever command caused them.
    if (disabled != _lastDisabledCorners) {
        _lastDisabledCorners = std::move(disabled);
        if (GameGridBackgroundGenerator* frame = Frame.Get()) {
            frame->LE_RegenerateBackground(_grid->LE_ConvertToGridData(), _grid->GetTiles());
        }
    }
}

void LevelEditor::HandleKeys() {
    // These are plain letter and digit keys without a modifier, so they have to be ignored while
    // they are meant for something else, such as the open browser.
    if (KeysBlocked || _browser.IsOpen()) {
        return;
    }
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::P)) {
        AskToRandomiseOrderOfLevels();
    }
    // The position in the array is the tool's index: key 1 selects tool 0 and key 4 selects tool
    // 3. A new tool needs its key added at the same position.
    const KeyCode tapKeys[NUM_tap_functions] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3,
                                                KeyCode::Alpha4};
    for (int i = 0; i < NUM_tap_functions; ++i) {
        if (Input::GetKeyDown(tapKeys[i])) {
            SetTapFunctionality(i);
        }
    }
    if (Input::GetKeyDown(KeyCode::N)) {
        GenerateNewLevel();
    }
    if (Input::GetKeyDown(KeyCode::S)) {
        QuickSaveLevel();
    }
    if (Input::GetKeyDown(KeyCode::L)) {
        OpenLoadFileDialog();
    }
    if (Input::GetKeyDown(KeyCode::Z)) {
        Undo();
    }
    if (Input::GetKeyDown(KeyCode::Y)) {
        Redo();
    }
}

// Reads the panel's texts, with a fallback for each that does not parse: 1 for the sizes, the
// depth, the visible share and the paths, 0 for the permanent share and -1 for no time limit. The
// depth is read as a whole number, so "2.5" falls back to 1.
void LevelEditor::GenerateNewLevel() {
    const bool generated = GenerateNewLevel(
        ParseInt(widthText, 1), ParseInt(heightText, 1), static_cast<float>(ParseInt(generatorDepthText, 1)),
        ParseFloat(visiblePercentageText, 1), ParseFloat(PermanentSidesPercentageText, 0),
        ParseInt(NumPathsText, 1), ParseFloat(TimeLimitText, -1));
    // Only a level that was really generated drops the folder and name of the previous one; after
    // a failure the old level is still being edited and keeps them.
    if (generated) {
        _levelHasChanged = true;
        _currentLevelSubFolder.clear();
        _currentLevelName.clear();
    }
}

bool LevelEditor::GenerateNewLevel(int width, int height, float generatorDepth, float visiblePercentage,
                                   float permanentSidesPercentage, int numPaths, float timeLimit) {
    GameGridGenerator generator;
    const GameGridData data =
        generator.Generate(width, height, generatorDepth, visiblePercentage, permanentSidesPercentage,
                           _hasHiddenTiles, numPaths, timeLimit);
    if (data.Cells.empty()) {
        // The generator has said why; the level being edited stays.
        return false;
    }
    InitLevel(data);
    return true;
}

// Shared by generation and any other source of level data. The grid comes first, then the camera,
// the views' editor mode, the panel's fields and finally the verdict, since the later steps all
// read the new grid.
void LevelEditor::InitLevel(const GameGridData& data) {
    if (ColorManager* colors = Colors.Get()) {
        colors->SetColorPalette(1, 0);
    }
    GridCreator* creator = Creator.Get();
    if (creator == nullptr) {
        Report(engine::LogLevel::Error, "The level editor has no board creator; the level is not shown");
        return;
    }
    _data = data;
    // The creator removes the old board's views and clears the history, whose commands point into it.
    _grid = creator->InitLevel(data);
    if (_grid == nullptr) {
        return;
    }
    if (CameraController* camera = Camera.Get()) {
        // Set before Init, so the strip covered by the panel is known when the camera is fitted to
        // the board.
        camera->CoveredLeftWidthPerScreenHeight = PanelWidthPerScreenHeight;
        camera->Init(_grid->GetWidth(), _grid->GetHeight(), false);
    }
    // Editor mode belongs to the grid and its views and not to the editor, so it has to be
    // switched on again for each new board.
    _grid->LE_LevelEditorModeInit();
    GameGridViews& views = creator->GetViews();
    for (const auto& handle : views.TileGOs()) {
        if (TileGO* view = handle.Get()) {
            view->IsLevelEditorMode = true;
        }
    }
    for (const auto& handle : views.SideGOs()) {
        if (SideGO* view = handle.Get()) {
            view->IsLevelEditorMode = true;
        }
    }
    for (const auto& handle : views.CornerGOs()) {
        if (CornerGO* view = handle.Get()) {
            view->IsLevelEditorMode = true;
        }
    }
    // The fields take the size of the actual grid, so they agree with the board even when the data
    // did not come from them.
    widthText = std::to_string(_grid->GetWidth());
    heightText = std::to_string(_grid->GetHeight());
    // Has to follow the assignments of _data and _grid, because it writes the flag into both.
    SetHasHiddenTiles(data.HasHiddenTiles);
    CancelSave();
    // Records the corners as they are now, so the UpdateViews call below sees no difference and
    // the frame is not regenerated until a corner changes.
    _lastDisabledCorners.clear();
    for (const auto& corner : _grid->GetCorners()) {
        _lastDisabledCorners.push_back(corner->IsDisabled ? 1 : 0);
    }
    _grid->LE_LevelEditorModeUpdate();
    UpdateViews();
    RefreshVerdict();
}

void LevelEditor::DestroyOld() {
    if (GridCreator* creator = Creator.Get()) {
        creator->DestroyOld();
    }
}

// An index outside the range is reported and the current tool kept. A valid one reaches the views
// at once instead of waiting for the next frame.
void LevelEditor::SetTapFunctionality(int index) {
    if (index < 0 || index >= NUM_tap_functions) {
        Report(engine::LogLevel::Error, "Invalid tap function: " + std::to_string(index));
        return;
    }
    _currentTapFunctionality = index;
    UpdateViews();
}

// The flag is kept in three places: here for the next generation, in _data, and in the live grid
// from which the level data is converted.
void LevelEditor::SetHasHiddenTiles(bool hasHiddenTiles) {
    _hasHiddenTiles = hasHiddenTiles;
    _data.HasHiddenTiles = hasHiddenTiles;
    if (_grid != nullptr) {
        _grid->LE_SetHasHiddenTiles(hasHiddenTiles);
    }
}

// Text that is empty or not a number becomes -1, and the display below treats negative values as
// no limit.
void LevelEditor::UpdateTimeLimit() {
    const float limit = ParseFloat(TimeLimitText, -1);
    _data.TimeLimit = limit;
    if (_grid != nullptr) {
        _grid->LE_SetTimeLimit(limit);
    }
}

std::string LevelEditor::TimeLimitDisplayText() const {
    const float limit = _grid != nullptr ? _grid->GetLevelTimeLimit() : -1;
    // Zero counts as a limit, only negative values do not: 90 gives "Has Time Limit: 90 Seconds"
    // and -1 gives an empty text.
    return limit >= 0 ? "Has Time Limit: " + NumberText(limit) + " Seconds" : "";
}

engine::Color LevelEditor::TimeLimitDisplayColor() const {
    const float limit = _grid != nullptr ? _grid->GetLevelTimeLimit() : -1;
    // Uses the same test as the text, so the label is opaque black with a limit and fully
    // transparent without one.
    return limit >= 0 ? engine::Color(0, 0, 0, 1) : engine::Color(0, 0, 0, 0);
}

void LevelEditor::Undo() {
    if (GridCommandController* history = History()) {
        history->Undo();
    }
}

void LevelEditor::Redo() {
    if (GridCommandController* history = History()) {
        history->Redo();
    }
}

// Compares the board with the last stored state and replaces that state when it differs, so asking
// twice without an edit gives true and then false. The order is fixed as sides, tiles, corners,
// which keeps the entries of one board in the same positions.
bool LevelEditor::SignatureChanged() {
    if (_grid == nullptr) {
        return false;
    }
    // Everything an edit can change: drawn and permanent sides, shown numbers, cut-out corners.
    std::vector<std::uint8_t> now;
    now.reserve(_signature.size());
    for (const auto& side : _grid->GetSides()) {
        // Two bits for each side: 1 for drawn, 2 for permanent, so a side that is both gives 3.
        // Making a drawn side permanent therefore counts as a change.
        now.push_back(
            static_cast<std::uint8_t>((side->IsFilled ? 1 : 0) | (side->IsPermanentlyFilled ? 2 : 0)));
    }
    for (const auto& tile : _grid->GetTiles()) {
        now.push_back(tile->NumberIsVisible ? 1 : 0);
    }
    for (const auto& corner : _grid->GetCorners()) {
        now.push_back(corner->IsDisabled ? 1 : 0);
    }
    if (now == _signature) {
        return false;
    }
    _signature = std::move(now);
    return true;
}

// Brings the grid up to date before converting it, so the solver judges the numbers that belong to
// the current drawing. Without a grid the verdict returns to its defaults.
void LevelEditor::RefreshVerdict() {
    if (_grid == nullptr) {
        _verdict = {};
        return;
    }
    _grid->LE_LevelEditorModeUpdate();
    _verdict = JudgeLevel(_grid->LE_ConvertToGridData());
    // Called for its effect, not its result: it stores the state just judged, so the next Update
    // does not judge the same board again.
    SignatureChanged();
}

// Flips the numbers of the given cells as one command, so a single undo restores them all. The
// command toggles, so the cells must all be in the state that is to change. Indices outside the
// board are skipped, but _grid itself has to exist.
void LevelEditor::SwapVisibility(const std::vector<int>& cells) {
    std::vector<Tile*> tiles;
    for (int cell : cells) {
        if (cell >= 0 && cell < static_cast<int>(_grid->GetTiles().size())) {
            tiles.push_back(_grid->GetTiles()[static_cast<size_t>(cell)].get());
        }
    }
    if (GridCommandController* history = History()) {
        history->ExecuteNewCommand(std::make_unique<Cmd_LE_SwapVisibleGroup>(std::move(tiles)));
    }
    RefreshVerdict();
}

// Three outcomes are kept apart: no list means the level is not unique, an empty list means there
// is nothing to hide, and otherwise the listed numbers are hidden. Only the last changes the board
// and the history.
void LevelEditor::HideUnneededNumbers() {
    if (!ValidateLevel()) {
        return;
    }
    const std::optional<std::vector<int>> cells = NumbersNotNeeded(_grid->LE_ConvertToGridData());
    if (!cells) {
        Report(engine::LogLevel::Warning, "The level has no unique solution, so no number can be hidden");
        return;
    }
    if (cells->empty()) {
        Report(engine::LogLevel::Info, "Every shown number is needed");
        return;
    }
    SwapVisibility(*cells);
    Report(engine::LogLevel::Info,
           "Hid " + std::to_string(cells->size()) + " numbers not needed for a unique solution");
}

// The counterpart for hidden numbers. No list means that no choice was found, an empty one that
// the level is unique as it stands; both leave the board alone.
void LevelEditor::ShowNumbersForUniqueness() {
    if (!ValidateLevel()) {
        return;
    }
    const std::optional<std::vector<int>> cells = FewestNumbersForUniqueness(_grid->LE_ConvertToGridData());
    if (!cells) {
        Report(engine::LogLevel::Warning, "No numbers can make this level unique");
        return;
    }
    if (cells->empty()) {
        Report(engine::LogLevel::Info, "The level is unique already");
        return;
    }
    // The listed cells are hidden ones, so the toggle shows them. It also refreshes the verdict,
    // so the panel has the new count at once.
    SwapVisibility(*cells);
    Report(engine::LogLevel::Info,
           "Showed " + std::to_string(cells->size()) + " numbers to make the level unique");
}

} // namespace editor
