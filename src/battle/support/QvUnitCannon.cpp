/*
 * Aims and fires the cannons during the player's volley. On ATTACK a cannon copies its slot's
 * balls and goes through SEARCH, LOOKAT and FIRE, searching again whenever its target falls, until
 * balls or targets run out and it idles. Most state routines loop on m_State: an event or the loop
 * itself requests a state, the loop ends, and NextState hands over. Shots are taken from the copy
 * alone, so the slot's own list is whole again for the next volley.
 */
#include "battle/support/QvUnitCannon.h"

#include "battle/Battle.h"
#include "battle/Pooled.h"
#include "battle/grid/QvEnemyForce.h"
#include "battle/launcher/QvUnitPlayer.h"
#include "battle/support/QvUnitCannonBall.h"
#include "data/QvConfig.h"
#include "data/QvInven.h"
#include "engine/anim/Animator.h"
#include "engine/render/Particles.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "framework/JxEventListener.h"
#include "framework/sound/SoundIds.h"

namespace kv {

COMPONENT(QvUnitCannonBase, FIELD(textBallCount), FIELD(particleFire), ROUTINE(IDLE_STATE), ROUTINE(LOOKAT_STATE))
COMPONENT(QvUnitCannon, FIELD(positionOffset), METHOD(EVENT_PLAYER_STATE), ROUTINE(SEARCH_STATE), ROUTINE(FIRE_STATE),
          PROBE(x, self.node->Position().x), PROBE(z, self.node->Position().z))

namespace {

constexpr float kAlignedDot = 0.999999f;
constexpr float kLongestTurnSeconds = 2; // An eased turn may never quite arrive, and the player's turn waits for it.

Ref<QvUnitBlock> WeakestOfFrontRow(const QvEnemyForce::Grid& grid) {
    Ref<QvUnitBlock> weakest;
    // Begins at kLastRow and stops after the first row that has a standing block, so a weaker
    // block further back is not considered. On equal health the earlier column wins: 30, 10, 10
    // picks the second.
    for (int32_t row = QvEnemyForce::kLastRow; row >= 0 && !weakest; --row) {
        for (const auto& column : grid) {
            const Ref<QvUnitBlock> block = column[row];
            if (block && block->IsStanding() && (!weakest || block->GetHealth() < weakest->GetHealth()))
                weakest = block;
        }
    }
    return weakest;
}

} // namespace

void QvUnitCannonBase::OnCreate() {
    QvUnit::OnCreate();
    animControl = animatorCache;
}

void QvUnitCannonBase::OnStart() {
    attackSpeed = QvConfig::Static->cannonAttackSpeed;
}

// A pooled cannon outlives the scene, and so the grid that it last knew.
void QvUnitCannonBase::OnEnable() {
    enemyForce = Battle::Grid();
    RestartIn(State::IDLE);
    WriteCannonDigit();
}

void QvUnitCannonBase::WriteCannonDigit(const InvenCannon::BallList& listBall) {
    int32_t damage = 0;
    for (const auto& ball : listBall)
        damage += QvConfig::Static->GetCannonballDamage(ball->level);
    textBallCount->SetText(std::to_string(damage));
}

void QvUnitCannonBase::WriteCannonDigit() {
    // With no cannon in the slot the text keeps its last number.
    if (const auto owned = QvInven::Static->GetCannonFromSlot(cannonSlot))
        WriteCannonDigit(owned->GetBallList());
}

void QvUnitCannonBase::ShowDigit(bool shown) {
    textBallCount->SetEnabled(shown);
    if (shown)
        WriteCannonDigit();
}

bool QvUnitCannonBase::TurnTowards(Vec3 direction) {
    // Height is dropped so that the cannon turns only about the vertical axis.
    direction.y = 0;
    const Quat look = LookRotation(Normalized(direction));
    // The dot product of two unit quaternions is the cosine of half the angle between them, so
    // this limit means about 0.16 degrees. The absolute value is needed because a quaternion and
    // its negative are the same rotation.
    if (std::abs(glm::dot(node->Rotation(), look)) > kAlignedDot)
        return true;
    // Covers a share of the angle that is left: at 0.02 seconds a frame the share is 0.1, so 90
    // degrees become 81, then 72.9. The turn slows as it closes in, hence the time limit in
    // LOOKAT_STATE.
    node->SetRotation(Slerp(node->Rotation(), look, Time::Delta() * constRotationLerpRatio));
    return false;
}

bool QvUnitCannonBase::TurnToTarget() {
    // A missing target counts as faced, which lets LOOKAT_STATE move on to FIRE_STATE, where
    // IsDeadBlock sends the cannon back to search.
    return !targetTransform || TurnTowards(targetTransform->Position() - node->Position());
}

Routine QvUnitCannonBase::IDLE_STATE() {
    while (m_State == State::IDLE) {
        TurnTowards(kForward);
        co_await NextFrame();
    }
    WriteCannonDigit();
    NextState();
}

Routine QvUnitCannonBase::LOOKAT_STATE() {
    for (float elapsed = 0; m_State == State::LOOKAT; elapsed += Time::Delta()) {
        if (TurnToTarget() || elapsed > kLongestTurnSeconds)
            SetNextState(State::FIRE);
        else
            co_await NextFrame();
    }
    NextState();
}

void QvUnitCannon::OnCreate() {
    QvUnitCannonBase::OnCreate();
    JxEventListener::AddListener("EVENT_PLAYER_STATE", this);
}

void QvUnitCannon::EVENT_PLAYER_STATE(QvUnitPlayerState inState) {
    // The listener is added at creation and not tied to enabling, so an inactive cannon has to
    // turn the event away itself.
    if (!node->IsActive())
        return;
    if (inState == QvUnitPlayerState::STAGE_END) {
        SetNextState(State::IDLE);
        activeCannon = false;
        WriteCannonDigit();
    } else if (inState == QvUnitPlayerState::ATTACK) {
        // This only requests the state. The idle loop notices it at its next check, after the
        // balls below are loaded.
        SetNextState(State::SEARCH);
        const auto owned = QvInven::Static->GetCannonFromSlot(cannonSlot);
        listCannonBallCopy = owned ? owned->GetBallList() : InvenCannon::BallList();
        // Levels 3, 1, 2 become 1, 2, 3, and balls of the same level keep the slot's order.
        std::ranges::stable_sort(listCannonBallCopy, {}, &InvenCannonBall::level);
        activeCannon = true;
    }
}

Routine QvUnitCannon::SEARCH_STATE() {
    targetBlock = WeakestOfFrontRow(enemyForce->GetEnemyForceArray());
    targetTransform = targetBlock ? targetBlock->node : nullptr;
    // STAGE_END clears activeCannon, so a search that comes after it ends in IDLE even with a
    // target in sight.
    Goto(targetBlock && activeCannon ? State::LOOKAT : State::IDLE);
    co_return;
}

bool QvUnitCannon::IsDeadBlock() const {
    return !targetBlock || !targetBlock->IsStanding();
}

Routine QvUnitCannon::FIRE_STATE() {
    co_await Seconds(attackSpeed);
    // Checked after the wait, during which the slot may have lost its cannon.
    if (listCannonBallCopy.empty() || !QvInven::Static->GetCannonFromSlot(cannonSlot))
        SetNextState(State::IDLE);

    while (m_State == State::FIRE) {
        // Comes before the ball count, so a cannon whose last shot felled its target searches once
        // more, and the check after the first wait then sends it to IDLE.
        if (IsDeadBlock()) {
            SetNextState(State::SEARCH);
        } else if (listCannonBallCopy.empty()) {
            SetNextState(State::IDLE);
        } else {
            TurnToTarget();
            FireNextBall();
            co_await Seconds(attackSpeed);
            co_await NextFrame();
        }
    }
    NextState();
}

void QvUnitCannon::FireNextBall() {
    const QvConfig& config = *QvConfig::Static;
    // Read before the erase, after which front() would be the next ball.
    const int32_t level = listCannonBallCopy.front()->level;
    listCannonBallCopy.erase(listCannonBallCopy.begin());
    WriteCannonDigit(listCannonBallCopy);

    // If the pool gives no node the ball is still spent, and the smoke, recoil and sound play as
    // usual.
    if (const Ref<Node> shot = Pooled::Show(Format("CANNON_BALL_{0:D2}", level), node->Position() + positionOffset)) {
        shot->Get<QvUnitCannonBall>()->Fire(node, targetTransform, config.cannonFireAngle,
                                            config.GetCannonballDamage(level), true);
    }
    particleFire->Replay();
    animControl->SetTrigger("attack");
    PlaySoundFx(SOUND_FX::CANNON_FIRE);
}

} // namespace kv
