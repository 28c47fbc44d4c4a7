// The editor's panel down the left of the screen: the generator's fields and the time limit, the
// buttons of the editor, the four tap tools, the solver's verdict with its two number operations and
// the question waiting for the author's yes; over the board, the time-limit line and, while it is
// open, the file browser with its name field.
#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
class TextField;
} // namespace engine

namespace editor {

class LevelEditor;

class LevelEditorPanel : public engine::Cloneable<LevelEditorPanel> {
  public:
    static constexpr float ReferenceWidth = 1280;
    static constexpr float ReferenceHeight = 720;
    static constexpr float PanelWidth = 330;
    static constexpr int BrowserRows = 12;

    // Builds the canvas and its widgets under a new object and returns the panel; editor not owned.
    static LevelEditorPanel* Build(engine::Scene& scene, LevelEditor* editor);

    void Update() override;

    // What tests and the scene reach: the widgets by role.
    engine::Handle<LevelEditor> Editor;
    std::vector<engine::TextField*> Fields; // width, height, depth, visible, permanent, loops, time limit
    engine::TextField* NameField = nullptr;
    std::array<engine::Button*, 4> TapButtons{};
    engine::Button* HiddenTilesButton = nullptr;
    engine::Text* HiddenTilesLabel = nullptr;
    engine::Text* VerdictText = nullptr;
    engine::Image* VerdictMark = nullptr;
    engine::Text* TimeLimitTextDisplay = nullptr;
    engine::Text* MessageText = nullptr;
    // The waiting question, its words and its two buttons.
    engine::GameObject* ConfirmRow = nullptr;
    engine::Text* ConfirmText = nullptr;
    engine::Button* ConfirmButton = nullptr;
    engine::Text* ConfirmLabel = nullptr;
    engine::Button* CancelButton = nullptr;
    engine::GameObject* BrowserPanel = nullptr;
    engine::Text* BrowserTitle = nullptr;
    engine::Text* BrowserFolder = nullptr;
    engine::Text* BrowserError = nullptr;
    engine::GameObject* BrowserNameRow = nullptr;
    engine::Text* BrowserChooseLabel = nullptr;
    std::array<engine::Button*, BrowserRows> BrowserRowButtons{};
    std::array<engine::Text*, BrowserRows> BrowserRowLabels{};
    // Buttons by their label, for tests and scripted clicks.
    std::vector<std::pair<std::string, engine::Button*>> Buttons;
    engine::Button* FindButton(const std::string& label) const;

    int BrowserPage() const { return _browserPage; }

  private:
    class Builder;
    void UpdateColors();
    void UpdateBrowser();

    int _browserPage = 0;
    std::string _lastFolder;
    // Buttons in the palette's main colour.
    std::vector<engine::Image*> _paletteButtons;
    engine::GameObject* _browserShadow = nullptr;
    engine::Text* _browserPageText = nullptr;
};

} // namespace editor
