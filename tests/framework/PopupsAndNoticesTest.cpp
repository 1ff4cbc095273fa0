/*
 * Exercises the global interface objects from outside. Most tests call Boot, which instantiates
 * the global template and runs its first frames, then use the static managers or broadcast named
 * events and look at what appears in the scene. Several set the time scale to 0, so whatever still
 * moves on or closes must be counting real time.
 */
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/QvApplication.h"
#include "framework/QvSceneManager.h"
#include "framework/notices/NoticeKinds.h"
#include "framework/popups/PopupMgr.h"
#include "framework/popups/QvUIPopup.h"
#include "support/EngineTest.h"

namespace kv {
namespace {

class Shell : public EngineTest {
protected:
    static void Boot() {
        Instantiate(Templates::Get("01.Global"));
        RunFrames();
    }

    static size_t PopupsOnScreen() { return Scene::FindAll(PopupCtrl::StaticClass(), Search::ActiveOnly).size(); }

    // Takes the last child of the canvas for the current toast. An empty string means that this
    // child holds no text, which the toast test reads as nothing being shown.
    static std::string Toast() {
        const Ref<Node> canvas = Scene::Find("080.canvas_Noti");
        const Ref<Text> text = canvas->Child(canvas->ChildCount() - 1)->GetInChildren<Text>();
        return text ? text->GetText() : "";
    }
};

TEST_F(Shell, TheFirstLanguageIsKoreanOrEnglishAndAStoredOneStays) {
    struct Case {
        const char* locale;
        int stored, expected;
    };
    // A stored -1 is replaced by 23 on a ko_KR device and by 10 on a ja_JP one, while a stored 14
    // survives. Both values must be set before Boot, which is when the choice is made.
    for (const Case& row : {Case{"ko_KR", -1, 23}, Case{"ja_JP", -1, 10}, Case{"ko_KR", 14, 14}}) {
        Settings::Apply(Data::Parse(fmt::format("device: {{locale: {}}}", row.locale), "test"));
        Preferences::SetInt(kLanguageKey, row.stored);
        Boot();
        EXPECT_EQ(Preferences::GetInt(kLanguageKey), row.expected) << row.locale;
    }
}

TEST_F(Shell, SlowMotionEndsInRealTimeButLeavesAPauseAlone) {
    Boot();
    QvApplication::Static->SlowTime(1, 0.2f);
    // A call during a running slow motion changes neither its scale nor its length: the scale
    // stays 0.2, and is back at 1 after 1.1 s instead of 5 s.
    QvApplication::Static->SlowTime(5, 0.5f);
    EXPECT_EQ(Time::Scale(), 0.2f);
    RunSeconds(1.1f);
    EXPECT_EQ(Time::Scale(), 1);

    QvApplication::Static->SlowTime(1, 0.2f);
    // The pause begins while the slow motion runs. Its end must not write 1 over this 0, or the
    // game would go on by itself.
    Time::SetScale(0);
    RunSeconds(1.1f);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Shell, TheCloseStackHoldsAnActionOnceAndDropsThoseOfDestroyedOwners) {
    Boot();
    const Ref<QvUIPopup> panel = Node::Create("panel")->Add<QvUIPopup>();
    QvSceneManager::Static->RegisterClose({panel.get(), &QvUIPopup::Deactive});
    // The same owner with the same method counts as one entry, so closing does not have to be done
    // twice for one panel.
    QvSceneManager::Static->RegisterClose({panel.get(), &QvUIPopup::Deactive});
    EXPECT_EQ(QvSceneManager::Static->PopupCount(), 1);
    panel->node->Destroy();
    RunFrames();
    EXPECT_EQ(QvSceneManager::Static->PopupCount(), 0);
}

TEST_F(Shell, OneSpinnerPerKeySwallowsPressesFromItsFirstFrame) {
    Boot();
    for (int request = 0; request < 2; ++request)
        JxEventListener::Broadcast("EVENT_UI_OPEN_PROCEEDING_POPUP", ePOPUP_PROCEEDING::GET_TREASURE);
    EXPECT_EQ(PopupsOnScreen(), 1u);
    // No frame has run since the broadcast: the spinner has to cover the screen at once, or a
    // press in the same frame would slip through.
    EXPECT_TRUE(Pointer::IsOverInterface({5, 5}));
    JxEventListener::Broadcast("EVENT_UI_CLOSE_PROCEEDING_POPUP", ePOPUP_PROCEEDING::GET_TREASURE);
    RunFrames();
    EXPECT_FALSE(Pointer::IsOverInterface({5, 5}));
}

TEST_F(Shell, ANetworkOkReleasesEveryWaitingCallAndClosesEveryPopupWhilePaused) {
    Boot();
    Time::SetScale(0);
    // The characters /n in the message come out as a line break.
    PopupMgr::Static->OpenCommonPopup(eCOMMON_POPUP::COMMON, "one/ntwo");
    EXPECT_EQ(Scene::Find("Message/message")->Get<Text>()->GetText(), "one\ntwo");
    const Task<> first = PopupMgr::Static->CreateNetworkConnectionAsyncPopup()->WaitClose();
    const Ref<PopupCtrl> top = PopupMgr::Static->CreateNetworkConnectionAsyncPopup();
    const Task<> second = top->WaitClose();
    // A whole second at scale 0 shows that the wait does not end by itself.
    RunSeconds(1);
    EXPECT_FALSE(first.Done());

    // Confirming the upper network popup also ends the wait on the lower one and closes the common
    // popup beneath both, leaving the close stack empty.
    top->OnClick_CONFIRM();
    RunSeconds(0.5f);
    EXPECT_NO_THROW(first.Result());
    EXPECT_TRUE(first.Done() && second.Done());
    EXPECT_EQ(PopupsOnScreen(), 0u);
    EXPECT_EQ(QvSceneManager::Static->PopupCount(), 0);
    EXPECT_FALSE(Pointer::IsOverInterface({5, 5}));
}

TEST_F(Shell, AnAutoClosingPanelGetsItsFullRealTimeAtEveryShowing) {
    Time::SetScale(0);
    const Ref<Node> panel = Spawn("QvUIPopup: {autoClose: true}");
    // The panel is open at 2.9 s and gone at 3.1 s. The second round would fail if the countdown
    // went on from the first showing instead of starting anew.
    for (int showing = 0; showing < 2; ++showing) {
        panel->Show();
        RunSeconds(2.9f);
        EXPECT_TRUE(QvUIPopup::IsThereAny());
        RunSeconds(0.2f);
        EXPECT_FALSE(QvUIPopup::IsThereAny());
    }
}

TEST_F(Shell, ToastsFollowOneAnotherAndLeaveNothingBehind) {
    Boot();
    Time::SetScale(0);
    JxEventListener::Broadcast("EVENT_UI_SHOW_MSG_LIST", eNOTI_POSITION::TOP, std::vector<std::string>{"a", "b"});
    JxEventListener::Broadcast("EVENT_UI_SHOW_NOTI", eCENTER_NOTI::COPY_COMPLETE, eNOTI_POSITION::CENTER);
    // The texts are read at 0.5, 3.5, 6.5 and 9.5 s, half a second into each turn of 3 s. The
    // centre notice waits behind both entries of the list.
    for (const char* expected : {"a", "b", "Copied!", ""}) {
        RunSeconds(0.5f);
        EXPECT_EQ(Toast(), expected);
        RunSeconds(2.5f);
    }
}

TEST_F(Shell, TheTickerScrollsEachNoticeAtAConstantSpeedAndThenHides) {
    Boot();
    JxEventListener::Broadcast("EVENT_NOTI_ALARM", "Maintenance soon");
    JxEventListener::Broadcast("EVENT_NOTI_ALARM", "Second");
    const Ref<Node> notice = Scene::Find("ticker/notice");
    const float start = notice->LocalPosition().x;
    RunSeconds(2);
    // In 2 s the text moves 288 units to the left, give or take 3.
    EXPECT_NEAR(start - notice->LocalPosition().x, 2 * 144, 3);
    RunSeconds(6);
    // At 8 s in all the same text node carries the second notice, and by 14 s the bar can no
    // longer be found.
    EXPECT_EQ(notice->Get<Text>()->GetText(), "Second");
    RunSeconds(6);
    EXPECT_FALSE(Scene::Find("ticker/bar"));
}

} // namespace
} // namespace kv
