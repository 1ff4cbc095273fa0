/*
 * Decides anew in each frame whether the offer is shown; without a game master the first test
 * fails, which hides it before any member is read.
 */
#include "director/widgets/FreeSpellOffer.h"

#include "battle/grid/QvEnemyForce.h"
#include "director/QvGameMaster.h"
#include "engine/ui/Button.h"
#include "platform/services/JxAdHelper.h"

namespace kv {

COMPONENT(FreeSpellOffer, FIELD(offer))

void FreeSpellOffer::OnFrame() {
    const Ref<QvGameMaster> director = QvGameMaster::Static;
    offer->SetActive(director && director->buttonSkill1->interactable && director->CanSpellMetho() &&
                     director->enemyForce->CheckEnemyAlert() && JxAdHelper::Static->IsThereAds());
}

} // namespace kv
