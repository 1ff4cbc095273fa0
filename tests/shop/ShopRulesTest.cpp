/*
 * Checks the rules of the shop through the play scene: which rows a tab lists and in what order,
 * which syntheses and echoes are turned down, how out-of-range holdings are drawn and what a gem
 * pack grants. A test prepares the shared inventory and data first and opens the tab afterwards,
 * because the rows are read from what the tab shows. Requests and echoes are judged by the
 * holdings and messages they leave behind.
 */
#include "data/QvData.h"
#include "director/PlaySceneTest.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "live/promotion/QvDataConfig.h"
#include "sdk/desktop/Simulation.h"
#include "shop/cannons/Cannonballs.h"
#include "shop/heroes/QvUIListItemSpecial.h"
#include "shop/knights/QvUIListItemWeapon.h"
#include "shop/requests/Synthesis.h"
#include "shop/stores/JxIApManager.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Tab = QvGameMaster::INVEN_TAB;

class Shop : public PlaySceneTest {
protected:
    // Waits until the tab is current and its rows are no longer being arranged, since a list read
    // sooner could be incomplete. A failed assertion leaves only this helper; the test that called
    // it goes on.
    void Open(Tab tab) {
        director->ON_CLICK_KNIGHT_CONFIRM();
        director->OpenKnightManage(tab);
        ASSERT_TRUE(RunUntil([&] { return director->inven_tab == tab && !director->onArrangeKnightItem; }));
    }

    // The member pointer picks the id field, so one helper serves both gun and hero rows, in the
    // order of the children.
    template <class Row>
    std::vector<int> Listed(int Row::* id) const {
        std::vector<int> ids;
        for (const Ref<Row>& row : director->knightObject->GetAllInChildren<Row>())
            ids.push_back(*row.*id);
        return ids;
    }

    static void MarkAsNewArrival(int id) { QvData::Static->listDisplayKnightStatus.emplace_back(id, 1, 1, DateTime()); }

    // Every echo carries a price of 100 gold, so unchanged gold shows that it was ignored as a
    // whole.
    static void EchoBall(ItemActionType action, int slot, int subId) {
        const std::vector<UserItem> rows{{ItemType::CANNONBALL, slot, subId, 0, 0, 1, 0},
                                         UserItem::Amount(ItemType::GOLD, -100)};
        JxEventListener::Broadcast("EVENT_RECEIVE_SERVER_CONFIRM", action, rows);
    }
};

TEST_F(Shop, ListsGunsInPlayThenThoseForSaleThenThoseOutgrown) {
    inven->SetPrincessLevel(3); // sees what unlocks below level 14
    inven->waveCurrent = 25;
    inven->AddWeapon(810001, 1); // serves up to wave 21
    inven->AddWeapon(810004, 1);
    MarkAsNewArrival(810007);
    Open(Tab::WEAPON);
    // 10001 and 810004 are in play, 810007 leads those for sale as a new arrival, and 810001 comes
    // last because wave 25 is past its 21.
    EXPECT_THAT(Listed(&QvUIListItemWeapon::weaponId),
                ElementsAre(10001, 810004, 810007, 810002, 810003, 810005, 810006, 810001));
    EXPECT_TRUE(director->textKnightDisplayNormalNewArrive->node->IsActive());
}

TEST_F(Shop, ListsHeroesForSaleThenOwnedThenToComeWithNewArrivalsFromAnyDistance) {
    inven->SetPrincessLevel(7);
    inven->AddSpecial(50001, 1);
    MarkAsNewArrival(50014);
    Open(Tab::SPECIAL);
    // 50002 is for sale and 50001 owned. The new arrival 50014 leads those to come, although 50006
    // to 50013 are not listed at all.
    EXPECT_THAT(Listed(&QvUIListItemSpecial::knightId), ElementsAre(50002, 50001, 50014, 50003, 50004, 50005));
}

TEST_F(Shop, SendsNoSynthesisWhoseTotalsDoNotFitARow) {
    constexpr int kDearKnight = 20031, kTopKnight = 20032;
    constexpr int kWrappingSteps = 7159; // times 600,000 gold is 432,704 in 32 bits
    // 2 to the power of 40 covers the true price of 4,295,400,000, so a lack of gold cannot be
    // what stops the request.
    inven->haveGold = int64_t{1} << 40;
    // One step uses two knights, so this stock is worth exactly 7159 steps.
    inven->AddBullet(kDearKnight, 2 * kWrappingSteps);
    inven->AddBullet(kTopKnight, 10);
    EXPECT_EQ(Synthesis(kDearKnight).StepsInStock(), kWrappingSteps);
    EXPECT_EQ(Synthesis(kTopKnight).StepsInStock(), 0);

    // Started directly, so the routine itself has to turn down a total too large for a row, a
    // count of zero and a knight with no steps in stock.
    for (const auto& [knight, steps] : {std::pair(kDearKnight, kWrappingSteps), {kDearKnight, 0}, {kTopKnight, 1}})
        director->StartRoutine(&QvGameMaster::BULLET_UPGRADE, knight, steps);
    Wait(1);
    EXPECT_THAT(Echoes(), IsEmpty());
}

TEST_F(Shop, AppliesABallsEchoOnlyToTheBallThatItNames) {
    using enum ItemActionType;
    inven->AddDefaultCannonWithIndex(0, 0);
    inven->AddDefaultCannonWithIndex(1, 0);
    const int64_t gold = inven->haveGold;

    // Slots 5 and -1 have no cannon, and cannon 0 has no ball 10 or -1. The gold is checked once
    // after all the echoes, as each one applied would take another 100 and none could cancel out.
    for (const auto& [slot, subId] : {std::pair(5, 0), {-1, 0}, {0, 10}, {0, -1}}) {
        EchoBall(CANNON_BALL_PURCHASE, slot, subId);
        EchoBall(CANNON_BALL_UPGRADE, slot, subId);
    }
    EchoBall(CANNON_BALL_PURCHASE, 0, 0); // held already
    EchoBall(CANNON_BALL_UPGRADE, 0, 3);  // not held
    EXPECT_EQ(inven->haveGold, gold);

    // Both cannons hold a ball 0, so the slot must be matched as well as the sub id.
    EchoBall(CANNON_BALL_UPGRADE, 1, 0);
    EXPECT_EQ(inven->haveGold, gold - 100);
    EXPECT_EQ(inven->GetCannonFromSlot(0)->listBall.at(0)->level, 0);
    EXPECT_EQ(inven->GetCannonFromSlot(1)->listBall.at(0)->level, 1);
}

TEST_F(Shop, GivesANewBallTheLowestFreeSubId) {
    InvenCannon::BallList balls;
    const auto add = [&](int subId) { balls.push_back(std::make_shared<InvenCannonBall>(subId)); };
    // With 0, 1 and 3 taken, 2 is the lowest free; -1 and 99 must not disturb the search.
    for (const int subId : {3, 0, 1, -1, 99})
        add(subId);
    EXPECT_EQ(Cannonballs::GetNotUsedSubID(balls), 2);
    // Adds 3 a second time, which does no harm. Once every sub id is taken the answer is -1.
    for (int subId = 2; subId < Cannonballs::kSubIds; ++subId)
        add(subId);
    EXPECT_EQ(Cannonballs::GetNotUsedSubID(balls), -1);
}

TEST_F(Shop, DrawsCannonsWhoseSlotsAndLevelsAreOutOfRange) {
    // Each pair gives the cannon and its first ball the same level: one far too high, one
    // negative, and then two slots out of range.
    for (const auto& [slot, level] : {std::pair(0, 99), {1, -4}, {17, 1}, {-2, 1}}) {
        inven->AddDefaultCannonWithIndex(slot, 0);
        inven->GetCannonFromSlot(slot)->cannonLevel = inven->GetCannonFromSlot(slot)->listBall.at(0)->level = level;
    }
    inven->SetCommanderGrade(40);
    Open(Tab::CANNON);
    EXPECT_TRUE(director->arrayMaxCannonSlot[0]->IsActive());
    EXPECT_TRUE(director->arrayUpgradeCannonSlot[1]->IsActive());
    EXPECT_EQ(director->listListItemCannonball.size(), 10u);
    director->ON_CLICK_GRADE_MANAGE();
    Wait(0.1f);
}

TEST_F(Shop, ShowsAGemPacksBaseCountAndGrantsItsMonthlyExtra) {
    // Must be set before the store opens. The label keeps the base 65 while the purchase grants
    // 85, the extra 20 included.
    QvData::Static->GetConfig().isActiveMonthlyEvent = true;
    const int gems = inven->haveGem;
    director->ON_CLICK_STORE_GEM();
    EXPECT_EQ(director->textStoreGemNumber1->GetText(), "65");
    sdk::Simulation::SetOutcome(sdk::Simulation::Service::Purchases, sdk::Simulation::Outcome::Succeed);
    director->ON_CLICK_STORE_GEM_BUY1();
    EXPECT_TRUE(RunUntil([&] { return inven->haveGem == gems + 85; }, 2));
    EXPECT_THAT(sdk::Purchases::Unfinished(), IsEmpty());
    EXPECT_EQ(JxIApManager::GetGiveGemFromGemStore(4), 20);
}

} // namespace
} // namespace kv
