// On the first play, a hand shows how to aim. It drives the real launcher, and never fires.

#include "battle/grid/QvEnemyForce.h"
#include "battle/launcher/QvUnitPlayer.h"
#include "director/QvGameMaster.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "framework/QvApplication.h"

namespace kv {

namespace {

// In screen pixels, with z at 0.
constexpr Vec3 kPressPoint{kScreenWidth * 0.65f, kScreenHeight * 0.35f, 0};
constexpr float kDragPixels = kScreenHeight * 0.25f;
constexpr float kDragSpeed = 750;
// Shorter than the finger's one-second shrink, so the drag begins while that tween is still
// running.
constexpr float kPressSeconds = 2.0f / 3;
constexpr float kSweepDegrees = 20;
constexpr float kSweepSpeed = 50;
constexpr float kTurnSpeed = 35;
constexpr int kTargetRow = 1;
constexpr float kRestSeconds = 0.5f;

// Takes the first monster found in the target row, counting columns from 0. An empty row gives no
// direction, and the demonstration then skips its last turn.
std::optional<Vec3> DirectionToTarget(const QvGameMaster& director) {
    // Depth is dropped so that the direction stays in the plane of the screen, like the drag it
    // steers.
    const auto onScreen = [](Ref<Node> node) { return Vec3(Vec2(Camera::Main()->WorldToScreen(node->Position())), 0); };
    for (int column = 0; column < QvEnemyForce::constTileNumberWidth; ++column) {
        if (const Ref<QvUnitBlock> block = director.enemyForce->GetMonster(column, kTargetRow))
            return Normalized(onScreen(block->node) - onScreen(director.playerScript->node));
    }
    return std::nullopt;
}

// The steps share one pose and must run in order: DragUp sets the length that later steps keep,
// and the sweeps derive the direction from the angle. TurnTo changes the direction but not the
// angle, so a sweep after it would jump.
class Hand {
public:
    explicit Hand(QvGameMaster& director) : director(director) {}

    Routine Press() {
        director.playerScript->StartAim(kPressPoint);
        director.tipObject->Show();
        director.tipObject->SetPosition(kPressPoint);
        director.imagetipFinger->Show();
        director.imagetipTouch->Show();
        director.imagetipDrag->Hide();
        director.imagetipFire->Hide();
        ScaleTween::Begin(director.imagetipFinger, {.from = kOne * 2.5f, .to = kOne, .duration = 1, .ease = Ease::Out});
        co_await Seconds(kPressSeconds);
    }

    Routine DragUp() {
        director.imagetipTouch->Hide();
        director.imagetipDrag->Show();
        while (length <= kDragPixels) {
            length += Time::Delta() * kDragSpeed;
            co_await Move();
        }
    }

    Routine SweepPast(float degrees) {
        const float sign = degrees > angle ? 1 : -1;
        // Multiplying by the sign lets one comparison serve both ways: going from 20 to -20 the
        // sign is -1, and the loop runs while -angle is at most 20. It ends slightly past the
        // goal, by a frame's step.
        while (angle * sign <= degrees * sign) {
            angle += Time::Delta() * kSweepSpeed * sign;
            direction = AngleAxis(angle, kForward) * kUp;
            co_await Move();
        }
    }

    Routine TurnTo(Vec3 target) {
        while (!IsZero(target - direction)) {
            direction = RotateTowards(direction, target, kTurnSpeed * kDegToRad * Time::Delta());
            co_await Move();
        }
    }

private:
    // Moves the launcher's aim and the hand picture to the same point, then returns the wait for a
    // frame. The caller has to await it, or its loop would run through within one frame.
    Wait Move() {
        const Vec3 point = kPressPoint + Normalized(direction) * length;
        director.playerScript->Drag(point);
        director.tipObject->SetPosition(point);
        return NextFrame();
    }

    QvGameMaster& director;
    Vec3 direction = kUp;
    float length = 0;
    float angle = 0;
};

} // namespace

Routine QvGameMaster::CoroutineTipShoot() {
    Hand hand(*this);
    co_await hand.Press();
    co_await hand.DragUp();
    co_await hand.SweepPast(kSweepDegrees);
    co_await hand.SweepPast(-kSweepDegrees);
    if (const std::optional<Vec3> target = DirectionToTarget(*this))
        co_await hand.TurnTo(*target);
    co_await Seconds(kRestSeconds);

    imagetipTouch->Hide();
    imagetipDrag->Hide();
    // Retreat stays barred while the aim is cancelled and the tip is closed, and is allowed again
    // as the last step.
    playerScript->SetDontRetreat(true);
    playerScript->CancelAim();
    QvApplication::Static->DoneTip();
    tipObject->Hide();
    playerScript->SetDontRetreat(false);
}

} // namespace kv
