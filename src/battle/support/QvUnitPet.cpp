/*
 * Drives a helper that shoots at enemy blocks while the player attacks. The player's state event
 * changes m_State, which the running routine checks between its steps. A search picks a block and
 * hands over to the strike loop, which goes back to searching once the block is gone. The bolt
 * runs on its own node, whose active flag tells the pet when the damage is due.
 */
#include "battle/support/QvUnitPet.h"

#include "battle/Battle.h"
#include "battle/grid/QvEnemyForce.h"
#include "battle/launcher/QvUnitPlayer.h"
#include "engine/render/Particles.h"
#include "framework/JxEventListener.h"

namespace kv {

COMPONENT(QvUnitEletricBolt, FIELD(duration), ROUTINE(ACTIVE_STATE))
COMPONENT(QvUnitPetBase, FIELD(attackDamage), FIELD(attackSpeed), ROUTINE(IDLE_STATE))
COMPONENT(QvUnitPetEletric, FIELD(positionOffset), FIELD(eletricBolt), METHOD(EVENT_PLAYER_STATE),
          ROUTINE(SEARCH_STATE), ROUTINE(SKILL_STATE))

namespace {

constexpr float kShortestSearch = 0.1f;
constexpr float kLongestSearch = 0.5f;
constexpr float kDigitSeconds = 0.5f;

// Rows are the outer loop, so a block in the last row of any column wins over one further back.
// Null when the grid is empty.
Ref<QvUnitBlock> FirstOfFrontRow(const QvEnemyForce::Grid& grid) {
    for (int32_t row = QvEnemyForce::kLastRow; row >= 0; --row) {
        for (const auto& column : grid) {
            if (column[row])
                return column[row];
        }
    }
    return nullptr;
}

} // namespace

// The node must be active on return: Strike() tests it right after the call and would otherwise
// skip the bolt.
void QvUnitEletricBolt::Play() {
    node->Show();
    RestartIn(State::ACTIVE);
}

Routine QvUnitEletricBolt::ACTIVE_STATE() {
    const Ref<Particles> sparks = node->Get<Particles>();
    sparks->Replay();
    co_await Seconds(duration);
    sparks->Stop();
    node->Hide();
}

void QvUnitPetBase::OnCreate() {
    QvUnit::OnCreate();
    animControl = animatorCache;
}

void QvUnitPetBase::OnEnable() {
    RestartIn(State::IDLE);
}

void QvUnitPetBase::OnStart() {
    enemyForce = Battle::Grid();
}

Routine QvUnitPetBase::IDLE_STATE() {
    return HoldState(State::IDLE);
}

void QvUnitPetEletric::OnCreate() {
    QvUnitPetBase::OnCreate();
    JxEventListener::AddListener("EVENT_PLAYER_STATE", this);
}

void QvUnitPetEletric::EVENT_PLAYER_STATE(QvUnitPlayerState inState) {
    if (inState == QvUnitPlayerState::STAGE_END)
        SetNextState(State::IDLE);
    else if (inState == QvUnitPlayerState::ATTACK)
        SetNextState(State::SEARCH);
}

Routine QvUnitPetEletric::SEARCH_STATE() {
    targetBlock = FirstOfFrontRow(enemyForce->GetEnemyForceArray());
    targetTransform = targetBlock ? targetBlock->node : nullptr;
    co_await Seconds(Random::Range(kShortestSearch, kLongestSearch));
    // A STAGE_END during the pause has set m_State to IDLE, and going to SKILL regardless would
    // lose it.
    const bool turnGoesOn = m_State == State::SEARCH;
    Goto(targetBlock && turnGoesOn ? State::SKILL : State::IDLE);
}

Routine QvUnitPetEletric::SKILL_STATE() {
    while (m_State == State::SKILL) {
        if (HasTarget())
            co_await Strike();
        else
            SetNextState(State::SEARCH);
    }
    NextState();
}

// Ends at once when the target leaves the field under the bolt.
Routine QvUnitPetEletric::Strike() {
    // Counted from the start of the strike: with 2 seconds and a bolt of 0.35, about 1.65 remain
    // after the damage.
    const double nextStrike = Time::PreciseReal() + attackSpeed;
    eletricBolt->Play();
    while (eletricBolt->node->IsActive()) {
        AimBolt();
        co_await NextFrame();
        // Tested before the bolt's flag in each round, so the target is still active when the loop
        // ends and the damage falls.
        if (!HasTarget())
            co_return;
    }

    targetBlock->DamageAndDisplay(attackDamage, QvUnitBlock::DamagedBy::NORMAL, kDigitSeconds);
    while (Time::PreciseReal() < nextStrike)
        co_await NextFrame();
    co_await NextFrame();
}

void QvUnitPetEletric::AimBolt() {
    const Vec3 struck = targetTransform->Position() + positionOffset;
    eletricBolt->node->SetPosition(struck);
    // Aims as far beyond the struck point as the pet stands before it, so the bolt points away
    // from the pet: from (0, 0, 0) through (0, 5, 20) to (0, 10, 40).
    eletricBolt->node->LookAt(struck + (struck - node->Position()));
    node->LookAt(struck);
}

} // namespace kv
