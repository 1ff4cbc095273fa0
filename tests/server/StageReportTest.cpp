/*
 * Checks the report that a stage sends at its end. BackUpPrincessInfo takes a snapshot, a test
 * then changes the inventory, the director's counters or the rescued knights, and SavePrincessInfo
 * sends the differences as rows. The fixture reads those rows from the server's echo. A second
 * concern is HoldsUnreported, which has to be true for exactly as long as there is something left
 * to report.
 */
#include "server/ServerConfirmMgr.h"

#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "server/OnlineTest.h"

namespace kv {
namespace {

using enum ItemType;
using testing::ElementsAre;

// The director is there only for its counters, on a node that never wakes.
class StageReport : public OnlineTest {
protected:
    StageReport() {
        LogIn();
        const Ref<Node> asleep = Node::Create("director");
        // Hidden before the component is added, or it would wake. Static is then set by hand.
        asleep->Hide();
        QvGameMaster::Static = asleep->Add<QvGameMaster>();
        QvGameMaster::gameMode = GameMode::NORMAL;
        // Taken after the login, so that what the login brought in counts as the starting point
        // and not as a change of the run.
        ServerConfirmMgr::Static->BackUpPrincessInfo();
    }

    // The mode is static and outlives the test; the challenge test would otherwise leave its mode
    // to the next one.
    ~StageReport() override { QvGameMaster::gameMode = GameMode::NORMAL; }

    // The rows that the server confirms.
    std::vector<UserItem> Report(ItemActionType action, const std::optional<UserItem>& reward = {}) {
        // Cleared so that the rows returned belong to this report. An empty result means that the
        // server confirmed nothing.
        echoes.clear();
        ServerConfirmMgr::Static->SavePrincessInfo(action, reward);
        RunFrames(2);
        return echoes.empty() ? std::vector<UserItem>() : echoes.front().items;
    }
};

TEST_F(StageReport, CarriesWhatTheRunChangedOnceAndTakesItsPurseBackUntilTheEcho) {
    QvInven& inven = *QvInven::Static;
    const int64_t gold = inven.haveGold;
    const int32_t gems = inven.haveGem;
    inven.SetPrincessLevel(2);
    inven.princessExp += 40;
    inven.maxWave += 1;
    // Earned 120 and spent 30, so the purse grows by 90. The report does not send this net value
    // but both amounts, 120 and -30, in rows of their own.
    inven.haveGold += 120 - 30;
    inven.haveGem -= 5;
    QvGameMaster::Static->stageGoldSum = 120;
    QvGameMaster::Static->stageGoldSpend = 30;
    QvGameMaster::Static->stageGemSpend = 5;
    const UserItem rescued(BULLET, 10002, 0, 1, 0, 0, 0);
    ServerConfirmMgr::Static->RequestServerConfirm(ItemActionType::BULLET_RESCUE, rescued);

    const auto amount = UserItem::Amount;
    // The order counts as well: the reward, then level, experience and wave as differences (level
    // 1 to 2 is sent as 1), then gold and gems, and the rescued knight last.
    EXPECT_THAT(Report(ItemActionType::STAGE_CLEAR, amount(GEM, 2)),
                ElementsAre(amount(GEM, 2), amount(LEVEL, 1), amount(EXP, 40), amount(WAVE, 1), amount(GOLD, 120),
                            amount(GOLD, -30), amount(GEM, -5), rescued));
    // The purse is back at its value from before the run, while the server already has the 90
    // more.
    EXPECT_EQ(inven.haveGold, gold);
    EXPECT_EQ(inven.haveGem, gems);
    EXPECT_EQ(server.service.GetPlayer(1).gold, gold + 90);

    server.heard.clear();
    // Nothing has changed since the last report, so nothing is sent, not even the reward passed
    // in.
    Report(ItemActionType::STAGE_OUT, amount(GEM, 2));
    EXPECT_TRUE(server.heard.empty());
}

TEST_F(StageReport, SendsAChangeWiderThanARowAsSeveralRows) {
    // Comes to 4294968294, which is split into two rows of INT32_MAX and one of 1000. The widening
    // to 64 bits comes before the multiplication, which would overflow in 32.
    constexpr int64_t kEarned = 2 * int64_t{INT32_MAX} + 1000;
    QvInven& inven = *QvInven::Static;
    const int64_t gold = inven.haveGold;
    inven.AddGold(kEarned);
    QvGameMaster::Static->stageGoldSum = kEarned;

    const auto amount = UserItem::Amount;
    EXPECT_THAT(Report(ItemActionType::GAME_OVER),
                ElementsAre(amount(GOLD, INT32_MAX), amount(GOLD, INT32_MAX), amount(GOLD, 1000)));
    EXPECT_EQ(inven.haveGold, gold);
    EXPECT_EQ(server.service.GetPlayer(1).gold, gold + kEarned);
}

TEST_F(StageReport, OfAChallengeCarriesBetterRecordsAndNoWave) {
    QvGameMaster::gameMode = GameMode::CHALLENGE;
    // A higher wave is left out in this mode, and so is the first record, which got worse. The
    // third improved by 3 and gives the only row: id 2, as the ids count from 0, with quantity 3.
    QvInven::Static->maxWave += 1;
    QvInven::Static->challengeRecent1 -= 1;
    QvInven::Static->challengeRecent3 += 3;
    EXPECT_THAT(Report(ItemActionType::INFINITE_MODE_GAMEOVER), ElementsAre(UserItem(CHALLENGE, 2, 0, 3, 0, 0, 0)));
}

// Whatever the report would carry keeps the game from being settled with the server, until the report has gone.
TEST_F(StageReport, HoldsUnreportedWhateverTheReportWouldCarry) {
    // The text names the failing case in the output. The counters are set to 1 and not raised, so
    // each case relies on the report before it having put them back to 0.
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"a level", [] { QvInven::Static->SetPrincessLevel(QvInven::Static->princessLevel + 1); }},
        {"experience", [] { QvInven::Static->princessExp += 1; }},
        {"a wave", [] { QvInven::Static->maxWave += 1; }},
        {"gold earned", [] { QvGameMaster::Static->stageGoldSum = 1; }},
        {"gold spent", [] { QvGameMaster::Static->stageGoldSpend = 1; }},
        {"gems spent", [] { QvGameMaster::Static->stageGemSpend = 1; }},
        {"a challenge record", [] { QvInven::Static->challengeRecent4 += 1; }},
        {"a knight rescued",
         [] {
             ServerConfirmMgr::Static->RequestServerConfirm(ItemActionType::BULLET_RESCUE,
                                                            UserItem(BULLET, 10002, 0, 1, 0, 0, 0));
         }},
    };
    EXPECT_FALSE(ServerConfirmMgr::Static->HoldsUnreported());
    // The cases build on one another within one run. Only because each report leaves nothing
    // behind can the next true be put down to the next change.
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_TRUE(ServerConfirmMgr::Static->HoldsUnreported()) << change;
        Report(ItemActionType::STAGE_OUT);
        EXPECT_FALSE(ServerConfirmMgr::Static->HoldsUnreported()) << change << " once reported";
    }
}

} // namespace
} // namespace kv
