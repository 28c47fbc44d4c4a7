// Linked into every test executable: runs headless with the source tree's resources unless the
// caller says otherwise, and keeps the sanitizer's leak check quiet about what is kept for the whole
// process by design: fontconfig's cache and the D-Bus connection SDL opens when an X display is
// present.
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

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}
