// A play script (--play): any text is refused with its line ("line N: ...") or read to actions whose
// points lie in the window and whose waits are in their bounds.
#include "FuzzSupport.h"

#include "app/PlayScript.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    constexpr int Width = 1280;
    constexpr int Height = 720;
    std::string error;
    const std::optional<app::PlayScript> script =
        app::PlayScript::Parse(std::string(fuzz::Text(data, size)), Width, Height, error);
    if (!script) {
        FUZZ_CHECK(error.starts_with("line "));
        return 0;
    }
    FUZZ_CHECK(error.empty());
    for (const app::PlayAction& action : script->actions) {
        FUZZ_CHECK(action.line >= 1);
        for (const engine::Vector2& point : action.points) {
            FUZZ_CHECK(point.x >= 0 && point.y >= 0 && point.x < Width && point.y < Height);
        }
        if (action.kind == app::PlayAction::Kind::Wait) {
            FUZZ_CHECK(action.seconds > 0 && action.seconds <= 3600);
        }
    }
    return 0;
}
