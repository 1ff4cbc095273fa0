#include "data/QvConfig.h"
#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "director/tutorial/QvTutorial.h"
#include "engine/net/Http.h"
#include "playtest/player/Player.h"
#include "shop/cannons/Cannonballs.h"
#include "shop/requests/Synthesis.h"

namespace kv::playtest::Player {
namespace {

using Tab = QvGameMaster::INVEN_TAB;

constexpr float kPatienceSeconds = 30;

// One purchase, as the taps that make it.
struct Errand {
    Tab tab;
    std::vector<std::string> taps;
    int power = 0; // of the knight or hero that it brings
};

bool CanSpend(QvInven::Price price) {
    return price.currency == ItemType::GOLD && QvInven::Static->CanAfford(price);
}

bool IsOnSale(const ShopTable& table, int id) {
    return !QvInven::Static->HaveWeapon(id) && table.GetDisplayLevel(id) > 0 &&
           table.GetReqLevelBuy(id) <= QvInven::Static->princessLevel;
}

std::vector<QvInven::Unit> GunsWithRoom() {
    std::vector<QvInven::Unit> guns;
    for (const auto& [id, gun] : QvInven::Static->GetWeaponList()) {
        if (!gun->special && !gun->exclude && gun->condition() && gun->qty < gun->max_qty)
            guns.push_back(*gun);
    }
    return guns;
}

std::optional<Errand> Reload() {
    for (const QvInven::Unit& gun : GunsWithRoom()) {
        if (QvInven::Static->GetUnusedAmmoQty(gun.ammo) > 0)
            return Errand{Tab::WEAPON, {fmt::format("gun_row_{}/load", gun.tableID)}};
    }
    return std::nullopt;
}

std::vector<Errand> AffordableRecruits() {
    const QvInven& inven = *QvInven::Static;
    const QvCSVParserWeapon& guns = QvData::Static->GetWeapon();
    const QvCSVParserSpecial& heroes = QvData::Static->GetSpecial();
    const QvCSVParserAmmo& ammo = QvData::Static->GetAmmo();
    std::vector<Errand> errands;
    for (const QvInven::Unit& gun : GunsWithRoom()) {
        if (CanSpend(inven.GetBulletPrice(gun.ammo)))
            errands.push_back({Tab::WEAPON, {fmt::format("gun_row_{}/buy_knight", gun.tableID)}, gun.power()});
    }
    for (const int id : guns.GetKeys()) {
        if (IsOnSale(guns, id) && QvInven::Unit::EmptyGun(id).condition() && CanSpend(inven.GetWeaponPrice(id)))
            errands.push_back(
                {Tab::WEAPON, {fmt::format("gun_row_{}/buy_gun", id)}, ammo.GetPower(guns.GetAmmoID(id))});
    }
    for (const int id : heroes.GetKeys()) {
        if (IsOnSale(heroes, id) && CanSpend(inven.GetSpecialPrice(id))) {
            errands.push_back({Tab::SPECIAL,
                               {fmt::format("hero_row_{}/buy", id), "ON_CLICK_KNIGHT_GET_SPECIAL_CONFIRM"},
                               ammo.GetPower(id)});
        }
    }
    return errands;
}

// The strongest that the purse allows, unless it would weaken the army's average.
std::optional<Errand> Recruit() {
    const std::vector<Errand> errands = AffordableRecruits();
    const auto best = std::ranges::max_element(errands, {}, &Errand::power);
    if (best == errands.end() || best->power * QvInven::Static->GetNormalCount() < QvInven::Static->GetNormalPower())
        return std::nullopt;
    return *best;
}

// Knights that no gun has room for, as long as there is a stronger kind in use to work towards.
std::optional<Errand> Merge() {
    const std::vector<int32_t>& knights = QvData::Static->GetBullet().GetKeys();
    for (size_t slot = 0; slot < knights.size(); ++slot) {
        const Synthesis synthesis(knights[slot]);
        const std::optional<Synthesis::Order> order = synthesis.Repeat(synthesis.StepsInStock());
        const auto isStronger = [&](const QvInven::Unit& gun) { return gun.ammo >= synthesis.result; };
        if (order && CanSpend(order->price) && std::ranges::any_of(GunsWithRoom(), isStronger)) {
            return Errand{Tab::WEAPON,
                          {fmt::format("ON_CLICK_BULLET_BUY({})", slot), "ON_CLICK_GOTO_UPGRADE", "OnClick_UpgradeMax",
                           "OnClose_UpgradePopup"}};
        }
    }
    return std::nullopt;
}

std::optional<Errand> ImproveCannon(const InvenCannon& cannon) {
    const std::string select = fmt::format("ON_CLICK_CANNON_SELECT({})", cannon.cannonSlot);
    const InvenCannon::BallList& balls = cannon.GetBallList();
    if (std::ssize(balls) < QvData::Static->GetCannonData(cannon.cannonLevel, "Bullet") &&
        CanSpend({ItemType::GOLD, QvConfig::Static->cannonCannonballBuyPrice}))
        return Errand{Tab::CANNON, {select, "TryBuyCannonBall"}};

    const auto weakest = std::ranges::min_element(balls, {}, &InvenCannonBall::level);
    const std::optional<int> price =
        weakest == balls.end() ? std::nullopt : Cannonballs::UpgradePrice((*weakest)->level);
    if (!price || !CanSpend({ItemType::GOLD, *price}))
        return std::nullopt;
    Errand upgrade{Tab::CANNON, {select, "ball_row_0:UpgradeBall", "OnClick_UpgradeWithGold"}};
    if (Cannonballs::UpgradePrice((*weakest)->level + 1))
        upgrade.taps.emplace_back("OnClose_CannonUpgradePopup");
    return upgrade;
}

std::optional<Errand> Arm() {
    for (int slot = 0; slot < QvData::Static->GetGradeData(QvInven::Static->commanderGrade, "Cannon"); ++slot) {
        if (const auto cannon = QvInven::Static->GetCannonFromSlot(slot)) {
            if (std::optional<Errand> errand = ImproveCannon(*cannon))
                return errand;
        } else if (CanSpend({ItemType::GOLD, QvGameMaster::CalcCannonBuyPrice()})) {
            return Errand{Tab::CANNON, {fmt::format("ON_CLICK_CANNON_PLUS({})", slot), "ON_CLICK_CANNON_BUY_CONFIRM"}};
        }
    }
    return std::nullopt;
}

std::optional<Errand> NextErrand() {
    for (const auto plan : {Reload, Merge, Recruit, Arm}) {
        if (std::optional<Errand> errand = plan())
            return errand;
    }
    return std::nullopt;
}

// Lets lists fill and answers arrive.
void Settle(Session& session) {
    session.Wait(kGlanceSeconds);
    session.WaitUntil([] { return !QvGameMaster::Static->onArrangeKnightItem && Http::InFlight() == 0; },
                      kPatienceSeconds);
    session.Wait(kGlanceSeconds);
}

void Tap(Session& session, const std::string& name) {
    session.Run("tap " + name);
    Settle(session);
}

void FollowTutorial(Session& session) {
    const double deadline = Time::PreciseReal() + kPatienceSeconds;
    while (Scene::FindComponent<QvTutorial>() && Time::PreciseReal() < deadline) {
        TryTap(session, "Tutorial");
        Settle(session);
    }
}

// False when the purchase did not come about.
bool Run(Session& session, const Errand& errand) {
    static const std::map<Tab, std::string> kTabs{
        {Tab::WEAPON, "tabs/guns"}, {Tab::SPECIAL, "tabs/heroes"}, {Tab::CANNON, "tabs/cannons"}};
    const auto holdings = [] { return std::pair(QvInven::Static->haveGold, QvInven::Static->GetAllCount()); };
    const auto before = holdings();
    if (QvGameMaster::Static->inven_tab != errand.tab)
        Tap(session, kTabs.at(errand.tab));
    for (const std::string& name : errand.taps)
        Tap(session, name);
    return holdings() != before;
}

void BuyGrade(Session& session) {
    const int grade = QvInven::Static->commanderGrade;
    const int neededLevel = QvData::Static->GetGradeData(grade, "Level");
    const int withCannon = QvData::Static->GetGradeData(grade, "Gold") + QvGameMaster::CalcCannonBuyPrice();
    if (neededLevel <= 0 || QvInven::Static->princessLevel < neededLevel || !CanSpend({ItemType::GOLD, withCannon}) ||
        !TryTap(session, "ON_CLICK_GRADE_MANAGE"))
        return;
    Tap(session, "OnClick_UpgradeWithGold");
    Tap(session, "OnClose_GradeUpgradePopup");
}

} // namespace

void Shop(Session& session) {
    BuyGrade(session);
    if (!NextErrand() || !TryTap(session, "ON_CLICK_KNIGHT_MANAGE"))
        return;
    Settle(session);
    FollowTutorial(session);
    if (!QvGameMaster::Static->knightObject->IsActive())
        return;
    for (std::optional<Errand> errand = NextErrand(); errand && Run(session, *errand);)
        errand = NextErrand();
    Tap(session, "ON_CLICK_KNIGHT_CONFIRM");
}

} // namespace kv::playtest::Player
