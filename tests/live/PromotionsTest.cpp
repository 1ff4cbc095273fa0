/*
 * Tests what the game promotes at its start and on request: news pages, an app link, an event page
 * and the remotely configured events. A scripted web server hands out pictures and documents under
 * addresses that are written into the configuration, and the simulated device's journal shows
 * which link was opened. Tests of the opening popups change the configuration first and then
 * reload the scene, since the popups are chosen while the lobby opens.
 */
#include "data/QvData.h"
#include "director/PlaySceneTest.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Profile.h"
#include "engine/storage/Settings.h"
#include "engine/time/Calendar.h"
#include "engine/ui/Widgets.h"
#include "framework/QvSceneManager.h"
#include "live/events/EventMgr.h"
#include "live/promotion/QvDataConfig.h"
#include "sdk/desktop/Simulation.h"
#include "server/ScriptedServer.h"

namespace kv {
namespace {

// The members are built before the constructor's body runs, so the web server and the picture are
// both ready when a test begins.
class Promotions : public PlaySceneTest {
protected:
    // Writes a small real picture into the test's profile, from which PublishPicture serves it.
    Promotions() { Bitmap(4, 4).SavePng(profile.Path() / "picture.png"); }

    // Answers with its address.
    std::string Publish(const std::string& path, std::string body) {
        // Scripted answers are found by method and path, and publishing the same path again
        // replaces the answer.
        web.script["GET " + path] = {200, std::move(body)};
        return web.address + path;
    }
    // Reads the file written by the constructor, and would dereference nothing without it.
    std::string PublishPicture(const std::string& path) { return Publish(path, *Profile::Read("picture.png")); }

    // Replaces the scene and takes hold of its new director. A failed ASSERT leaves just this
    // function, so the calling test goes on.
    void ReloadScene() {
        QvSceneManager::Static->Load();
        // The old director's reference turns null when its scene goes. Waiting for that first
        // keeps the old object from being taken for the new one.
        ASSERT_TRUE(RunUntil([this] { return !director && QvGameMaster::Static; }));
        director = QvGameMaster::Static;
        Wait(2);
    }

    static void Press(const char* path) { Scene::Find(path)->Get<Button>()->Click(); }

    // Declared before the server, which is given its path: members are initialised in order of
    // declaration and destroyed in reverse.
    TemporaryFolder webFolder;
    ScriptedServer web{webFolder.Path()};
    QvDataConfig& config = QvData::Static->GetConfig();
};

TEST_F(Promotions, TheLobbyWaitsForThePagesThatWereNotTickedAwayWithinADay) {
    config.isActiveNewArrive01 = config.isActiveNewArrive02 = config.isActiveNewArrive03 = true;
    config.isActiveAppLink = true;
    config.textureAppLink = std::make_shared<Texture>(2, 2);
    // Page 3 was ticked away 25 hours ago, one hour more than the tick lasts, so it must be shown
    // again.
    Preferences::SetString("_NEW_ARRIVE_NO_POPUP_24HOURS03", (Calendar::Now() - TimeSpan::FromHours(25)).ToString());
    ReloadScene();
    // The lobby stays in this state while its pages are open, and reaches IDLE after they are
    // closed.
    EXPECT_EQ(director->GetState(), State::PREFARE);
    EXPECT_TRUE(Scene::Find("AppLink") && Scene::Find("NewArrivals/page2") && Scene::Find("NewArrivals/page3"));

    director->toggleApplinkPopup->SetOn(true);
    // The array counts from zero, so index 1 belongs to page 2.
    director->arrayToggleNewArriveNoPopup[1]->SetOn(true);
    CloseOpeningPopups();
    ASSERT_TRUE(RunUntil([this] { return director->GetState() == State::IDLE; }));

    // No day has passed since the ticks, so the app link and page 2 stay away, while pages 1 and
    // 3, closed without a tick, return.
    ReloadScene();
    EXPECT_TRUE(Scene::Find("NewArrivals/page1") && Scene::Find("NewArrivals/page3"));
    EXPECT_FALSE(Scene::Find("AppLink") || Scene::Find("NewArrivals/page2"));
}

TEST_F(Promotions, TheMostSpecificAppLinkIsShownOnceItsPictureHasCome) {
    // Offers four links with the same picture, waits for the choice to finish and then tries to
    // show it. Failures of the download come out as an exception.
    const auto offer = [this](const std::string& picture) {
        const auto promo = [&](int32_t system, const char* country, const char* link) {
            return QwSocket::AdminPromo{system, country, picture, link};
        };
        // The player's system with any country beats the entry for any system. The entry for
        // country ZZ and the one for system 4 do not apply, although ZZ is the narrower one, so
        // "android" wins.
        Task<> choice = QvData::Static->SetPromoList(
            {{.success = true},
             {promo(2, "ALL", "android"), promo(2, "ZZ", "abroad"), promo(0, "ALL", "any"), promo(4, "ALL", "other")}});
        RunUntil([&] { return choice.Done(); });
        QvData::Static->PopupApplink(director->imageApplinkPopup, director->rootApplinkPopup);
        // Called last because it throws if the task failed. The popup has been asked for by then,
        // so the check after a failed offer is meaningful.
        choice.Result();
    };
    // Nothing is published at this path, so the picture cannot be loaded.
    EXPECT_ANY_THROW(offer(web.address + "/missing.png"));
    EXPECT_FALSE(Scene::Find("AppLink"));

    offer(PublishPicture("/link.png"));
    ASSERT_TRUE(Scene::Find("AppLink"));
    Press("AppLink/open");
    EXPECT_EQ(sdk::Simulation::Journal().back(), "open android");
}

TEST_F(Promotions, TheEventPageShowsThePictureOfThePlayersLanguageAndOpensItsLink) {
    PublishPicture("/event_English.jpg");
    // Just the beginning of the address: the language's name and ".jpg" are appended, giving
    // "/event_English.jpg" here.
    config.popupImageURL = web.address + "/event_";
    config.eventTargetURL = "page";
    config.eventFbTargetURL = "app";
    director->StartRoutine(&QvGameMaster::CoroutineEventPagePopup);
    ASSERT_TRUE(RunUntil([] { return bool(Scene::Find("EventPage")); }, 1));
    Press("EventPage/open");
    // Two targets are configured, and the journal tells which of them was used.
    EXPECT_EQ(sdk::Simulation::Journal().back(), "open page");
    // Opening the link also closes the page.
    EXPECT_EQ(QvSceneManager::Static->PopupCount(), 0);
}

TEST_F(Promotions, TheRemoteConfigurationIsDownloadedAndChangesNothingUntilItIsApplied) {
    // The document starts with a UTF-8 byte order mark, which the reader has to skip. The mark has
    // a literal of its own because escapes are not interpreted inside a raw string.
    const std::string document = "\xEF\xBB\xBF"
                                 R"(<?xml version="1.0"?>
        <ROOT>
          <EVENT_ROOT><EVENT_NODE>
            <EVENT_TYPE>GEM_DOUBLE</EVENT_TYPE> <EVENT_LEVEL_MIN>5</EVENT_LEVEL_MIN>
            <EVENT_START_TIME>20260301090000, 0</EVENT_START_TIME>
          </EVENT_NODE></EVENT_ROOT>
          <ATTENDANCE>
            <USE_ATTENDANCE_SYSTEM>0</USE_ATTENDANCE_SYSTEM>
            <REWARD_NODE><REWARD_DAY>7</REWARD_DAY><REWARD_TYPE>GEM</REWARD_TYPE><REWARD_AMOUNT>9</REWARD_AMOUNT></REWARD_NODE>
          </ATTENDANCE>
        </ROOT>)";
    // Doubled braces come out of the formatting as single ones, which leaves a valid settings
    // text.
    const std::string addresses = fmt::format("promotion: {{event_config: '{}', knight_status: '{}'}}",
                                              Publish("/events.xml", document), Publish("/knights.xml", "<ROOT/>"));
    // The addresses have to be in the settings before Load is started.
    Settings::Apply(Data::Parse(addresses, "test"));
    director->StartRoutine(config.Load());
    ASSERT_TRUE(RunUntil([this] { return config.readDone; }, 1));
    const EventMgr& events = *EventMgr::Instance();
    // The document switches attendance off, but reading it must not have any effect yet.
    EXPECT_TRUE(events.IsUseAttendanceSystem());

    const std::vector<Event_Info> defined = config.ApplyEvent();
    // Stops the test here if the list is empty, since the lines below index into it.
    ASSERT_EQ(defined.size(), 1u);
    // The list is split at the comma and the blank is ignored: 20260301090000 becomes 1 March
    // 2026, 9:00, and 0 becomes the smallest date.
    EXPECT_THAT(defined[0].ListStartTime, testing::ElementsAre(DateTime(2026, 3, 1, 9), DateTime::Min()));
    // The document gives no upper level, so 1000000 is filled in as the limit.
    EXPECT_EQ(std::pair(defined[0].LevelMin, defined[0].LevelMax), std::pair(5, 1000000));

    config.ApplyAttendance();
    EXPECT_FALSE(events.IsUseAttendanceSystem());
    // The lookup can come back empty, so it is checked before it is dereferenced.
    ASSERT_TRUE(events.GetAttendanceRewardInfo(7));
    EXPECT_EQ(events.GetAttendanceRewardInfo(7)->m_eRewardType, eREWARD_TYPE::GEM);
    EXPECT_EQ(events.GetAttendanceRewardInfo(7)->m_iAmount, 9);
}

} // namespace
} // namespace kv
