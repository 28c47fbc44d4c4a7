// zoSingleton: the missing-instance error, the search while unset or dead, the cache, and the quiet
// lookup for a manager that may be absent.
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "framework/zoSingleton.h"

#include <gtest/gtest.h>

using namespace engine;

// Checks how a manager type finds its instance in the current scene. Instance() searches the
// active objects, keeps what it finds until that object dies and logs an error when there is none;
// InstanceIfPresent() does the same without the error. InstanceExists() reports on the kept
// instance without searching. Each test uses a manager type of its own, so what one test caches
// does not reach the other.
class TestManager : public zoSingleton<TestManager> {};
class OptionalManager : public zoSingleton<OptionalManager> {};

namespace {

TEST(ZoSingleton, MissingThenFoundThenCachedThenGoneAgain) {
    Scene scene;
    LogCapture log;
    EXPECT_EQ(TestManager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "An instance of TestManager is needed in the scene, but there is none."));
    EXPECT_FALSE(TestManager::InstanceExists());

    GameObject* inactive = scene.CreateObject("inactive");
    inactive->SetActive(false);
    inactive->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), nullptr) << "inactive objects are not searched";

    auto* manager = scene.CreateObject("manager")->AddComponent<TestManager>();
    // Clears the errors of the two failed lookups, so the count below covers the successful one
    // alone.
    log.Clear();
    EXPECT_EQ(TestManager::Instance(), manager);
    EXPECT_TRUE(TestManager::InstanceExists());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    // This object comes first in scene order, so a fresh search would return it instead of the
    // cached manager.
    inactive->SetActive(true);
    EXPECT_EQ(TestManager::Instance(), manager) << "the cache answers while its manager lives";

    Destroy(manager->gameObject());
    scene.FlushDestroyed();
    // False although an active manager is in the scene, because no lookup has run since the cached
    // one died.
    EXPECT_FALSE(TestManager::InstanceExists());
    EXPECT_EQ(TestManager::Instance(), inactive->GetComponent<TestManager>())
        << "a dead cache searches again";
}

TEST(ZoSingleton, InstanceIfPresentFindsAndCachesLikeInstanceButNeverLogs) {
    Scene scene;
    LogCapture log;
    EXPECT_EQ(OptionalManager::InstanceIfPresent(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "an absent manager is not an error here";

    GameObject* inactive = scene.CreateObject("inactive");
    inactive->SetActive(false);
    inactive->AddComponent<OptionalManager>();
    EXPECT_EQ(OptionalManager::InstanceIfPresent(), nullptr) << "inactive objects are not searched";

    auto* manager = scene.CreateObject("manager")->AddComponent<OptionalManager>();
    EXPECT_EQ(OptionalManager::InstanceIfPresent(), manager);
    EXPECT_TRUE(OptionalManager::InstanceExists()) << "a found manager is cached";
    EXPECT_EQ(OptionalManager::Instance(), manager);

    Destroy(manager->gameObject());
    // The inactive manager goes too, which leaves nothing for the last lookup to find.
    Destroy(inactive);
    scene.FlushDestroyed();
    EXPECT_EQ(OptionalManager::InstanceIfPresent(), nullptr) << "a dead cache is not answered";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

} // namespace
