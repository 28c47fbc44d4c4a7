// The shared throb of wrong corners: every corner reads one pulse value so that they swell in step,
// once in the first second of every five.
#pragma once

#include "framework/zoSingleton.h"

class CornerPulseManager : public zoSingleton<CornerPulseManager> {
  public:
    static constexpr float CycleTime = 5.0f;

    void Update() override;
    float GetPulseSinValue() const { return _pulseSinValue; }

  private:
    float _pulseSinValue = 0;
    float _pulseSineT = 0;
};
