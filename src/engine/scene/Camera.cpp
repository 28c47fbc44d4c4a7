// Orthographic projection between world and screen pixels.
#include "engine/scene/Camera.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

namespace engine {

// Derives every conversion from one matrix built out of the camera's transform, the screen size
// and orthographicSize. Nothing is cached, so each call follows the current transform and screen.
// Screen-to-world inverts the matrix that world-to-screen applies, and rays start from the
// screen-to-world result.
int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}

float Camera::aspect() const {
    if (aspectOverride > 0) {
        return aspectOverride;
    }
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

float Camera::worldUnitsPerPixel() const {
    return 2.0f * orthographicSize / static_cast<float>(pixelHeight());
}

Affine2D Camera::WorldToScreenMatrix() const {
    // Screen = centre + (R^-1 (world - camera)) / unitsPerPixel, with the camera's world rotation R.
    const Transform& t = transform();
    const Vector3 p = t.position();
    // With orthographicSize 5 and a screen 1000 pixels high, a pixel covers 0.01 units, so this is
    // 100.
    const float pixelsPerUnit = 1.0f / worldUnitsPerPixel();
    // The right-hand factor applies first: the camera moves to the origin, then its rotation is
    // undone.
    const Affine2D view = Affine2D::Rotation(-t.rotation()) * Affine2D::Translation({-p.x, -p.y});
    const Affine2D toPixels = Affine2D::Translation({pixelWidth() * 0.5f, pixelHeight() * 0.5f}) *
                              Affine2D::Scale({pixelsPerUnit, pixelsPerUnit});
    return toPixels * view;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    const Vector2 world = WorldToScreenMatrix().Inverse().Apply(screenPoint.xy());
    // The matrix covers only x and y, so depth is carried separately as an offset from the
    // camera's z.
    return {world.x, world.y, transform().position().z + screenPoint.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const Vector2 screen = WorldToScreenMatrix().Apply(worldPoint.xy());
    return {screen.x, screen.y, worldPoint.z - transform().position().z};
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    return Ray(ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0}), {0, 0, 1});
}

Camera* Camera::main() {
    Scene* scene = Scene::Current();
    if (scene == nullptr) {
        return nullptr;
    }
    // Only a fallback: a tagged camera later in the list still wins over it.
    Camera* first = nullptr;
    for (Camera* camera : scene->cameras()) {
        if (!camera->isActiveAndEnabled() || camera->IsBeingDestroyed()) {
            continue;
        }
        if (camera->gameObject()->tag == "MainCamera") {
            return camera;
        }
        if (first == nullptr) {
            first = camera;
        }
    }
    return first;
}

} // namespace engine
