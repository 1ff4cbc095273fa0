/*
 * Hands out rewards, doubles amounts while an event is open, and finds the sprites and texts that
 * popups show for them. Gold, gems and coupons leave as broadcast events, while bullets, weapons
 * and specials go straight into QvInven, which must exist by then.
 */
#include "live/rewards/Goods.h"

#include "data/QvData.h"
#include "data/QvInven.h"
#include "framework/JxEventListener.h"
#include "framework/JxObjectPool.h"
#include "live/events/EventMgr.h"

namespace kv::Goods {
namespace {

constexpr int32_t kLevelText = 10260;

void GrantCoupons(CouponType type, int32_t level, int32_t amount) {
    JxEventListener::Broadcast("EVENT_COUPON_AMOUNT_CHANGED", type, level, amount);
}

} // namespace

void GrantGold(int32_t amount) {
    JxEventListener::Broadcast("EVENT_ADD_GOLD_BY_MISSION", amount);
}

void GrantGems(int32_t amount) {
    JxEventListener::Broadcast("EVENT_ADD_GEM_BY_MISSION", amount);
}

// Bullets, weapons and specials are identified by id, coupons by subId, which is their level; the
// other argument is ignored. UNKNOWN grants nothing.
void Grant(eREWARD_TYPE kind, int32_t id, int32_t subId, int32_t amount) {
    using enum eREWARD_TYPE;
    switch (kind) {
    case GOLD: GrantGold(amount); break;
    case GEM: GrantGems(amount); break;
    case BULLET: QvInven::Static->AddBullet(id, amount); break;
    case WEAPON: QvInven::Static->AddWeapon(id, amount); break;
    case SPECIAL: QvInven::Static->AddSpecial(id, amount); break;
    case UPGRADE_COUPON_CANNONBALL: GrantCoupons(CouponType::CANNON_BALL, subId, amount); break;
    case UPGRADE_COUPON_HERO: GrantCoupons(CouponType::HERO, subId, amount); break;
    case UNKNOWN: break;
    }
}

int32_t WithEventBonus(ItemType currency, int32_t amount) {
    // Any currency but GEM follows the gold event. With its event open, 150 becomes 300.
    const eEVENT doubling = currency == ItemType::GEM ? eEVENT::GEM_DOUBLE : eEVENT::GOLD_DOUBLE;
    return EventMgr::Instance()->IsEventOpen(doubling) ? amount * 2 : amount;
}

int32_t StrongestKnight() {
    return QvData::Static->GetBullet().GetMaxPowrBulletID(QvInven::Static->princessLevel);
}

Sprite Icon(const std::string& name) {
    // An empty name, or a pool that is not there, gives an empty sprite instead of a lookup.
    return JxObjectPool::Static && !name.empty() ? JxObjectPool::Static->TakeSprite(name) : Sprite();
}

Sprite IconOfKnight(int32_t knightOrHeroId) {
    return Icon(QvData::Static->GetAmmo().GetIcon(knightOrHeroId));
}

std::string CouponLevel(int32_t level) {
    return QvData::Static->GetString(kLevelText, level);
}

} // namespace kv::Goods
