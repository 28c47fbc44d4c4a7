// Scripted-input helpers: gestures queued on an engine::ScriptedInput for given frames, and single
// frames fed straight to Input for tests that step a scene by hand.
#pragma once

#include "engine/base/Vector.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Scene.h"

#include <initializer_list>
#include <vector>

namespace testsupport {

// A left-button drag through screen points from `frame`: move and press on the first point, hold
// one frame, then one point per frame; with `release`, the button goes up in the frame after the
// last point. Returns the number of frames to step to play it all.
int ScriptMouseDrag(engine::ScriptedInput& script, int frame, const std::vector<engine::Vector2>& points,
                    bool release = true);

// Modifiers held around a key: modifiers and key go down in `frame`, the key and then the modifiers
// go up in `frame + 1`. Returns the number of frames to step (2).
int ScriptKeyChord(engine::ScriptedInput& script, int frame, std::initializer_list<engine::KeyCode> modifiers,
                   engine::KeyCode key);

// One frame of the scene with the mouse at `position` (screen pixels, y up), pressing the left
// button in that frame when `press` > 0 and releasing it when `press` < 0.
void MouseFrame(engine::Scene& scene, engine::Vector2 position, int press = 0);

} // namespace testsupport
