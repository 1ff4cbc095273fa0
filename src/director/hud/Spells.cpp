// When the princess may cast each of her three spells, and what a cast costs.

#include "battle/Pooled.h"
#include "battle/grid/QvEnemyForce.h"
#include "battle/launcher/QvUnitPlayer.h"
#include "battle/spells/QvSpellManager.h"
#include "data/QvConfig.h"
#include "data/QvInven.h"
#include "director/PlayerRecord.h"
#include "director/QvGameMaster.h"
#include "engine/ui/Text.h"
#include "framework/JxEventListener.h"
#include "framework/QvApplication.h"

namespace kv {

// Each cast passes layered checks: the EnableButton tests look at the field, the wave's allowance
// and the spell manager, and the plain tests add the gem price. The Spell methods repeat the full
// test before they act, so a caller may invoke them without asking first. A gem spell clears its
// per-wave flag once cast, which refuses it until the flag is set again. Gem payments go through
// SpendGems, which keeps the inventory, the stage's tally and the display in step.
COMPONENT_SECTION(QvGameMaster, Spells, METHOD(ON_CLICK_Skill1), METHOD(ON_CLICK_Skill2), METHOD(ON_CLICK_Skill3),
                  METHOD(ON_CLICK_RECALL_IMMEDIATE), METHOD(ON_CLICK_UPGRADE), METHOD(EVENT_SPELL_START),
                  METHOD(EVENT_SPELL_END))

namespace {

constexpr float kSecondsPerFireballMark = 0.025f;

bool HasGems(int gems) {
    return QvInven::Static->haveGem >= gems;
}

} // namespace

bool QvGameMaster::CanSpellMethoEnableButton() const {
    // While this skill's guide is up, the rest of the test is skipped, so the guided cast works
    // even on an empty field. The gem price still applies in CanSpellMetho.
    return rootGuideSkillMetho->IsActive() ||
           (enemyForce->IsThereAnyMonster() && QvApplication::Static->CanUseMetho() && canSkillMeteoPerWave &&
            spellManager->CanSpell(QvSpellType::METHO));
}

bool QvGameMaster::CanSpellMetho() const {
    return CanSpellMethoEnableButton() && HasGems(QvConfig::Static->spellCostGemMetho);
}

bool QvGameMaster::CanSpellSpearTrapEnableButton() const {
    // Stricter than the other gem spell: a monster must stand where a trap in the launcher's own
    // column would reach it, and the launcher must be free to aim.
    return rootGuideSkillSpear->IsActive() ||
           (enemyForce->IsThereAnyMonsterOnSpearTrap(SpearTrapColumn()) && canSkillSpearPerWave &&
            QvApplication::Static->CanUseSpear() && playerScript->CanConrolAim() &&
            spellManager->CanSpell(QvSpellType::SPEAR_TRAP));
}

bool QvGameMaster::CanSpellSpearTrap() const {
    return CanSpellSpearTrapEnableButton() && HasGems(QvConfig::Static->spellCostGemSpearTrap);
}

bool QvGameMaster::CanSpellHeal() const {
    // Strictly less, so a princess at full health cannot waste gold on a heal.
    return princessHP < PlayerRecord::MaxHealth() && QvInven::Static->haveGold >= HealPrice() &&
           spellManager->CanSpell(QvSpellType::HEAL);
}

int QvGameMaster::SpearTrapColumn() const {
    // The floor matters left of the grid: half a tile before the edge gives -1, where a plain cast
    // to int would give 0 and pass for the first column. Two and a half tiles in gives 2.
    return FloorToInt((playerScript->node->Position().x - enemyForce->leftTop->Position().x) /
                      QvEnemyForce::constTileWidth);
}

// Takes a positive price and does not test the balance, so callers must have passed the gem check
// first.
void QvGameMaster::SpendGems(int gems) {
    QvInven::Static->AddRunGems(-gems);
    stageGemSpend += gems;
    EVENT_REFRESH_UI();
}

// Free of charge, since a watched ad pays for it too.
void QvGameMaster::SpellThunder() {
    if (!CanSpellMetho())
        return;
    spellManager->Spell_Thunder();
    EVENT_REFRESH_UI();
    canSkillMeteoPerWave = false;
}

void QvGameMaster::SpellSpearTrap() {
    if (!CanSpellSpearTrap())
        return;
    spellManager->Spell_SpearTrap();
    // This spell pays for itself, unlike SpellThunder, so its click handler must not charge again.
    SpendGems(QvConfig::Static->spellCostGemSpearTrap);
    canSkillSpearPerWave = false;
}

// The gold is taken when the heal lands.
void QvGameMaster::SpellHeal() {
    if (!CanSpellHeal())
        return;
    spellManager->Spell_Heal();
    EVENT_REFRESH_UI();
}

void QvGameMaster::ON_CLICK_Skill1() {
    const int price = QvConfig::Static->spellCostGemMetho;
    // Read before the cast, because paying changes the balance: with 10 gems and a price of 10, a
    // later test would find 0 and open the store after a successful cast.
    const bool isShort = !HasGems(price);
    // SpellThunder does not report whether it cast, so the test is made here too, to charge for
    // real casts alone.
    if (CanSpellMetho()) {
        SpellThunder();
        SpendGems(price);
        PlayEffectTextScaleByTween(kOne, textHaveGemInGame, 1.35f, 0.25f);
    }
    rootGuideSkillMetho->Hide(); // It lets the game run again, so the store's pause has to come after it.
    if (isShort)
        ON_CLICK_STORE_GEM();
}

void QvGameMaster::ON_CLICK_Skill2() {
    const bool isShort = !HasGems(QvConfig::Static->spellCostGemSpearTrap);
    SpellSpearTrap();
    rootGuideSkillSpear->Hide();
    if (isShort)
        ON_CLICK_STORE_GEM();
}

void QvGameMaster::ON_CLICK_Skill3() {
    SpellHeal();
}

void QvGameMaster::CallbackAdsFinished(bool isComplete) {
    // An ad broken off early earns neither the spell nor a count.
    if (!isComplete)
        return;
    SpellThunder();
    PlayerRecord::CountShowing(PlayerRecord::Counters().tipSkillDisplay1);
}

void QvGameMaster::ON_CLICK_RECALL_IMMEDIATE() {
    JxEventListener::Broadcast("EVENT_UNIT_RETREAT");
}

void QvGameMaster::ON_CLICK_UPGRADE() {
    ON_CLICK_RECALL_IMMEDIATE();
}

void QvGameMaster::EVENT_SPELL_START(QvSpellType /*inType*/) {
    tipShoot->Hide();
}

// Lights the launcher's column for a fireball, which no button casts at present.
Routine QvGameMaster::CoroutineFireballMark() {
    onFireballMark = true;
    const int column = SpearTrapColumn();
    std::vector<Ref<Node>> marks;
    // Runs from the depth down to 0 inclusive, so it places one mark more than the depth: a depth
    // of 8 would give 9 marks over 0.225 seconds.
    for (int row = QvEnemyForce::constTileNumberDepth; row >= 0; --row) {
        marks.push_back(Pooled::Show("tile_over", enemyForce->GetPositionFromTileCoord(column, row)));
        co_await Seconds(kSecondsPerFireballMark);
    }
    // The marks stay until something else clears the flag. If that happens while they are still
    // being laid, the row is finished first and then removed at once.
    co_await While([this] { return onFireballMark; });
    for (const Ref<Node>& mark : marks)
        Pooled::Return(mark);
}

} // namespace kv
