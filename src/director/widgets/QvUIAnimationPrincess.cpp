/*
 * Plays the princess's cut-ins, one for a spell and one for the ending, in answer to events.
 * SetOnStage switches her animator, models and node together, and a routine then takes each cut-in
 * through its timed stages. The spell routine also broadcasts when the effect begins and ends. The
 * ending leaves her on stage until EVENT_UI_ENDING_EVENT_ENDED restores the pose saved in OnStart,
 * and EVENT_GOTO_IDLE breaks off whatever is running.
 */
#include "director/widgets/QvUIAnimationPrincess.h"

#include "director/QvGameMaster.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/tween/Motion.h"
#include "framework/JxEventListener.h"
#include "framework/JxUtil.h"
#include "framework/sound/SoundIds.h"

namespace kv {

COMPONENT(QvUIAnimationPrincess, FIELD(animControl), FIELD(tearRoot), FIELD(textureNormal), FIELD(textureEnding),
          FIELD(materialPrincess), METHOD(EVENT_UI_PRINCESS_SPELL), METHOD(EVENT_UI_PRINCESS_ANIMATION),
          METHOD(EVENT_UI_PRINCESS_ENDING), METHOD(EVENT_UI_ENDING_EVENT_ENDED), METHOD(EVENT_GOTO_IDLE),
          PROBE(localPosition, self.node->LocalPosition()))

namespace {

constexpr float kSecondsBeforeEffect = 0.1f;
constexpr float kEffectSeconds = 3.25f;
constexpr float kEndingScale = 1.75f;
constexpr float kEndingDepth = 3; // behind the HUD's plane

void DrawScenery(bool drawn) {
    Camera::Main()->SetLayersDrawn(Layers::Mask({"level", "ground"}), drawn);
}

// Half way up the screen; `share` 0 is its left edge and 1 its right.
Vec3 AcrossScreen(float share) {
    // Shares outside 0 to 1 lie off the screen: -0.5 is half a screen width past the left edge,
    // 1.5 half a width past the right.
    const Vec3 pixel{share * kScreenWidth, kScreenHeight * 0.5f, 0};
    return JxUtil::CameraRayIntersectFromScreen(Camera::Main(), QvGameMaster::Static->canvasRoot, pixel);
}

} // namespace

void QvUIAnimationPrincess::OnCreate() {
    JxEventListener::AddListeners(this, {"EVENT_UI_PRINCESS_SPELL", "EVENT_UI_PRINCESS_ANIMATION",
                                         "EVENT_UI_PRINCESS_ENDING", "EVENT_UI_ENDING_EVENT_ENDED", "EVENT_GOTO_IDLE"});
}

void QvUIAnimationPrincess::OnStart() {
    // Saved before any cut-in moves or scales her; the ending returns to these values.
    initLocalScale = node->LocalScale();
    initLocalPosition = node->LocalPosition();
    arrayRenderer = node->GetAllInChildren<Model>();
    tearRoot->Hide();
    SetOnStage(false);
}

void QvUIAnimationPrincess::SetOnStage(bool onStage) {
    animControl->SetEnabled(onStage);
    JxUtil::ActivateComponent(arrayRenderer, onStage);
    node->SetActive(onStage);
}

void QvUIAnimationPrincess::EVENT_UI_PRINCESS_SPELL(QvSpellType spell) {
    SetOnStage(true);
    animControl->Restart("spell");
    StartRoutine(&QvUIAnimationPrincess::CoroutineSpellStart, spell);
}

Routine QvUIAnimationPrincess::CoroutineSpellStart(QvSpellType spell) {
    co_await NextFrame();
    JxEventListener::Broadcast("EVENT_PRINCESS_SKILL", true, spell);
    // Kept outside the routine, so that EVENT_GOTO_IDLE can still name the spell after it has
    // stopped the routine.
    CurSpell = spell;
    if (spell == QvSpellType::METHO)
        DrawScenery(false);
    PlaySoundFx(SOUND_FX::SPELL_START);
    co_await Seconds(kSecondsBeforeEffect);

    JxEventListener::Broadcast("EVENT_SPELL_EFFECT", spell);
    co_await Seconds(kEffectSeconds);

    // Done for every spell, though only METHO hides the scenery; for the others it is already
    // drawn.
    DrawScenery(true);
    JxEventListener::Broadcast("EVENT_SPELL_END", spell);
    JxEventListener::Broadcast("EVENT_PRINCESS_SKILL", false, spell);
    // A defeat during the spell has begun the ending, which needs her for longer.
    if (QvGameMaster::Static->GetState() != QvGameMaster::State::END)
        SetOnStage(false);
}

void QvUIAnimationPrincess::EVENT_UI_PRINCESS_ANIMATION(const std::string& trigger) {
    animControl->SetTrigger(trigger);
}

void QvUIAnimationPrincess::EVENT_UI_PRINCESS_ENDING() {
    SetOnStage(true);
    animControl->Restart("idle");
    StartRoutine(&QvUIAnimationPrincess::CoroutineEnding);
}

Routine QvUIAnimationPrincess::CoroutineEnding() {
    const Vec3 middle = AcrossScreen(0.5f);
    // Continues the line from the camera through the middle by 3 units, so she stands farther away
    // but still appears at the centre.
    const Vec3 stand = middle - Normalized(Camera::Main()->node->Position() - middle) * kEndingDepth;
    node->SetPosition(AcrossScreen(-0.5f));
    Motion::MoveTo(node, {.position = stand, .time = 0.75f, .ease = Ease::OutCubic});
    Motion::ScaleTo(node, {.scale = initLocalScale * kEndingScale, .time = 0.9f, .ease = Ease::OutCubic});
    // Shorter than the 0.75 seconds of her entrance, so the trigger falls while she is still
    // moving. Counted from the start, the trigger comes at 0.5 seconds, the tears at 1.25 and the
    // exit at 2.75.
    co_await Seconds(0.5f);

    animControl->SetTrigger("gameover");
    co_await Seconds(0.75f);

    materialPrincess->SetSkin(textureEnding);
    tearRoot->Show();
    co_await Seconds(1.5f);

    // The routine ends without waiting for this exit and does not take her off stage.
    Motion::MoveTo(node, {.position = AcrossScreen(1.5f), .time = 1, .ease = Ease::OutCubic});
    Motion::ScaleTo(node, {.scale = initLocalScale, .time = 1, .ease = Ease::OutCubic});
}

// Her exit is still under way, and would carry her off the screen in the next cut-in.
void QvUIAnimationPrincess::EVENT_UI_ENDING_EVENT_ENDED() {
    Motion::Stop(node);
    node->SetLocalPosition(initLocalPosition);
    node->SetLocalScale(initLocalScale);
    materialPrincess->SetSkin(textureNormal);
    tearRoot->Hide();
    SetOnStage(false);
}

void QvUIAnimationPrincess::EVENT_GOTO_IDLE() {
    // This also cuts off the closing part of a spell, so the lines below do that work in its
    // place: without them the scenery could stay hidden and listeners would miss the spell's end.
    StopAllRoutines();
    DrawScenery(true);
    SetOnStage(false);
    JxEventListener::Broadcast("EVENT_PRINCESS_SKILL", false, CurSpell);
    JxEventListener::Broadcast("EVENT_SPELL_END", CurSpell);
}

} // namespace kv
