// Command-line options: any arguments (one per line of the input) parse to options or to an error,
// and a level given on the command line is a plain level resource or refused.
#include "FuzzSupport.h"

#include "app/CommandLine.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    std::vector<std::string> args;
    std::string current;
    for (char c : fuzz::Text(data, size)) {
        if (c == '\n') {
            args.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    args.push_back(current);
    if (args.size() > 64) {
        return 0;
    }
    std::string error;
    const app::CommandLine options = app::CommandLine::Parse(args, error);
    if (!error.empty()) {
        return 0;
    }
    FUZZ_CHECK(options.width >= 1 && options.height >= 1);
    FUZZ_CHECK(options.frames >= 0);
    FUZZ_CHECK(options.daily >= 0 && options.daily <= 4);
    std::string world;
    int index = -1;
    if (!options.level.empty() && app::CommandLine::ParseLevelResource(options.level, world, index)) {
        FUZZ_CHECK(index >= 0);
        FUZZ_CHECK(world.find('/') == std::string::npos && world != ".." && world != ".");
    }
    return 0;
}
