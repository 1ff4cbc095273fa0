#include "engine/ui/Interface.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetTree.h"

namespace kv {
namespace {

constexpr float kDragThresholdPixels = 12;
constexpr double kLingerSeconds = 0.12;

Ref<ScrollView> ScrollViewAt(Vec2 point) {
    const Ref<Node> node = Pointer::NodeAt(point);
    const Ref<ScrollView> view = node ? node->GetInParents<ScrollView>() : nullptr;
    return view && view->IsLive() ? view : nullptr;
}

} // namespace

void Interface::Enlist(Canvas& canvas) {
    canvases.push_back(&canvas);
    if (canvas.camera)
        cameraCanvases.push_back(&canvas);
}

void Interface::Dismiss(Canvas& canvas) {
    std::erase(canvases, &canvas);
    std::erase(cameraCanvases, &canvas);
}

void Interface::Linger(FadeOnHide& hidden) {
    lingering.push_back({&hidden, Time::PreciseReal() + kLingerSeconds});
}

std::vector<Canvas*> Interface::Roots(Canvas::Space space) const {
    std::vector<Canvas*> roots;
    std::ranges::copy_if(canvases, std::back_inserter(roots),
                         [&](const Canvas* canvas) { return canvas->space == space && canvas->IsRoot(); });
    return roots;
}

void Interface::BeginFrame() {
    if (const int scene = Scene::Number(); scene != packedScene) {
        packedScene = scene;
        Atlas::Empty();
    }
    Atlas::Tidy();
    for (Canvas* canvas : cameraCanvases)
        canvas->FollowCamera();
    std::erase_if(lingering, [](const Lingering& entry) { return entry.until <= Time::PreciseReal(); });
}

void Interface::HandleInput() {
    if (Input::Wheel() != 0) {
        if (const Ref<ScrollView> view = ScrollViewAt(Input::Position()))
            view->Turn(Input::Wheel());
    }
    if (Input::Pressed())
        Press();
    else if (Input::Held() || Input::Released())
        Hold();
    if (Input::Released())
        Release();
}

// A touch that the background interrupts is no click.
void Interface::OnPause(bool) {
    LetGoOfControl();
}

void Interface::Press() {
    pressPoint = Input::Position();
    dragging = false;
    scrolled = ScrollViewAt(pressPoint);
    pressed = scrolled && scrolled->IsGliding() ? nullptr : Pointer::PressableAt(pressPoint);
    if (pressed)
        pressed->SetHeld(true);
    if (scrolled)
        scrolled->Grab();
}

void Interface::Hold() {
    if (!scrolled || !scrolled->IsLive())
        return;
    if (dragging) {
        scrolled->Drag(Input::Movement());
    } else if (glm::distance(Input::Position(), pressPoint) > kDragThresholdPixels) {
        dragging = true;
        LetGoOfControl();
        scrolled->Drag(Input::Position() - pressPoint);
    }
}

void Interface::Release() {
    if (const Ref<ScrollView> view = std::exchange(scrolled, nullptr))
        view->LetGo();
    const Ref<Control> control = pressed;
    LetGoOfControl();
    if (control && Pointer::PressableAt(Input::Position()) == control)
        control->Guard([&] {
            control->feedback();
            control->Click();
        });
}

void Interface::LetGoOfControl() {
    if (const Ref<Control> control = std::exchange(pressed, nullptr))
        control->SetHeld(false);
}

void Interface::Submit(DrawQueue& queue) {
    const std::vector<Canvas*> inWorld = Roots(Canvas::Space::World);
    worldLists.resize(std::max(worldLists.size(), inWorld.size()));
    for (size_t i = 0; i < inWorld.size(); ++i) {
        Canvas& canvas = *inWorld[i];
        WidgetTree tree(WidgetTree::Purpose::Drawing);
        tree.Add(canvas);
        worldLists[i].Clear();
        tree.Paint(worldLists[i]);
        queue.AddWorld(worldLists[i], canvas.node->layer,
                       canvas.onTop ? DrawQueue::Depth::OnTop : DrawQueue::Depth::Tested, canvas.order);
    }
    PaintScreen();
    queue.AddScreen(screenList, 0);
}

void Interface::PaintScreen() {
    WidgetTree tree = WidgetTree::OfScreen(WidgetTree::Purpose::Drawing);
    for (const auto& [hidden, until] : lingering) {
        if (hidden && !hidden->node->IsActive())
            tree.AddFading(*hidden, Clamp01(float((until - Time::PreciseReal()) / kLingerSeconds)));
    }
    screenList.Clear();
    tree.Paint(screenList);
}

} // namespace kv
