/*
 * Plays the hint as an endless routine: the finger settles, presses and then drags, while the
 * captions change with it. The resting positions are read once on creation, and each enabling
 * cancels the tweens and starts the routine from the top.
 */
#include "director/widgets/GestureHint.h"

#include "engine/render/Particles.h"
#include "engine/tween/Tween.h"

namespace kv {

COMPONENT(GestureHint, FIELD(imageTipfinger), FIELD(imageTouchText), FIELD(imageDragText), FIELD(objectFxClick),
          FIELD(particleClick))
COMPONENT(QvUITipShoot)
COMPONENT(QvUITipRecall)

void GestureHint::OnCreate() {
    startPosition = node->LocalPosition();
    // A drag of 250 ends above the start, one of -250 below it.
    endPosition = startPosition + kUp * dragPixels;
    fxStartPosition = objectFxClick->Position();
}

void GestureHint::OnEnable() {
    ScaleTween::Cancel(imageTipfinger);
    PositionTween::Cancel(node);
    RestartRoutine(&GestureHint::CoroutineControlTip);
}

// The press stays where it began while the finger moves on.
void GestureHint::OnLateFrame() {
    objectFxClick->SetPosition(fxStartPosition);
}

Routine GestureHint::CoroutineControlTip() {
    while (true) {
        for (const auto& part : {objectFxClick, imageTouchText, imageDragText})
            part->Hide();
        node->SetLocalPosition(startPosition);
        ScaleTween::Begin(imageTipfinger,
                          {.from = kOne * 1.35f, .to = kOne, .duration = approachSeconds, .ease = Ease::Out});
        co_await Seconds(0.7f);

        objectFxClick->Show();
        if (particleClick)
            particleClick->Replay();
        imageTouchText->Show();
        ScaleTween::Begin(imageTouchText, {.from = kOne * 0.25f, .to = kOne, .duration = 0.2f, .ease = Ease::BounceIn});
        co_await Seconds(0.5f);

        // The drag takes 1 second and the two waits after it 1.75, so the finger rests for 0.75
        // before the next round.
        PositionTween::Begin(node, {.from = startPosition, .to = endPosition, .duration = 1});
        imageTouchText->Hide();
        co_await Seconds(0.25f);

        imageDragText->Show();
        co_await Seconds(1.5f);
    }
}

} // namespace kv
