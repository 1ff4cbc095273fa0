/*
 * Tests the client of the status board: which answers hold the login back, which popup they show,
 * how a planned maintenance is announced and which language a notice comes in. The tests script
 * the board's answer or edit the service's configuration, and most then pause and resume the
 * engine to make the client ask again. The clock is fixed, so the local times in the notices can
 * be compared as text.
 */
#include "server/status/QzkMgr.h"

#include "engine/time/Calendar.h"
#include "platform/QvNetManager.h"
#include "platform/dialogs/Popup_QZK.h"
#include "server/OnlineTest.h"

namespace kv {
namespace {

using Status = QzkMgr::eQZKStatus;
using testing::Each;

class StatusBoard : public OnlineTest {
protected:
    StatusBoard() {
        // 09:00 UTC is 11:00 in the zone set next, two hours ahead, so a time from the board
        // appears two hours later in a notice.
        Calendar::SetUtcNow({2026, 3, 1, 9});
        Calendar::SetZone(TimeSpan::FromHours(2));
    }

    // The entry is the inside of the message object, without its braces.
    void Answer(const std::string& entry) { server.script["GET board"] = {200, R"({"message":{)" + entry + "}}"}; }

    // Coming back from a pause makes the client ask the board again.
    static void Resume() {
        Engine::SetPaused(true);
        Engine::SetPaused(false);
        RunFrames(2);
    }

    static bool PopupIsShown() { return bool(Scene::Find("StatusPopup")); }
    static bool LogsIn() {
        return RunUntil([] { return QvNetManager::Static->GetState() == QvNetManager::State::FINISH; }, 5);
    }
};

TEST_F(StatusBoard, AnythingButANormalAnswerHoldsTheLogin) {
    // In the first case 10:00 UTC is shown as 12:00, the missing end leaves its place empty, and
    // {7} and %s stay as they are, since only {0} and {1} are filled in. A known status can still
    // be an error: 2 without a market, 0 on its own, or 1 with an unreadable date.
    const struct {
        const char* entry;
        Status status;
        const char* message;
    } cases[] = {
        {R"("status":1,"uc_sdate":"2026-03-01 10:00:00","uc_msg":{"en":"{0}-{1} {7} %s"})", Status::Maintenance,
         "03-01 12:00- {7} %s"},
        {R"("status":2,"marketurl":"market://x","market_msg":{"en":"New!","ko":"새"})", Status::Update, "New!"},
        {R"("status":2)", Status::Error, "Service error"},
        {R"("status":0)", Status::Error, "Service error"},
        {R"("status":1,"uc_edate":"soon")", Status::Error, "Service error"},
        {R"("status":-3)", Status::NetError, "No connection"},
        {R"("status":9)", Status::Error, "Service error"},
    };
    // In place before the login starts, which would otherwise go ahead on the service's normal
    // answer.
    Answer(cases[0].entry);
    StartLogin();
    for (const auto& [entry, status, message] : cases) {
        Answer(entry);
        Resume();
        RunSeconds(2);
        EXPECT_EQ(QzkMgr::Static->GetCurrentQzkStatus(), status) << entry;
        EXPECT_TRUE(Shows(message)) << entry;
    }
    EXPECT_THAT(server.heard[0].target, testing::StartsWith("/service/qzk/v4/global/board/8/org.knightvolley.game/1/"));
    // Nothing but the board has been asked, so no step of the login got through in any of the
    // cases.
    EXPECT_THAT(server.TakeLines(), Each("GET board"));

    // The board answers normally again, and the popup's button is enough to ask it and let the
    // login finish.
    server.script.clear();
    Scene::FindComponent<Popup_QZK>()->OnClick_Btn();
    EXPECT_TRUE(LogsIn());
    EXPECT_FALSE(PopupIsShown());
}

TEST_F(StatusBoard, AnUnreachableBoardIsShownOnlyUntilItsFirstNormalAnswer) {
    server.script["GET board"] = {503};
    StartLogin();
    RunSeconds(3);
    // Ten tries come before the one popup, and its OK starts them over.
    EXPECT_EQ(server.TakeLines().size(), 10);
    EXPECT_EQ(PopupCount(), 1);
    server.script.clear();
    PressNetworkOk();
    ASSERT_TRUE(LogsIn());

    // The same troubles after a normal answer are passed over: no popup within two seconds, and
    // the status stays None, so a running game is not interrupted.
    for (const backend::Response& trouble : {backend::Response{503}, {200, R"({"message":{"status":-3}})"}}) {
        server.script["GET board"] = trouble;
        Resume();
        EXPECT_FALSE(RunUntil([] { return PopupCount() > 0 || PopupIsShown(); }, 2));
        EXPECT_EQ(QzkMgr::Static->GetCurrentQzkStatus(), Status::None);
    }
}

TEST_F(StatusBoard, AnAnnouncedMaintenanceGivesItsNoticesAndThenClosesTheGame) {
    server.service.EditConfig([](backend::Config& config) { config.board.maintenanceStart = "2026-03-01 09:31:00"; });
    LogIn();
    // 600 frames of 0.1 s make a minute.
    const auto runMinutes = [](int minutes) {
        for (int frame = 0; frame < minutes * 600; ++frame)
            Engine::Frame(0.1f);
    };
    runMinutes(1);
    EXPECT_TRUE(alarms.empty());
    runMinutes(1);
    // None came in the first minute and three in the second. Each names the start as 11:31, the
    // local time for 09:31 UTC.
    EXPECT_EQ(alarms.size(), 3);
    EXPECT_THAT(alarms, Each(testing::HasSubstr("11:31")));

    server.service.EditConfig(
        [](backend::Config& config) { config.board.status = backend::Board::Status::Maintenance; });
    // The client asks the board at intervals, so the change made after two minutes is still
    // unnoticed after nine and shown after ten.
    runMinutes(7);
    EXPECT_FALSE(PopupIsShown());
    runMinutes(1);
    EXPECT_TRUE(PopupIsShown());
}

TEST_F(StatusBoard, TheNoticesComeInEachOfTheGamesLanguagesAndInEnglishWhereTheBoardHasNone) {
    using enum SystemLanguage;
    const SystemLanguage languages[] = {Korean,  English, Chinese,    Japanese, Spanish, French,
                                        Italian, German,  Portuguese, Turkish,  Arabic};
    LogIn();
    const QzkMgr& board = *QzkMgr::Static;
    // Equal texts fall together in a set, so a size equal to the number of languages proves that
    // each has a text of its own.
    std::set<std::string> maintenance, update;
    for (const SystemLanguage language : languages) {
        maintenance.insert(board.GetMaintenanceMsg(language));
        update.insert(board.GetUpdateMsg(language));
        // The placeholders are still in the text here; the times are filled in later.
        EXPECT_THAT(board.GetMaintenanceMsg(language),
                    testing::AllOf(testing::HasSubstr("{0}"), testing::HasSubstr("{1}")));
    }
    EXPECT_EQ(maintenance.size(), std::size(languages));
    EXPECT_EQ(update.size(), std::size(languages));
    EXPECT_THAT(board.GetMaintenanceMsg(Arabic), testing::HasSubstr("للصيانة"));

    // This answer brings only English and Korean. Arabic now gets the English text, and not the
    // Arabic one that the earlier answer had.
    Answer(R"("status":0,"serverurl":"http://here","uc_msg":{"en":"Closed","ko":"닫힘"})");
    Resume();
    RunSeconds(2);
    EXPECT_EQ(board.GetMaintenanceMsg(Arabic), "Closed");
    EXPECT_EQ(board.GetMaintenanceMsg(Korean), "닫힘");
}

TEST_F(StatusBoard, ASecondClientLeavesTheFirstInPlace) {
    LogIn();
    const Ref<QzkMgr> first = QzkMgr::Static;
    const Ref<Node> second = Spawn("include: scenes/load/status_board");
    // The second node is gone after these frames, which turns its reference false.
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_TRUE(first && QzkMgr::Static == first);
}

} // namespace
} // namespace kv
