/*
 * Routes the finger and the wheel to controls and scroll views, and gathers the canvases' drawing
 * for the queue. A press picks its targets in Press, may turn into a drag in Hold, and ends in
 * Release, which clicks only if the same control is still under the finger. Widgets that go away
 * leave a snapshot in `vanished`, and the next HandleInput takes the whole list to catch presses
 * meant for them. Submit paints one list for each root canvas in the world and a single one for
 * the screen, with the lingering widgets fading in it.
 */
#include "engine/ui/Interface.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetTree.h"

#include <ranges>

namespace kv {
namespace {

constexpr float kDragThresholdPixels = 12;
constexpr double kLingerSeconds = 0.12;

// A nested canvas is judged by the space of its root, whatever its own field says.
bool IsOnScreen(const Canvas& nearest) {
    const Canvas* canvas = &nearest;
    while (!canvas->IsRoot())
        canvas = canvas->node->Parent()->GetInParents<Canvas>().get();
    return canvas->space == Canvas::Space::Screen;
}

Ref<ScrollView> ScrollViewAt(Vec2 point) {
    const Ref<Node> node = Pointer::NodeAt(point);
    const Ref<ScrollView> view = node ? node->GetInParents<ScrollView>() : nullptr;
    return view && view->IsLive() ? view : nullptr;
}

} // namespace

void Interface::Enlist(Canvas& canvas) {
    canvases.push_back(&canvas);
    // The camera is looked at only here, so one given to a canvas later has no effect until it is
    // enlisted again.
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

void Interface::Vanish(Component& widget, Vec2 reach) {
    const Ref<Canvas> canvas = widget.node->GetInParents<Canvas>();
    // The place, order and path are copied now, because the widget may move or be destroyed before
    // a press asks. Widgets on world canvases are not recorded.
    if (canvas && IsOnScreen(*canvas))
        vanished.push_back({&widget, WidgetTree::ToScreen(*widget.node), Rect::AreaOf(*widget.node).Grown(reach),
                            canvas->order, widget.node->Path()});
}

// Hidden then shown again within the frame, it has not gone.
bool Interface::Vanished::Covers(Vec2 point) const {
    return !(widget && widget->IsLive()) && WidgetTree::Covers(transform, area, point);
}

bool Interface::IsFingerOnField() const {
    // The flag outlasts the lift, so the input state must be asked as well; the frame of the lift
    // still counts.
    return fingerOnField && (Input::Held() || Input::Released());
}

std::vector<Canvas*> Interface::Roots(Canvas::Space space) const {
    std::vector<Canvas*> roots;
    std::ranges::copy_if(canvases, std::back_inserter(roots),
                         [&](const Canvas* canvas) { return canvas->space == space && canvas->IsRoot(); });
    return roots;
}

void Interface::BeginFrame() {
    // A new scene number drops the patches packed so far, and widgets ask for theirs again as they
    // paint.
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
    // What goes away from here on is still on the screen when the next frame's press comes down.
    const std::vector<Vanished> gone = std::exchange(vanished, {});
    if (Input::Wheel() != 0) {
        if (const Ref<ScrollView> view = ScrollViewAt(Input::Position()))
            view->Turn(Input::Wheel());
    }
    // A tap that comes down and lifts within one frame passes through Press and then Release. On a
    // later lift Hold runs first, so the last movement can still turn the press into a drag and
    // prevent the click.
    if (Input::Pressed())
        Press(gone);
    else if (Input::Held() || Input::Released())
        Hold();
    if (Input::Released())
        Release();
}

// A touch that the background, or a phone's sheet, interrupts is no click and none of the field's.
void Interface::OnPause(bool) {
    LetGoOfControl();
    if (fingerOnField && Input::Held())
        lastPress.takenFromField = true;
    fingerOnField = false;
}

void Interface::Press(const std::vector<Vanished>& gone) {
    pressPoint = Input::Position();
    dragging = false;
    // With nothing gone, no widget tree is built for this test.
    const Vanished* meantFor =
        gone.empty() ? nullptr : GoneUnder(gone, pressPoint, WidgetTree::OfScreen(WidgetTree::Purpose::Pointing));
    lastPress = {lastPress.number + 1, pressPoint, meantFor ? nullptr : Pointer::NodeAt(pressPoint),
                 meantFor ? meantFor->path : std::string()};
    fingerOnField = !meantFor && !lastPress.reached;
    scrolled = meantFor ? nullptr : ScrollViewAt(pressPoint);
    // A touch on a gliding view presses no control beneath it. The glide is asked about before
    // Grab is called on the view.
    pressed = meantFor || (scrolled && scrolled->IsGliding()) ? nullptr : Pointer::PressableAt(pressPoint);
    if (pressed)
        pressed->SetHeld(true);
    if (scrolled)
        scrolled->Grab();
}

std::string Interface::GoneFrom(Vec2 point, const WidgetTree& now) const {
    const Vanished* gone = GoneUnder(vanished, point, now);
    return gone ? gone->path : std::string();
}

// What went away beneath a canvas that still stands there was not what the finger was aimed at. Of several, the one
// that went last, which lay on top of those that went with it.
const Interface::Vanished* Interface::GoneUnder(const std::vector<Vanished>& gone, Vec2 point, const WidgetTree& now) {
    // The result points into `gone`, so it lasts only as long as that vector does; callers copy
    // the path.
    if (gone.empty())
        return nullptr;
    const WidgetTree::Widget* top = now.TopmostAt(point);
    const auto under = std::ranges::find_if(gone | std::views::reverse, [&](const Vanished& widget) {
        // An equal order counts as meant for the widget that went. If that one had order 5, a
        // widget now on top with order 3 or 5 does not shield the spot, but one with order 10
        // does.
        return widget.Covers(point) && (!top || top->order <= widget.order);
    });
    return under == gone.rend() ? nullptr : &*under;
}

void Interface::Hold() {
    if (!scrolled || !scrolled->IsLive())
        return;
    if (dragging) {
        // Once a drag has begun, each frame adds only its own movement.
        scrolled->Drag(Input::Movement());
    } else if (glm::distance(Input::Position(), pressPoint) > kDragThresholdPixels) {
        dragging = true;
        // Letting go here means that the lift ends the scroll without a click.
        LetGoOfControl();
        // The first step covers the whole way from the press, so the view does not lag behind by
        // the threshold. A finger 5 pixels away and then 13 causes no drag at first, then one of
        // 13.
        scrolled->Drag(Input::Position() - pressPoint);
    }
}

void Interface::Release() {
    if (const Ref<ScrollView> view = std::exchange(scrolled, nullptr))
        view->LetGo();
    // Copied before LetGoOfControl empties `pressed`, so the control is no longer held when its
    // click runs.
    const Ref<Control> control = pressed;
    LetGoOfControl();
    // Asked afresh, so a control that has been covered or disabled since the press gets no click.
    if (control && Pointer::PressableAt(Input::Position()) == control)
        control->Guard([&] {
            control->feedback();
            control->Click();
        });
}

void Interface::LetGoOfControl() {
    // The field is emptied before the call, so letting go a second time, as after a drag or a
    // pause, does nothing.
    if (const Ref<Control> control = std::exchange(pressed, nullptr))
        control->SetHeld(false);
}

void Interface::Submit(DrawQueue& queue) {
    const std::vector<Canvas*> inWorld = Roots(Canvas::Space::World);
    // The lists are reused between frames and their number never falls. Growing a deque at its end
    // leaves references to the lists it already holds valid.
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
        // One that is shown again is left to the normal tree. The rest fade in a straight line:
        // with 0.03 of the 0.12 seconds left, the strength is 0.25.
        if (hidden && !hidden->node->IsActive())
            tree.AddFading(*hidden, Clamp01(float((until - Time::PreciseReal()) / kLingerSeconds)));
    }
    screenList.Clear();
    tree.Paint(screenList);
}

} // namespace kv
