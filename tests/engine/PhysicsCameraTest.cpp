// Ray casts through cameras onto rotated boxes and circles, and camera conversions.
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/CircleCollider2D.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

// Checks camera conversions and ray casts on a bare Scene, without an engine. The fixture sets a
// screen size and one orthographic camera at z = -10, which give the tests round numbers to work
// with. HitsAt ties both halves together: it turns a world point into a screen point, that into a
// ray, and searches the ray's hits for one collider. Shape tests can therefore name plain world
// coordinates, but they also depend on the conversions that the first two tests check.
class PhysicsCameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The conversions depend on this static size, so it has to be set before a camera is used.
        Screen::SetSize(800, 600);
        GameObject* cameraObject = scene.CreateObject("Camera");
        cameraObject->transform().localPosition = {0, 0, -10};
        camera = cameraObject->AddComponent<Camera>();
        camera->orthographicSize = 3; // 6 units over 600 pixels: 100 pixels per unit
    }
    // Whether a ray straight into the screen at world (x, y) hits `collider`.
    bool HitsAt(const Collider* collider, float x, float y) {
        const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint({x, y, 0}));
        // Other colliders on the ray do not matter; the answer is true if the wanted one is
        // anywhere in the list.
        for (const RaycastHit& hit : Physics::RaycastAll(ray)) {
            if (hit.collider == collider) {
                return true;
            }
        }
        return false;
    }
    Scene scene;
    Camera* camera = nullptr;
};

TEST_F(PhysicsCameraTest, ScreenAndWorldConvertBothWays) {
    struct Row {
        Vector3 screen;
        Vector2 world;
    };
    // Screen coordinates start at the bottom left. For (500, 250) that is 100 pixels right of the
    // centre and 50 below it, hence 1 and -0.5 units.
    const Row rows[] = {
        {{400, 300, 0}, {0, 0}}, {{0, 0, 0}, {-4, -3}}, {{800, 600, 0}, {4, 3}}, {{500, 250, 0}, {1, -0.5f}}};
    for (const Row& row : rows) {
        const Vector3 world = camera->ScreenToWorldPoint(row.screen);
        EXPECT_NEAR(world.x, row.world.x, 1e-4);
        EXPECT_NEAR(world.y, row.world.y, 1e-4);
        const Vector3 back = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, row.screen.x, 1e-3);
        EXPECT_NEAR(back.y, row.screen.y, 1e-3);
    }
    EXPECT_FLOAT_EQ(camera->aspect(), 800.0f / 600.0f);
}

TEST_F(PhysicsCameraTest, ConversionsFollowTheCameraPositionSizeAndRotation) {
    camera->transform().localPosition = {5, -2, -10};
    camera->transform().localRotation = 90;
    // Now 12 units cover 600 pixels, or 50 pixels per unit.
    camera->orthographicSize = 6;
    for (Vector3 screen : {Vector3{10, 20, 0}, Vector3{799, 1, 0}, Vector3{400, 300, 0}}) {
        const Vector3 back = camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen));
        EXPECT_NEAR(back.x, screen.x, 1e-3);
        EXPECT_NEAR(back.y, screen.y, 1e-3);
    }
    // Rotated a quarter turn: the screen's right points along world +y.
    const Vector3 right = camera->ScreenToWorldPoint({500, 300, 0});
    // The point is 100 pixels right of the centre, or 2 units. The quarter turn sends those along
    // +y from the camera at (5, -2), which gives (5, 0).
    EXPECT_NEAR(right.x, 5, 1e-4);
    EXPECT_NEAR(right.y, -2 + 2, 1e-4);
}

TEST_F(PhysicsCameraTest, RotatedBoxIsHitInsideItsTurnedOutlineOnly) {
    GameObject* side = scene.CreateObject("Side");
    side->transform().localPosition = {1, 1, 0};
    side->transform().localRotation = -45;
    auto* box = side->AddComponent<BoxCollider2D>();
    // Half extents are 1 along the box and 0.1 across it, thin enough that an ignored or reversed
    // rotation changes the results.
    box->size = {2, 0.2f};
    struct Row {
        Vector2 at;
        bool hit;
    };
    const float d = 0.6f; // along the turned long axis (1, -1) / sqrt 2
    // The points at d lie 0.6 * sqrt 2, about 0.85, from the centre: inside the half length of 1
    // but far outside the half width of 0.1. The point (1.8, 1) is 0.8 to the right, which is
    // about 0.57 along and 0.57 across the turned box.
    const Row rows[] = {
        {{1, 1}, true},
        {{1 + d, 1 - d}, true},  // near the end of the long axis
        {{1 + d, 1 + d}, false}, // the same distance across it
        {{1.8f, 1}, false},      // inside the unturned box, outside the turned one
    };
    for (const Row& row : rows) {
        EXPECT_EQ(HitsAt(box, row.at.x, row.at.y), row.hit) << row.at.x << "," << row.at.y;
    }
}

TEST_F(PhysicsCameraTest, CircleFollowsOffsetAndTheLargerScale) {
    GameObject* corner = scene.CreateObject("Corner");
    corner->transform().localPosition = {-1, 0, 0};
    corner->transform().localScale = {2, 1, 1};
    auto* circle = corner->AddComponent<CircleCollider2D>();
    circle->radius = 0.5f;
    circle->offset = {0.5f, 0};
    // Centre at -1 + 0.5 * 2 = 0; radius 0.5 * 2 = 1.
    EXPECT_TRUE(HitsAt(circle, 0, 0.9f));
    // The left edge is at x = -1, so this is just inside. The point above shows that the larger
    // scale applies in y as well, where the object's own scale of 1 would give a radius of only
    // 0.5.
    EXPECT_TRUE(HitsAt(circle, -0.95f, 0));
    // About 1.06 from the centre: inside the circle's bounding square but outside the circle.
    EXPECT_FALSE(HitsAt(circle, 0.75f, 0.75f));
}

TEST_F(PhysicsCameraTest, RaycastReturnsEveryHitWithDistanceButOnlyLiveColliders) {
    // Puts a box of default size on the camera's axis, so that only z and its state tell the boxes
    // apart.
    auto makeBox = [&](const char* name, float z) {
        GameObject* o = scene.CreateObject(name);
        o->transform().localPosition = {0, 0, z};
        return o->AddComponent<BoxCollider2D>();
    };
    BoxCollider2D* near = makeBox("near", -1);
    BoxCollider2D* far = makeBox("far", 2);
    BoxCollider2D* disabled = makeBox("disabled", 0);
    disabled->SetEnabled(false);
    BoxCollider2D* inactive = makeBox("inactive", 0);
    inactive->gameObject()->SetActive(false);
    BoxCollider2D* dying = makeBox("dying", 0);
    // Destruction is deferred, so this object is still in the scene during the cast and must be
    // left out because it is marked.
    Destroy(dying->gameObject());

    std::vector<RaycastHit> hits = Physics::RaycastAll(camera->ScreenPointToRay({400, 300, 0}));
    // The test sorts the hits itself and so does not depend on the order in which RaycastAll
    // returns them.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[0].gameObject, near->gameObject());
    // Distance counts from the camera at z = -10: 9 to the box at -1 and 12 to the one at 2. The
    // three skipped boxes would have shown up at 10.
    EXPECT_FLOAT_EQ(hits[0].distance, 9);
    EXPECT_EQ(hits[1].collider, far);
    EXPECT_FLOAT_EQ(hits[1].distance, 12);
}

TEST_F(PhysicsCameraTest, MainCameraPrefersTheTaggedOne) {
    GameObject* other = scene.CreateObject("Board Camera");
    auto* tagged = other->AddComponent<Camera>();
    // With no tagged camera the one created first is chosen.
    EXPECT_EQ(Camera::main(), camera);
    other->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), tagged);
    // The tag counts only while its object is active, so the choice falls back to the untagged
    // camera.
    other->SetActive(false);
    EXPECT_EQ(Camera::main(), camera);
}

} // namespace
