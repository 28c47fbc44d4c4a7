// The editor's panel down the left of the screen: the generator's fields and the time limit, the
// buttons of the editor, the four tap tools, the solver's verdict with its two number operations and
// the question waiting for the author's yes; over the board, the time-limit line and, while it is
// open, the file browser with its name field.
#pragma once

#include "editor/LevelFileBrowser.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/TextField.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Scene;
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
    std::vector<engine::Handle<engine::TextField>>
        Fields; // width, height, depth, visible, permanent, loops, time limit
    engine::Handle<engine::TextField> NameField;
    std::array<engine::Handle<engine::Button>, 4> TapButtons;
    engine::Handle<engine::Button> HiddenTilesButton;
    engine::Handle<engine::Text> HiddenTilesLabel;
    engine::Handle<engine::Text> VerdictText;
    engine::Handle<engine::Image> VerdictMark;
    engine::Handle<engine::Text> TimeLimitTextDisplay;
    engine::Handle<engine::Text> MessageText;
    // The waiting question, its words and its two buttons.
    engine::Handle<engine::GameObject> ConfirmRow;
    engine::Handle<engine::Text> ConfirmText;
    engine::Handle<engine::Button> ConfirmButton;
    engine::Handle<engine::Text> ConfirmLabel;
    engine::Handle<engine::Button> CancelButton;
    engine::Handle<engine::GameObject> BrowserPanel;
    engine::Handle<engine::Text> BrowserTitle;
    engine::Handle<engine::Text> BrowserFolder;
    engine::Handle<engine::Text> BrowserError;
    engine::Handle<engine::GameObject> BrowserNameRow;
    engine::Handle<engine::Text> BrowserChooseLabel;
    std::array<engine::Handle<engine::Button>, BrowserRows> BrowserRowButtons;
    std::array<engine::Handle<engine::Text>, BrowserRows> BrowserRowLabels;
    // Buttons by their label, for tests and scripted clicks.
    std::vector<std::pair<std::string, engine::Handle<engine::Button>>> Buttons;
    engine::Button* FindButton(const std::string& label) const;

    int BrowserPage() const { return _browserPage; }

  private:
    class Builder;
    void UpdateColors();
    void UpdateBrowser();
    // The open folder's entries on the current page, and the page count.
    void ShowBrowserPage(const std::vector<LevelFileBrowser::Entry>& entries);

    int _browserPage = 0;
    std::string _lastFolder;
    // Buttons in the palette's main colour.
    std::vector<engine::Handle<engine::Image>> _paletteButtons;
    engine::Handle<engine::GameObject> _browserShadow;
    engine::Handle<engine::Text> _browserPageText;
};

} // namespace editor
