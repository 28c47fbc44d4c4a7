// A game service's session file (game_services/<service>/session.json, the player remembered for
// the silent sign-in): any bytes sign in a valid player name or nobody, never a name that is no file
// name.
#include "FuzzSupport.h"

#include "services/LocalGameServiceClient.h"
#include "services/PlatformGameService_GPGS.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    fuzz::ClearDataFolder();
    LocalGameServiceClient client(PlatformGameService_GPGS::ClientDefinition(), fuzz::DataFolder(),
                                  fuzz::DataFolder() / "cloud");
    fuzz::WriteFile(client.ServiceFolder() / "session.json", fuzz::Text(data, size));
    bool signedIn = false;
    client.Authenticate(true, [&signedIn](bool ok) { signedIn = ok; });
    FUZZ_CHECK(signedIn == client.IsAuthenticated());
    if (signedIn) {
        FUZZ_CHECK(LocalGameServiceClient::IsValidPlayerName(client.PlayerName()));
        FUZZ_CHECK(client.PlayerFilePath(client.PlayerName()).parent_path().filename() == "players");
    }
    return 0;
}
