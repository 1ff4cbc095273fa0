/*
 * Keeps the player's holdings in memory and answers questions about them: counts, powers, prices,
 * kill rewards, cannons and borrowed friends. Guns and heroes share one list keyed by table id,
 * knights outside guns sit in a second, and totals are summed afresh from these lists on each
 * call. Limits, prices and upgrade bounds come from the tables of `QvData`, and some defaults from
 * `QvConfig`, so both must be published before `OnCreate` runs. Prices are worked out here, but
 * paying them is left to the caller.
 */
#include "data/QvInven.h"

#include "data/QvConfig.h"
#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "framework/JxEventListener.h"
#include "framework/LogMgr.h"
#include "framework/QvApplication.h"
#include "live/events/EventMgr.h"

namespace kv {
namespace {

using Unit = QvInven::Unit;

// A challenge kill pays as one in a wave a third as far into the campaign.
constexpr int32_t kChallengeWaveDivisor = 3;

// Passes the value through, so a getter can log its result in the return statement. Each call of
// such a getter therefore writes to the log.
int32_t Traced(std::string_view what, int32_t value) {
    LogMgr::Instance()->LogFormat("<QvInven> {0} : {1}", what, value);
    return value;
}

std::shared_ptr<Unit> Find(const UnitList& units, int32_t id) {
    const auto found = units.find(id);
    return found == units.end() ? nullptr : found->second;
}

// An entry that exists keeps its level, exclusion and ammo, and only its count changes;
// `whenAbsent` then serves for its id alone.
std::shared_ptr<Unit> Add(UnitList& units, const Unit& whenAbsent, int32_t qty) {
    const auto& unit = units.try_emplace(whenAbsent.tableID, std::make_shared<Unit>(whenAbsent)).first->second;
    unit->qty = SaturatedSum(unit->qty, qty);
    return unit;
}

// A unit joins the volley only if the player has not excluded it and its own condition holds at
// this moment.
bool Fights(const Unit& unit) {
    return !unit.exclude && unit.condition();
}

// The product is taken in 64 bits, as 50,000 knights of power 50,000 make 2,500,000,000, which is
// more than an int32_t holds.
int32_t TotalPower(const Unit& unit) {
    return Clamped<int32_t>(int64_t{unit.power()} * unit.qty);
}

// Of equals, the one with the lower id.
int32_t StrongestId(const UnitList& roster, bool heroesOnly) {
    const std::string_view trace = heroesOnly ? "GetSpKnightAttackPower()" : "GetKnightIDAttackHighestPower()";
    int32_t bestId = 0;
    int32_t bestPower = 0;
    for (const auto& [id, unit] : roster) {
        // Compares the power of a single unit, not multiplied by its count, and asks neither
        // exclusion nor condition. The strict comparison keeps the earlier of equals, and a unit
        // of power 0 is never chosen, so the answer may stay 0.
        if ((unit->special || !heroesOnly) && unit->power() > bestPower) {
            bestId = id;
            bestPower = unit->power();
            // Written at each new best, so the last pair in the log belongs to the answer.
            LogMgr::Instance()->LogFormat("<QvInven> {0} level : {1}", trace, unit->level);
            LogMgr::Instance()->LogFormat("<QvInven> {0} power : {1}", trace, bestPower);
        }
    }
    return bestId;
}

// Multiplies the gold of a kill; a type that is not listed pays nothing.
float GoldFactor(QvUnitBlockType type) {
    switch (type) {
    case QvUnitBlockType::NORMAL: return 1.0f;
    case QvUnitBlockType::LEADER: return 1.8f;
    case QvUnitBlockType::BOSS: return 2.2f;
    case QvUnitBlockType::GOLD: return 4.0f;
    default: return 0.0f;
    }
}

} // namespace

// Some probes call getters that log, so evaluating `heroes`, `power` or `cannonPower` also adds
// lines to the log.
COMPONENT(QvInven, FIELD(goldDefault), FIELD(gemDefault), METHOD(EVENT_GO_BACK_TO_TITLE), FIELD(princessLevel),
          FIELD(princessExp), FIELD(haveGold), FIELD(haveGem), FIELD(maxWave), FIELD(waveCurrent),
          FIELD(commanderGrade), FIELD(challengeRecent1), FIELD(challengeRecent2), FIELD(challengeRecent3),
          FIELD(challengeRecent4), FIELD(challengeRecent5), FIELD(portrait), PROBE(knights, self.GetNormalCount()),
          PROBE(heroes, self.GetSpecialCount()), PROBE(power, self.GetAllPower()),
          PROBE(roster, self.listWeapon.size()), PROBE(stock, SumOver(self.listBullet, std::mem_fn(&Unit::qty))),
          PROBE(cannons, self.listCannon.size()), PROBE(cannonPower, self.GetCannonAttackPower()),
          PROBE(coupons, self.coupons.GetTotalCouponCount()))

void QvInven::OnCreate() {
    Static = this;
    JxEventListener::AddListeners(this, {"EVENT_GO_BACK_TO_TITLE"});
    SetInitValue();
}

void QvInven::SetInitValue() {
    LogMgr::Instance()->Log("<QvInven> 변수 초기화");
    // The setter keeps the replaced level: going from level 12 to a new game leaves
    // `prevPrincessLevel` at 12.
    SetPrincessLevel(1);
    princessExp = 0;
    haveGold = goldDefault;
    haveGem = gemDefault;
    maxWave = 0;
    waveCurrent = 1;
    SetCommanderGrade(0);
    for (int32_t tier = 1; tier <= kChallengeTiers; ++tier)
        ChallengeRecord(tier) = 1;
    portrait = 0;

    ClearStock();
    listWeapon.clear();
    // A gun's quantity counts the knights in it, so this puts one knight in the default gun.
    AddWeapon(QvConfig::Static->defaultWeaponId, 1);
    listCannon.clear();
    if (QvApplication::Static)
        QvApplication::Static->InitializeDailyMissionStatus();
    ClearCoupon();
}

// Tiers run from 1 to 5. The result is a reference, so callers can assign through it; a tier
// outside the range makes `at` throw, 0 included, since it wraps to a huge index.
int32_t& QvInven::ChallengeRecord(int32_t tier) {
    const std::array records{&challengeRecent1, &challengeRecent2, &challengeRecent3, &challengeRecent4,
                             &challengeRecent5};
    return *records.at(size_t(tier - 1));
}

// The roster and the stock

std::shared_ptr<Unit> QvInven::GetWeapon(int32_t id) const {
    return Find(listWeapon, id);
}

std::shared_ptr<Unit> QvInven::GetBullet(int32_t id) const {
    return Find(listBullet, id);
}

int32_t QvInven::GetWeaponLevel(int32_t id) const {
    const auto unit = GetWeapon(id);
    return unit ? unit->level : 0;
}

void QvInven::SetWeaponLevel(int32_t id, int32_t level) {
    if (const auto unit = GetWeapon(id))
        unit->level = level;
}

void QvInven::SetWeaponExclude(int32_t id, bool exclude) {
    if (const auto unit = GetWeapon(id))
        unit->exclude = exclude;
}

// Guns never qualify. A hero missing from the roster counts as level 0, so ownership has to be
// checked separately. With a maximum of 5, level 4 passes and level 5 does not.
bool QvInven::CanUpgrade(int32_t id, bool special) const {
    const QvData& data = *QvData::Static;
    return special && GetWeaponLevel(id) < data.GetUpgrade().GetMaxUpgrade(data.GetSpecial().GetUpgradeID(id));
}

std::shared_ptr<Unit> QvInven::AddBullet(int32_t id, int32_t qty) {
    return Add(listBullet, Unit(id), qty);
}

std::shared_ptr<Unit> QvInven::AddWeapon(int32_t id, int32_t qty) {
    return Add(listWeapon, Unit::EmptyGun(id), qty);
}

std::shared_ptr<Unit> QvInven::AddSpecial(int32_t id, int32_t qty) {
    return Add(listWeapon, Unit::Hero(id, 0), qty);
}

// Every kind in the table gets an entry again, so lookups of known knights still succeed. The
// entries are new objects: a pointer taken earlier no longer reaches the stock.
void QvInven::ClearStock() {
    listBullet.clear();
    for (const int32_t id : QvData::Static->GetBullet().GetKeys())
        AddBullet(id, 0);
}

// Counts and powers

int32_t QvInven::GetNormalCount() const {
    return SumOver(listWeapon, [](const Unit& unit) { return !unit.special && unit.condition() ? unit.qty : 0; });
}

int32_t QvInven::GetRemainCapacity() const {
    return QvData::Static->GetLevel().GetKnightMax(princessLevel) - GetNormalCount();
}

int32_t QvInven::GetAllCount() const {
    return SumOver(listWeapon, [](const Unit& unit) { return Fights(unit) ? unit.qty : 0; });
}

// Unlike `GetAllCount`, this does not ask a hero's condition.
int32_t QvInven::GetSpecialCount() const {
    const auto count = [](const Unit& unit) { return unit.special && !unit.exclude ? unit.qty : 0; };
    return Traced("GetSpHaveKnight() haveTotal", SumOver(listWeapon, count));
}

int32_t QvInven::GetAllPower() const {
    const auto power = [](const Unit& unit) { return Fights(unit) ? TotalPower(unit) : 0; };
    return Traced("GetGeneralKnightAttackPower() attackPower", SumOver(listWeapon, power));
}

int32_t QvInven::GetNormalPower() const {
    const auto power = [](const Unit& unit) { return !unit.special && Fights(unit) ? TotalPower(unit) : 0; };
    return Traced("GetGeneralKnightAttackPower() attackPower", SumOver(listWeapon, power));
}

// Exclusion is not asked, so this plus `GetNormalPower` can exceed `GetAllPower`: with 100 from
// guns and 40 from an excluded hero, they make 140 against 100.
int32_t QvInven::GetSpecialPower() const {
    const auto power = [](const Unit& unit) { return unit.special ? TotalPower(unit) : 0; };
    return Traced("GetSpKnightAttackPower() attackPower", SumOver(listWeapon, power));
}

int32_t QvInven::GetCannonAttackPower() const {
    return Traced("GetCannonAttackPower() powerCannon", TotalDamage(listCannon));
}

int32_t QvInven::GetKnightIDAttackHighestPower() const {
    return StrongestId(listWeapon, false);
}

int32_t QvInven::GetSpecialIDHighestPower() const {
    return StrongestId(listWeapon, true);
}

int32_t QvInven::GetUnusedAmmoQty(int32_t knightId) const {
    const auto stock = GetBullet(knightId);
    return Traced("GetUnusedAmmoQty() haveTotal", stock ? stock->qty : 0);
}

// Counts the knights in all guns loaded with this kind, including guns that are excluded or do not
// fire in this wave.
int32_t QvInven::GetEquipedAmmoQty(int32_t knightId) const {
    const auto loaded = [&](const Unit& unit) { return unit.ammo == knightId ? unit.qty : 0; };
    return Traced("GetEquipedAmmoQty() haveTotal", SumOver(listWeapon, loaded));
}

int32_t QvInven::GetTotalAmmoQty(int32_t knightId) const {
    return Traced("GetAmmoQty() haveTotal", SaturatedSum(GetUnusedAmmoQty(knightId), GetEquipedAmmoQty(knightId)));
}

int32_t QvInven::GetExtraWeaponId() const {
    const QvCSVParserWeapon& guns = QvData::Static->GetWeapon();
    for (const int32_t id : guns.GetKeys()) {
        // The first match in key order wins, not the strongest gun. The stock is asked last
        // because that lookup logs.
        if (!HaveWeapon(id) && guns.GetReqLevelBuy(id) <= princessLevel && GetUnusedAmmoQty(guns.GetAmmoID(id)) > 0)
            return id;
    }
    return -1;
}

// Prices and amounts

QvInven::Price QvInven::PriceIn(const ShopTable& table, int32_t id) const {
    // With a gold level of 10, a player of level 9 pays gems and one of level 10 pays gold.
    if (princessLevel < table.GetReqLevelGoldBuy(id))
        return {ItemType::GEM, table.GetPriceGem(id)};
    return {ItemType::GOLD, table.GetPriceGold(id)};
}

QvInven::Price QvInven::GetBulletPrice(int32_t id) const {
    return PriceIn(QvData::Static->GetBullet(), id);
}

QvInven::Price QvInven::GetWeaponPrice(int32_t id) const {
    return PriceIn(QvData::Static->GetWeapon(), id);
}

QvInven::Price QvInven::GetSpecialPrice(int32_t id) const {
    Price price = PriceIn(QvData::Static->GetSpecial(), id);
    // The rate is a percentage off, in whichever currency applies: at 25, a price of 400 becomes
    // 300. `CanBuySpecial` uses the reduced price too.
    if (const Ref<EventMgr> events = EventMgr::Instance(); events->IsEventOpen(eEVENT::SALE_HERO))
        price.amount = ToInt(float(price.amount) * (float(100 - events->HeroSaleRate) / 100));
    return price;
}

bool QvInven::CanAfford(Price price) const {
    return (price.currency == ItemType::GEM ? haveGem : haveGold) >= price.amount;
}

// The currency is reported even when the answer is no, so the caller can tell which one falls
// short.
bool QvInven::CanBuy(Price price, ItemType& priceType) const {
    priceType = price.currency;
    return CanAfford(price);
}

int32_t QvInven::GetKillPoint(int32_t levelOfMob, QvUnitBlockType typeOfMob, int32_t /*inStage*/,
                              int32_t inWave) const {
    int32_t wave = inWave;
    // In challenge mode `levelOfMob` is read as a stage number and `inWave` is ignored. Stage wave
    // 20 gives 20 / 3 = 6, and waves 1 and 2 are raised to 1; a LEADER in wave 6 with a base of 10
    // then pays 6 * 10 * 1.8 = 108.
    if (QvGameMaster::gameMode == GameMode::CHALLENGE)
        wave = std::max(QvData::Static->GetWaveFromStage(levelOfMob) / kChallengeWaveDivisor, 1);
    return RoundToInt(float(wave) * float(QvConfig::Static->baseKillPoint) * GoldFactor(typeOfMob));
}

int32_t QvInven::GetSpellCostThunder() const {
    return QvData::Static->GetLevel().GetDataInt(princessLevel, "skill_1_Cost");
}

int32_t QvInven::GetSpellCostSpearTrap() const {
    return QvData::Static->GetLevel().GetDataInt(princessLevel, "skill_2_Cost");
}

int32_t QvInven::GetSpellCostHeal() const {
    return QvConfig::Static->spellCostGoldHeal;
}

// Uses the level passed in, which need not be the player's own.
int32_t QvInven::GetWatchAdReward(int32_t level) const {
    return QvData::Static->GetLevel().GetDataInt(level, "ad_reward");
}

// Cannons

std::shared_ptr<QvInven::Cannon> QvInven::GetCannonFromSlot(int32_t slot) const {
    const auto found = std::ranges::find(listCannon, slot, &Cannon::cannonSlot);
    return found == listCannon.end() ? nullptr : *found;
}

std::shared_ptr<QvInven::CannonBall> QvInven::AddCannonball(int32_t slot) {
    return AddCannonballWithSubId(slot, CannonBall::kNoSubIndex);
}

// Answers null when the slot has no cannon. Each call adds another ball, with no limit here.
std::shared_ptr<QvInven::CannonBall> QvInven::AddCannonballWithSubId(int32_t slot, int32_t subIndex) {
    const auto cannon = GetCannonFromSlot(slot);
    if (!cannon)
        return nullptr;
    return cannon->listBall.emplace_back(std::make_shared<CannonBall>(CannonBall{.subIndex = subIndex}));
}

void QvInven::AddDefaultCannon(int32_t slot) {
    AddDefaultCannonWithIndex(slot, CannonBall::kNoSubIndex);
}

void QvInven::AddDefaultCannonWithIndex(int32_t slot, int32_t subIndex) {
    // An occupied slot is left untouched and gets no extra ball either.
    if (GetCannonFromSlot(slot))
        return;
    // The cannon must be listed under its slot before the ball is added, as the next call finds it
    // by that slot.
    listCannon.emplace_back(std::make_shared<Cannon>())->cannonSlot = slot;
    AddCannonballWithSubId(slot, subIndex);
}

// Friends and missions

void QvInven::SetSocialFriend(const QwSocket::SocialFriend& borrowed, bool bFacebookFriend) {
    socialFriend = borrowed;
    facebookFriend = bFacebookFriend;
}

// The friend's portrait decides: an id found in the hero table means that a hero is lent.
bool QvInven::HasSocialFriendsHero() const {
    return socialFriend && QvData::Static->GetSpecial().Contains(socialFriend->portrait);
}

QwSocket::SocialBorrowResponse& QvInven::GetSocialBorrowResponse() {
    // The empty response made here is kept, so from then on `IsCanBorrowFriend` judges by its
    // counts.
    if (!socialBorrowResponse)
        socialBorrowResponse = QwSocket::SocialBorrowResponse{};
    return *socialBorrowResponse;
}

// Closed at princess level 1. Without a response no limit is known and borrowing is allowed; with
// one, 2 of 3 passes and 3 of 3 does not.
bool QvInven::IsCanBorrowFriend() const {
    const bool atLimit =
        socialBorrowResponse && socialBorrowResponse->borrow.cur_cnt >= socialBorrowResponse->borrow.max_cnt;
    return princessLevel > 1 && !atLimit;
}

void QvInven::MissionValues::Set(int32_t i, int32_t value) {
    if (i >= 0 && i < kDailyMissions)
        values[size_t(i)] = value;
}

// Only the held-back surplus goes; `haveGold` and `haveGem` stay as they are.
void QvInven::ForgetRunCarriedPastTops() {
    goldPastTop.Forget();
    gemsPastTop.Forget();
}

} // namespace kv
