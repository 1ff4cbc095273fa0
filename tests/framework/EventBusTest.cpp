/*
 * Raises events by name through JxEventListener and reads from a test component what arrived, in
 * which order and how often. The same component is a state machine whose states are switched by an
 * event, so the tests also cover how requested states turn into running routines. Requests take
 * effect when frames run, delayed messages when AgeMessages is called.
 */
#include "framework/JxEventListener.h"
#include "framework/JxState.h"
#include "support/EngineTest.h"

namespace kv {

enum class LampState { OFF, ON, BROKEN };

class Lamp : public JxState<LampState> {
    DECLARE_COMPONENT(Lamp, JxState<LampState>);

public:
    std::string heard;
    std::function<void()> onPing;

private:
    // The log is written before onPing runs, so a ping counts as heard even if onPing throws or
    // raises events itself.
    void EVENT_PING() {
        heard += "ping ";
        if (onPing)
            onPing();
    }
    void EVENT_SWITCH(LampState next, int64_t) { SetNextState(next); }

    // The routines are registered by name below. BROKEN has none, which the last test relies on.
    Routine OFF_STATE() { return Hold("off ", LampState::OFF); }
    Routine ON_STATE() { return Hold("on ", LampState::ON); }

    // The name is taken by value: a coroutine may outlive the arguments of its call, and a
    // reference could dangle.
    Routine Hold(std::string name, LampState own) {
        heard += name;
        co_await HoldState(own);
    }
};

COMPONENT(Lamp, METHOD(EVENT_PING), METHOD(EVENT_SWITCH), ROUTINE(OFF_STATE), ROUTINE(ON_STATE))

namespace {

class EventBus : public EngineTest {
protected:
    static Ref<Lamp> Listener() {
        const Ref<Lamp> lamp = Node::Create("lamp")->Add<Lamp>();
        // EVENT_PING is listed twice and must still be heard once per broadcast. The last event
        // has no method in Lamp, and raising it must do no harm.
        JxEventListener::AddListeners(lamp, {"EVENT_PING", "EVENT_PING", "EVENT_SWITCH", "EVENT_WITHOUT_HANDLER"});
        return lamp;
    }
};

TEST_F(EventBus, ADispatchIsNotChangedByItsHandlers) {
    const Ref<Lamp> first = Listener();
    const Ref<Lamp> removed = Listener();
    Ref<Lamp> added;
    removed->node->Hide();
    // Changes the listeners in the middle of a dispatch. The lamp removed here still hears this
    // ping, though it is hidden too, and the one added does not.
    first->onPing = [&] {
        JxEventListener::RemoveListener(removed);
        added = Listener();
        JxEventListener::Broadcast("EVENT_WITHOUT_HANDLER");
    };
    JxEventListener::Broadcast("EVENT_PING");
    // Were the first lamp still there, the second ping would run onPing again and put a fresh lamp
    // with an empty log into "added".
    first->node->Destroy();
    RunFrames();
    JxEventListener::Broadcast("EVENT_PING");
    EXPECT_EQ(removed->heard, "ping ");
    EXPECT_EQ(added->heard, "ping ");
}

TEST_F(EventBus, WrongArgumentsAreLoggedAndAHandlersErrorReachesTheRaiser) {
    const Ref<Lamp> lamp = Listener();
    JxEventListener::Broadcast("EVENT_SWITCH");
    JxEventListener::Broadcast("EVENT_SWITCH", 1, 1);
    // The first call has no arguments where two are due. The second has the right number, but a
    // plain 1 is not taken for a LampState.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Target Method: EVENT_SWITCH has different number of parameters.",
                                                   "Target Method: EVENT_SWITCH has wrong parameter matches."));
    lamp->onPing = [] { throw std::runtime_error("fuse"); };
    EXPECT_THROW(JxEventListener::Broadcast("EVENT_PING"), std::runtime_error);
}

TEST_F(EventBus, ADelayedBroadcastReachesOnlyItsTargetOnceItsDelayIsExceeded) {
    const Ref<Lamp> target = Listener();
    const Ref<Lamp> other = Listener();
    JxEventListener::BroadcastDelayed("EVENT_PING", 1, target->node, {});
    // An age equal to the delay is not enough. Delivery comes at 1.1, and the message is then
    // spent, so ageing by 5 more brings no second ping.
    JxEventListener::AgeMessages(1);
    EXPECT_EQ(target->heard, "");
    JxEventListener::AgeMessages(0.1f);
    JxEventListener::AgeMessages(5);
    EXPECT_EQ(target->heard, "ping ");
    EXPECT_EQ(other->heard, "");
}

TEST_F(EventBus, AStateMachineStartsTheLastStateRequestedAndRestsInOneWithoutRoutine) {
    const Ref<Lamp> lamp = Listener();
    lamp->Goto(LampState::OFF);
    JxEventListener::Broadcast("EVENT_SWITCH", LampState::BROKEN, 0);
    JxEventListener::Broadcast("EVENT_SWITCH", LampState::ON, 0);
    EXPECT_EQ(lamp->heard, "off ");
    RunFrames();
    // BROKEN was overtaken within the same frame, yet it counts as the state before ON.
    EXPECT_EQ(lamp->prevsate(), LampState::BROKEN);

    lamp->SetNextState(LampState::BROKEN);
    RunFrames();
    // Starts nothing once the machine rests in BROKEN, so no second "off " is logged.
    lamp->SetNextState(LampState::OFF);
    RunFrames();
    EXPECT_EQ(lamp->heard, "off on ");
}

} // namespace
} // namespace kv
