/*
 * Queues input events as they are fed and plays them into a per-frame state that the queries read.
 * A frame takes events until one press, release or key change has taken effect and leaves the rest
 * for later frames, so game code that asks once per frame misses none of them. Feeding alone
 * changes no answer until the next BeginFrame.
 */
#include "engine/input/Input.h"

#include "engine/core/Runtime.h"

#include <deque>

namespace kv::Input {
namespace {

enum class Kind { Move, Wheel, Press, Release, KeyDown, KeyUp };

struct Event {
    Kind kind = Kind::Move;
    Vec2 value{};
    Key key{};
};

struct State {
    std::deque<Event> queue;
    Event edge; // This frame's press or release; a move when it has none.
    Vec2 position{};
    Vec2 movement{};
    float wheel = 0;
    bool held = false;
};

State& state() {
    // Belongs to the engine's run, so a new run starts with an empty queue and nothing held.
    return Engine::Get<State>();
}

void Apply(State& s, const Event& event) {
    switch (event.kind) {
    case Kind::Wheel: s.wheel += event.value.y; return;
    case Kind::KeyDown:
    case Kind::KeyUp: s.edge = event; return;
    case Kind::Move:
    case Kind::Press:
    case Kind::Release: break;
    }
    // Sums the drag before `held` changes: the stretch up to a release counts, the jump to a press
    // does not. Held moves from x 10 to 14 to 11 add 4 and -3, giving 1.
    if (s.held)
        s.movement += event.value - s.position;
    s.position = event.value;
    // A press while held, or a release while not, only moves the position and makes no edge.
    if (event.kind == (s.held ? Kind::Release : Kind::Press)) {
        s.held = !s.held;
        s.edge = event;
    }
}

} // namespace

bool Pressed() {
    return state().edge.kind == Kind::Press;
}

bool Held() {
    return state().held;
}

bool Released() {
    return state().edge.kind == Kind::Release;
}

Vec2 Position() {
    return state().position;
}

Vec2 Movement() {
    return state().movement;
}

float Wheel() {
    return state().wheel;
}

bool KeyPressed(Key key) {
    return state().edge.kind == Kind::KeyDown && state().edge.key == key;
}

bool KeyReleased(Key key) {
    return state().edge.kind == Kind::KeyUp && state().edge.key == key;
}

void FeedPress(Vec2 position) {
    state().queue.push_back({Kind::Press, position});
}

void FeedMove(Vec2 position) {
    state().queue.push_back({Kind::Move, position});
}

void FeedRelease(Vec2 position) {
    state().queue.push_back({Kind::Release, position});
}

void FeedWheel(float notches) {
    state().queue.push_back({Kind::Wheel, {0, notches}});
}

void FeedKey(Key key, bool down) {
    state().queue.push_back({down ? Kind::KeyDown : Kind::KeyUp, {}, key});
}

void BeginFrame() {
    State& s = state();
    // The default kind is Move, which stands for no edge and lets the loop below begin.
    s.edge = {};
    s.movement = {};
    s.wheel = 0;
    // A press and a release queued together thus show in two successive frames, never in one.
    for (; !s.queue.empty() && s.edge.kind == Kind::Move; s.queue.pop_front())
        Apply(s, s.queue.front());
}

} // namespace kv::Input
