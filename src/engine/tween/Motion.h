#pragma once

#include "engine/core/Value.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

#include <optional>
#include <string>
#include <vector>

namespace kv {

enum class Space { Self, World };

// The parameters of a motion tween. Each kind reads those that it names below and ignores the rest.
struct MotionArgs {
    std::optional<Vec3> position;
    std::optional<std::vector<Vec3>> path;
    std::optional<Vec3> scale;
    std::optional<Vec3> rotation;
    std::optional<Vec3> amount;
    std::optional<float> x, y, z; // each replaces that axis of the position, scale, rotation or amount
    std::optional<float> alpha;
    std::optional<Color> color;

    std::optional<float> time; // 1 s by default
    std::optional<float> delay;
    std::optional<Ease> ease; // OutExpo by default; Linear for fades
    std::optional<LoopStyle> loop;
    std::optional<bool> local;  // the position or path is within the parent
    std::optional<Space> space; // the axes of the amount; the node's own by default

    std::optional<std::string> onComplete;     // a METHOD of one of the target's components
    std::optional<Ref<Node>> onCompleteTarget; // the tweened node by default
    std::optional<Value> onCompleteParams;     // the method's one argument
};

// Motion tweens run in game time, and stand still while their node is hidden. A node has at most one move, one
// scaling, one turn and one fade: a new one replaces the one of its kind.
//
//     Motion::MoveTo(coin, {.position = purse, .time = 0.85f, .ease = Ease::InExpo, .onComplete = "OnCompleteFly"});
namespace Motion {

void MoveTo(Ref<Node> node, const MotionArgs& args); // to `position`, or through the points of `path`
void MoveBy(Ref<Node> node, const MotionArgs& args); // by `amount`, in world units

void ScaleTo(Ref<Node> node, const MotionArgs& args);   // to `scale`
void ScaleFrom(Ref<Node> node, const MotionArgs& args); // jumps to `scale` and returns to the present one

void RotateBy(Ref<Node> node, const MotionArgs& args);      // by `amount` degrees, whole turns included
void ShakeRotation(Ref<Node> node, const MotionArgs& args); // by up to `amount` degrees, dying away

// These act on everything that the node and its active descendants show.
void FadeTo(Ref<Node> node, const MotionArgs& args);   // to `alpha`
void FadeFrom(Ref<Node> node, const MotionArgs& args); // jumps to `alpha` and returns to the present one

// Ends the node's motion tweens where they stand, without their completion calls. A shake is undone.
void Stop(Ref<Node> node);
void StopRecursive(Ref<Node> node); // hidden descendants included

} // namespace Motion
} // namespace kv
