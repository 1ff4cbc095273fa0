/*
 * Starts the whole game on a temporary profile, brings it to its lobby or into a battle and drives
 * it with fed input. Game frames run only through Frame, in steps of a sixtieth of a second, and
 * the waiting and touching methods are built on it. From before the game starts until after it has
 * closed, a redirected log turns error lines into test failures. A recorder component in the scene
 * keeps the server's confirmations for the tests to read.
 */
#include "director/PlaySceneTest.h"

#include "battle/grid/QvEnemyForce.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "framework/JxEventListener.h"
#include "framework/QvApplication.h"
#include "framework/QvSceneManager.h"

namespace kv {

class EchoRecorder : public Component, public Published<EchoRecorder> {
    DECLARE_COMPONENT(EchoRecorder, Component);

public:
    void OnCreate() override {
        Static = this;
        JxEventListener::AddListener("EVENT_RECEIVE_SERVER_CONFIRM", this);
    }
    void EVENT_RECEIVE_SERVER_CONFIRM(ItemActionType action, const std::vector<UserItem>& items) {
        echoes.push_back({.action = action, .items = items});
    }

    std::vector<UserItemAction> echoes;
};

COMPONENT(EchoRecorder, METHOD(EVENT_RECEIVE_SERVER_CONFIRM))

namespace {

constexpr float kFrame = 1.0f / 60;
// Keeps a popup that does not react to Back from holding the loop forever.
constexpr int kMostOpeningPopups = 8;

void FailOnError(Log::Level level, std::string_view line) {
    if (level == Log::Level::Error)
        ADD_FAILURE() << line;
}

} // namespace

PlaySceneTest::PlaySceneTest() : outerSink(Log::Redirect(FailOnError)) {
    app.emplace(Application::Options{.profile = profile.Path(), .simulation = Application::Simulation{}});
    // The director does not exist until its scene is up, hence the check for null. A constructor
    // cannot use ASSERT_TRUE, which returns from the function, so a failure throws.
    if (!RunUntil([] { return QvGameMaster::Static && QvGameMaster::Static->GetState() == State::IDLE; }))
        throw std::runtime_error("the lobby did not come up");
    director = QvGameMaster::Static;
    inven = QvInven::Static;
    CloseOpeningPopups();
    Node::Create("echoes")->Add<EchoRecorder>();
}

PlaySceneTest::~PlaySceneTest() {
    // The game closes first, so that errors during its shutdown still reach the failing sink.
    app.reset();
    Log::Redirect(outerSink);
}

void PlaySceneTest::CloseOpeningPopups() {
    // Replies still on their way could open more popups after the count is taken.
    RunUntil([] { return Http::InFlight() == 0; });
    for (int presses = 0; presses < kMostOpeningPopups && QvSceneManager::Static->PopupCount() > 0; ++presses) {
        Input::FeedKey(Key::Back, true);
        Frame();
        Input::FeedKey(Key::Back, false);
        Wait(0.2f);
    }
}

void PlaySceneTest::Frame() {
    app->Frame(kFrame);
}

void PlaySceneTest::Wait(float seconds) {
    RunUntil([] { return false; }, seconds);
}

bool PlaySceneTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // Checks before the first frame and again after the last. 0.5 seconds give 30 frames and up to
    // 31 checks.
    for (int framesLeft = RoundToInt(seconds / kFrame); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        Frame();
    }
    return true;
}

void PlaySceneTest::StartBattle() {
    QvApplication::Static->DoneTip();
    director->ON_CLICK_CONTINUE();
    ASSERT_TRUE(RunUntil([this] { return director->IsInBattle() && director->enemyForce->CanControlAim(); }));
}

void PlaySceneTest::Touch(const std::vector<Vec2>& points) {
    Input::FeedPress(points.front());
    for (const Vec2& point : points) {
        Input::FeedMove(point);
        Frame();
    }
    Input::FeedRelease(points.back());
    Frame();
    Frame();
}

const std::vector<UserItemAction>& PlaySceneTest::Echoes() {
    return EchoRecorder::Static->echoes;
}

} // namespace kv
