// An on/off widget: a click flips isOn, shows `graphic` (the check mark) exactly while on and fires
// onValueChanged with the new state.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler {
  public:
    Graphic* graphic = nullptr; // not owned
    UIEvent<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    // Sets the state; notify false changes it silently (restoring stored settings).
    void SetIsOn(bool on, bool notify = true);

    void Start() override;
    void RemapReferences(const CloneMap& map) override;
    void OnPointerClick(const PointerEventData& e) override;

  private:
    void ShowGraphic();
    bool _isOn = false;
};

} // namespace engine
