// Scene objects: hierarchy and activation, hook order, template copies, deferred destruction and
// weak handles.
#include "engine/scene/Scene.h"
#include "engine/base/Log.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Checks a scene's objects by letting components log their hooks into one shared list and
// comparing the whole sequence. Recorder appends to the list, and Linker carries references that a
// copy has to redirect. Scene::Step runs the pending Start hooks, then the updates, then the
// destruction asked for meanwhile, while FlushDestroyed does that last part alone. The list is
// global, so it has to be cleared before a test relies on its contents.
std::vector<std::string> g_events;

// Records every hook as "<label>.<hook>".
class Recorder : public Cloneable<Recorder> {
  public:
    // The label is copied along with the component, so a copy logs under its template's name.
    explicit Recorder(std::string label_ = "r") : label(std::move(label_)) {}
    std::string label;
    void Awake() override { g_events.push_back(label + ".Awake"); }
    void OnEnable() override { g_events.push_back(label + ".OnEnable"); }
    void Start() override { g_events.push_back(label + ".Start"); }
    void Update() override { g_events.push_back(label + ".Update"); }
    void OnDisable() override { g_events.push_back(label + ".OnDisable"); }
    void OnApplicationPause(bool paused) override {
        g_events.push_back(label + (paused ? ".Pause" : ".Resume"));
    }
    void OnDestroy() override { g_events.push_back(label + ".OnDestroy"); }
};

// Holds a reference into its own subtree, which a copy must point at the copy's counterpart.
class Linker : public Cloneable<Linker> {
  public:
    GameObject* target = nullptr;
    Handle<GameObject> targetHandle;
    void RemapReferences(const CloneMap& map) override {
        // The pointer and the handle both go through the map. A target inside the copied subtree
        // becomes its counterpart, and one outside it comes back unchanged.
        target = map.Remap(target);
        targetHandle = map.Remap(targetHandle);
    }
};

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        // The previous test's scene is torn down after its body and its recorders still log then,
        // so those entries must be dropped here.
        g_events.clear();
    }
    Scene scene;
};

TEST_F(SceneTest, ActiveInHierarchyFollowsEveryAncestor) {
    GameObject* root = scene.CreateObject("root");
    GameObject* mid = scene.CreateObject("mid", root);
    GameObject* leaf = scene.CreateObject("leaf", mid);
    EXPECT_TRUE(leaf->activeInHierarchy());

    root->SetActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_TRUE(leaf->activeSelf());

    // The object's own flag is separate from its ancestors': switching the root back on wakes mid,
    // but leaf stays off until its own flag is set.
    leaf->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(mid->activeInHierarchy());
    EXPECT_FALSE(leaf->activeInHierarchy());

    leaf->SetActive(true);
    // Detached first, so switching mid off afterwards must not reach leaf.
    leaf->SetParent(nullptr);
    mid->SetActive(false);
    EXPECT_TRUE(leaf->activeInHierarchy()) << "a root no longer follows its old parent";
}

TEST_F(SceneTest, WorldTransformComposesParentPositionRotationAndScale) {
    GameObject* parent = scene.CreateObject("parent");
    parent->transform().localPosition = {10, 0, 1};
    parent->transform().localRotation = 90;
    parent->transform().localScale = {2, 2, 1};
    GameObject* child = scene.CreateObject("child", parent);
    child->transform().localPosition = {1, 0, 2};

    // The local point (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved by
    // (10, 0), giving (10, 2). Depth adds up as 1 + 2 = 3.
    const Vector3 world = child->transform().position();
    EXPECT_NEAR(world.x, 10, 1e-5);
    EXPECT_NEAR(world.y, 2, 1e-5);
    EXPECT_NEAR(world.z, 3, 1e-5);
    EXPECT_FLOAT_EQ(child->transform().rotation(), 90);

    // Takes a world position and solves for the local one: (4, 5) less the parent's (10, 0) is
    // (-6, 5), turned back by 90 degrees (5, 6), and halved (2.5, 3).
    child->transform().SetPosition({4, 5, 0});
    const Vector3 again = child->transform().position();
    EXPECT_NEAR(again.x, 4, 1e-5);
    EXPECT_NEAR(again.y, 5, 1e-5);
    EXPECT_NEAR(again.z, 0, 1e-5);

    const Vector3 back = child->transform().WorldToLocal(child->transform().LocalToWorld({0.5f, -3, 0}));
    EXPECT_NEAR(back.x, 0.5f, 1e-5);
    EXPECT_NEAR(back.y, -3, 1e-5);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacement) {
    GameObject* a = scene.CreateObject("a");
    a->transform().localPosition = {3, 4, 0};
    a->transform().localRotation = 30;
    GameObject* b = scene.CreateObject("b");
    b->transform().localPosition = {-1, 2, 0};
    b->transform().localRotation = 45;
    b->transform().localScale = {2, 2, 1};

    // Reparenting rewrites the local values so that the world ones stay: under b the local
    // rotation becomes 30 - 45 = -15 and the local scale 0.5, which b's scale of 2 brings back to
    // 1.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), b);
    EXPECT_NEAR(a->transform().position().x, 3, 1e-5);
    EXPECT_NEAR(a->transform().position().y, 4, 1e-5);
    EXPECT_NEAR(a->transform().rotation(), 30, 1e-4);
    EXPECT_NEAR(a->transform().lossyScale().x, 1, 1e-5);

    LogCapture log;
    // Since a is already under b, this would close a loop in the hierarchy. The call is refused
    // with an error and b stays a root.
    b->SetParent(a);
    EXPECT_EQ(b->parent(), nullptr) << "an object cannot go under its own descendant";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot put \"b\" under its own descendant \"a\""));
}

TEST_F(SceneTest, HooksRunCreatedThenFirstFrameThenEveryFrame) {
    GameObject* object = scene.CreateObject("o");
    object->AddComponent<Recorder>("a");
    object->AddComponent<Recorder>("b");
    // Both hooks run inside AddComponent when the object is active, before the next component is
    // added.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));

    g_events.clear();
    scene.Step(0.1f);
    scene.Step(0.1f);
    // All pending Start hooks run before the first Update, so b is started by the time a updates.
    // The second step has no Start.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.Update",
                                                  "b.Update"}));
}

TEST_F(SceneTest, InactiveObjectsWakeOnFirstActivationAndDisabledComponentsSkipUpdate) {
    GameObject* object = scene.CreateObject("o");
    object->SetActive(false);
    // Adding to an inactive object runs no hooks, and neither does a step.
    auto* recorder = object->AddComponent<Recorder>("a");
    scene.Step(0.1f);
    EXPECT_TRUE(g_events.empty());

    // The first activation runs Awake and OnEnable at once; Start waits for the next step.
    object->SetActive(true);
    scene.Step(0.1f);
    recorder->SetEnabled(false);
    scene.Step(0.1f);
    recorder->SetEnabled(true);
    scene.Step(0.1f);
    // Nothing is logged between OnDisable and the second OnEnable, though a step ran there.
    // Enabling again repeats neither Awake nor Start.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                                  "a.OnDisable", "a.OnEnable", "a.Update"}));
}

TEST_F(SceneTest, ComponentsAddedDuringAFrameStartInTheNextFrame) {
    class Spawner : public Cloneable<Spawner> {
      public:
        void Update() override {
            if (!spawned) {
                spawned = true;
                // The object is created in the middle of the update pass. Its Awake and OnEnable
                // run immediately, but it joins the Start and Update passes from the next step on.
                gameObject()->scene()->CreateObject("spawned")->AddComponent<Recorder>("s");
            }
        }
        bool spawned = false;
    };
    scene.CreateObject("spawner")->AddComponent<Spawner>();
    scene.Step(0.1f);
    EXPECT_EQ(g_events, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
    scene.Step(0.1f);
    EXPECT_EQ(g_events, (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.Start", "s.Update"}));
}

TEST_F(SceneTest, ApplicationPauseReachesLiveComponents) {
    scene.CreateObject("a")->AddComponent<Recorder>("a");
    GameObject* off = scene.CreateObject("off");
    off->SetActive(false);
    off->AddComponent<Recorder>("off");
    // Drops the Awake and OnEnable of the active recorder, leaving just the pause hooks to
    // compare.
    g_events.clear();
    scene.SendApplicationPause(true);
    scene.SendApplicationPause(false);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.Pause", "a.Resume"}));
}

TEST_F(SceneTest, TemplateCopyIsDeepWithRemappedReferencesAndPlacement) {
    // Being under the template root keeps the template asleep, so its components log nothing
    // although its own active flag was not touched.
    GameObject* templ = scene.CreateObject("Tile", scene.TemplateRoot());
    templ->transform().localScale = {0.5f, 0.5f, 1};
    templ->AddComponent<Recorder>("copy");
    GameObject* digit = scene.CreateObject("Digit", templ);
    digit->transform().localPosition = {0.25f, 0, 0};
    auto* linker = templ->AddComponent<Linker>();
    // A raw pointer and a handle to the same child, since the copy has to redirect both kinds.
    linker->target = digit;
    linker->targetHandle = digit->handle();
    GameObject* outside = scene.CreateObject("outside");
    EXPECT_TRUE(g_events.empty()) << "templates under the template root never wake";

    GameObject* container = scene.CreateObject("container");
    container->transform().localPosition = {100, 0, 0};
    // The position and rotation are world values: with the container at x = 100 the copy still
    // lands at x = 2, so its local x is -98. The scale comes from the template.
    GameObject* copy = scene.Instantiate(*templ, container, {2, -3, 0}, -45);

    EXPECT_EQ(copy->name, "Tile");
    EXPECT_EQ(copy->parent(), container);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_NEAR(copy->transform().position().x, 2, 1e-5);
    EXPECT_NEAR(copy->transform().position().y, -3, 1e-5);
    EXPECT_NEAR(copy->transform().rotation(), -45, 1e-5);
    EXPECT_FLOAT_EQ(copy->transform().localScale.x, 0.5f);
    ASSERT_EQ(copy->childCount(), 1);
    GameObject* copiedDigit = copy->child(0);
    EXPECT_NE(copiedDigit, digit);
    EXPECT_EQ(copiedDigit->name, "Digit");
    EXPECT_FLOAT_EQ(copiedDigit->transform().localPosition.x, 0.25f);

    auto* copiedLinker = copy->GetComponent<Linker>();
    ASSERT_NE(copiedLinker, nullptr);
    EXPECT_NE(copiedLinker, linker);
    EXPECT_EQ(copiedLinker->target, copiedDigit);
    EXPECT_EQ(copiedLinker->targetHandle.Get(), copiedDigit);
    EXPECT_EQ(copy->GetComponent<Recorder>()->label, "copy");
    // One pair of hooks, and it belongs to the copy; instantiating does not wake the template.
    EXPECT_EQ(g_events, (std::vector<std::string>{"copy.Awake", "copy.OnEnable"}));

    linker->target = outside;
    GameObject* second = scene.Instantiate(*templ, nullptr);
    EXPECT_EQ(second->GetComponent<Linker>()->target, outside) << "references outside the template stay";
}

TEST_F(SceneTest, DestroyWaitsForTheEndOfTheFrameAndKillsHandles) {
    GameObject* parent = scene.CreateObject("parent");
    GameObject* child = scene.CreateObject("child", parent);
    auto* recorder = child->AddComponent<Recorder>("c");
    Handle<GameObject> parentHandle = parent->handle();
    Handle<GameObject> childHandle = child->handle();
    Handle<Recorder> recorderHandle(recorder);
    scene.Step(0.1f);
    g_events.clear();

    Destroy(parent);
    // Asking twice is allowed and must not run the hooks twice, as the event list after the flush
    // shows.
    Destroy(parent);
    EXPECT_EQ(childHandle.Get(), child) << "still there within the frame";
    EXPECT_TRUE(childHandle != nullptr);
    // The mark reaches the components of children at once, although the hooks and the actual
    // removal wait for the flush.
    EXPECT_TRUE(recorder->IsBeingDestroyed());
    EXPECT_TRUE(g_events.empty());

    scene.FlushDestroyed();
    EXPECT_EQ(g_events, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
    EXPECT_EQ(parentHandle.Get(), nullptr);
    EXPECT_EQ(childHandle.Get(), nullptr);
    EXPECT_EQ(recorderHandle.Get(), nullptr);
    EXPECT_TRUE(childHandle == nullptr) << "a dead handle equals nullptr, though it is not empty";
    // IsEmpty() tells a handle that was once set from one that was not, even when its object is
    // gone and it compares equal to nullptr.
    EXPECT_FALSE(childHandle.IsEmpty());
    EXPECT_EQ(scene.rootCount(), 0);

    // The old handle must stay dead even if this object takes over the freed slot.
    GameObject* reused = scene.CreateObject("new");
    EXPECT_EQ(parentHandle.Get(), nullptr) << "a new object in a reused slot is not the old one";
    EXPECT_EQ(reused->handle().Get(), reused);
}

TEST_F(SceneTest, DestroyedComponentGetsNoUpdateInTheRestOfTheFrame) {
    class Killer : public Cloneable<Killer> {
      public:
        Component* victim = nullptr;
        void Update() override { Destroy(victim); }
    };
    GameObject* object = scene.CreateObject("o");
    auto* killer = object->AddComponent<Killer>();
    // The order matters: the killer is added first and so updates first. The victim has already
    // had its Start in this step, but loses its Update and is destroyed at the end of the same
    // step.
    killer->victim = object->AddComponent<Recorder>("v");
    g_events.clear();
    scene.Step(0.1f);
    EXPECT_EQ(g_events, (std::vector<std::string>{"v.Start", "v.OnDisable", "v.OnDestroy"}));
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(object->GetComponent<Killer>(), killer);
}

TEST_F(SceneTest, FindFirstActiveSkipsInactiveObjects) {
    GameObject* off = scene.CreateObject("off");
    auto* hidden = off->AddComponent<Recorder>("hidden");
    off->SetActive(false);
    EXPECT_EQ(scene.FindFirstActive<Recorder>(), nullptr);
    auto* shown = scene.CreateObject("parent")->AddComponent<Recorder>("shown");
    EXPECT_EQ(scene.FindFirstActive<Recorder>(), shown);
    // The search follows creation order here, not activation order: off was created before parent,
    // so it wins as soon as it is active.
    off->SetActive(true);
    EXPECT_EQ(scene.FindFirstActive<Recorder>(), hidden) << "first in scene order";
}

TEST_F(SceneTest, GetComponentsInChildrenWalksTheSubtree) {
    GameObject* root = scene.CreateObject("root");
    root->AddComponent<Recorder>("root");
    GameObject* a = scene.CreateObject("a", root);
    a->AddComponent<Recorder>("a");
    GameObject* b = scene.CreateObject("b", root);
    b->AddComponent<Recorder>("b");
    b->SetActive(false);
    std::vector<std::string> labels;
    for (Recorder* r : root->GetComponentsInChildren<Recorder>()) {
        labels.push_back(r->label);
    }
    // The walk lists the parent before its children and leaves out the inactive b unless the
    // argument is true.
    EXPECT_EQ(labels, (std::vector<std::string>{"root", "a"}));
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 3u);
    // The object searched from is itself inactive, so its own component does not count either.
    EXPECT_EQ(b->GetComponentInChildren<Recorder>(), nullptr);
}

TEST(SceneLifetime, TearingDownTheSceneRunsOnDestroyAndRestoresTheCurrentScene) {
    // This test has no fixture to clear the list for it.
    g_events.clear();
    Scene outer;
    {
        // A new scene makes itself the current one, and its destructor hands that role back to the
        // scene that was current before.
        Scene inner;
        EXPECT_EQ(Scene::Current(), &inner);
        inner.CreateObject("o")->AddComponent<Recorder>("x");
    }
    EXPECT_EQ(Scene::Current(), &outer);
    // Read after the inner scope has closed, so the last entry comes from the teardown.
    EXPECT_EQ(g_events.back(), "x.OnDestroy");
}

} // namespace
