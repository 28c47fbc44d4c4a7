// Linked into every test executable: runs headless with the source tree's resources unless the
// caller says otherwise, and keeps the sanitizer's leak check quiet about fontconfig's process-wide
// cache (it is never freed by design).
#include <cstdlib>

namespace {

struct TestEnvironment {
    TestEnvironment() {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        ::setenv("CORVEL_RESOURCES", CORVEL_TEST_RESOURCES, 0);
    }
};

const TestEnvironment environment;

} // namespace

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
