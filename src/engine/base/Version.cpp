// The version comes from the build, so the program, its manual and its package never disagree.
#include "engine/base/Version.h"

#include <cstdio>
#include <cstring>

#ifndef CORVEL_VERSION
#error "the build sets CORVEL_VERSION"
#endif

namespace engine {

const char* Version() {
    return CORVEL_VERSION;
}

bool PrintVersionIfAsked(int argc, char** argv, const char* program) {
    if (argc != 2 || std::strcmp(argv[1], "--version") != 0) {
        return false;
    }
    std::printf("%s %s\n", program, CORVEL_VERSION);
    return true;
}

} // namespace engine
