/*
 * Plays events through the running scene and checks what they change: pay for kills, clears, ads
 * and full boxes, the marks in the lobby and the popups. Tests open an event straight in the
 * manager, act through the director or a button, wait for the game to catch up, then compare the
 * inventory, the confirmed changes or the screen. Clock and preferences are set by hand where a
 * rule depends on elapsed time. Events opened in a test stay open until their time runs out, so
 * the order of opening matters.
 */
#include "battle/blocks/QvUnitBlock.h"
#include "data/QvConfig.h"
#include "data/QvData.h"
#include "director/PlaySceneTest.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Calendar.h"
#include "engine/ui/Widgets.h"
#include "framework/QvSceneManager.h"
#include "live/events/EventMgr.h"
#include "live/events/EventPopups.h"
#include "live/missions/MissionTable.h"
#include "live/treasure/MagicBoxMgr.h"

namespace kv {
namespace {

using testing::ElementsAre;

class EventsInPlay : public PlaySceneTest {
protected:
    static void Open(eEVENT kind, TimeSpan length = TimeSpan::FromHours(1)) {
        const DateTime now = Calendar::Now();
        // The start lies an hour back, so the event is already under way when this returns.
        EventMgr::Instance()->AddEventData(kind, {1, now - TimeSpan::FromHours(1), now + length, 0, 0, 0, ""});
    }

    // Of the latest confirmed change of that kind.
    static int32_t Paid(ItemActionType action, ItemType currency) {
        int32_t sum = 0;
        for (const UserItemAction& echo : Echoes()) {
            if (echo.action != action)
                continue;
            // Starting again at each matching change leaves the sum of the last one; with no match
            // the result is 0.
            sum = 0;
            for (const UserItem& item : echo.items)
                sum += item.item_type == currency ? item.item_qty : 0;
        }
        return sum;
    }

    // The lobby's mark, once every two seconds.
    std::vector<std::string> WatchMarks(size_t turns) {
        std::vector<std::string> seen(turns);
        for (std::string& names : seen) {
            // Each look falls in the middle of a two-second turn, away from the moment when the
            // marks change.
            Wait(1);
            for (const Ref<Node>& mark : Scene::Find("event_marks")->Children())
                names += mark->IsActive() ? mark->name : "";
            Wait(1);
        }
        return seen;
    }
};

TEST_F(EventsInPlay, GoldAndExperienceOfAKillAreEachDoubledByTheirOwnEvent) {
    StartBattle();
    const Ref<QvUnitBlock> block = Scene::FindComponent<QvUnitBlock>();
    // Returns what one kill and one grant of experience add, as differences, so that earlier
    // earnings do not count.
    const auto earnings = [&] {
        const int64_t gold = inven->haveGold;
        const int64_t exp = inven->princessExp;
        director->EVENT_KILL_ENEMY(block, false);
        director->EVENT_ADD_EXP(1, {}, false);
        Wait(2);
        return std::pair<int64_t, int64_t>(inven->haveGold - gold, inven->princessExp - exp);
    };
    const auto [gold, exp] = earnings();
    // Doubling nothing would prove nothing, so the plain earnings must be above zero.
    ASSERT_GT(gold, 0);
    ASSERT_GT(exp, 0);
    Open(eEVENT::GOLD_DOUBLE);
    EXPECT_EQ(earnings(), std::pair(gold * 2, exp));
    // The gold event is still open here, so this also shows that the two work side by side.
    Open(eEVENT::EXP_DOUBLE);
    EXPECT_EQ(earnings(), std::pair(gold * 2, exp * 2));
}

TEST_F(EventsInPlay, DoubleGemsDoublesAClearItsAdAndTheMissions) {
    Open(eEVENT::GEM_DOUBLE);
    StartBattle();
    const int32_t before = inven->haveGem;
    director->EVENT_NEXT_WAVE(2, false);
    // The ad's reward belongs to the clear screen, so the callback waits until that screen is up.
    ASSERT_TRUE(RunUntil([this] { return director->clearRoot->IsActive(); }));
    director->CallbackAdsFinishedClear(true);
    Wait(2);

    // Moving on to wave 2 pays for wave 1, the one just cleared.
    const int32_t forWave = 2 * QvData::Static->GetWaveReward(1);
    const int32_t forAd = 2 * QvConfig::Static->storeGemNumberProductFree;
    EXPECT_EQ(director->textClearReward->GetText(), std::to_string(forWave));
    EXPECT_EQ(director->textClearAdRewardGem->GetText(), std::to_string(forAd));
    EXPECT_EQ(inven->haveGem, before + forWave + forAd);
    EXPECT_EQ(MissionTable::Reward(eDAILY_MISSION::ALL_CLEAR)->item_qty, 20);
}

TEST_F(EventsInPlay, AFullBoxDoublesOnlyTheCurrencyWhoseEventIsOpen) {
    const auto claim = [this](eEVENT kind) {
        // Nine hours outlast the one-hour event of the claim before, so just the event opened next
        // applies. The clock must move first, because Open counts from the present time.
        Calendar::SetUtcNow(Calendar::UtcNow() + TimeSpan::FromHours(9));
        Open(kind);
        director->ON_CLICK_MAGIC_BOX_POPUP_OPEN();
        Wait(1);
        Scene::Find("Treasure/get")->Get<Button>()->Click();
        Wait(1);
        return std::pair(Paid(ItemActionType::TIMEBOX_REWARD, ItemType::GOLD),
                         Paid(ItemActionType::TIMEBOX_REWARD, ItemType::GEM));
    };
    const auto gold = int32_t(MagicBoxMgr::Static->GetGoldMax());
    // The plain box holds 8 gems: the first claim pays 16 with gold unchanged, the second 8 with
    // gold doubled.
    EXPECT_EQ(claim(eEVENT::GEM_DOUBLE), std::pair(gold, 16));
    EXPECT_EQ(claim(eEVENT::GOLD_DOUBLE), std::pair(gold * 2, 8));
}

TEST_F(EventsInPlay, TwoMarksTakeTurnsUntilOneEventEnds) {
    // Four turns take eight seconds, so this event lasts through the first watch and is over after
    // the wait of fifteen.
    Open(eEVENT::EXP_DOUBLE, TimeSpan::FromSeconds(9));
    Open(eEVENT::GOLD_DOUBLE);
    EventMgr::Instance()->IsEventOpen(eEVENT::EXP_DOUBLE);
    EXPECT_THAT(WatchMarks(4), ElementsAre("", "double_gold", "double_exp", "double_gold"));
    Wait(15);
    EXPECT_THAT(WatchMarks(2), ElementsAre("double_gold", "double_gold"));
}

TEST_F(EventsInPlay, AnEventPopupReturnsADayAfterItWasTickedAway) {
    // The numbers are minutes since the tick. Exactly a day is enough for the popup to return and
    // one minute less is not; the negative number puts the tick three days ahead, which also keeps
    // the popup away.
    const std::tuple<Ref<Node>, const char*, int, bool> cases[] = {
        {director->canvasEvent_SALE_GEM, "SALE_GEM", 24 * 60, true},
        {director->canvasEvent_EXP_DOUBLE, "EXP_DOUBLE", 24 * 60 - 1, false},
        {director->canvasEvent_GEM_DOUBLE, "GEM_DOUBLE", -3 * 24 * 60, false}};
    for (const auto& [popup, kind, minutesAgo, shown] : cases) {
        const DateTime tick = Calendar::Now() - TimeSpan::FromMinutes(minutesAgo);
        Preferences::SetString(std::string(kind) + "_NO_POPUP_24HOURS", tick.ToString());
        popup->Show();
        EXPECT_EQ(popup->IsActive(), shown) << kind;
    }
}

TEST_F(EventsInPlay, TheGemPopupMayReturnUnlessItWasTickedAwayWithinADay) {
    const Ref<Node> popup = Instantiate(Templates::Get("Live/GemEventPopup"));
    popup->Show();
    // Closing the popup without its tick must leave it free to open again, which the next Show
    // relies on.
    CloseOpeningPopups();
    ASSERT_FALSE(popup->IsActive());

    popup->Show();
    popup->Find("snooze")->Get<Button>()->Click();
    popup->Find("ok")->Get<Button>()->Click();
    // The hours add up: the first step stands 23 hours after the tick, the second a full 24.
    for (const auto& [hours, shown] : {std::pair{23, false}, {1, true}}) {
        Calendar::SetUtcNow(Calendar::UtcNow() + TimeSpan::FromHours(hours));
        popup->Show();
        EXPECT_EQ(popup->IsActive(), shown);
        // A popup that declines to show must not be counted as open either.
        EXPECT_EQ(QvSceneManager::Static->PopupCount(), int(shown));
    }
}

} // namespace
} // namespace kv
