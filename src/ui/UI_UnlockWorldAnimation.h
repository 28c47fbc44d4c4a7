// The celebration of a world unlocked for stars: as many stars as the world cost fly from the star
// counter to the world's button, where a burst of sparks marks the unlock; the whole window ignores
// input meanwhile. It draws on its own canvas over every menu and popup.
#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/UI_ParticleBurst.h"

class UI_UnlockWorldAnimation : public engine::Component {
  public:
    static constexpr float SpawnDelay = 0.3f;
    static constexpr int BurstParticles = 20;

    // Builds the overlay canvas (drawn at `sortingOrder`) with its blocker, star template and burst.
    // starStart: the counter's star, where the flight begins.
    static UI_UnlockWorldAnimation* Create(engine::Scene& scene, int sortingOrder,
                                           engine::RectTransform* starStart);

    engine::Handle<engine::Canvas> MyCanvas;
    engine::Handle<engine::GameObject> TouchBlocker;
    engine::Handle<engine::RectTransform> MobileStarStartTransform;
    engine::Handle<engine::RectTransform> DesktopStarStartTransform;
    engine::Handle<engine::GameObject> StarTemplate;
    engine::Handle<UI_ParticleBurst> Particles;
    engine::Handle<engine::RectTransform> ParticleTransform;
    float _animationTime = 1;

    // buttonPosition: the world button's centre in window pixels (y up).
    void StartAnimation(int numStars, engine::Vector3 buttonPosition);

    bool IsRunning() const { return _sequence.IsRunning(); }
    int GetNumStars() const { return _numStars; }

    // Window pixels (y up) to the overlay's units from the middle of the window.
    engine::Vector3 FromWindow(engine::Vector3 pixels) const;
    // A rectangle's centre in the overlay's units from the middle of the window.
    engine::Vector3 CentreOf(const engine::RectTransform& rect) const;

  private:
    engine::Sequence UnlockSequence();

    int _numStars = 0;
    engine::Vector3 _buttonPosition;
    engine::SequenceHandle _sequence;
};
