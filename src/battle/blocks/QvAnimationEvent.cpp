/*
 * Turns the "attack" event of a block's clip into a shot from the pool, fired at the launcher,
 * with its number and damage looked up by the block's kind. The component is added to the
 * animator's node, so it finds its block through the parents.
 */
#include "battle/blocks/QvAnimationEvent.h"

#include "battle/Battle.h"
#include "battle/Pooled.h"
#include "battle/blocks/QvUnitBlock.h"
#include "battle/launcher/QvUnitPlayer.h"
#include "battle/support/QvUnitCannonBall.h"
#include "data/QvConfig.h"
#include "engine/text/Format.h"
#include "framework/sound/SoundIds.h"

namespace kv {

COMPONENT(QvAnimationEvent, METHOD(AnimationEvent))

namespace {

constexpr Vec3 kMuzzleOffset{0, 5, 0};

struct ShotColumns {
    const char* number;
    const char* damage;
};

ShotColumns ShotColumnsOf(QvUnitBlock::Type type) {
    switch (type) {
    case QvUnitBlock::Type::LEADER: return {"mini_cannon", "mini_damage"};
    case QvUnitBlock::Type::BOSS: return {"boss_cannon", "boss_damage"};
    default: return {"normal_cannon", "normal_damage"};
    }
}

} // namespace

void QvAnimationEvent::AnimationEvent(const std::string& evname) {
    if (evname == "attack")
        ThrowAttackPlayer();
}

void QvAnimationEvent::ThrowAttackPlayer() {
    const Ref<QvUnitBlock> block = node->GetInParents<QvUnitBlock>();
    // The clip plays on after its trigger, so the block may have died before the event comes; then
    // nothing is fired.
    if (!block->IsStanding())
        return;
    const ShotColumns columns = ShotColumnsOf(block->typeMob);
    // The number is padded to two digits: 3 gives "ENEMY_BULLET_03".
    const std::string name = Format("ENEMY_BULLET_{0:D2}", Battle::ZombieValue(columns.number));
    const Ref<Node> shot = Pooled::Show(name, node->Position() + kMuzzleOffset);
    if (!shot)
        return;
    shot->Get<QvUnitCannonBall>()->Fire(block->node, Battle::Launcher()->node, QvConfig::Static->cannonFireAngle,
                                        Battle::ZombieValue(columns.damage), false);
    PlaySoundFx(SOUND_FX::CANNON_FIRE);
}

} // namespace kv
