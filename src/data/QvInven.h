#pragma once

#include "battle/QvUnitBlockType.h"
#include "data/inventory/Holdings.h"
#include "data/inventory/PastTop.h"
#include "data/inventory/UpgradeCoupon.h"
#include "engine/Engine.h"
#include "server/protocol/Records.h"

namespace kv {

class ShopTable;

// The player's record and inventory on the device. The server has the true copy: describe a change with `CreateItem`,
// have it confirmed, and only then apply it here. Nothing in this class saves or raises an event.
class QvInven : public Component, public Published<QvInven> {
    DECLARE_COMPONENT(QvInven, Component);

public:
    using Unit = InvenUnit;
    using Cannon = InvenCannon;
    using CannonBall = InvenCannonBall;
    using UpgradeCoupon = kv::UpgradeCoupon;

    static constexpr int32_t kChallengeTiers = 5;
    static constexpr int32_t kDailyMissions = 4;
    static constexpr int32_t MISSION_ID_1 = 10001;
    static constexpr int32_t MISSION_ID_2 = 10002;
    static constexpr int32_t MISSION_ID_3 = 10003;
    static constexpr int32_t MISSION_ID_4 = 10004;

    void OnCreate() override;
    void EVENT_GO_BACK_TO_TITLE() { SetInitValue(); }
    void SetInitValue(); // a new game

    // These two remember the value that they replace.
    void SetPrincessLevel(int32_t level) { prevPrincessLevel = std::exchange(princessLevel, level); }
    void SetCommanderGrade(int32_t grade) { prevCommanderGrade = std::exchange(commanderGrade, grade); }
    int32_t& ChallengeRecord(int32_t tier); // challengeRecent1 to 5

    // Every change of these holdings comes this way. Like the server's copy, a holding stops at the top of its type.
    // It is not held at 0 as the server's is: a stage report takes back the gold of coins still in flight, so the
    // purse may dip below 0 until they land.
    void AddGold(int64_t change) { haveGold = SaturatedSum(haveGold, change); }
    void AddGems(int64_t change) { haveGem = SaturatedSum(haveGem, change); }
    // The gains and costs of gold and gems in a stretch of play reach the server as one sum, which stops at the top
    // only once they are added up. So the purse keeps what such a gain carried past its top, for a later cost of the
    // stretch to take first, and lets go of it when the stretch is reported with `SettleRunGold` and `SettleRunGems`.
    // The report of gold names what it carries of coins still in flight, whose landing must not stop at the top.
    void AddRunGold(int64_t change) { goldPastTop.Add(haveGold, change); }
    void AddRunGems(int64_t change) { gemsPastTop.Add(haveGem, change); }
    void SettleRunGold(int64_t change, int64_t unlanded) { goldPastTop.Settle(haveGold, change, unlanded); }
    void SettleRunGems(int64_t change) { gemsPastTop.Settle(haveGem, change); }
    void AddExp(int64_t change) { princessExp = SaturatedSum(princessExp, change); }
    void AddGrade(int64_t change) { SetCommanderGrade(SaturatedSum(commanderGrade, change)); }

    // The rows by which the requests would change the stock and the roster, once guns have been filled to their
    // capacity and the surplus stocked. Changes nothing; costs are for the caller to append.
    std::vector<UserItem> CreateItem(const UserItem& req) const;
    std::vector<UserItem> CreateItem(const std::vector<UserItem>& reqs) const;

    // The roster holds guns and heroes, the stock holds knights that are in no gun. A lookup may answer none.
    UnitList& GetWeaponList() { return listWeapon; }
    UnitList& GetBulletList() { return listBullet; }
    std::shared_ptr<Unit> GetWeapon(int32_t id) const;
    std::shared_ptr<Unit> GetBullet(int32_t id) const;
    bool HaveWeapon(int32_t id) const { return listWeapon.contains(id); }
    int32_t GetWeaponLevel(int32_t id) const;
    void SetWeaponLevel(int32_t id, int32_t level);
    void SetWeaponExclude(int32_t id, bool exclude);
    bool CanUpgrade(int32_t id, bool special) const;

    // Each makes the entry when it is absent. None of them minds a gun's capacity; a count stops at the bounds of its
    // type, as on the server.
    std::shared_ptr<Unit> AddBullet(int32_t id, int32_t qty);
    std::shared_ptr<Unit> AddWeapon(int32_t id, int32_t qty);
    std::shared_ptr<Unit> AddSpecial(int32_t id, int32_t qty);
    void ClearStock(); // to none of every kind of knight

    int32_t GetNormalCount() const;    // knights in this wave's guns, excluded ones too: those held against the limit
    int32_t GetRemainCapacity() const; // the princess level's limit less that count; below 0 is over the limit
    int32_t GetAllCount() const;       // knights and heroes of the next volley
    int32_t GetSpecialCount() const;
    int32_t GetAllPower() const;
    int32_t GetNormalPower() const;
    int32_t GetSpecialPower() const; // excluded heroes too
    int32_t GetCannonAttackPower() const;
    int32_t GetKnightIDAttackHighestPower() const; // the id of a gun or a hero; 0 for none
    int32_t GetSpecialIDHighestPower() const;
    int32_t GetUnusedAmmoQty(int32_t knightId) const;
    int32_t GetEquipedAmmoQty(int32_t knightId) const;
    int32_t GetTotalAmmoQty(int32_t knightId) const;
    int32_t GetExtraWeaponId() const; // a gun on offer for knights that wait in stock; -1 for none

    // What an item costs the player now: gems below its gold level, and for a hero less while the sale is on.
    struct Price {
        ItemType currency;
        int32_t amount;
    };
    Price GetBulletPrice(int32_t id) const;
    Price GetWeaponPrice(int32_t id) const;
    Price GetSpecialPrice(int32_t id) const;
    bool CanAfford(Price price) const;
    bool CanBuyBullet(int32_t id, ItemType& priceType) const { return CanBuy(GetBulletPrice(id), priceType); }
    bool CanBuyWeapon(int32_t id, ItemType& priceType) const { return CanBuy(GetWeaponPrice(id), priceType); }
    bool CanBuySpecial(int32_t id, ItemType& priceType) const { return CanBuy(GetSpecialPrice(id), priceType); }

    int32_t GetKillPoint(int32_t levelOfMob, QvUnitBlockType typeOfMob, int32_t inStage, int32_t inWave) const; // gold
    int32_t GetSpellCostThunder() const;
    int32_t GetSpellCostSpearTrap() const;
    int32_t GetSpellCostHeal() const;
    int32_t GetWatchAdReward(int32_t level) const;

    // A slot without a cannon takes no ball, and one with a cannon takes no second.
    CannonList& GetCannonList() { return listCannon; }
    std::shared_ptr<Cannon> GetCannonFromSlot(int32_t slot) const;
    std::shared_ptr<CannonBall> AddCannonball(int32_t slot);
    std::shared_ptr<CannonBall> AddCannonballWithSubId(int32_t slot, int32_t subIndex);
    void AddDefaultCannon(int32_t slot);
    void AddDefaultCannonWithIndex(int32_t slot, int32_t subIndex);

    UpgradeCoupon& GetUpgradeCoupon() { return coupons; }
    void SetUpgradeCoupon(std::vector<UserItem> rows) { coupons = UpgradeCoupon(std::move(rows)); }
    void ClearCoupon() { coupons.ClearCoupon(); }

    // The friend who lends a knight or a hero for the next battle.
    void SetSocialFriend(const QwSocket::SocialFriend& borrowed, bool bFacebookFriend);
    const std::optional<QwSocket::SocialFriend>& GetSocialFriend() const { return socialFriend; }
    void ClearSocialFriend() { socialFriend.reset(); }
    bool HasSocialFriends() const { return socialFriend.has_value(); }
    bool HasSocialFriendsHero() const;
    QwSocket::SocialBorrowResponse& GetSocialBorrowResponse();
    void SetSocialBorrowResponse(const QwSocket::SocialBorrowResponse& response) { socialBorrowResponse = response; }
    bool IsCanBorrowFriend() const;

    // The device's own mission counters. An index outside 0 to 3 reads as 0 and takes no value.
    int32_t GetDailyMissionProgressCount(int32_t i) const { return missionProgress.Get(i); }
    int32_t GetDailyMissionCompleteStatus(int32_t i) const { return missionComplete.Get(i); }
    int32_t GetDailyMissionRewardedStatus(int32_t i) const { return missionRewarded.Get(i); }
    int32_t GetDailyMissionMaxCount(int32_t i) const { return missionGoal.Get(i); }
    void SetDailyMissionProgressCount(int32_t i, int32_t n) { missionProgress.Set(i, n); }
    void SetDailyMissionCompleteStatus(int32_t i, int32_t n) { missionComplete.Set(i, n); }
    void SetDailyMissionRewardedStatus(int32_t i, int32_t n) { missionRewarded.Set(i, n); }
    void SetDailyMissionMaxCount(int32_t i, int32_t n) { missionGoal.Set(i, n); }

    // The inventory derives nothing, so this has nothing to do.
    void RecalculateKnightInven() {}
    // A new run: what the gains of the last one carried past the tops of gold and gems is let go, as a new stretch of
    // play starts from nothing held back. That is all that the inventory keeps per run.
    void ForgetRunCarriedPastTops();

    int32_t princessLevel = 1; // write through SetPrincessLevel
    int32_t prevPrincessLevel = 1;
    int64_t princessExp = 0;
    int64_t haveGold = 0;
    int32_t haveGem = 0;
    int32_t maxWave = 1;
    int32_t waveCurrent = 1;    // where the normal mode goes on; decides which guns fire
    int32_t commanderGrade = 0; // write through SetCommanderGrade
    int32_t prevCommanderGrade = 0;
    int32_t challengeRecent1 = 1;
    int32_t challengeRecent2 = 1;
    int32_t challengeRecent3 = 1;
    int32_t challengeRecent4 = 1;
    int32_t challengeRecent5 = 1;
    int32_t portrait = 0; // the table id of a gun or a hero; 0 for none
    bool facebookFriend = false;
    int32_t openInvenWeaponCount = 0;
    std::string DailyMissionLastRecordedDay = "EMPTY";

    int64_t goldDefault = 0; // the purse of a new game
    int32_t gemDefault = 0;

    UnitList listWeapon;
    UnitList listBullet;
    CannonList listCannon;

private:
    PastTop goldPastTop; // of the stretch of play that has not been reported yet
    PastTop gemsPastTop;
    class MissionValues {
    public:
        int32_t Get(int32_t i) const { return i >= 0 && i < kDailyMissions ? values[size_t(i)] : 0; }
        void Set(int32_t i, int32_t value);

    private:
        std::array<int32_t, kDailyMissions> values{};
    };

    Price PriceIn(const ShopTable& table, int32_t id) const;
    bool CanBuy(Price price, ItemType& priceType) const;

    UpgradeCoupon coupons;
    std::optional<QwSocket::SocialFriend> socialFriend;
    std::optional<QwSocket::SocialBorrowResponse> socialBorrowResponse;
    MissionValues missionProgress;
    MissionValues missionComplete;
    MissionValues missionRewarded;
    MissionValues missionGoal;
};

} // namespace kv
