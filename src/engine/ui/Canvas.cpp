/*
 * Places canvases and tells the interface when they come and go. A root screen canvas is moved to
 * the screen's centre, one with a camera is fitted to that camera's view, and RootTransform gives
 * the matrix that its widgets are drawn with. FadeOnHide hands a hidden node over to the interface
 * in a similar way.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/scene/ClassTable.h"
#include "engine/ui/Area.h"
#include "engine/ui/Interface.h"

#include <glm/gtc/matrix_transform.hpp>

namespace kv {

COMPONENT(Canvas, FIELD(order), FIELD(space), FIELD(camera), FIELD(distance), FIELD(billboard), FIELD(onTop),
          FIELD(centered))
COMPONENT(CanvasGroup, FIELD(alpha))
COMPONENT(FadeOnHide, FIELD(shrinks))
COMPONENT(Clipper)

void Canvas::OnLoaded(const Data&) {
    CenterOnScreen();
}

void Canvas::OnReparented(Keep) {
    CenterOnScreen();
}

void Canvas::OnEnable() {
    CenterOnScreen();
    FollowCamera();
    // Enlisted last, when the canvas already stands in its place.
    Engine::Get<Interface>().Enlist(*this);
}

void Canvas::OnDisable() {
    Engine::Get<Interface>().Dismiss(*this);
}

bool Canvas::IsRoot() const {
    // The search starts at the parent, so that the canvas does not find itself.
    return !node->Parent() || !node->Parent()->GetInParents<Canvas>();
}

// A template that has a canvas at its top may come to stand alone, or inside another canvas.
void Canvas::CenterOnScreen() {
    // `centered` remembers whether the offset is in the position now. Repeated calls therefore
    // move nothing, and a canvas that ends up inside another gets the same offset taken off again.
    const bool wanted = space == Space::Screen && !camera && IsRoot();
    if (std::exchange(centered, wanted) != wanted)
        node->SetLocalPosition(node->LocalPosition() + Vec3(kScreenArea.Center(), 0) * (wanted ? 1.0f : -1.0f));
}

void Canvas::FollowCamera() {
    if (!camera)
        return;
    const Vec3 center = camera->ScreenToWorld({kScreenArea.Center(), distance});
    const Vec3 top = camera->ScreenToWorld({kScreenArea.At({0.5f, 1}), distance});
    node->SetPosition(center);
    node->SetRotation(camera->node->Rotation());
    // Half the view's height in world units over half the screen's in pixels: 5 units over 500
    // pixels would give a scale of 0.01 per pixel.
    node->SetLocalScale(Vec3(Distance(center, top) / kScreenArea.Center().y));
}

Mat4 Canvas::RootTransform() const {
    // The placement in front of the camera is left out here, so the picture lands on the screen as
    // it would without a camera.
    if (camera)
        return glm::translate(Mat4(1), Vec3(kScreenArea.Center(), 0));
    const Ref<Camera> faced = billboard ? Camera::Main() : nullptr;
    if (!faced)
        return node->WorldMatrix();
    return glm::scale(glm::translate(Mat4(1), node->Position()) * glm::mat4_cast(faced->node->Rotation()),
                      node->WorldScale());
}

void FadeOnHide::OnDisable() {
    // Disabling just the component, on a node that is still shown, leaves nothing to fade.
    if (!node->IsActive())
        Engine::Get<Interface>().Linger(*this);
}

} // namespace kv
