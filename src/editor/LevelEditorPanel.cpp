// The panel's layout through the widget kit, and keeping it in step with the editor each frame.
#include "editor/LevelEditorPanel.h"

#include "board/ColorManager.h"
#include "board/TouchController.h"
#include "editor/LevelEditor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Kit.h"
#include "engine/ui/kit/TextField.h"
#include "ui/UI_Style.h"

#include <algorithm>

namespace editor {

namespace kit = engine::kit;
using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using Characters = engine::TextField::Characters;

namespace {

// With an alpha of 0.08 this is a tint over the card rather than a fill of its own. Buttons start
// with it, and UpdateColors puts it back on a tool or switch that is no longer on.
constexpr Color kQuiet{0.14f, 0.17f, 0.24f, 0.08f};
constexpr Color kField{0.14f, 0.17f, 0.24f, 0.07f};
constexpr Color kFieldFocused{1.0f, 0.93f, 0.72f, 1};
constexpr Color kOn{0.30f, 0.70f, 0.47f, 1};
// The same value as kOn, but used for the verdict mark alone, so the look of a switched-on button
// can change without changing the meaning of the mark.
constexpr Color kUnique{0.30f, 0.70f, 0.47f, 1};
constexpr Color kNotUnique{0.86f, 0.36f, 0.30f, 1};
constexpr Color kUndecided{0.93f, 0.62f, 0.22f, 1};
constexpr Color kBrowser{0.97f, 0.97f, 0.98f, 1};
constexpr Color kShadow{0.05f, 0.07f, 0.12f, 0.12f};
constexpr Color kRow{0.14f, 0.17f, 0.24f, 0.05f};
constexpr float kMargin = 12;
// The largest text of a button or a field, in canvas units, so that one row reads evenly.
constexpr int kButtonText = 12;

kit::Label Heading(GameObject* parent, const char* name, const char* text) {
    auto label = kit::Label(parent, name).Literal(text).Align(TextAnchor::MiddleLeft).Fit(6, 14);
    label.Color(UI_Style::InkSoft).Weight(0.75f);
    return label;
}

// Sets a text the panel shows, unless it is gone.
void SetText(const engine::Handle<engine::Text>& handle, const std::string& text) {
    if (engine::Text* shown = handle.Get()) {
        shown->text = text;
    }
}

kit::Label FieldName(GameObject* parent, const char* text) {
    auto label =
        kit::Label(parent, "Name").Literal(text).Align(TextAnchor::MiddleLeft).Fit(6, kButtonText + 1);
    // This weight and the 0.7 of a generator field add up to 2.05, the weight of the spacer that
    // fills the last generator row. Change the three together, or the lone time limit no longer
    // lines up with the fields above.
    label.Color(UI_Style::Ink).Weight(1.35f);
    return label;
}

} // namespace

// Looks a button up by the key it was registered with, which is not always the text it shows: the
// switch stays "Hidden: NO" and the yes button "Confirm" after Update has relabelled them. The
// first match wins, so keys must be unique. Null means either that no button has the key or that
// the button is gone.
engine::Button* LevelEditorPanel::FindButton(const std::string& label) const {
    for (const auto& [name, button] : Buttons) {
        if (name == label) {
            return button.Get();
        }
    }
    return nullptr;
}

// The panel's parts in the order they are made, with the small widget helpers they share.
class LevelEditorPanel::Builder {
  public:
    Builder(LevelEditorPanel* panel, LevelEditor* editor) : _panel(panel), _editor(editor), _handle(editor) {}

    void Title(GameObject* column);
    void GeneratorFields(GameObject* column);
    void TapTools(GameObject* column);
    void LevelActions(GameObject* column);
    void Verdict(GameObject* column);
    void Question(GameObject* column);
    void Messages(GameObject* column, GameObject* safe);
    // The file browser, centred over the board, with a soft shadow; built hidden.
    void Browser(GameObject* canvas);

  private:
    void BrowserEntries(GameObject* lines);
    void BrowserName(GameObject* lines);

    // A click that reaches the editor only while it lives.
    template <class Action> std::function<void()> Call(Action action) const {
        // The handle and the action are captured by value because the click outlives the Builder,
        // a local of Build. Once the editor is gone the click does nothing.
        return [handle = _handle, action] {
            if (LevelEditor* e = handle.Get()) {
                action(*e);
            }
        };
    }
    // A quiet button by default; `palette`: in the palette's main colour, for the main actions.
    kit::Button Button(GameObject* parent, const std::string& label, std::function<void()> onClick,
                       bool palette = false, const std::string& key = {}) {
        auto made = kit::Button(parent, label).Literal(label).Rounded(0.3f).OnClick(std::move(onClick));
        made.Color(palette ? Color::White() : kQuiet).TextColor(palette ? Color::White() : UI_Style::Ink);
        made.label()->maxSize = kButtonText;
        // Palette buttons start white. Their images are listed here so that UpdateColors can paint
        // them in the primary colour while a ColorManager is present.
        if (palette) {
            _panel->_paletteButtons.push_back(made.image());
        }
        // The label doubles as the key unless one is given. Two buttons with the same label need a
        // key for one of them, because FindButton stops at the first match.
        _panel->Buttons.emplace_back(key.empty() ? label : key, made.button());
        return made;
    }
    kit::TextField Field(GameObject* parent, const char* name, std::string* target, Characters accepts) {
        auto made = kit::TextField(parent, name).Bind(target).Accepts(accepts);
        made.Colors(kField, kFieldFocused, UI_Style::Ink);
        made.label()->maxSize = kButtonText;
        return made;
    }
    // Turns a pointer to member into the address of that string in this editor, so that a plain
    // table can name the fields. Without an editor it gives null instead of an address computed
    // from a null object.
    std::string* Target(std::string LevelEditor::*member) const {
        return _editor != nullptr ? &(_editor->*member) : nullptr;
    }

    LevelEditorPanel* _panel;
    // Used only while building, to take the addresses of the strings the text fields edit. Clicks
    // go through _handle, since they come later, when the editor may be gone.
    LevelEditor* _editor;
    engine::Handle<LevelEditor> _handle;
};

// Puts the panel component on the canvas object first, because the Builder stores the handles to
// the widgets in it as it makes them. The calls on the column set the order of its rows. The
// browser is given the canvas instead of the column, so it is placed freely and takes no row.
LevelEditorPanel* LevelEditorPanel::Build(engine::Scene& scene, LevelEditor* editor) {
    auto canvas = kit::Canvas(scene, "LevelEditorCanvas").Reference(ReferenceWidth, ReferenceHeight).Match(1);
    auto* panel = canvas.object()->AddComponent<LevelEditorPanel>();
    panel->Editor = engine::Handle<LevelEditor>(editor);
    Builder build(panel, editor);

    auto safe = kit::SafeArea(canvas, "Safe");
    auto card = kit::Panel(safe, "Panel").Anchors(0, 0, 0, 1).Pivot(0, 0.5f);
    // The card hangs on the left edge and stretches over the full height, so its height is
    // relative: minus 24 leaves a margin of 12 above and below. The width is 24 less than
    // PanelWidth and the offset is 12, which leaves 12 on either side within PanelWidth.
    card.Size(PanelWidth - 2 * kMargin, -2 * kMargin).Offset(kMargin, 0).Color(UI_Style::Card).Rounded(0.05f);
    auto column = kit::Column(card, "Rows").Padding(0.05f).Gap(0.008f);
    build.Title(column);
    build.GeneratorFields(column);
    build.TapTools(column);
    build.LevelActions(column);
    build.Verdict(column);
    build.Question(column);
    build.Messages(column, safe);
    build.Browser(canvas);
    return panel;
}

void LevelEditorPanel::Builder::Title(GameObject* column) {
    kit::Label(column, "Title")
        .Literal("Level editor")
        .Align(TextAnchor::MiddleLeft)
        .Fit(8, 24)
        .Color(UI_Style::Ink)
        .Weight(1.3f);
}

void LevelEditorPanel::Builder::GeneratorFields(GameObject* column) {
    // The generator's fields, two to a row.
    Heading(column, "Generator", "Generator");
    struct FieldSpec {
        const char* label;
        std::string LevelEditor::*member;
    };
    // The order matters at the end: the time limit must stay last, because Fields.back() is given
    // the time limit callback below. Seven entries fill three rows of two and leave the seventh
    // alone, which is why a spacer follows it. With an even number of entries the spacer would
    // squeeze a full row.
    const FieldSpec specs[] = {
        {"Width", &LevelEditor::widthText},
        {"Height", &LevelEditor::heightText},
        {"Depth", &LevelEditor::generatorDepthText},
        {"Shown", &LevelEditor::visiblePercentageText},
        {"Fixed share", &LevelEditor::PermanentSidesPercentageText},
        {"Loops", &LevelEditor::NumPathsText},
        {"Time limit (s)", &LevelEditor::TimeLimitText},
    };
    GameObject* row = nullptr;
    for (size_t i = 0; i < std::size(specs); ++i) {
        // An even index opens a new row, and index 0 does so before the row is first used, so it
        // is never null here. Indices 4 and 5 share the third row and 6 starts the fourth.
        if (i % 2 == 0) {
            row = kit::Row(column, "Fields").Gap(0.03f);
        }
        FieldName(row, specs[i].label);
        _panel->Fields.push_back(
            Field(row, specs[i].label, Target(specs[i].member), Characters::Number).Weight(0.7f).field());
    }
    // The lone time limit keeps the width of the fields above it.
    kit::Panel(row, "Spacer").Color(Color::Clear()).CatchesPointer(false).Weight(2.05f);
    // A new time limit applies to the level at once.
    _panel->Fields.back()->OnEdited = Call([](LevelEditor& e) { e.UpdateTimeLimit(); });

    auto generate = kit::Row(column, "Generate").Gap(0.03f);
    Button(generate, "Generate (N)", Call([](LevelEditor& e) { e.GenerateNewLevel(); }), true).Weight(2);
    // The label is only the starting text. Update overwrites it from the editor each frame, while
    // the key in Buttons stays "Hidden: NO".
    auto hidden = Button(generate, "Hidden: NO", Call([](LevelEditor& e) { e.OnHiddenTileButton(); }));
    _panel->HiddenTilesButton = hidden.button();
    _panel->HiddenTilesLabel = hidden.label();
}

void LevelEditorPanel::Builder::TapTools(GameObject* column) {
    Heading(column, "TapTool", "Tap tool (keys 1-4)");
    auto tools = kit::Row(column, "Tools").Gap(0.015f);
    // The position in this list is the tool's index: it is passed to SetTapFunctionality on a
    // click and compared with the current tool in UpdateColors. Raising NUM_tap_functions without
    // adding a name leaves a null entry, which cannot be turned into the button's label string.
    const char* tapNames[LevelEditor::NUM_tap_functions] = {"Numbers", "Sides", "Fixed", "Corners"};
    for (int i = 0; i < LevelEditor::NUM_tap_functions; ++i) {
        _panel->TapButtons[static_cast<size_t>(i)] =
            Button(tools, tapNames[i], Call([i](LevelEditor& e) { e.SetTapFunctionality(i); })).button();
    }
}

// The letters in these labels are text only. Nothing here binds the keys, so a key changed in the
// editor must be changed in the label as well.
void LevelEditorPanel::Builder::LevelActions(GameObject* column) {
    Heading(column, "Level", "Level");
    auto edits = kit::Row(column, "Edits").Gap(0.03f);
    Button(edits, "Undo (Z)", Call([](LevelEditor& e) { e.Undo(); }));
    Button(edits, "Redo (Y)", Call([](LevelEditor& e) { e.Redo(); }));
    Button(edits, "Validate", Call([](LevelEditor& e) { e.ValidateLevel(); }));
    auto saves = kit::Row(column, "Saves").Gap(0.03f);
    Button(saves, "Save (S)", Call([](LevelEditor& e) { e.Save(); }), true);
    Button(saves, "Save next", Call([](LevelEditor& e) { e.SaveNext(); }));
    Button(saves, "Save as", Call([](LevelEditor& e) { e.OpenSaveFileDialog(); }));
    auto files = kit::Row(column, "Files").Gap(0.03f);
    Button(files, "Load (L)", Call([](LevelEditor& e) { e.Load(); }));
    // Goes through the question, unlike the other buttons here, which call their action directly:
    // the files are shuffled only after Confirm.
    Button(files, "Shuffle levels (P)", Call([](LevelEditor& e) { e.AskToRandomiseOrderOfLevels(); }))
        .Weight(2);
}

void LevelEditorPanel::Builder::Verdict(GameObject* column) {
    // The verdict: a mark in the verdict's colour and its words.
    Heading(column, "Solver", "Solver");
    auto verdict = kit::Row(column, "Verdict").Gap(0.03f);
    // The holder takes a square of the row and the mark is inset within it, so the circle stays
    // round and keeps clear of the words whatever the row's height.
    auto markHolder = kit::Panel(verdict, "MarkHolder").Color(Color::Clear()).CatchesPointer(false).Aspect(1);
    _panel->VerdictMark =
        kit::Panel(markHolder, "VerdictMark").Inset(0.2f).Circle().Color(kUndecided).image();
    _panel->VerdictText = kit::Label(verdict, "VerdictText")
                              .Align(TextAnchor::MiddleLeft)
                              .Fit(6, kButtonText)
                              .Color(UI_Style::Ink)
                              .Weight(8)
                              .text();
    auto numbers = kit::Row(column, "Numbers").Gap(0.03f);
    Button(numbers, "Hide extra numbers", Call([](LevelEditor& e) { e.HideUnneededNumbers(); }));
    Button(numbers, "Make unique", Call([](LevelEditor& e) { e.ShowNumbersForUniqueness(); }));
}

void LevelEditorPanel::Builder::Question(GameObject* column) {
    // The question: room kept for it, shown while one waits.
    auto question = kit::Panel(column, "Question").Color(Color::Clear()).CatchesPointer(false).Weight(2.3f);
    auto confirm = kit::Column(question, "Confirm").Gap(0.08f);
    // Only this inner column is switched on and off. The panel around it stays active and keeps
    // its weight of 2.3, so the message below does not jump when a question comes or goes.
    _panel->ConfirmRow = confirm.object();
    _panel->ConfirmText = kit::Label(confirm, "Text")
                              .Align(TextAnchor::MiddleLeft)
                              .Fit(6, 14)
                              .Wrap(true)
                              .Color(kNotUnique)
                              .Weight(1.2f)
                              .text();
    auto answers = kit::Row(confirm, "Answers").Gap(0.03f);
    auto yes = Button(answers, "Confirm", Call([](LevelEditor& e) { e.Confirm(); }));
    // Replaces the quiet look with the warning red. UpdateColors does not touch this button, so
    // the colour set here lasts.
    yes.Color(kNotUnique).TextColor(Color::White());
    _panel->ConfirmButton = yes.button();
    _panel->ConfirmLabel = yes.label();
    // The key differs from the label because the file browser has a "Cancel" of its own,
    // registered later. Under the same key FindButton would return this one and never the
    // browser's.
    _panel->CancelButton =
        Button(answers, "Cancel", Call([](LevelEditor& e) { e.Cancel(); }), false, "Cancel question")
            .button();
    confirm.Active(false);
}

// The time limit hangs from the top centre of the safe area, moved right by half of PanelWidth to
// the middle of the space beside the panel. For example, with a width of 1000 and a panel of 300
// that middle is 650, which is 500 plus 150. It starts fully transparent, and Update sets its text
// and colour.
void LevelEditorPanel::Builder::Messages(GameObject* column, GameObject* safe) {
    _panel->MessageText = kit::Label(column, "Message")
                              .Align(TextAnchor::UpperLeft)
                              .Fit(6, 13)
                              .Wrap(true)
                              .Color(UI_Style::InkSoft)
                              .Weight(1.6f)
                              .text();

    // Over the board: the time limit, in black on the palette's background.
    _panel->TimeLimitTextDisplay = kit::Label(safe, "TimeLimit")
                                       .At(0.5f, 1)
                                       .Pivot(0.5f, 1)
                                       .Size(600, 34)
                                       .Offset(PanelWidth / 2, -14)
                                       .Fit(8, 22)
                                       .Color(Color(0, 0, 0, 0))
                                       .text();
}

void LevelEditorPanel::Builder::Browser(GameObject* canvas) {
    constexpr float kBrowserWidth = 470;
    constexpr float kBrowserHeight = 580;
    // The shadow is 6 units larger than the window both ways and sits 3 lower. It therefore shows
    // 3 units at the left and right, 6 below and none above. It is a separate object, so
    // UpdateBrowser has to show and hide it together with the window.
    _panel->_browserShadow = kit::Panel(canvas, "FileBrowserShadow")
                                 .At(0.5f, 0.5f)
                                 .Size(kBrowserWidth + 6, kBrowserHeight + 6)
                                 .Offset(PanelWidth / 2, -3)
                                 .Color(kShadow)
                                 .Rounded(0.05f)
                                 .CatchesPointer(false)
                                 .Active(false)
                                 .object();
    auto browser = kit::Panel(canvas, "FileBrowser").At(0.5f, 0.5f).Size(kBrowserWidth, kBrowserHeight);
    browser.Offset(PanelWidth / 2, 0).Color(kBrowser).Rounded(0.05f);
    _panel->BrowserPanel = browser.object();
    auto lines = kit::Column(browser, "Rows").Padding(0.045f).Gap(0.006f);
    _panel->BrowserTitle = kit::Label(lines, "Title")
                               .Align(TextAnchor::MiddleLeft)
                               .Fit(8, 22)
                               .Color(UI_Style::Ink)
                               .Weight(1.3f)
                               .text();
    auto folder = kit::Row(lines, "Folder").Gap(0.03f);
    _panel->BrowserFolder = kit::Label(folder, "Path")
                                .Align(TextAnchor::MiddleLeft)
                                .Fit(6, 14)
                                .Color(UI_Style::InkSoft)
                                .Weight(4)
                                .text();
    // Only the editor's browser changes folder here. UpdateBrowser notices the new folder by
    // itself and goes back to the first page.
    Button(folder, "Up", Call([](LevelEditor& e) { e.Browser().GoUp(); }));
    BrowserEntries(lines);
    BrowserName(lines);
    browser.Active(false);
}

void LevelEditorPanel::Builder::BrowserEntries(GameObject* lines) {
    // The click handlers keep this pointer to the panel and not the Builder, which no longer
    // exists once Build returns.
    LevelEditorPanel* self = _panel;
    // A fixed set of BrowserRows buttons serves every folder. They are made without text, and
    // ShowBrowserPage relabels or hides them for the current page.
    for (int i = 0; i < BrowserRows; ++i) {
        // Each entry in a room of its own, so that hiding it leaves the rows below in place.
        auto room = kit::Panel(lines, "EntryRoom").Color(Color::Clear()).CatchesPointer(false);
        auto entry =
            kit::Button(room, "Entry").Literal("").Rounded(0.25f).Color(kRow).TextColor(UI_Style::Ink);
        entry.label()->alignment = TextAnchor::MiddleLeft;
        entry.label()->maxSize = 14;
        self->BrowserRowButtons[static_cast<size_t>(i)] = entry.button();
        self->BrowserRowLabels[static_cast<size_t>(i)] = entry.label();
        entry.OnClick([handle = _handle, self, i] {
            LevelEditor* e = handle.Get();
            if (e == nullptr) {
                return;
            }
            // The list is fetched at the click and held as a copy, so the chosen entry stays valid
            // while BrowserChooseEntry moves the browser to another folder.
            const auto entries = e->Browser().List();
            // The row's place in the whole list: with 10 rows to a page, row 3 of page 2, both
            // counted from 0, is entry 23. ShowBrowserPage uses the same formula, and the two must
            // agree or a click opens something other than what the row shows. The test below drops
            // a click on a row past the end of the list.
            const size_t index = static_cast<size_t>(self->_browserPage * BrowserRows + i);
            if (index < entries.size()) {
                e->BrowserChooseEntry(entries[index]);
            }
        });
    }
    auto pages = kit::Row(lines, "Pages").Gap(0.03f);
    Button(pages, "Previous page", [self] { self->_browserPage = std::max(0, self->_browserPage - 1); });
    // Has no upper limit here, since the number of pages is not known at this point.
    // ShowBrowserPage clamps the page at the next update, so a click on the last page has no
    // effect.
    Button(pages, "Next page", [self] { ++self->_browserPage; });
    self->_browserPageText = kit::Label(pages, "Page")
                                 .Align(TextAnchor::MiddleRight)
                                 .Fit(6, kButtonText)
                                 .Color(UI_Style::InkSoft)
                                 .text();
}

void LevelEditorPanel::Builder::BrowserName(GameObject* lines) {
    auto nameRoom = kit::Panel(lines, "NameRoom").Color(Color::Clear()).CatchesPointer(false).Weight(1.2f);
    auto nameRow = kit::Row(nameRoom, "NameRow").Gap(0.03f);
    // The row is hidden when a level is being opened, while the room around it stays, so the lines
    // below keep their places.
    _panel->BrowserNameRow = nameRow.object();
    FieldName(nameRow, "Name");
    // The field edits the browser's own string, so a name put there by the editor and one typed by
    // the author are the same text.
    std::string* name = _editor != nullptr ? &_editor->Browser().NameField : nullptr;
    _panel->NameField = Field(nameRow, "NameField", name, Characters::FileName).Weight(5).field();
    // Shared by the field's submit and the choose button, so both act alike. The name is passed as
    // a view into NameField itself and holds only until that string is changed.
    auto chooseName = Call([](LevelEditor& e) { e.BrowserChooseName(e.Browser().NameField); });
    _panel->NameField->OnSubmit = chooseName;
    _panel->BrowserError = kit::Label(lines, "Error")
                               .Align(TextAnchor::MiddleLeft)
                               .Fit(6, 13)
                               .Color(kNotUnique)
                               .Weight(0.8f)
                               .text();
    auto actions = kit::Row(lines, "Actions").Gap(0.03f);
    kit::Panel(actions, "Spacer").Color(Color::Clear()).CatchesPointer(false);
    // Update switches this text between "Save" and "Open", while the button keeps the key
    // "Choose".
    _panel->BrowserChooseLabel = Button(actions, "Choose", chooseName, true).label();
    Button(actions, "Cancel", Call([](LevelEditor& e) { e.BrowserCancel(); }));
}

// Copies the editor's state to the widgets each frame, so the editor never has to tell the panel
// about a change. UpdateColors and UpdateBrowser use the editor without a null test of their own
// and rely on the return above them.
void LevelEditorPanel::Update() {
    LevelEditor* editor = Editor.Get();
    if (editor == nullptr) {
        return;
    }
    // Focused() is asked of the class and not of this panel's fields, so whichever text field has
    // the focus blocks the keys. The flag is set anew each frame and clears itself when the focus
    // goes.
    editor->KeysBlocked = engine::TextField::Focused() != nullptr;
    UpdateColors();
    if (engine::Text* hidden = HiddenTilesLabel.Get()) {
        hidden->text = editor->HiddenTilesButtonLabel();
    }
    const EditorVerdict& verdict = editor->GetVerdict();
    if (engine::Text* words = VerdictText.Get()) {
        words->text = verdict.Describe() + " - " + std::to_string(verdict.ShownNumbers) + " numbers shown";
    }
    if (engine::Image* mark = VerdictMark.Get()) {
        // A unique level is tested first, then one the solver could not decide. Whatever remains
        // is red, be it no solution or several.
        mark->color = verdict.IsUnique()                          ? kUnique
                      : verdict.Count == SolutionCount::Undecided ? kUndecided
                                                                  : kNotUnique;
    }
    if (engine::Text* limit = TimeLimitTextDisplay.Get()) {
        limit->text = editor->TimeLimitDisplayText();
        limit->color = editor->TimeLimitDisplayColor();
    }
    const bool asking = editor->PendingQuestion() != LevelEditor::Question::None;
    engine::GameObject* confirmRow = ConfirmRow.Get();
    // SetActive is called only when the state really changes, not on every frame.
    if (confirmRow != nullptr && confirmRow->activeSelf() != asking) {
        confirmRow->SetActive(asking);
    }
    if (asking) {
        SetText(ConfirmText, editor->QuestionText());
        SetText(ConfirmLabel, editor->ConfirmLabel());
    }
    if (engine::Text* message = MessageText.Get()) {
        message->text = editor->LastMessage();
        message->color =
            editor->LastMessageLevel() == engine::LogLevel::Info ? UI_Style::InkSoft : kNotUnique;
    }
    UpdateBrowser();
}

// Must be called with a living editor, as Update does. The colours are written each frame from the
// editor's state, so a tool chosen by key lights up just as one chosen by click.
void LevelEditorPanel::UpdateColors() {
    const LevelEditor* editor = Editor.Get();
    // The selected tool and a set hidden-numbers switch are green, the others quiet.
    auto show = [](const engine::Handle<engine::Button>& handle, bool on) {
        engine::Button* button = handle.Get();
        if (button == nullptr) {
            return;
        }
        // A button whose target graphic is missing or is not an image keeps its fill, and only its
        // label is recoloured.
        if (auto* image = dynamic_cast<engine::Image*>(button->targetGraphic)) {
            image->color = on ? kOn : kQuiet;
        }
        if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>()) {
            label->color = on ? Color::White() : UI_Style::Ink;
        }
    };
    for (size_t i = 0; i < TapButtons.size(); ++i) {
        show(TapButtons[i], editor->GetCurrentTapFunctionality() == static_cast<int>(i));
    }
    show(HiddenTilesButton, editor->HasHiddenTiles());
    if (const ColorManager* colors = ColorManager::InstanceIfPresent()) {
        // Read again each frame, so the main buttons follow the palette while its colour changes.
        const Color primary = colors->GetTransitionalColor(ColorManager::PRIMARY);
        for (const engine::Handle<engine::Image>& handle : _paletteButtons) {
            if (engine::Image* image = handle.Get()) {
                image->color = primary;
            }
        }
    }
}

void LevelEditorPanel::UpdateBrowser() {
    LevelEditor* editor = Editor.Get();
    LevelFileBrowser& browser = editor->Browser();
    engine::GameObject* panel = BrowserPanel.Get();
    if (panel == nullptr) {
        return;
    }
    // The window's own active state serves as the memory of the last frame, so this block runs
    // once on opening and once on closing. Focusing the name field outside it would pull the focus
    // back every frame, and the author could not leave the field.
    if (panel->activeSelf() != browser.IsOpen()) {
        panel->SetActive(browser.IsOpen());
        if (engine::GameObject* shadow = _browserShadow.Get()) {
            shadow->SetActive(browser.IsOpen());
        }
        if (browser.IsOpen()) {
            // The browser lies over the board: no click on it may reach the board as well.
            if (TouchController* touch = TouchController::InstanceIfPresent()) {
                touch->DisableAllTouchesWhileActive(panel, true);
            }
            engine::TextField* name = NameField.Get();
            if (name != nullptr && browser.GetMode() == LevelFileBrowser::Mode::SaveAs) {
                name->Focus();
            }
        }
    }
    // The test comes after the block above, so that the frame in which the browser closes still
    // hides the window and its shadow.
    if (!browser.IsOpen()) {
        return;
    }
    const bool saving = browser.GetMode() == LevelFileBrowser::Mode::SaveAs;
    SetText(BrowserTitle, saving ? "Save level as" : "Open level");
    SetText(BrowserChooseLabel, saving ? "Save" : "Open");
    SetText(BrowserFolder, "data/" + browser.CurrentFolder());
    SetText(BrowserError, browser.LastError);
    engine::GameObject* nameRow = BrowserNameRow.Get();
    if (nameRow != nullptr && nameRow->activeSelf() != saving) {
        nameRow->SetActive(saving);
    }
    // A page number means nothing in another folder, so a change of folder starts at the first
    // page. _lastFolder outlives closing, so reopening in the same folder returns to the page last
    // shown, as far as it still exists.
    if (browser.CurrentFolder() != _lastFolder) {
        _lastFolder = browser.CurrentFolder();
        _browserPage = 0;
    }
    ShowBrowserPage(browser.List());
}

void LevelEditorPanel::ShowBrowserPage(const std::vector<LevelFileBrowser::Entry>& entries) {
    // Division rounded up: with 10 rows, 23 entries give 32 / 10 = 3 pages and 20 give 29 / 10 =
    // 2. An empty folder would give 0, and the minimum of 1 keeps the upper bound of the clamp
    // below from falling under its lower one.
    const int pages = std::max(1, static_cast<int>((entries.size() + BrowserRows - 1) / BrowserRows));
    // Catches both a "Next page" click on the last page and a list that has become shorter since
    // the page was chosen. It must come before the page text and the row indices, which are
    // computed from the result.
    _browserPage = std::clamp(_browserPage, 0, pages - 1);
    SetText(_browserPageText,
            pages > 1 ? "Page " + std::to_string(_browserPage + 1) + " of " + std::to_string(pages) : "");
    for (int i = 0; i < BrowserRows; ++i) {
        const size_t index = static_cast<size_t>(_browserPage * BrowserRows + i);
        engine::Button* entry = BrowserRowButtons[static_cast<size_t>(i)].Get();
        if (entry == nullptr) {
            continue;
        }
        const bool shown = index < entries.size();
        if (entry->gameObject()->activeSelf() != shown) {
            entry->gameObject()->SetActive(shown);
        }
        if (shown) {
            // The slash marks a folder in the label only. A click passes the entry itself, so the
            // added character never reaches the editor.
            SetText(BrowserRowLabels[static_cast<size_t>(i)],
                    entries[index].IsFolder ? entries[index].Name + "/" : entries[index].Name);
        }
    }
}

} // namespace editor
