/*
 * Sets up the game's global objects and login against a ScriptedServer, and gives the server tests
 * their means to log in, wait, press OK and look at the screen. A spy component listens for two
 * events and writes them into the fixture's echoes and alarms. The server's address is applied
 * before the global objects are created, so they find it in place.
 */
#include "server/OnlineTest.h"

#include "data/QvData.h"
#include "engine/net/Http.h"
#include "engine/storage/Settings.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "framework/JxEventListener.h"
#include "framework/popups/PopupCtrl.h"
#include "platform/QvNetManager.h"

namespace kv {

class ServerEventSpy : public Component {
    DECLARE_COMPONENT(ServerEventSpy, Component);

public:
    void EVENT_RECEIVE_SERVER_CONFIRM(ItemActionType action, const std::vector<UserItem>& items) {
        echoes->push_back({action, items});
    }
    void EVENT_NOTI_ALARM(const std::string& notice) { alarms->push_back(notice); }

    // Both point into the fixture and are null until its constructor sets them, which it does
    // before registering the spy for events.
    std::vector<UserItemAction>* echoes = nullptr;
    std::vector<std::string>* alarms = nullptr;
};

// The handlers are registered by text in AddListeners, so these names have to match the events'
// names exactly.
COMPONENT(ServerEventSpy, METHOD(EVENT_RECEIVE_SERVER_CONFIRM), METHOD(EVENT_NOTI_ALARM))

OnlineTest::OnlineTest() {
    // Set before anything can send a request: the tests read the server's records without a lock
    // and rely on its thread being idle meanwhile.
    Http::SetLockstep(true);
    Settings::Apply(
        Data::Parse(fmt::format("{{service: {{address: '{}'}}, device: {{locale: en_US}}}}", server.address), "test"));
    Instantiate(Templates::Get("01.Global"));

    const Ref<ServerEventSpy> spy = Node::Create("spy")->Add<ServerEventSpy>();
    spy->echoes = &echoes;
    spy->alarms = &alarms;
    JxEventListener::AddListeners(spy, {"EVENT_RECEIVE_SERVER_CONFIRM", "EVENT_NOTI_ALARM"});
}

void OnlineTest::StartLogin() {
    Spawn("include: scenes/load/status_board");
    Spawn("include: scenes/load/login");
    RunFrames();
    QvNetManager::Static->StartRoutine(&QvNetManager::CoroutineNetworkConnectCheck);
}

void OnlineTest::LogIn() {
    StartLogin();
    // A failed ASSERT returns from LogIn only, so the caller goes on past a login that did not
    // finish.
    ASSERT_TRUE(RunUntil([] { return QvNetManager::Static->GetState() == QvNetManager::State::FINISH; }));
    RunSeconds(1.1f); // for the check, and what it asks for
}

void OnlineTest::GoBackToTitle() {
    JxEventListener::Broadcast("EVENT_GO_BACK_TO_TITLE");
    RunFrames();
}

// Measures real time, so it also works while the time scale is 0. The condition is called
// repeatedly, and once more at the end to count what the last frames brought.
bool OnlineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    const double deadline = Time::PreciseReal() + seconds;
    while (!condition() && Time::PreciseReal() < deadline)
        RunFrames();
    return condition();
}

void OnlineTest::PressNetworkOk() {
    JxEventListener::Broadcast("ON_CLICK_NETWORK_CONNECTION_OK");
    RunSeconds(0.5f);
}

int OnlineTest::PopupCount() {
    return int(Scene::FindAll(PopupCtrl::StaticClass(), Search::ActiveOnly).size());
}

bool OnlineTest::Shows(const std::string& text) {
    // The whole text of an active label has to match, not a part of it. Strings from the table
    // write a line break as /n, which is converted first.
    return std::ranges::any_of(Scene::FindAll(Text::StaticClass(), Search::ActiveOnly), [&](Component* label) {
        return static_cast<Text*>(label)->GetText() == ReplaceAll(text, "/n", "\n");
    });
}

bool OnlineTest::Shows(int32_t stringId) {
    // value() throws for an id that the table lacks, so a mistyped id cannot pass for a text that
    // is not shown.
    return Shows(QvData::Static->FindString(stringId).value());
}

} // namespace kv
