/*
 * Lists what could be bought now and picks the best of it, without buying anything. The WishFor
 * functions read the inventory and the price tables and append to one list, each wish with its
 * price, its taps and its worth. Worth is mostly power gained per coin, with gold and gems on one
 * scale. BestWish then drops what cannot be afforded and returns the highest, so a caller should
 * ask again after each purchase.
 */
#include "playtest/player/Wishes.h"

#include "data/QvConfig.h"
#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "shop/cannons/Cannonballs.h"
#include "shop/requests/Synthesis.h"

namespace kv::playtest::Player {
namespace {

using enum ShopState::INVEN_TAB;
using Wishes = std::vector<Wish>;
using Price = QvInven::Price;

constexpr int kGemsKeptForSpells = 5;
// A rank and not a ratio: merges and new cannons get this much, and loading twice as much, to come
// before wishes weighed by power and cost.
constexpr float kIrresistible = 1000;
constexpr float kHeroSkillFactor = 2;
// A knight hits a few blocks on its way, and a cannonball one.
constexpr float kBallFactor = 0.4f;

Price Gold(int32_t amount) {
    return {ItemType::GOLD, amount};
}

Price Gems(int32_t amount) {
    return {ItemType::GEM, amount};
}

// Power 30 for 400 gold is worth 0.075 and power 10 for 100 gold 0.1, so the weaker but cheaper
// thing goes first.
float Per(float power, int32_t cost) {
    return power / float(cost);
}

// Both ends of the range of stages count as inside.
bool FiresNow(int32_t gun) {
    const QvCSVParserWeapon& guns = QvData::Static->GetWeapon();
    return guns.GetMinStage(gun) <= QvInven::Static->waveCurrent &&
           QvInven::Static->waveCurrent <= guns.GetMaxStage(gun);
}

// A gun not yet owned counts as having room, which is how it gets to WishForGun to be bought. An
// owned gun that is excluded or full does not.
bool HasRoom(int32_t gun) {
    const auto owned = QvInven::Static->GetWeapon(gun);
    return FiresNow(gun) && (!owned || (!owned->exclude && owned->qty < owned->max_qty));
}

// Guns and knights are bought for gold only: a level or two later they cost no gems.
void WishForGun(Wishes& wishes, int32_t id) {
    const QvInven& inventory = *QvInven::Static;
    const QvCSVParserWeapon& guns = QvData::Static->GetWeapon();
    const int32_t knight = guns.GetAmmoID(id);
    const float power = float(QvData::Static->GetAmmo().GetPower(knight));
    const Price gunPrice = inventory.GetWeaponPrice(id), knightPrice = inventory.GetBulletPrice(knight);
    const auto button = [&](const char* name) { return std::vector{fmt::format("gun_row_{}/{}", id, name)}; };

    if (!inventory.HaveWeapon(id)) {
        const int32_t places = guns.GetMaxAmmo(id);
        // Judges the gun as if filled, its own price covering the first place. With power 10, four
        // places, a gun at 100 and knights at 20, that is 40 / (100 + 60) = 0.25.
        const float worth = Per(power * float(places), gunPrice.amount + (places - 1) * knightPrice.amount);
        if (gunPrice.currency == ItemType::GOLD)
            wishes.push_back({fmt::format("gun{}", id), gunPrice, worth, WEAPON, button("buy_gun")});
    } else if (inventory.GetUnusedAmmoQty(knight) > 0) {
        // Costs nothing and outranks merging, so knights in stock go into a gun with room before a
        // merge can use them up.
        wishes.push_back({"load", Gold(0), 2 * kIrresistible, WEAPON, button("load")});
    } else if (knightPrice.currency == ItemType::GOLD) {
        wishes.push_back({"knight", knightPrice, Per(power, knightPrice.amount), WEAPON, button("buy_knight")});
    }
}

// True if at least one gun of the present wave takes this knight and has room, even a gun still to
// be bought.
bool IsWanted(int32_t knight) {
    const QvCSVParserWeapon& guns = QvData::Static->GetWeapon();
    return std::ranges::any_of(guns.GetKeys(),
                               [&](int32_t gun) { return guns.GetAmmoID(gun) == knight && HasRoom(gun); });
}

// Spare knights are merged when that fills a gun, or when there are enough for the merge after it.
void WishForMerges(Wishes& wishes) {
    int slot = 0;
    for (const int32_t knight : QvData::Static->GetBullet().GetKeys()) {
        const Synthesis synthesis(knight);
        const int32_t steps = synthesis.StepsInStock();
        const auto order = synthesis.Repeat(steps);
        // Each step yields one merged knight. If a merge needs three, three steps give enough for
        // the next merge, which makes them worthwhile even when no gun wants the result. Knights
        // that a gun still wants are left alone.
        if (order && !IsWanted(knight) && (IsWanted(synthesis.result) || steps >= synthesis.need)) {
            const std::string open = fmt::format("ON_CLICK_BULLET_BUY({})", slot);
            wishes.push_back(
                {"merge", order->price, kIrresistible, WEAPON, {open, "ON_CLICK_GOTO_UPGRADE", "OnClick_UpgradeMax"}});
        }
        // Counts skipped knights too, because the button's number is the knight's place among all
        // the keys.
        ++slot;
    }
}

void WishForHero(Wishes& wishes, int32_t id) {
    const QvInven& inventory = *QvInven::Static;
    const QvCSVParserAmmo& units = QvData::Static->GetAmmo();
    if (!inventory.HaveWeapon(id)) {
        const Price price = inventory.GetSpecialPrice(id);
        if (inventory.princessLevel >= QvData::Static->GetSpecial().GetReqLevelBuy(id))
            wishes.push_back({fmt::format("hero{}", id),
                              price,
                              Per(kHeroSkillFactor * float(units.GetPower(id)), price.amount),
                              SPECIAL,
                              {fmt::format("hero_row_{}/buy", id)}});
    } else if (inventory.CanUpgrade(id, true)) {
        const int32_t level = inventory.GetWeaponLevel(id);
        const int32_t gems = QvData::Static->GetUpgrade().GetUpgradeCost(units.GetUpgradeID(id), level + 1);
        // Only the increase is weighed, not the whole power. From 50 to 60 for 10 gems gives 2 *
        // 10 / 10 = 2.
        const float gain = kHeroSkillFactor * float(units.GetPower(id, level + 1) - units.GetPower(id, level));
        wishes.push_back({"hero_level",
                          Gems(gems),
                          Per(gain, gems),
                          SPECIAL,
                          {fmt::format("hero_row_{}/upgrade", id), "OnClick_TryUpgrade_Gem"}});
    }
}

// The cannon must hold at least one ball: the code below divides by their number and takes the
// weakest of them. WishForCannons sees to that. One cannon can add two wishes, one for a ball or a
// cannon level and one for a ball level.
void WishForBalls(Wishes& wishes, const InvenCannon& cannon) {
    const QvConfig& config = *QvConfig::Static;
    const auto damage = [&](int level) { return kBallFactor * float(config.GetCannonballDamage(level)); };
    const std::string select = fmt::format("ON_CLICK_CANNON_SELECT({})", cannon.cannonSlot);
    const int balls = int(cannon.listBall.size());

    if (balls < QvData::Static->GetCannonData(cannon.cannonLevel, "Bullet")) {
        const int32_t gold = config.cannonCannonballBuyPrice;
        // A new ball is weighed at level 0. Rows count from zero, so the number of balls held is
        // also the row of the first free place.
        wishes.push_back({"ball",
                          Gold(gold),
                          Per(damage(0), gold),
                          CANNON,
                          {select, fmt::format("ball_row_{}:TryBuyCannonBall", balls)}});
    } else if (cannon.cannonLevel < kTopCannonLevel) {
        const int32_t gems = QvData::Static->GetCannonData(cannon.cannonLevel, "Gem");
        // The cannon is full here, so this is the number of places the next level adds. Each is
        // valued at the present damage per ball: with 4 balls, 6 places and damage 200, the gain
        // is 2 * 200 / 4 = 100 before kBallFactor.
        const int places = QvData::Static->GetCannonData(cannon.cannonLevel + 1, "Bullet") - balls;
        const auto gain = places * cannon.Damage() / balls;
        wishes.push_back(
            {"cannon_level",
             Gems(gems),
             Per(kBallFactor * float(gain), gems),
             CANNON,
             {fmt::format("ON_CLICK_MACHINEGUN_UPGRADE({})", cannon.cannonSlot), "OnClick_UpgradeWithGem"}});
    }

    // The weakest ball is listed first.
    const int level = std::ranges::min(cannon.listBall, {}, &InvenCannonBall::level)->level;
    // Without a price there is no upgrade to wish for. Otherwise the worth is the step in damage
    // from this level to the next, per gold.
    if (const std::optional<int> gold = Cannonballs::UpgradePrice(level))
        wishes.push_back({"ball_level",
                          Gold(*gold),
                          Per(damage(level + 1) - damage(level), *gold),
                          CANNON,
                          {select, "ball_row_0:UpgradeBall", "BallUpgrade:OnClick_UpgradeWithGold"}});
}

// The commander's grade sets how many slots are looked at. An empty slot asks for a cannon; a
// cannon without balls adds nothing.
void WishForCannons(Wishes& wishes) {
    for (int slot = 0; slot < QvData::Static->GetGradeData(QvInven::Static->commanderGrade, "Cannon"); ++slot) {
        if (const auto cannon = QvInven::Static->GetCannonFromSlot(slot); !cannon)
            wishes.push_back({"cannon",
                              Gold(QvGameMaster::Static->CalcCannonBuyPrice()),
                              kIrresistible,
                              CANNON,
                              {fmt::format("ON_CLICK_CANNON_PLUS({})", slot), "ON_CLICK_CANNON_BUY_CONFIRM"}});
        else if (!cannon->listBall.empty())
            WishForBalls(wishes, *cannon);
    }
}

// A wish for 10 gems needs 15 in hand, while gold may be spent to the last coin.
bool IsWithinMeans(const Wish& wish) {
    const int32_t kept = wish.price.currency == ItemType::GEM ? kGemsKeptForSpells : 0;
    return QvInven::Static->CanAfford({wish.price.currency, wish.price.amount + kept});
}

} // namespace

std::optional<Wish> BestWish() {
    Wishes wishes;
    for (const int32_t gun : QvData::Static->GetWeapon().GetKeys()) {
        if (HasRoom(gun))
            WishForGun(wishes, gun);
    }
    WishForMerges(wishes);
    for (const int32_t hero : QvData::Static->GetSpecial().GetKeys())
        WishForHero(wishes, hero);
    WishForCannons(wishes);

    // Dropping these before the choice means the player buys the best thing within reach and does
    // not save for a better one. Among equals the first listed wins, so a merge goes before a new
    // cannon.
    std::erase_if(wishes, std::not_fn(IsWithinMeans));
    return wishes.empty() ? std::nullopt : std::optional(std::ranges::max(wishes, {}, &Wish::worth));
}

} // namespace kv::playtest::Player
