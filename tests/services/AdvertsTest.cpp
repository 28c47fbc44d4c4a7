// Adverts over the house-advert service: the interrupting policy with its defaults and with remote
// values, the reward video's outcomes, the bobbing of its button, editions without adverts, and the
// house advert's timing.
#include "services/ServicesScene.h"

#include <chrono>
#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "services/HouseAdvertService.h"
#include "ui/UI_HouseAdvert.h"

namespace servicestest {
namespace {

using namespace std::chrono_literals;
using zoGlobal::Platform_Android_Googleplay;

class AdvertsTest : public ServicesTest {
  protected:
    // Each call runs under the same name, "device", so a second Start in one test finds the values
    // stored by the first. The app id selects the edition.
    void Start(const std::string& appId = "com.corvel.googleplay") {
        Run("device", Platform_Android_Googleplay, {}, appId);
        // An edition without adverts may have no settings object, so the clock is installed only
        // when there is one.
        if (AdvertSettings* settings = adverts->Settings()) {
            // The lambda reads the member at each call, so a test moves the advert clock by
            // assigning to now. Stepping the scene does not change it.
            settings->SetClock([this] { return now; });
        }
    }
    // Writes the stored total directly, which lets a test jump to a count without playing puzzles.
    static void Solved(int n) { zoPrefs::SetInt(zoPrefs::NUM_PUZZLES_SOLVED, n); }
    // The cast is unchecked, so this may be used only while the house-advert service is the one in
    // place.
    HouseAdvert& Advert() { return static_cast<HouseAdvertService&>(adverts->Service()).Advert(); }
    // Lets the running advert play to its end.
    void WatchToTheEnd() { Step(HouseAdvert::Duration + 0.25f); }
    // Steps a quarter of a second past the delay, since a skip is refused before then. The
    // assertion ends this helper on failure, not the test that called it.
    void SkipIt() {
        Step(HouseAdvert::SkipDelay + 0.25f);
        ASSERT_TRUE(Advert().Skip());
    }

    // A fixed starting moment keeps the results independent of the real date and time.
    std::chrono::system_clock::time_point now = std::chrono::sys_days(std::chrono::year(2026) / 6 / 1);
};

TEST_F(AdvertsTest, WithTheDefaultsTheFirstComesAt45AndLaterOnesAfter4MoreAnd15Minutes) {
    Start();
    // The first advert, at 45, becomes the base for the later rows: 48 is only 3 more, while 49 is
    // 4 more but still needs the full 15 minutes. In the last row 1 h 5 min must count as 65;
    // taking just the minutes part would give 5 and fail.
    const struct {
        int solved;
        std::chrono::minutes sinceLast;
        bool due;
    } rows[] = {
        {44, 0min, false},
        {45, 0min, true},
        // An advert at 45 (below); now 4 more and 15 minutes are both needed.
        {48, 60min, false},
        {49, 14min, false},
        {49, 15min, true},
        // Whole minutes count, hours included: 1 h 5 min is 65 minutes.
        {60, 65min, true},
    };
    // The moment at which the one advert is shown; the rows measure their minutes from it.
    const auto start = now;
    bool shown = false;
    for (const auto& row : rows) {
        Solved(row.solved);
        now = start + row.sinceLast;
        EXPECT_EQ(adverts->IsTimeForInteruptingAdvert(), row.due)
            << row.solved << " after " << row.sinceLast.count();
        // Shows an advert at the first due row alone. Showing one at 49 as well would move the
        // base and change what the last row tests.
        if (row.due && !shown) {
            now = start;
            adverts->ShowInteruptingAdvert();
            EXPECT_TRUE(adverts->AdvertIsShowing());
            // Playing the advert advances the scene but not now, so its length adds nothing to the
            // minutes in the table.
            WatchToTheEnd();
            shown = true;
        }
    }
    // The count is taken when an advert is shown, so the later due answers, at 49 and 60, leave it
    // at 45.
    EXPECT_EQ(zoPrefs::GetInt(zoPrefs::NUM_PUZZLES_SOLVED_WHEN_LAST_ADVERT_WATCHED), 45);
}

TEST_F(AdvertsTest, ARewardVideoCountsAsTheLastAdvert) {
    Start();
    Solved(60);
    // Shown at 60 solved, so the next interrupting advert needs 64. At 63 the puzzle count alone
    // holds it back, as 20 minutes have gone by.
    adverts->ShowRewardVideo();
    WatchToTheEnd();
    now += 20min;
    Solved(63);
    EXPECT_FALSE(adverts->IsTimeForInteruptingAdvert());
    Solved(64);
    EXPECT_TRUE(adverts->IsTimeForInteruptingAdvert());
    // Leaves 10 minutes since the video, under the 15 required, while the puzzle count is still
    // enough.
    now -= 10min;
    EXPECT_FALSE(adverts->IsTimeForInteruptingAdvert()) << "the time gap restarts too";
}

TEST_F(AdvertsTest, TheLastAdvertTimeOutlivesTheRunButTheTimeGapStartsOverEachRun) {
    Start();
    Solved(45);
    adverts->ShowInteruptingAdvert();
    const std::optional<JsonDateTime> shownAt = adverts->Settings()->_lastTimesShown;
    // Without this check, two empty times would compare equal below and prove nothing.
    ASSERT_TRUE(shownAt);
    Start();
    EXPECT_EQ(adverts->Settings()->_lastTimesShown, shownAt);
    Solved(49);
    // 49 is 4 more than 45, but now has not moved since the advert. It is due all the same, so the
    // stored time is kept without being used for the gap in a new run.
    EXPECT_TRUE(adverts->IsTimeForInteruptingAdvert());
}

TEST_F(AdvertsTest, RemoteValuesApplyAtStartAndWhenTheFileChanges) {
    // Written before Start, so the values have to be in force from the first question. The
    // unrelated key must do no harm.
    WriteFile(DataPath("device") / RemoteSettingsService::FileName,
              R"({"_ad_minPuzzlesBeforeFirstInteruptAd": 10, "_ad_minPuzzlesSinceLastAdBeforeInteruptAd": 2,
                  "_ad_minMinutesSinceLastAdBeforeInteruptAd": 0, "unrelated": "x"})");
    engine::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("Remote Settings Updated"));
    Solved(9);
    EXPECT_FALSE(adverts->IsTimeForInteruptingAdvert());
    Solved(10);
    // The remote value 10 replaces the default 45 as the count needed for the first advert.
    EXPECT_TRUE(adverts->IsTimeForInteruptingAdvert());
    adverts->ShowInteruptingAdvert();
    WatchToTheEnd();
    Solved(12);
    // The last advert was at 10, so 12 meets the remote gap of 2. The clock has stood still, which
    // is enough with a gap of 0 minutes.
    EXPECT_TRUE(adverts->IsTimeForInteruptingAdvert()) << "2 more, no minutes needed";

    // Switched off from the next update on; the keys left out keep their remote values.
    WriteFile(DataPath("device") / RemoteSettingsService::FileName,
              R"({"_ad_interuptAdsAreEnabled": false})");
    // Just over one poll interval, so the changed file is noticed without a direct request.
    Step(RemoteSettingsService::PollInterval + 0.25f);
    EXPECT_FALSE(adverts->IsTimeForInteruptingAdvert());
    // This key is absent from the new file. An update changes the keys it names and does not
    // return the others to their defaults.
    EXPECT_EQ(adverts->Settings()->_ad_minPuzzlesBeforeFirstInteruptAd, 10);
    WriteFile(DataPath("device") / RemoteSettingsService::FileName, R"({"_ad_interuptAdsAreEnabled": true})");
    // Asks for the check directly, so no time has to pass, and returns true because the file has
    // changed.
    EXPECT_TRUE(remote->CheckForChanges());
    EXPECT_TRUE(adverts->IsTimeForInteruptingAdvert());
}

TEST_F(AdvertsTest, AMalformedRemoteFileKeepsTheCurrentValuesAndLogsOnce) {
    WriteFile(DataPath("device") / RemoteSettingsService::FileName,
              R"({"_ad_minPuzzlesBeforeFirstInteruptAd": 10})");
    Start();
    // Text that cannot be used as a whole counts as one error. A value of the wrong kind counts as
    // one warning for its key, so the third row, with two such keys, expects two. 3.5 is not an
    // integer, and 99999999999 does not fit in one.
    const struct {
        const char* text;
        int errors;
        int warnings;
    } rows[] = {
        {R"({"_ad_minPuzzlesBeforeFirstInteruptAd": 3,)", 1, 0},
        {R"([3])", 1, 0},
        // Well formed, but the value is of the wrong kind: that key keeps its value.
        {R"({"_ad_minPuzzlesBeforeFirstInteruptAd": "3", "_ad_interuptAdsAreEnabled": 0})", 0, 2},
        {R"({"_ad_minPuzzlesBeforeFirstInteruptAd": 3.5})", 0, 1},
        {R"({"_ad_minPuzzlesBeforeFirstInteruptAd": 99999999999})", 0, 1},
    };
    for (const auto& row : rows) {
        WriteFile(DataPath("device") / RemoteSettingsService::FileName, row.text);
        engine::LogCapture log;
        // Three poll intervals with the same bad file: the counts below hold only if it is
        // reported once and not at each poll.
        Step(3 * RemoteSettingsService::PollInterval);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), row.errors) << row.text;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), row.warnings) << row.text;
        // 10 came from the good file at the start. None of the bad files may bring back the
        // default or let the 3 through.
        EXPECT_EQ(adverts->Settings()->_ad_minPuzzlesBeforeFirstInteruptAd, 10) << row.text;
        EXPECT_TRUE(adverts->Settings()->_ad_interuptAdsAreEnabled) << row.text;
    }
    // Well formed but far larger than any tuning file: refused before it is read.
    WriteFile(DataPath("device") / RemoteSettingsService::FileName,
              R"({"_ad_minPuzzlesBeforeFirstInteruptAd": 3})" +
                  std::string(RemoteSettingsService::MaxFileBytes, ' '));
    // The padding alone is as long as the limit, so with the JSON in front the file exceeds it.
    // Its value of 3 would have applied had it been read.
    engine::LogCapture log;
    Step(3 * RemoteSettingsService::PollInterval);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(adverts->Settings()->_ad_minPuzzlesBeforeFirstInteruptAd, 10);
}

// Another remote-settings service is one source: its values reach the advert policy as the file's do.
class FixedRemoteSource : public IRemoteSettingsSource {
  public:
    // Hands over the waiting value and leaves nothing behind, so each value set by the test is
    // delivered once and later polls find no news.
    std::optional<nlohmann::json> Fetch() override { return std::exchange(next, std::nullopt); }
    std::optional<nlohmann::json> next;
};

TEST_F(AdvertsTest, AnotherRemoteSourceSetsThePolicyInPlaceOfTheFile) {
    WriteFile(DataPath("device") / RemoteSettingsService::FileName,
              R"({"_ad_minPuzzlesBeforeFirstInteruptAd": 10})");
    Start();
    auto source = std::make_unique<FixedRemoteSource>();
    // Ownership moves to the remote settings in the next line. This plain pointer is kept so that
    // the test can still feed the source, and it is valid only while the source stays installed.
    FixedRemoteSource* fixed = source.get();
    remote->SetSource(std::move(source));
    fixed->next = nlohmann::json{{"_ad_minPuzzlesBeforeFirstInteruptAd", 20}};
    Step(2 * RemoteSettingsService::PollInterval);
    // The value 10 from the file was in force until now, so 20 shows that a new source overrides
    // what an earlier one set.
    EXPECT_EQ(adverts->Settings()->_ad_minPuzzlesBeforeFirstInteruptAd, 20);
    // The file is no longer looked at.
    WriteFile(DataPath("device") / RemoteSettingsService::FileName,
              R"({"_ad_minPuzzlesBeforeFirstInteruptAd": 30})");
    Step(2 * RemoteSettingsService::PollInterval);
    EXPECT_EQ(adverts->Settings()->_ad_minPuzzlesBeforeFirstInteruptAd, 20);
}

TEST_F(AdvertsTest, OnlyAFinishedRewardVideoGrantsTheHint) {
    Start();
    // Later checks are relative to this, so the test does not depend on how many hints a new
    // player gets.
    const int hints = gameData->GetNumHints();
    {
        engine::LogCapture log;
        adverts->ShowRewardVideo();
        WatchToTheEnd();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Video completed - Offer a reward to the player"));
        EXPECT_EQ(gameData->GetNumHints(), hints + 1);
    }
    {
        engine::LogCapture log;
        adverts->ShowRewardVideo();
        // A skipped video ends with a warning, and the hint count stays at the one gained above.
        SkipIt();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Video was skipped - Do NOT reward the player"));
        EXPECT_EQ(gameData->GetNumHints(), hints + 1);
    }
    {
        // A video cannot show while another advert is on screen: it fails, and earns nothing.
        engine::LogCapture log;
        // The interrupting advert is still running when the video is asked for. The request fails
        // at once and does not wait its turn.
        adverts->ShowInteruptingAdvert();
        EXPECT_FALSE(adverts->IsRewardVideoAvailable());
        adverts->ShowRewardVideo();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Video failed to show - Do NOT reward the player"));
        WatchToTheEnd();
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Info, "interupt Video completed - Offer a reward to the player"));
        // The interrupting advert has played to its end and its log line speaks of a reward, yet
        // no hint is added. Hints come from finished reward videos.
        EXPECT_EQ(gameData->GetNumHints(), hints + 1);
        EXPECT_TRUE(adverts->IsRewardVideoAvailable());
    }
}

TEST_F(AdvertsTest, EditionsWithoutGooglePlayShowNoAdvert) {
    for (const char* appId : {"com.corvel.desktop", "com.corvel.amazon"}) {
        // Capturing begins before Start because the message looked for is logged during start-up.
        engine::LogCapture log;
        Start(appId);
        EXPECT_TRUE(log.Contains("zoAdvertManager was NOT Initialised")) << appId;
        // Far beyond the count for a first advert, so it is the edition and not the policy that
        // says no.
        Solved(1000);
        const int hints = gameData->GetNumHints();
        EXPECT_FALSE(adverts->IsTimeForInteruptingAdvert());
        EXPECT_FALSE(adverts->IsRewardVideoAvailable());
        EXPECT_FALSE(adverts->ShouldBobRewardVideoOption());
        adverts->ShowRewardVideo();
        adverts->ShowInteruptingAdvert();
        WatchToTheEnd();
        EXPECT_FALSE(adverts->AdvertIsShowing());
        EXPECT_EQ(gameData->GetNumHints(), hints);
        // Still zero: a request that shows nothing must not be recorded as the last advert
        // watched.
        EXPECT_EQ(zoPrefs::GetInt(zoPrefs::NUM_PUZZLES_SOLVED_WHEN_LAST_ADVERT_WATCHED), 0);
    }
}

TEST_F(AdvertsTest, TheVideoButtonBobsOnAboutOneCallInFiveWhenShortOfHints) {
    Start();
    // Seeds the adverts' own generator, so the counts below are the same on each run.
    adverts->Settings()->SeedRandom(7);
    Solved(12);
    // Remembered so that the end of the test can show that these draws leave the game's generator
    // alone. Otherwise asking about the button would change the game's later random results.
    const engine::Random::State gameDraws = engine::Random::GetState();
    // With 6 hints the button never bobs; with 5 or fewer it does on about a fifth of the calls.
    // That is about 200 in 1000, and the band of 150 to 250 leaves room for chance.
    const struct {
        int hints;
        int atLeast, atMost;
    } rows[] = {{6, 0, 0}, {5, 150, 250}, {0, 150, 250}};
    for (const auto& row : rows) {
        SetTotals(0, 0, row.hints);
        int bobs = 0;
        for (int i = 0; i < 1000; ++i) {
            bobs += adverts->ShouldBobRewardVideoOption();
        }
        EXPECT_GE(bobs, row.atLeast) << row.hints;
        EXPECT_LE(bobs, row.atMost) << row.hints;
    }
    // With 9 puzzles solved the button stays still even with no hints left, while 12 was enough
    // above.
    Solved(9);
    SetTotals(0, 0, 0);
    for (int i = 0; i < 100; ++i) {
        EXPECT_FALSE(adverts->ShouldBobRewardVideoOption());
    }
    EXPECT_EQ(engine::Random::GetState(), gameDraws) << "the game's own draws are untouched";
}

TEST(HouseAdvertTest, PlaysForItsDurationAndCanBeSkippedAfterTheFirstMoment) {
    HouseAdvert advert;
    std::vector<AdvertShowResult> results;
    const auto record = [&results](AdvertShowResult r) { results.push_back(r); };
    ASSERT_TRUE(advert.Begin("video", record));
    // A second advert is refused while one is running, and the refusal does not call the callback:
    // the results at the end hold just two entries.
    EXPECT_FALSE(advert.Begin("rewardedVideo", record));
    EXPECT_EQ(advert.SecondsLeft(), 5);
    advert.Update(0.5f);
    // Half a second in, a skip is refused and the advert goes on. After one full second the same
    // call succeeds.
    EXPECT_FALSE(advert.Skip());
    advert.Update(0.5f);
    EXPECT_EQ(advert.SecondsLeft(), 4);
    EXPECT_TRUE(advert.Skip());
    EXPECT_FALSE(advert.IsShowing());
    ASSERT_TRUE(advert.Begin("rewardedVideo", record));
    // 40 steps of 0.125 make exactly 5 seconds. 0.125 has an exact binary form, so the sum reaches
    // the end without rounding error.
    for (int i = 0; i < 40; ++i) {
        advert.Update(0.125f);
    }
    EXPECT_FALSE(advert.IsShowing());
    EXPECT_EQ(results,
              (std::vector<AdvertShowResult>{AdvertShowResult::Skipped, AdvertShowResult::Finished}));

    HouseAdvertService service;
    // Starts as Finished so that the Failed result below can only have come from the callback.
    AdvertShowResult result = AdvertShowResult::Finished;
    service.Show("rewardedVideo", [&result](AdvertShowResult r) { result = r; });
    EXPECT_EQ(result, AdvertShowResult::Failed) << "not started";
    service.Initialize("id");
    service.Show("banner", [&result](AdvertShowResult r) { result = r; });
    EXPECT_EQ(result, AdvertShowResult::Failed) << "unknown placement";
}

TEST(HouseAdvertPageTest, ShowsWhileTheAdvertRunsAndItsSkipButtonSkips) {
    engine::Scene scene;
    HouseAdvert advert;
    auto* page = scene.CreateObject("HouseAdvert")->AddComponent<UI_HouseAdvert>();
    // The page is given a plain pointer and does not own the advert, so the advert has to exist
    // while the page uses it.
    page->Advert = &advert;
    scene.Step(0.125f);
    EXPECT_FALSE(page->Page()->activeSelf());
    AdvertShowResult result = AdvertShowResult::Failed;
    advert.Begin("rewardedVideo", [&result](AdvertShowResult r) { result = r; });
    // The page notices a started advert when the scene next steps, so a step is needed between a
    // change and the check that follows it.
    scene.Step(0.125f);
    EXPECT_TRUE(page->Page()->activeSelf());
    EXPECT_FALSE(page->SkipButton()->gameObject()->activeInHierarchy());
    // 8 steps of 0.125 bring the advert to one second, when skipping becomes possible. The advert
    // is advanced by hand here, and the scene step after the loop lets the page show its button.
    for (int i = 0; i < 8; ++i) {
        advert.Update(0.125f);
    }
    scene.Step(0.125f);
    ASSERT_TRUE(page->SkipButton()->gameObject()->activeInHierarchy());
    page->SkipButton()->onClick.Invoke();
    // The click reports the skip at once, before another step; hiding the page takes the step
    // below.
    EXPECT_EQ(result, AdvertShowResult::Skipped);
    scene.Step(0.125f);
    EXPECT_FALSE(page->Page()->activeSelf());
}

} // namespace
} // namespace servicestest
