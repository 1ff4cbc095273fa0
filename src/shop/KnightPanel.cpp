// The knight-management panel.

#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/QvGameMaster.h"

namespace kv {

// Returns the first id, in the weapon list's own order, that has a positive skill type and a level
// of zero or less, or -1 if there is none.
int QvGameMaster::GetKnightLevelZeroForTutorial() {
    for (const auto& [id, unit] : QvInven::Static->GetWeaponList()) {
        if (QvData::Static->GetAmmo().GetSkillType(id) > 0 && unit->level <= 0)
            return id;
    }
    return -1;
}

} // namespace kv
