// One world of the world selection: its size, name and descriptor, and its state (progress, locked,
// locked but affordable, complete).
#pragma once

#include <array>

#include "engine/scene/Cloneable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/PermanentWorldData.h"

class UI_WorldButton : public engine::Component {
  public:
    static constexpr float UnlockedAlpha = 0.8f;
    static constexpr float LockedAlpha = 0.3f;

    engine::Handle<engine::LayoutElement> ObjectLayoutElement;
    engine::Handle<engine::Button> ButtonComponent;
    engine::Handle<engine::RectTransform> ProgressPanelTransform;
    engine::Handle<engine::Image> ButtonBackImage;
    engine::Handle<engine::Text> WorldNameText;
    engine::Handle<engine::Text> WorldProgressText;
    engine::Handle<engine::Text> WorldTotalText;
    engine::Handle<engine::GameObject> ProgressContainer;
    engine::Handle<engine::GameObject> LockedContainer;
    engine::Handle<engine::GameObject> UnlockedContainer;
    engine::Handle<engine::GameObject> CompleteContainer;
    std::array<engine::Handle<engine::GameObject>, 6> SizeImages;
    // The descriptor line and the price shown while locked (ours: the layout shows them).
    engine::Handle<engine::Text> DescriptorText;
    engine::Handle<engine::Text> LockedCostText;
    engine::Handle<engine::Text> UnlockedCostText;

    void Init(const PermanentWorldData& data);
    void Refresh(const PermanentWorldData& data) { Init(data); }

    // The index into SizeImages for a PuzzleSize; -1 for any other text.
    static int SizeIndex(const std::string& puzzleSize);
    // A new button under parent (the world list's template).
    static UI_WorldButton* Create(engine::GameObject* parent);
};
