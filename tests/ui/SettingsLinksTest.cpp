// What the settings popup leads to: the other-apps popup through "More games", and the privacy
// policy, which says so and shows its address when no browser can be opened.
#include "ScriptedPlayFixture.h"

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "ui/UI_MessageBox.h"

using namespace uitest;

namespace {

class SettingsLinksTest : public ScriptedPlayTest {
  protected:
    void TearDown() override {
        engine::Application::SetUrlOpener(nullptr);
        ScriptedPlayTest::TearDown();
    }
};

TEST_F(SettingsLinksTest, MoreGamesOpensTheOtherAppsPopupOverTheSettings) {
    Play("wait 0.6\ntap DesktopBar/Settings\nwait 0.4\ntap SettingsPopup/MoreGames\nwait 0.4\n");
    EXPECT_EQ(Menus().ActivePopupTypes,
              (std::vector<zoPopupType>{zoPopupType::SETTINGS_POPUP, zoPopupType::OTHER_APPS_POPUP}));
    Play("key Escape\nwait 0.4\n");
    EXPECT_EQ(TopPopup(), zoPopupType::SETTINGS_POPUP);
}

TEST_F(SettingsLinksTest, APrivacyPolicyNoBrowserCanOpenIsShownAsItsAddress) {
    std::vector<std::string> asked;
    bool browser = false;
    engine::Application::SetUrlOpener([&](const std::string& url) {
        asked.push_back(url);
        return browser;
    });
    engine::LogCapture log;
    Play("wait 0.6\ntap DesktopBar/Settings\nwait 0.4\ntap SettingsPopup/PrivacyPolicy\nwait 0.4\n");
    ASSERT_EQ(asked, std::vector<std::string>{game->settings.PrivacyPolicyURL});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Could not start the web browser for " + asked[0]));
    ASSERT_EQ(TopPopup(), zoPopupType::MESSAGE_POPUP);
    EXPECT_EQ(game->state->StringIDForMessageBox, "STR_LINK_NOT_OPENED");
    auto* box = static_cast<UI_MessageBox*>(game->screens.container->message_popup.Get());
    EXPECT_EQ(box->DetailText->text, game->settings.PrivacyPolicyURL) << "the address to type in elsewhere";
    EXPECT_TRUE(box->DetailText->gameObject()->activeInHierarchy());

    // With a browser, the page opens and nothing else shows.
    Play("key Escape\nwait 0.4\n");
    browser = true;
    Play("tap SettingsPopup/PrivacyPolicy\nwait 0.4\n");
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(TopPopup(), zoPopupType::SETTINGS_POPUP);
}

} // namespace
