// The gameplay menu on the real scene: the board slides in with the menu and out with it, and the
// puzzle being left is saved when its slide-out starts.
#include "PlayScreensFixture.h"

#include <cmath>

#include "board/CameraController.h"
#include "framework/zoSaveGameSystemJSON.h"

using namespace playtest;

namespace {

using GameplayMenuTest = PlayScene;

TEST_F(GameplayMenuTest, TheBoardSlidesInAndOutWithTheMenu) {
    CameraController& camera = *game->cameraController;
    game->gameData->UnlockWorld("tutorial");
    ASSERT_TRUE(game->PlayLevel("tutorial", 0));
    Step();
    // One screen width, in world units, is how far the board travels with the menu.
    const float screenWidth = 2 * camera.GetMaxSize() * game->boardCamera->aspect();
    // The menu comes in from the right, and the board with it: the camera starts a screen to the
    // left of the board and settles on it, passing it by the menu's small overshoot.
    EXPECT_LT(camera.GetTransitioningOffset().x, -0.8f * screenWidth);
    StepSeconds(0.2f);
    const float x = camera.GetTransitioningOffset().x;
    EXPECT_LT(x, -0.05f * screenWidth);
    EXPECT_GT(x, -0.8f * screenWidth);
    for (int i = 0; i < 30; ++i) {
        Step();
        EXPECT_LT(camera.GetTransitioningOffset().x, 0.03f * screenWidth) << "frame " << i;
    }
    EXPECT_NEAR(camera.GetTransitioningOffset().x, 0, 1e-3f);

    // Back to the levels: the menu leaves to the right, and the board with it.
    Messenger().OnBack();
    StepSeconds(0.3f);
    EXPECT_LT(camera.GetTransitioningOffset().x, -0.3f * screenWidth);
    StepSeconds(0.3f);
    EXPECT_NEAR(camera.GetTransitioningOffset().x, -screenWidth, 1e-2f);
    EXPECT_EQ(Current(), zoMenuType::LEVEL_SELECT);
}

TEST_F(GameplayMenuTest, LeavingAPuzzleSavesItAsItsSlideOutStarts) {
    Play("tutorial", 2);
    const std::string name = game->gameplay->GetLevelFilename();
    zoSaveGameSystemJSON::DeleteSaveGame(name);
    game->gameplay->GetGameGrid()->GetSides().front()->IsFilled = true;
    game->gameplay->GameStateWasAltered();
    Messenger().OnBack();
    EXPECT_TRUE(zoSaveGameSystemJSON::DoesSaveGameExist(name)) << "saved at the start of the slide";
}

} // namespace
