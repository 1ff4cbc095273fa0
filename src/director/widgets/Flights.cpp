/*
 * Moves pooled labels across the HUD and reports their landing. A Fly method stores what the
 * landing will need, places the label where necessary and starts a motion that calls OnCompleteFly
 * by name at its end. Parts that hop do so in a routine beside the flight, as children of the
 * moving label. The landing returns the label to the pool and passes its result on, by event or
 * callback.
 */
#include "director/widgets/Flights.h"

#include "battle/Pooled.h"
#include "engine/tween/Motion.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/sound/SoundIds.h"

namespace kv {

COMPONENT(QvUIScore, FIELD(textScore), FIELD(imageGold), METHOD(OnCompleteFly))
COMPONENT(QvUIFlyto, FIELD(imageFly), FIELD(textFly), METHOD(OnCompleteFly))
COMPONENT(QvUIFlyup, METHOD(OnCompleteFly))
COMPONENT(QvUIScoreManager)

namespace {

constexpr float kCoinJump = 2.5f;

void SetOff(Ref<Node> widget, Vec3 destination, float duration) {
    // The world destination is turned into the parent's space, since the motion runs in local
    // coordinates.
    const Ref<Node> parent = widget->Parent();
    Motion::MoveTo(widget, {.position = parent ? parent->ToLocal(destination) : destination,
                            .time = duration,
                            .ease = Ease::InExpo,
                            .local = true,
                            .onComplete = "OnCompleteFly"});
}

// Puts a part back where it rested, also when the landing cuts its hop short.
class RestingPlace {
public:
    explicit RestingPlace(Ref<Node> part) : part(part), place(part->LocalPosition()) {}
    RestingPlace(const RestingPlace&) = delete;
    RestingPlace& operator=(const RestingPlace&) = delete;

    // Runs when the routine ends and also when its frame is destroyed early. The motion has to
    // stop before the position is set, or it would move the part again.
    ~RestingPlace() {
        if (!part)
            return;
        Motion::StopRecursive(part);
        part->SetLocalPosition(place);
    }

private:
    Ref<Node> part;
    Vec3 place;
};

Routine Hop(Ref<Node> part, float height, float duration) {
    // Has to be made before the motion starts, so that it records the resting position.
    const RestingPlace rest(part);
    // Half the duration goes up and half comes back: a hop of 1 second rises for 0.5 and falls for
    // 0.5.
    Motion::MoveBy(
        part, {.amount = kUp * height, .time = duration * 0.5f, .ease = Ease::OutExpo, .loop = LoopStyle::PingPong});
    co_await Seconds(duration);
}

} // namespace

void QvUIScore::OnEnable() {
    // A reused label may still carry a motion or a faded text from its last use. FlyTo has to come
    // after enabling, or this would stop the new flight.
    Motion::StopRecursive(node);
    textScore->color.a = 1;
}

void QvUIScore::FlyTo(int score, Vec3 /*startPos*/, Vec3 endPos, bool isBig, bool addsGold, float duration) {
    // Stored before take-off, because GoldToLand reads them during the flight and the landing
    // broadcasts them.
    addScore = score;
    needGoldPlus = addsGold;
    isBigPoint = isBig;
    textScore->SetText(std::to_string(score));
    SetOff(node, endPos, duration);
    PlaySoundFx(SOUND_FX::COIN_REWARD);
    StartRoutine(&QvUIScore::CoroutineGoldJump, duration);
}

Routine QvUIScore::CoroutineGoldJump(float duration) {
    return Hop(imageGold->node, kCoinJump, duration);
}

void QvUIScore::OnCompleteFly() {
    JxEventListener::Broadcast("EVENT_ADD_GOLD", addScore, isBigPoint, needGoldPlus);
    Pooled::Return(node);
}

void QvUIFlyto::Fly(Vec3 to, Vec3 from, float duration, float jump, Callback<int> callback, int param) {
    callbackComplete = std::move(callback);
    callbackParam = param;
    jumpAmount = jump;
    node->SetPosition(from);
    SetOff(node, to, duration);
    // Picture and text are each optional and hop in routines of their own.
    if (imageFly)
        StartRoutine(&QvUIFlyto::CoroutineJumpImage, duration);
    if (textFly)
        StartRoutine(&QvUIFlyto::CoroutineJumpText, duration);
}

Routine QvUIFlyto::CoroutineJumpImage(float duration) {
    return Hop(imageFly->node, jumpAmount, duration);
}

Routine QvUIFlyto::CoroutineJumpText(float duration) {
    return Hop(textFly->node, jumpAmount, duration);
}

void QvUIFlyto::OnCompleteFly() {
    Pooled::Return(node);
    callbackComplete(callbackParam);
}

void QvUIFlyup::Fly(Vec3 from, float duration, float jump, Action callback) {
    callbackComplete = std::move(callback);
    jumpAmount = jump;
    node->SetPosition(from);
    Motion::MoveBy(
        node, {.amount = kUp * jumpAmount, .time = duration, .ease = Ease::OutQuart, .onComplete = "OnCompleteFly"});
}

void QvUIFlyup::OnCompleteFly() {
    Pooled::Return(node);
    callbackComplete();
}

} // namespace kv
