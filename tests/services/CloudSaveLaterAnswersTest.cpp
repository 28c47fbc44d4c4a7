// The Google Play cloud save over a client whose answers come frames later, or never succeed: the
// first save after a sign-in waits for the sign-in's read instead of giving up, every later save is
// written (not turned into a read), saves asked for meanwhile end with the latest totals, and a
// failing client costs nothing but a log line.
#include "services/LaterGameServiceClient.h"
#include "services/ServicesScene.h"

#include "engine/base/Log.h"

namespace servicestest {
namespace {

using zoGlobal::Platform_Android_Googleplay;

class CloudSaveLaterAnswersTest : public ServicesTest {
  protected:
    // Google Play on installation `name`, signed in silently as `player`, over a later client.
    void RunLater(const std::string& name, const std::string& player, int frames, bool fail = false) {
        Run(name, Platform_Android_Googleplay, player, "com.corvel.googleplay",
            [this, frames, fail](std::unique_ptr<LocalGameServiceClient> local) {
                auto client = std::make_unique<LaterGameServiceClient>(std::move(local), frames, fail);
                later = client.get();
                return client;
            });
    }
    // Enough frames for every answer to arrive.
    void Settle() {
        for (int i = 0; i < 200 && later->Waiting() > 0; ++i) {
            Step(1.0f / 60.0f, 1.0f / 60.0f);
        }
        ASSERT_EQ(later->Waiting(), 0u);
    }
    std::string CloudRecord() { return ReadFile(CloudRecordPath("ann")); }

    LaterGameServiceClient* later = nullptr;
};

TEST_F(CloudSaveLaterAnswersTest, SavesAreWrittenWhenTheAnswersComeFramesLater) {
    for (const int frames : {1, 3, 12}) {
        SCOPED_TRACE(testing::Message() << frames << " frames later");
        // Another installation left better totals in the cloud.
        Run("first", Platform_Android_Googleplay, "ann");
        SetTotals(5000, 40, 2);
        services->SaveToCloud();
        ASSERT_EQ(CloudRecord(), R"({"HighScore":5000,"NumStars":40,"NumHints":2})");

        RunLater("second-" + std::to_string(frames), "ann", frames);
        SetTotals(4000, 90, 30);
        // Asked for before the sign-in's read is in: it waits for it, and never writes the worse totals.
        services->SaveToCloud();
        EXPECT_EQ(CloudRecord(), R"({"HighScore":5000,"NumStars":40,"NumHints":2})");
        Settle();
        EXPECT_TRUE(services->IsLoggedIn());
        EXPECT_EQ(GetTotals(), (Totals{5000, 40, 2})) << "the cloud's better totals are taken over";
        EXPECT_EQ(CloudRecord(), R"({"HighScore":5000,"NumStars":40,"NumHints":2})");

        // A later save writes (it does not turn into another read).
        SetTotals(6000, 41, 3);
        services->SaveToCloud();
        Settle();
        EXPECT_EQ(CloudRecord(), R"({"HighScore":6000,"NumStars":41,"NumHints":3})");

        // Two saves while the first is out: the cloud ends with the second's totals.
        SetTotals(7000, 42, 3);
        services->SaveToCloud();
        SetTotals(8000, 43, 4);
        services->SaveToCloud();
        Settle();
        EXPECT_EQ(CloudRecord(), R"({"HighScore":8000,"NumStars":43,"NumHints":4})");
        EXPECT_FALSE(googlePlay->IsCloudBusy());
    }
}

TEST_F(CloudSaveLaterAnswersTest, AnAnswerToASessionThatEndedIsDropped) {
    Run("first", Platform_Android_Googleplay, "ann");
    SetTotals(5000, 40, 2);
    services->SaveToCloud();
    RunLater("second", "ann", 4);
    SetTotals(100, 1, 1);
    Settle(); // signed in, the read is in
    services->SaveToCloud();
    services->SignOut(); // before the save's answers arrive
    Settle();
    EXPECT_EQ(CloudRecord(), R"({"HighScore":5000,"NumStars":40,"NumHints":2})");
    EXPECT_FALSE(googlePlay->IsCloudBusy());
}

TEST_F(CloudSaveLaterAnswersTest, AClientThatFailsEveryCloudCallCostsALogLineAndNothingElse) {
    Run("first", Platform_Android_Googleplay, "ann");
    SetTotals(5000, 40, 2);
    services->SaveToCloud();
    for (const int frames : {0, 2}) {
        SCOPED_TRACE(testing::Message() << frames << " frames later");
        RunLater("failing-" + std::to_string(frames), "ann", frames, true);
        SetTotals(9000, 50, 9);
        engine::LogCapture log;
        services->SaveToCloud();
        Settle();
        EXPECT_TRUE(services->IsLoggedIn());
        EXPECT_EQ(GetTotals(), (Totals{9000, 50, 9}));
        EXPECT_EQ(CloudRecord(), R"({"HighScore":5000,"NumStars":40,"NumHints":2})");
        EXPECT_TRUE(testsupport::HasLineContaining(log, engine::LogLevel::Warning, "could not be"));
        EXPECT_FALSE(googlePlay->IsCloudBusy()) << "the next save may try again";
        const int calls = later->cloudCalls;
        services->SaveToCloud();
        Settle();
        EXPECT_GT(later->cloudCalls, calls);
    }
}

} // namespace
} // namespace servicestest
