// Texts that stand straight on the palette's background (the heading, the counters, the game's name
// on the main menu) read on every palette: the background is always light, so they must be dark.
#include "MenuSceneFixture.h"

#include <cmath>
#include <functional>

#include "board/BackgroundEffectManager.h"
#include "board/ColorManager.h"
#include "board/ColorPatternInstance.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Text.h"
#include "ui/UI_MainMenu.h"
#include "ui/UI_ScoreDisplayer.h"
#include "ui/UI_SubHeadingManager.h"

using namespace uitest;

namespace {

double Linear(float c) {
    return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(engine::Color c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}
// The contrast ratio of a text of colour `ink` drawn with opacity `alpha` over `ground`.
double Contrast(engine::Color ink, float alpha, engine::Color ground) {
    const engine::Color seen = engine::Color::Lerp(ground, ink, alpha);
    const double a = Luminance(seen) + 0.05, b = Luminance(ground) + 0.05;
    return a > b ? a / b : b / a;
}

engine::GameObject* FindBelow(engine::GameObject* root, const std::string& name) {
    for (engine::GameObject* child : root->children()) {
        if (child->name == name) {
            return child;
        }
        if (engine::GameObject* found = FindBelow(child, name)) {
            return found;
        }
    }
    return nullptr;
}

class TextContrastTest : public MenuSceneTest {};

TEST_F(TextContrastTest, TextsOnTheBackgroundReadOnEveryPalette) {
    StepSeconds(0.6f);
    struct Seen {
        const char* what;
        engine::Text* text;
        // The opacity it rests at (the heading settles at 0.7).
        float alpha;
    };
    const auto& headings = game->screens.bars.Heading->TextComponent;
    engine::GameObject* title = FindBelow(game->screens.mainMenu->gameObject(), "Title");
    ASSERT_NE(title, nullptr);
    const Seen texts[] = {
        {"heading", headings[0].Get(), 0.7f},
        {"other heading", headings[1].Get(), 0.7f},
        {"stars", game->screens.bars.Score->DeskttopStarsDisplay.Get(), 1},
        {"points", game->screens.bars.Score->DesktopPointsDisplay.Get(), 1},
        {"game's name", title->GetComponent<engine::Text>(), 1},
    };
    engine::ShapeRenderer* background = BackgroundEffectManager::Instance()->BackgroundRenderer.Get();
    ASSERT_NE(background, nullptr);
    for (int palette = 0; palette < ColorPatternInstance::NumPalettes; ++palette) {
        SCOPED_TRACE("palette " + std::to_string(palette));
        ColorManager::Instance()->SetColorPalette(palette, 0);
        Step();
        Step();
        for (const char* property : {"_TopColor", "_BottomColor"}) {
            const engine::Color ground = background->GetColor(property);
            for (const Seen& seen : texts) {
                ASSERT_NE(seen.text, nullptr) << seen.what;
                // Large texts: 3 to 1 at least.
                EXPECT_GE(Contrast(seen.text->color, seen.alpha, ground), 3.0)
                    << seen.what << " on " << property;
            }
        }
    }
}

} // namespace
