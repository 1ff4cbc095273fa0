/*
 * Starts and stops animations on nodes. Each kind of motion reads what it needs from the node at
 * the call, packs it into an `apply` function of node and progress, and hands that to the node's
 * MotionRunner, which is added if missing. Motions to or from a value set absolute values, while
 * MoveBy, RotateBy and the shake remember what they did last, so that changes made by others in
 * between survive.
 */
#include "engine/tween/Motion.h"

#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/MotionRunner.h"
#include "engine/tween/Paint.h"

namespace kv {
namespace {

using Kind = MotionRunner::Kind;

void Begin(Node& node, MotionRunner::Run run) {
    node.GetOrAdd<MotionRunner>()->Begin(std::move(run));
}

// An axis given on its own wins over the same axis of the whole vector; axes not given keep
// `value`.
Vec3 WithAxes(const Vec3& value, const MotionArgs& args) {
    return {args.x.value_or(value.x), args.y.value_or(value.y), args.z.value_or(value.z)};
}

Vec3 Amount(const MotionArgs& args) {
    return WithAxes(args.amount.value_or(kZero), args);
}

// Every leg takes the same share of the way.
Vec3 AlongPath(const std::vector<Vec3>& points, float t) {
    const int legs = int(points.size()) - 1;
    // Needs at least two points. With three, t = 0.75 lies halfway along the second leg. The clamp
    // keeps t = 1 on the last leg, and lets a curve that leaves 0..1 run on past the ends in a
    // straight line.
    const int leg = std::clamp(ToInt(t * float(legs)), 0, legs - 1);
    return Mix(points[size_t(leg)], points[size_t(leg) + 1], t * float(legs) - float(leg));
}

void Scale(Node& node, const MotionArgs& args, const Vec3& from, const Vec3& to) {
    const auto apply = [from, to](Node& target, float t) { target.SetLocalScale(Mix(from, to, t)); };
    Begin(node, {.kind = Kind::Scale, .args = args, .apply = apply});
    // Sets the start value at once, so that ScaleFrom doesn't leave the node at its old scale
    // until the runner's first call.
    apply(node, 0);
}

// `ends` gives the alphas from and to which something of the given alpha goes.
void Fade(Node& node, const MotionArgs& args, auto ends) {
    std::vector<std::tuple<Paint, float, float>> paints;
    // Paints and their alphas are gathered once, so something added under the node later isn't
    // faded.
    for (const Paint& paint : Paint::AllUnder(node))
        paints.push_back(std::tuple_cat(std::tuple(paint), ends(paint.Alpha())));
    const auto apply = [paints](Node&, float t) {
        for (const auto& [paint, from, to] : paints)
            paint.SetAlpha(Mix(from, to, t));
    };
    // True as soon as one paint ends below its starting alpha, even if others rise.
    const bool lowers =
        std::ranges::any_of(paints, [](const auto& paint) { return std::get<2>(paint) < std::get<1>(paint); });
    Begin(node, {.kind = Kind::Fade, .args = args, .defaultEase = Ease::Linear, .apply = apply, .lowers = lowers});
    apply(node, 0);
}

// Shakes about whatever rotation the node was last given by anybody else.
class Shake {
public:
    // A sequence of its own leaves the game's random numbers untouched. Shakes that begin in the
    // same frame get the same seed and so the same jolts.
    explicit Shake(const Vec3& amount) : amount(amount), noise(uint64_t(Time::FrameCount())) {}

    void operator()(Node& node, float t) {
        // A rotation other than the last one written here was set by somebody else and becomes the
        // new rest. `shaken` is empty at first and equals no rotation, so the first call takes
        // over the node's present one.
        if (node.LocalRotation() != shaken)
            rest = node.LocalRotation();
        // Braces evaluate from left to right, so x, y and z draw in a fixed order.
        const Vec3 jolt{noise.Range(-1, 1), noise.Range(-1, 1), noise.Range(-1, 1)};
        // Jolts shrink as t grows, and the end puts back the exact rest rather than a product
        // close to it.
        shaken = t < 1 ? rest * Euler(amount * jolt * (1 - t)) : rest;
        node.SetLocalRotation(*shaken);
    }

private:
    Vec3 amount;
    Random::Sequence noise;
    Quat rest = kNoRotation;
    std::optional<Quat> shaken;
};

} // namespace

void Motion::MoveTo(Ref<Node> node, const MotionArgs& args) {
    const bool local = args.local.value_or(false);
    std::vector<Vec3> points{local ? node->LocalPosition() : node->Position()};
    // A path that isn't empty wins over `position` and the single axes. Either way the node's
    // place at the call is the first point.
    if (args.path && !args.path->empty())
        points.insert(points.end(), args.path->begin(), args.path->end());
    else
        points.push_back(WithAxes(args.position.value_or(points.front()), args));
    const auto apply = [points, local](Node& target, float t) {
        (target.*(local ? &Node::SetLocalPosition : &Node::SetPosition))(AlongPath(points, t));
    };
    Begin(*node, {.kind = Kind::Move, .args = args, .apply = apply});
}

// Step by step, so that the node also follows a parent that moves meanwhile.
void Motion::MoveBy(Ref<Node> node, const MotionArgs& args) {
    // Outside world space the way is turned by the node's rotation at the call; later turns don't
    // bend it.
    const Vec3 way = args.space == Space::World ? Amount(args) : node->Rotation() * Amount(args);
    const auto apply = [way, done = 0.0f](Node& target, float t) mutable {
        // Adds only the share gained since the last call: from t = 0.4 to 0.5 that is a tenth of
        // the way. If t falls, the node goes back by the same rule.
        target.SetPosition(target.Position() + way * (t - std::exchange(done, t)));
    };
    Begin(*node, {.kind = Kind::Move, .args = args, .apply = apply});
}

void Motion::ScaleTo(Ref<Node> node, const MotionArgs& args) {
    const Vec3 present = node->LocalScale();
    Scale(*node, args, present, WithAxes(args.scale.value_or(present), args));
}

void Motion::ScaleFrom(Ref<Node> node, const MotionArgs& args) {
    const Vec3 present = node->LocalScale();
    // The scale at the call is the goal here, and axes not given start from it, so they don't
    // change.
    Scale(*node, args, WithAxes(args.scale.value_or(present), args), present);
}

void Motion::RotateBy(Ref<Node> node, const MotionArgs& args) {
    const bool ownAxes = args.space != Space::World;
    const auto apply = [degrees = Amount(args), ownAxes, done = kNoRotation](Node& target, float t) mutable {
        // Scaling the angles rather than blending two rotations keeps full turns: 720 degrees spin
        // twice.
        const Quat turn = Euler(degrees * t);
        const Quat undo = glm::conjugate(std::exchange(done, turn));
        // Takes back the previous turn and applies the whole turn up to t. Multiplying on the
        // right turns about the node's own axes, on the left about the world's. Normalising stops
        // rounding errors from building up over many frames.
        target.SetRotation(glm::normalize(ownAxes ? target.Rotation() * undo * turn : turn * undo * target.Rotation()));
    };
    Begin(*node, {.kind = Kind::Turn, .args = args, .apply = apply});
}

void Motion::ShakeRotation(Ref<Node> node, const MotionArgs& args) {
    Begin(
        *node,
        {.kind = Kind::Turn, .args = args, .defaultEase = Ease::Linear, .apply = Shake(Amount(args)), .settles = true});
}

void Motion::FadeTo(Ref<Node> node, const MotionArgs& args) {
    // Without an alpha both ends are the present one. The reference to `args` holds because Fade
    // calls this only before it returns.
    Fade(*node, args, [&](float present) { return std::pair(present, args.alpha.value_or(present)); });
}

void Motion::FadeFrom(Ref<Node> node, const MotionArgs& args) {
    Fade(*node, args, [&](float present) { return std::pair(args.alpha.value_or(present), present); });
}

void Motion::Stop(Ref<Node> node) {
    // Get, unlike Begin's GetOrAdd, adds no runner to a node that has none.
    if (const Ref<MotionRunner> runner = node->Get<MotionRunner>())
        runner->Stop();
}

void Motion::StopRecursive(Ref<Node> node) {
    for (const Ref<MotionRunner>& runner : node->GetAllInChildren<MotionRunner>(Search::All))
        runner->Stop();
}

} // namespace kv
