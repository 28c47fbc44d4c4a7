// The house advert on screen: a full-screen page for Quillhaven over everything else, drawn with the
// engine's widgets (a night-blue gradient, an ink-drop and quill emblem, the name), with a countdown
// and, once skipping is allowed, a skip button and a button to the game's store page. It follows the
// house-advert model; it owns no timing. While it shows, no tap reaches the board beneath it.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class HouseAdvert;

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

class UI_HouseAdvert : public engine::Component {
  public:
    static constexpr int SortingOrder = 1000;

    // Assigned in the scene; not owned.
    HouseAdvert* Advert = nullptr;
    // The store page its button opens (a scene setting); no button when empty.
    std::string StoreUrl;

    void Awake() override;
    void Start() override;
    void Update() override { Refresh(); }

    // The page's root object (inactive while no advert shows).
    engine::GameObject* Page() const { return _page; }
    engine::Button* SkipButton() const { return _skip; }
    engine::Button* StoreButton() const { return _store; }

  private:
    void Build();
    // Follows the advert: shows or hides the page, guards the board, counts down.
    void Refresh();

    engine::GameObject* _page = nullptr;
    engine::Text* _countdown = nullptr;
    engine::Button* _skip = nullptr;
    engine::Button* _store = nullptr;
    int _shownSeconds = -1;
    std::unique_ptr<engine::Material> _backdrop;
};
