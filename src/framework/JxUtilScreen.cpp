// The part of JxUtil that deals with cameras and with what they draw.

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/JxUtil.h"
#include "framework/QvApplication.h"

namespace kv::JxUtil {
namespace {

Vec3 OnCanvasPlane(const Ray& ray, Ref<Camera> camera, Ref<Node> canvasRoot) {
    const Vec3 normal = -camera->node->Forward();
    const float approach = Dot(ray.direction, normal);
    return approach == 0 ? ray.origin : ray.At(Dot(canvasRoot->Position() - ray.origin, normal) / approach);
}

} // namespace

Vec3 GetScreenFromWorld(const Vec3& world, Ref<Camera> camera) {
    return {Vec2(camera->WorldToScreen(world)) / QvApplication::ScreenRatioInEditor(), 0};
}

Vec3 GetWorldFromScreen(const Vec3& screen, Ref<Camera> camera) {
    return camera->ScreenToWorld({Vec2(screen) * QvApplication::ScreenRatioInEditor(), screen.z});
}

Vec3 CameraRayIntersectFromWorld(Ref<Camera> camera, Ref<Node> canvasRoot, const Vec3& world) {
    return OnCanvasPlane(camera->ScreenRay(camera->WorldToScreen(world)), camera, canvasRoot);
}

Vec3 CameraRayIntersectFromScreen(Ref<Camera> camera, Ref<Node> canvasRoot, const Vec3& screen) {
    return OnCanvasPlane(Camera::Main()->ScreenRay(screen), camera, canvasRoot);
}

float GetScreenFromWorld_X(float x, Ref<Camera> camera) {
    return GetScreenFromWorld({x, 0, 0}, camera).x;
}

float GetScreenFromWorld_Y(float y, Ref<Camera> camera) {
    return GetScreenFromWorld({0, y, 0}, camera).y;
}

float GetWorldFromScreen_X(float x, Ref<Camera> camera) {
    return GetWorldFromScreen({x, 0, 0}, camera).x;
}

float GetWorldFromScreen_Y(float y, Ref<Camera> camera) {
    return GetWorldFromScreen({0, y, 0}, camera).y;
}

// A sprite that stands in the world is drawn by a canvas of its own.
void SetSortinOrder(Ref<Node> node, int order) {
    if (const Ref<Canvas> canvas = node->Get<Canvas>())
        canvas->order = order;
}

// An animator has only layer 0, and plays one clip on it.
float GetAnimLength(Ref<Animator> animator, std::string_view clipName, int layer) {
    if (layer != 0)
        return 0;
    Log::Debug("{}", animator->StateName());
    return animator->IsInState(clipName) ? animator->StateLength() * animator->speed : 0;
}

} // namespace kv::JxUtil
