// The window keys: F11 and Alt+Enter toggle full screen; Enter alone does not.
#include "app/DesktopKeys.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

#include <gtest/gtest.h>

namespace {

// Steps a one-object scene frame by frame and checks how the key component drives the screen
// backend. The fake backend keeps the last full-screen value and counts the times it is set, so an
// unwanted switch shows up in the count.
class FakeScreen : public engine::ScreenBackend {
  public:
    bool full = false;
    int changes = 0;
    std::vector<engine::Resolution> resolutions() const override { return {}; }
    engine::Resolution currentResolution() const override { return {}; }
    bool fullScreen() const override { return full; }
    void SetFullScreen(bool value) override {
        full = value;
        ++changes;
    }
    void SetResolution(int, int, bool) override {}
};

TEST(DesktopKeys, F11AndAltEnterToggleFullScreen) {
    FakeScreen screen;
    engine::Screen::SetBackend(&screen);
    engine::Scene scene;
    scene.CreateObject("Keys")->AddComponent<app::DesktopKeys>();
    using engine::KeyCode;
    auto frame = [&](std::initializer_list<KeyCode> held, KeyCode pressed) {
        // Held keys go in before the pressed one, so Alt is already down when Enter arrives. The
        // reset after the step keeps that Alt out of the third call.
        engine::Input::BeginFrame();
        for (KeyCode key : held) {
            engine::Input::OnKey(key, true);
        }
        engine::Input::OnKey(pressed, true);
        scene.Step(1.0f / 60);
        engine::Input::Reset();
    };
    frame({}, KeyCode::F11);
    EXPECT_TRUE(screen.full);
    frame({KeyCode::LeftAlt}, KeyCode::Return);
    EXPECT_FALSE(screen.full);
    frame({}, KeyCode::Return);
    EXPECT_EQ(screen.changes, 2) << "Enter alone is not a window key";
    // The backend pointer is static and points at a local, so it is cleared before the screen goes
    // out of scope.
    engine::Screen::SetBackend(nullptr);
}

} // namespace
