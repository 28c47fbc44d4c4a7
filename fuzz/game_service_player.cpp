// A game-service player's record (game_services/<service>/players/<name>.json): any bytes are
// refused (and kept aside) or read to achievements of progress 0 to 1 and steps within their total,
// and the record takes a report and reads back.
#include "FuzzSupport.h"

#include "services/LocalGameServiceClient.h"
#include "services/PlatformGameService_GPGS.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    fuzz::ClearDataFolder();
    LocalGameServiceClient client(PlatformGameService_GPGS::ClientDefinition(), fuzz::DataFolder(),
                                  fuzz::DataFolder() / "cloud");
    client.RememberPlayer("ann");
    fuzz::WriteFile(client.PlayerFilePath("ann"), fuzz::Text(data, size));
    bool signedIn = false;
    client.Authenticate(true, [&signedIn](bool ok) { signedIn = ok; });
    FUZZ_CHECK(signedIn);
    const auto check = [&client] {
        for (const GameServiceAchievement& a : client.Achievements()) {
            FUZZ_CHECK(a.Progress >= 0 && a.Progress <= 1);
            FUZZ_CHECK(a.Steps >= 0 && (a.TotalSteps == 0 || a.Steps <= a.TotalSteps || a.Unlocked));
        }
        client.Leaderboard(client.DefaultLeaderboardId());
    };
    check();
    const std::string fan = zoAchievements::GetGooglePlayID(zoAchievements::ach_corvel_fan);
    client.IncrementAchievement(fan, 1);
    client.ReportScore(client.DefaultLeaderboardId(), static_cast<int>(size));
    check();
    return 0;
}
