/*
 * Builds a view for each live camera with a viewport of some size, filled with the models its mask
 * admits and with the lights, and converts points between the world and the screen. The
 * conversions share the viewport's centre and a focal length in pixels; they use the fixed screen
 * size, whereas views follow the size of their target.
 */
#include "engine/render/Camera.h"

#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/View.h"
#include "engine/scene/ClassTable.h"
#include "engine/scene/Scene.h"

namespace kv {

COMPONENT(Camera, FIELD(main), FIELD(fieldOfView), FIELD(nearPlane), FIELD(farPlane), FIELD(viewport),
          FIELD(cullingMask), FIELD(depth), FIELD(background))

namespace {

constexpr Vec2 kScreenSize{kScreenWidth, kScreenHeight};

template <class T>
std::vector<const T*> AllLive() {
    std::vector<const T*> live;
    for (const Component* component : T::StaticClass().Instances()) {
        if (component->IsLive())
            live.push_back(static_cast<const T*>(component));
    }
    return live;
}

} // namespace

Ref<Camera> Camera::Main() {
    for (Component* component : Scene::FindAll(StaticClass(), Search::ActiveOnly)) {
        if (auto* camera = static_cast<Camera*>(component); camera->main)
            return camera;
    }
    return nullptr;
}

std::vector<View> Camera::CollectViews(Vec2 targetSize) {
    std::vector<const Camera*> cameras = AllLive<Camera>();
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    std::vector<View> views;
    for (const Camera* camera : cameras) {
        if (camera->viewport.width > 0 && camera->viewport.height > 0)
            views.push_back(camera->See(targetSize));
    }
    return views;
}

View Camera::See(Vec2 targetSize) const {
    // A sliver of a viewport still gets one pixel: a share of 0.001 of 400 rounds to 0 and is
    // raised to 1.
    View view{.origin = glm::round(Vec2(viewport.x, viewport.y) * targetSize),
              .size = glm::max(glm::round(Vec2(viewport.width, viewport.height) * targetSize), 1.0f),
              .layers = cullingMask.bits};
    view.Aim(node->Position(), node->Rotation(), fieldOfView, nearPlane, farPlane);
    if (background.a > 0)
        view.background = background.WithAlpha(1);
    for (const Model* model : AllLive<Model>()) {
        if (cullingMask.Has(model->node->layer))
            model->AddTo(view);
    }
    for (const Light* light : AllLive<Light>())
        light->ShineOn(view);
    return view;
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    const Vec3 seen = glm::conjugate(node->Rotation()) * (point - node->Position());
    // z is the depth ahead of the camera: a point at depth 0 maps to the centre, and one behind
    // has a negative z and lands mirrored, so callers must look at z.
    return {ViewportCentre() + (seen.z != 0 ? Vec2(seen) * FocalLength() / seen.z : Vec2(0)), seen.z};
}

Vec3 Camera::ScreenToWorld(const Vec3& screenPoint) const {
    // z is a depth along the view axis, not a distance, which makes this undo WorldToScreen except
    // at depth 0.
    const Vec3 seen = Vec3((Vec2(screenPoint) - ViewportCentre()) / FocalLength(), 1) * screenPoint.z;
    return node->Position() + node->Rotation() * seen;
}

Ray Camera::ScreenRay(Vec2 screenPoint) const {
    const Vec3 direction = node->Rotation() * Vec3((screenPoint - ViewportCentre()) / FocalLength(), 1);
    // Before normalizing, the direction advances one unit in depth, so times nearPlane it starts
    // the ray on the near plane, for points off the centre too.
    return {node->Position() + direction * nearPlane, Normalized(direction)};
}

void Camera::SetLayersDrawn(LayerMask layers, bool drawn) {
    cullingMask.bits = drawn ? cullingMask.bits | layers.bits : cullingMask.bits & ~layers.bits;
}

Vec2 Camera::ViewportCentre() const {
    return Vec2(viewport.x + viewport.width / 2, viewport.y + viewport.height / 2) * kScreenSize;
}

float Camera::FocalLength() const {
    // Half the viewport's height over the tangent of half the angle: 600 pixels at 90 degrees give
    // 300 / 1 = 300.
    return viewport.height * kScreenSize.y / 2 / std::tan(fieldOfView / 2 * kDegToRad);
}

} // namespace kv
