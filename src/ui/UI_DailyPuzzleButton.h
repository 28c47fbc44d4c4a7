// One button of the daily puzzles menu: the puzzle's size drawn as a small board, its name, and a
// tick once solved today (a play mark while it is still to do).
#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UI_DailyPuzzleButton : public engine::Component {
  public:
    static constexpr float CompleteAlpha = 0.3f;
    static constexpr float AvailableAlpha = 0.8f;

    engine::Handle<engine::Image> ButtonBackImage;
    engine::Handle<engine::Text> WorldNameText;
    engine::Handle<engine::Button> ButtonComponent;
    engine::Handle<engine::GameObject> CompleteContainer;
    engine::Handle<engine::GameObject> AvailableContainer;
    // Entries 1 to 4 are the four daily sizes; entry 0 is unused.
    std::array<engine::Handle<engine::GameObject>, 5> SizeImages;

    // Fills the button for daily puzzle buttonID (0 to 3) from today's flags.
    void Init(int buttonID);
    bool IsShownComplete() const { return _isComplete; }

    // The button template: a new button under parent.
    static UI_DailyPuzzleButton* Create(engine::GameObject* parent);

  private:
    bool _isComplete = false;
};
