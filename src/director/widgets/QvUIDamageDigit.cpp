/*
 * Shows the amount of a hit as a number that springs up at the contact point, rises and vanishes.
 * OnCreate keeps the text's own size and colour, from which PlayTween works out the look of each
 * hit.
 */
#include "director/widgets/QvUIDamageDigit.h"

#include "engine/tween/Motion.h"
#include "engine/ui/Text.h"

namespace kv {

COMPONENT(QvUIDamageDigit)

namespace {

constexpr Vec3 kRise{0, 0.5f, 0};

} // namespace

void QvUIDamageDigit::OnCreate() {
    scaleTextDamage = node->LocalScale();
    textDamage = node->Get<Text>();
    colorNormal = textDamage->color;
}

void QvUIDamageDigit::OnEnable() {
    textDamage->SetEnabled(false);
    onActive = false;
}

void QvUIDamageDigit::PlayTween(int damage, Vec3 contactPoint, float time, bool isCritical) {
    node->Show();
    // Below a hidden parent the node stays inactive even now; leaving before onActive is set keeps
    // the digit from staying busy with no routine to free it.
    if (!node->IsActiveInHierarchy())
        return;
    onActive = true;
    textDamage->SetEnabled(true);
    textDamage->SetText(std::to_string(damage));
    textDamage->color = isCritical ? kCriticalColor : colorNormal;
    node->SetPosition(contactPoint);
    node->SetLocalScale(scaleTextDamage * (isCritical ? 2.5f : 1.5f));
    Motion::ScaleFrom(node, {.scale = scaleTextDamage * 0.1f, .time = time, .ease = Ease::OutCubic});
    Motion::MoveBy(node, {.amount = kRise, .time = time, .ease = Ease::OutCubic});
    // With a time of 0.4 a normal hit goes as its tweens end, while a critical one stands until
    // 0.6.
    StartRoutine(&QvUIDamageDigit::CoroutineDisable, isCritical ? time * 1.5f : time);
}

Routine QvUIDamageDigit::CoroutineDisable(float delay) {
    co_await Seconds(delay);
    textDamage->SetEnabled(false);
    onActive = false;
}

} // namespace kv
