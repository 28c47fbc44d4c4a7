// Linked into every test executable: runs headless with the source tree's resources unless the
// caller says otherwise, empties the resource cache after every test so that none sees what an
// earlier one loaded, and keeps the sanitizer's leak check quiet about what is kept for the whole
// process by design: fontconfig's cache and the D-Bus connection SDL opens when an X display is
// present.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/ResourceCache.h"

namespace {

class ClearResourceCache : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::ResourceCache::Clear(); }
};

struct TestEnvironment {
    TestEnvironment() {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        ::setenv("CORVEL_RESOURCES", CORVEL_TEST_RESOURCES, 0);
        // The listener list owns the listener.
        ::testing::UnitTest::GetInstance()->listeners().Append(new ClearResourceCache);
    }
};

const TestEnvironment environment;

} // namespace

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}
