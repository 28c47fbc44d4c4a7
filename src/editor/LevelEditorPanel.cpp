// Building the panel from the engine's widgets, and keeping it in step with the editor each frame.
#include "editor/LevelEditorPanel.h"

#include "board/OptionalInstance.h"
#include "board/TouchController.h"
#include "editor/EditorTextField.h"
#include "editor/LevelEditor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace editor {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;

namespace {

constexpr Color kPanel{0.12f, 0.14f, 0.18f, 0.94f};
constexpr Color kLabel{0.82f, 0.86f, 0.92f, 1};
constexpr Color kInk{0.08f, 0.09f, 0.11f, 1};
constexpr Color kUnique{0.30f, 0.80f, 0.40f, 1};
constexpr Color kNotUnique{0.90f, 0.30f, 0.25f, 1};
constexpr Color kUndecided{0.95f, 0.65f, 0.20f, 1};
constexpr float kPad = 14;
constexpr float kInner = LevelEditorPanel::PanelWidth - 2 * kPad;
constexpr float kRow = 27;

// A child of parent anchored at its top-left corner: topLeft is the offset of the element's top-left
// corner from there (y down).
RectTransform* AddElement(engine::Scene& scene, const char* name, GameObject* parent, Vector2 topLeft,
                          Vector2 size) {
    GameObject* object = scene.CreateObject(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0, 1};
    rect->pivot = {0, 1};
    rect->anchoredPosition = {topLeft.x, -topLeft.y};
    rect->sizeDelta = size;
    return rect;
}

engine::Image* AddImage(engine::Scene& scene, const char* name, GameObject* parent, Vector2 topLeft,
                        Vector2 size, Color color) {
    auto* image = AddElement(scene, name, parent, topLeft, size)->gameObject()->AddComponent<engine::Image>();
    image->color = color;
    image->shape = engine::Image::Shape::RoundedRect;
    image->cornerRadius = 5;
    return image;
}

engine::Text* AddText(engine::Scene& scene, const std::string& text, GameObject* parent, Vector2 topLeft,
                      Vector2 size, int fontSize, Color color,
                      TextAnchor alignment = TextAnchor::MiddleLeft) {
    auto* label =
        AddElement(scene, "Text", parent, topLeft, size)->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    label->wrap = false;
    return label;
}

engine::Text* FillWithText(engine::Scene& scene, const std::string& text, GameObject* parent, int fontSize,
                           Color color, TextAnchor alignment = TextAnchor::MiddleCenter) {
    GameObject* object = scene.CreateObject("Text", parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->StretchToParent();
    rect->SetOffsets({6, 0}, {-6, 0});
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    label->wrap = false;
    return label;
}

} // namespace

engine::Button* LevelEditorPanel::FindButton(const std::string& label) const {
    for (const auto& [name, button] : Buttons) {
        if (name == label) {
            return button;
        }
    }
    return nullptr;
}

LevelEditorPanel* LevelEditorPanel::Build(engine::Scene& scene, LevelEditor* editor) {
    if (engine::EventSystem::current() == nullptr) {
        scene.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    }
    GameObject* root = scene.CreateObject("LevelEditorCanvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->referenceResolution = {ReferenceWidth, ReferenceHeight};
    canvas->matchWidthOrHeight = 1;
    auto* panel = root->AddComponent<LevelEditorPanel>();
    panel->Editor = engine::Handle<LevelEditor>(editor);
    const engine::Handle<LevelEditor> handle(editor);
    auto call = [handle](void (LevelEditor::*action)()) {
        return [handle, action] {
            if (LevelEditor* e = handle.Get()) {
                (e->*action)();
            }
        };
    };

    GameObject* column = scene.CreateObject("Panel", root);
    auto* columnRect = column->AddComponent<RectTransform>();
    columnRect->anchorMin = {0, 0};
    columnRect->anchorMax = {0, 1};
    columnRect->pivot = {0, 0.5f};
    columnRect->sizeDelta = {PanelWidth, 0};
    column->AddComponent<engine::Image>()->color = kPanel;

    auto addButton = [&](GameObject* parent, const std::string& label, Vector2 topLeft, Vector2 size,
                         std::function<void()> onClick) {
        engine::Image* image = AddImage(scene, "Button", parent, topLeft, size, Color::White());
        auto* button = image->gameObject()->AddComponent<engine::Button>();
        button->onClick.AddListener(std::move(onClick));
        FillWithText(scene, label, image->gameObject(), 14, kInk);
        panel->Buttons.emplace_back(label, button);
        return button;
    };
    auto addField = [&](GameObject* parent, Vector2 topLeft, Vector2 size, std::string* target) {
        engine::Image* image = AddImage(scene, "Field", parent, topLeft, size, Color::White());
        auto* field = image->gameObject()->AddComponent<EditorTextField>();
        field->Target = target;
        field->Background = image;
        field->Label = FillWithText(scene, "", image->gameObject(), 14, kInk, TextAnchor::MiddleLeft);
        return field;
    };

    float y = kPad;
    AddText(scene, "Level editor", column, {kPad, y}, {kInner, 24}, 19, Color::White());
    y += 30;

    // The generator's fields, two to a row.
    struct FieldSpec {
        const char* label;
        std::string LevelEditor::*target;
    };
    const FieldSpec specs[] = {
        {"Width", &LevelEditor::widthText},
        {"Height", &LevelEditor::heightText},
        {"Depth", &LevelEditor::generatorDepthText},
        {"Shown", &LevelEditor::visiblePercentageText},
        {"Fixed share", &LevelEditor::PermanentSidesPercentageText},
        {"Loops", &LevelEditor::NumPathsText},
        {"Time limit (s)", &LevelEditor::TimeLimitText},
    };
    constexpr float kHalf = (kInner - kPad) / 2;
    for (size_t i = 0; i < std::size(specs); ++i) {
        const float x = kPad + static_cast<float>(i % 2) * (kHalf + kPad);
        AddText(scene, specs[i].label, column, {x, y}, {kHalf * 0.58f, 24}, 13, kLabel);
        EditorTextField* field = addField(column, {x + kHalf * 0.6f, y}, {kHalf * 0.4f, 24},
                                          editor != nullptr ? &(editor->*specs[i].target) : nullptr);
        panel->Fields.push_back(field);
        if (i % 2 == 1 || i + 1 == std::size(specs)) {
            y += kRow + 2;
        }
    }
    // A new time limit applies to the level at once.
    panel->Fields.back()->OnEdited = call(&LevelEditor::UpdateTimeLimit);

    const float third = (kInner - 2 * 6) / 3;
    addButton(column, "Generate (N)", {kPad, y}, {third * 2 + 6, 26},
              call(static_cast<void (LevelEditor::*)()>(&LevelEditor::GenerateNewLevel)));
    panel->HiddenTilesButton = addButton(column, "Hidden: NO", {kPad + 2 * (third + 6), y}, {third, 26},
                                         call(&LevelEditor::OnHiddenTileButton));
    panel->HiddenTilesLabel = panel->HiddenTilesButton->gameObject()->child(0)->GetComponent<engine::Text>();
    y += kRow + 8;

    AddText(scene, "Tap tool (keys 1-4)", column, {kPad, y}, {kInner, 18}, 13, kLabel);
    y += 20;
    const char* tapNames[4] = {"Numbers", "Sides", "Fixed", "Corners"};
    const float quarter = (kInner - 3 * 6) / 4;
    for (int i = 0; i < 4; ++i) {
        panel->TapButtons[static_cast<size_t>(i)] =
            addButton(column, tapNames[i], {kPad + static_cast<float>(i) * (quarter + 6), y}, {quarter, 26},
                      [handle, i] {
                          if (LevelEditor* e = handle.Get()) {
                              e->SetTapFunctionality(i);
                          }
                      });
    }
    y += kRow + 8;

    addButton(column, "Undo (Z)", {kPad, y}, {third, 26}, call(&LevelEditor::Undo));
    addButton(column, "Redo (Y)", {kPad + third + 6, y}, {third, 26}, call(&LevelEditor::Redo));
    addButton(column, "Validate", {kPad + 2 * (third + 6), y}, {third, 26}, [handle] {
        if (LevelEditor* e = handle.Get()) {
            e->ValidateLevel();
        }
    });
    y += kRow + 2;
    addButton(column, "Save (S)", {kPad, y}, {third, 26}, call(&LevelEditor::Save));
    addButton(column, "Save next", {kPad + third + 6, y}, {third, 26}, call(&LevelEditor::SaveNext));
    addButton(column, "Save as", {kPad + 2 * (third + 6), y}, {third, 26},
              call(&LevelEditor::OpenSaveFileDialog));
    y += kRow + 2;
    addButton(column, "Load (L)", {kPad, y}, {third, 26}, call(&LevelEditor::Load));
    addButton(column, "Shuffle levels (P)", {kPad + third + 6, y}, {third * 2 + 6, 26},
              call(&LevelEditor::RandomiseOrderOfLevels));
    y += kRow + 10;

    // The verdict: a mark in the verdict's colour and its words.
    AddText(scene, "Solver", column, {kPad, y}, {kInner, 18}, 13, kLabel);
    y += 20;
    panel->VerdictMark = AddImage(scene, "VerdictMark", column, {kPad, y + 4}, {16, 16}, kUndecided);
    panel->VerdictMark->shape = engine::Image::Shape::Circle;
    panel->VerdictText = AddText(scene, "", column, {kPad + 24, y}, {kInner - 24, 24}, 15, Color::White());
    y += kRow;
    addButton(column, "Hide extra numbers", {kPad, y}, {kHalf + 6, 26},
              call(&LevelEditor::HideUnneededNumbers));
    addButton(column, "Make unique", {kPad + kHalf + 12, y}, {kInner - kHalf - 12, 26},
              call(&LevelEditor::ShowNumbersForUniqueness));
    y += kRow + 6;

    // Shown while a save of a level without a unique solution waits.
    panel->ConfirmRow = scene.CreateObject("ConfirmSave", column);
    auto* confirmRect = panel->ConfirmRow->AddComponent<RectTransform>();
    confirmRect->StretchToParent();
    AddText(scene, "Not unique: save anyway?", panel->ConfirmRow, {kPad, y}, {kInner, 20}, 14, kNotUnique);
    addButton(panel->ConfirmRow, "Save anyway", {kPad, y + 22}, {kHalf, 26}, call(&LevelEditor::ConfirmSave));
    addButton(panel->ConfirmRow, "Cancel save", {kPad + kHalf + kPad, y + 22}, {kHalf, 26},
              call(&LevelEditor::CancelSave));
    y += 56;

    panel->MessageText =
        AddText(scene, "", column, {kPad, y}, {kInner, 40}, 12, kLabel, TextAnchor::UpperLeft);
    panel->MessageText->wrap = true;

    // Over the board: the time limit, in black on the palette's background.
    panel->TimeLimitTextDisplay =
        AddText(scene, "", root, {PanelWidth + 20, 12}, {600, 30}, 20, Color(0, 0, 0, 0));

    // The file browser, centred over the board.
    GameObject* browser = scene.CreateObject("FileBrowser", root);
    panel->BrowserPanel = browser;
    auto* browserRect = browser->AddComponent<RectTransform>();
    browserRect->anchorMin = browserRect->anchorMax = {0.5f, 0.5f};
    browserRect->anchoredPosition = {PanelWidth / 2, 0};
    constexpr float kBrowserWidth = 460;
    constexpr float kBrowserHeight = 36 + 24 + 30 + BrowserRows * 26 + 36 + 30 + 40;
    browserRect->sizeDelta = {kBrowserWidth, kBrowserHeight};
    auto* browserImage = browser->AddComponent<engine::Image>();
    browserImage->color = Color(0.16f, 0.18f, 0.23f, 1);
    browserImage->shape = engine::Image::Shape::RoundedRect;
    browserImage->cornerRadius = 10;
    constexpr float kBrowserInner = kBrowserWidth - 2 * kPad;
    float by = kPad;
    panel->BrowserTitle = AddText(scene, "", browser, {kPad, by}, {kBrowserInner, 24}, 18, Color::White());
    by += 28;
    panel->BrowserFolder = AddText(scene, "", browser, {kPad, by}, {kBrowserInner - 90, 22}, 13, kLabel);
    addButton(browser, "Up", {kBrowserWidth - kPad - 80, by}, {80, 22}, [handle] {
        if (LevelEditor* e = handle.Get()) {
            e->Browser().GoUp();
        }
    });
    by += 30;
    for (int i = 0; i < BrowserRows; ++i) {
        engine::Image* row =
            AddImage(scene, "Entry", browser, {kPad, by}, {kBrowserInner, 24}, Color(0.9f, 0.92f, 0.95f, 1));
        auto* button = row->gameObject()->AddComponent<engine::Button>();
        panel->BrowserRowButtons[static_cast<size_t>(i)] = button;
        panel->BrowserRowLabels[static_cast<size_t>(i)] =
            FillWithText(scene, "", row->gameObject(), 13, kInk, TextAnchor::MiddleLeft);
        LevelEditorPanel* self = panel;
        button->onClick.AddListener([handle, self, i] {
            LevelEditor* e = handle.Get();
            if (e == nullptr) {
                return;
            }
            const auto entries = e->Browser().List();
            const size_t index = static_cast<size_t>(self->_browserPage * BrowserRows + i);
            if (index < entries.size()) {
                e->BrowserChooseEntry(entries[index]);
            }
        });
        by += 26;
    }
    LevelEditorPanel* self = panel;
    addButton(browser, "Previous page", {kPad, by + 4}, {130, 24},
              [self] { self->_browserPage = std::max(0, self->_browserPage - 1); });
    addButton(browser, "Next page", {kPad + 140, by + 4}, {130, 24}, [self] { ++self->_browserPage; });
    by += 36;
    panel->BrowserNameRow = scene.CreateObject("NameRow", browser);
    panel->BrowserNameRow->AddComponent<RectTransform>()->StretchToParent();
    AddText(scene, "Name", panel->BrowserNameRow, {kPad, by}, {60, 26}, 14, kLabel);
    panel->NameField = addField(panel->BrowserNameRow, {kPad + 64, by}, {kBrowserInner - 64, 26},
                                editor != nullptr ? &editor->Browser().NameField : nullptr);
    panel->NameField->AcceptsNames = true;
    panel->NameField->OnSubmit = [handle] {
        if (LevelEditor* e = handle.Get()) {
            e->BrowserChooseName(e->Browser().NameField);
        }
    };
    by += 30;
    panel->BrowserError = AddText(scene, "", browser, {kPad, by}, {kBrowserInner, 18}, 12, kNotUnique);
    by += 20;
    engine::Button* choose =
        addButton(browser, "Choose", {kBrowserWidth - 2 * (kPad + 110), by}, {110, 26}, [handle] {
            if (LevelEditor* e = handle.Get()) {
                e->BrowserChooseName(e->Browser().NameField);
            }
        });
    panel->BrowserChooseLabel = choose->gameObject()->child(0)->GetComponent<engine::Text>();
    addButton(browser, "Cancel", {kBrowserWidth - kPad - 110, by}, {110, 26},
              call(&LevelEditor::BrowserCancel));
    browser->SetActive(false);
    return panel;
}

void LevelEditorPanel::Update() {
    LevelEditor* editor = Editor.Get();
    if (editor == nullptr) {
        return;
    }
    editor->KeysBlocked = EditorTextField::Focused() != nullptr;
    for (size_t i = 0; i < TapButtons.size(); ++i) {
        if (TapButtons[i] != nullptr) {
            TapButtons[i]->colors.normalColor = editor->TapButtonColor(static_cast<int>(i));
        }
    }
    if (HiddenTilesButton != nullptr) {
        HiddenTilesButton->colors.normalColor = editor->HiddenTilesButtonColor();
    }
    if (HiddenTilesLabel != nullptr) {
        HiddenTilesLabel->text = editor->HiddenTilesButtonLabel();
    }
    const EditorVerdict& verdict = editor->GetVerdict();
    if (VerdictText != nullptr) {
        VerdictText->text =
            verdict.Describe() + " - " + std::to_string(verdict.ShownNumbers) + " numbers shown";
    }
    if (VerdictMark != nullptr) {
        VerdictMark->color = verdict.IsUnique()                          ? kUnique
                             : verdict.Count == SolutionCount::Undecided ? kUndecided
                                                                         : kNotUnique;
    }
    if (TimeLimitTextDisplay != nullptr) {
        TimeLimitTextDisplay->text = editor->TimeLimitDisplayText();
        TimeLimitTextDisplay->color = editor->TimeLimitDisplayColor();
    }
    if (ConfirmRow != nullptr && ConfirmRow->activeSelf() != editor->IsAwaitingSaveConfirmation()) {
        ConfirmRow->SetActive(editor->IsAwaitingSaveConfirmation());
    }
    if (MessageText != nullptr) {
        MessageText->text = editor->LastMessage();
        MessageText->color = editor->LastMessageLevel() == engine::LogLevel::Info ? kLabel : kUndecided;
    }
    UpdateBrowser();
}

void LevelEditorPanel::UpdateBrowser() {
    LevelEditor* editor = Editor.Get();
    LevelFileBrowser& browser = editor->Browser();
    if (BrowserPanel == nullptr) {
        return;
    }
    if (BrowserPanel->activeSelf() != browser.IsOpen()) {
        BrowserPanel->SetActive(browser.IsOpen());
        if (browser.IsOpen()) {
            // The browser lies over the board: no click on it may reach the board as well.
            if (TouchController* touch = OptionalInstance<TouchController>()) {
                touch->DisableAllTouchesWhileActive(BrowserPanel, true);
            }
            if (NameField != nullptr && browser.GetMode() == LevelFileBrowser::Mode::SaveAs) {
                NameField->Focus();
            }
        }
    }
    if (!browser.IsOpen()) {
        return;
    }
    const bool saving = browser.GetMode() == LevelFileBrowser::Mode::SaveAs;
    BrowserTitle->text = saving ? "Save level as" : "Open level";
    BrowserChooseLabel->text = saving ? "Save" : "Open";
    BrowserFolder->text = "data/" + browser.CurrentFolder();
    BrowserError->text = browser.LastError;
    if (BrowserNameRow != nullptr && BrowserNameRow->activeSelf() != saving) {
        BrowserNameRow->SetActive(saving);
    }
    if (browser.CurrentFolder() != _lastFolder) {
        _lastFolder = browser.CurrentFolder();
        _browserPage = 0;
    }
    const auto entries = browser.List();
    const int pages = std::max(1, static_cast<int>((entries.size() + BrowserRows - 1) / BrowserRows));
    _browserPage = std::clamp(_browserPage, 0, pages - 1);
    for (int i = 0; i < BrowserRows; ++i) {
        const size_t index = static_cast<size_t>(_browserPage * BrowserRows + i);
        engine::Button* row = BrowserRowButtons[static_cast<size_t>(i)];
        const bool shown = index < entries.size();
        if (row->gameObject()->activeSelf() != shown) {
            row->gameObject()->SetActive(shown);
        }
        if (shown) {
            BrowserRowLabels[static_cast<size_t>(i)]->text =
                entries[index].IsFolder ? entries[index].Name + "/" : entries[index].Name;
        }
    }
}

} // namespace editor
