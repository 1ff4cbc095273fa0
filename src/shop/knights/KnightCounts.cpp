/*
 * Fills the four texts from the inventory's total, equipped and unused quantities and the knight's
 * power line.
 */
#include "shop/knights/KnightCounts.h"

#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/ui/Text.h"
#include "shop/Showcase.h"

namespace kv {

// All four texts must be set; nothing is stored, so call again after a change.
void KnightCounts::WriteCounts(int knightId) const {
    m_textPower->SetText(Showcase::KnightPowerLine(knightId));
    QvGameMaster::SetDigitWithScaling(QvInven::Static->GetTotalAmmoQty(knightId), m_textTotal);
    QvGameMaster::SetDigitWithScaling(QvInven::Static->GetEquipedAmmoQty(knightId), m_textInUsed);
    QvGameMaster::SetDigitWithScaling(QvInven::Static->GetUnusedAmmoQty(knightId), m_textSurplus);
}

} // namespace kv
