/*
 * Runs the engine one frame at a time and checks in what order components, routines, tasks, scenes
 * and input events are served. Hooks and coroutines write into one shared trail, which a test
 * takes and empties between its stages, so that each check sees what was added since the last.
 * Tests either set up a hidden component, whose hooks have yet to run, or a started one, whose
 * first frame is already over. Errors and warnings of the engine are read from the fixture instead
 * of the trail.
 */
#include "engine/core/ScopeExit.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace kv {
namespace {

// Outlives a single test, being a global, so the fixture empties it before each one.
std::vector<std::string> trail;

} // namespace

// Writes its hooks into the trail, and lets a test add to them.
class Witness : public Component {
    DECLARE_COMPONENT(Witness, Component);

public:
    // Keyed by the names that the hooks pass to Note, such as "create" or "destroy". Fill it while
    // the node is still hidden if the action is meant for "create" or "enable".
    std::map<std::string, std::function<void()>> during;
    int frames = 0;
    int steps = 0;

    // Hiding the node ends its routines, this one included, while its body is still executing. The
    // string is read after the call to show that the coroutine's locals are still alive; its 64
    // characters are too many for the usual in-place buffer of a string, so it holds heap memory.
    // "resumed" must not appear in the trail.
    Routine HideSelfThenWait() {
        const std::string kept(64, 'x');
        node->Hide();
        trail.push_back("went on with " + std::to_string(kept.size()));
        co_await NextFrame();
        trail.emplace_back("resumed");
    }

    // Never returns, so it runs until it is stopped or its object goes. The parameters are taken
    // by value because they are used after the first wait, when a caller's temporaries are long
    // gone.
    Routine Count(std::string name, Wait wait) {
        for (;;) {
            co_await wait;
            trail.push_back(name);
        }
    }

    Routine Await(RoutineHandle other) {
        co_await other;
        trail.emplace_back("waiter resumed");
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }

    Routine CatchFailure() {
        try {
            co_await Fail();
        } catch (const std::exception& error) {
            trail.emplace_back(error.what());
        }
    }

    // The guard writes its entry whether the body returns, throws or is dropped at the wait, so
    // the trail tells that the coroutine's frame was taken down. The write to a member after the
    // wait is there on purpose: it needs a living owner, so the body must not get that far once
    // the owner is destroyed.
    Task<int> Double(Task<int> source) {
        const ScopeExit guard([] { trail.emplace_back("task left"); });
        const int value = co_await source;
        frames = -1;
        co_return value * 2;
    }

    // The wait is far longer than the test, so the guard runs when the routine is stopped. It
    // holds its own copy of the handle, and the node behind it may be gone by then.
    Routine HideAtTheEnd(Ref<Node> other) {
        const ScopeExit guard([other] { other->Hide(); });
        co_await Seconds(100);
    }

    // Owns the routine that it awaits, which may belong to another component, and then goes on
    // with an endless one of its own.
    Routine Follow(Routine other) {
        co_await other;
        co_await Count("after", NextFrame());
    }

    Routine Show(Task<int> task) { trail.push_back(std::to_string(co_await task)); }

private:
    // Writes the entry before it runs the action, so whatever the action sets off comes later in
    // the trail. The lookup comes first because indexing a map with a missing key would insert an
    // empty function, and calling that throws.
    void Note(const std::string& hook) {
        trail.push_back(node->name + " " + hook);
        if (during.contains(hook))
            during[hook]();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnStep() override { ++steps; }
    void OnFrame() override { ++frames; }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
};

// The registered name is what lets a scene file ask for the component with "Witness: {}".
COMPONENT(Witness)

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Lifecycle : public EngineTest {
protected:
    Lifecycle() { trail.clear(); }

    static std::vector<std::string> TakeTrail() { return std::exchange(trail, {}); }

    // The node is hidden before the component is added. Otherwise "create" and "enable" would run
    // inside Add, before the test could put anything into during.
    static Ref<Witness> Hidden(std::string name, Ref<Node> parent = {}) {
        const Ref<Node> node = Node::Create(std::move(name), parent);
        node->Hide();
        return node->Add<Witness>();
    }

    // Runs one frame so that "create", "enable" and "start" are over, then drops their entries.
    // The component has counted one frame when it is returned.
    static Ref<Witness> Started(std::string name) {
        const Ref<Witness> witness = Node::Create(std::move(name))->Add<Witness>();
        RunFrames();
        TakeTrail();
        return witness;
    }
};

// Nothing runs while the node is hidden, though a search that includes inactive objects finds the
// component.
TEST_F(Lifecycle, AComponentIsCreatedAtItsFirstActivationAndStartedOnce) {
    const Ref<Witness> witness = Hidden("a");
    RunFrames();
    EXPECT_THAT(TakeTrail(), IsEmpty());
    EXPECT_EQ(Scene::FindComponent<Witness>(Search::All), witness);

    // All three switches happen before the next frame. The second Show brings another "enable" but
    // no second "create", and "start" waits for the frame, where it comes once.
    witness->node->Show();
    witness->node->Hide();
    witness->node->Show();
    RunFrames(2);
    EXPECT_THAT(TakeTrail(), ElementsAre("a create", "a enable", "a disable", "a enable", "a start"));
    EXPECT_EQ(witness->frames, 2);
}

// A component that hides its node in "create" gets neither "enable" nor the matching "disable".
TEST_F(Lifecycle, AHookMayHideItsOwnNodeOrThrow) {
    const Ref<Witness> shy = Hidden("shy");
    shy->during["create"] = [&] { shy->node->Hide(); };
    shy->node->Show();
    EXPECT_THAT(TakeTrail(), ElementsAre("shy create"));

    const Ref<Witness> faulty = Hidden("faulty");
    // Using an empty handle throws, which makes the hook fail. The error is logged with class and
    // node name, and the component still gets its frame.
    faulty->during["enable"] = [] { Ref<Node>()->Show(); };
    faulty->node->Show();
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Witness on faulty")));
    EXPECT_EQ(faulty->frames, 1);
}

// Destroy is carried out at the end of the frame, so the handle still holds directly after the
// call.
TEST_F(Lifecycle, HandlesAndActionsLapseAtTheEndOfTheFrameOfDestruction) {
    const Ref<Witness> witness = Started("a");
    const Action action(witness.get(), [] { trail.emplace_back("called"); });
    witness->node->Destroy();
    EXPECT_TRUE(witness);
    RunFrames();
    // A new component may be stored where the old one was. The old handle must not come to life
    // again by pointing at it, and its use must throw. Being hidden, the newcomer adds nothing to
    // the trail.
    Hidden("takes the freed slot");

    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->Describe(), NoneError);
    // The action is tied to the witness and does nothing once that is gone, so "called" is missing
    // below.
    action();
    EXPECT_THAT(TakeTrail(), ElementsAre("a disable", "a destroy"));
}

TEST_F(Lifecycle, TheOldSceneIsGoneBeforeAHeldOneIsCreated) {
    WriteContent("scenes/next.yaml", "children: [{name: new, Witness: {}}]");
    const Ref<Witness> old = Started("old");
    const Ref<Node> kept = Node::Create("kept");
    const Ref<Node> rescued = Node::Create("rescued", old->node);
    kept->KeepAcrossScenes();
    // Moves a child out of the dying tree at the last moment, to a node that survives the change
    // of scene. It must live on, and be active again although its former parent was disabled.
    old->during["destroy"] = [&] { rescued->SetParent(kept); };

    const auto load = Scene::LoadHeld("next");
    // A held scene loads up to kReady and stays there, however many frames pass, and the old scene
    // is not touched until activation is allowed.
    RunFrames(3);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_THAT(TakeTrail(), IsEmpty());

    load->allowActivation = true;
    RunFrames();
    EXPECT_THAT(TakeTrail(), ElementsAre("old disable", "old destroy", "new create", "new enable", "new start"));
    EXPECT_TRUE(load->done && rescued && rescued->IsActiveInHierarchy());
}

// A turn of 90 degrees about the vertical axis takes forward to right. The child lies 4 to the
// right of the parent, which at scale 2 is 2 along the parent's own forward axis, hence {0, 0, 2}.
// With the parent moved to the origin, the same local place is {4, 0, 0} in the world.
TEST_F(Lifecycle, ChangingParentsCanKeepTheWorldPlacement) {
    const Ref<Node> parent = Node::Create("parent");
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalRotation(Euler({0, 90, 0}));
    parent->SetLocalScale(Vec3(2));
    EXPECT_LT(Distance(parent->Forward(), kRight), 1e-5f);

    const Ref<Node> child = Node::Create("child");
    child->SetPosition({5, 2, 3});
    child->SetParent(parent);
    EXPECT_LT(Distance(child->Position(), {5, 2, 3}), 1e-5f);
    EXPECT_LT(Distance(child->LocalPosition(), {0, 0, 2}), 1e-5f);
    parent->SetLocalPosition(kZero);
    EXPECT_LT(Distance(child->Position(), {4, 0, 0}), 1e-5f);
}

TEST_F(Lifecycle, ARoutineThatHidesItsOwnNodeRunsOnToItsNextWait) {
    const Ref<Witness> witness = Started("a");
    witness->StartRoutine(&Witness::HideSelfThenWait);
    // The node is hidden by now, so this start is refused with a warning, and "went on with 64"
    // appears once.
    witness->StartRoutine(&Witness::HideSelfThenWait);
    witness->node->Show();
    RunFrames(2);
    EXPECT_THAT(TakeTrail(), ElementsAre("a disable", "went on with 64", "a enable"));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("inactive")));
}

// The first waiter is stopped at once and must not be resumed later, which is why a single "waiter
// resumed" is expected. For a waiter, being stopped counts as an end like any other.
TEST_F(Lifecycle, StoppingByNameEndsEveryCopyAndResumesTheWaiter) {
    const Ref<Witness> worker = Started("worker");
    const Ref<Witness> waiter = Started("waiter");
    const RoutineHandle first = worker->StartRoutine(&Witness::Count, "one", NextFrame());
    worker->StartRoutine(&Witness::Count, "two", NextFrame());
    waiter->StartRoutine(&Witness::Await, first).Stop();
    waiter->StartRoutine(&Witness::Await, first);
    RunFrames();
    EXPECT_THAT(TakeTrail(), ElementsAre("one", "two"));

    worker->StopRoutine(&Witness::Count);
    RunFrames(2);
    EXPECT_THAT(TakeTrail(), ElementsAre("waiter resumed"));
}

// The same exception takes two ways. Thrown in an awaited routine, it comes out of co_await and is
// caught there; in a routine started by itself it has no caller and goes to the log.
TEST_F(Lifecycle, AnErrorOfASubRoutineReachesItsCallerAndOtherwiseTheLog) {
    const Ref<Witness> witness = Started("a");
    witness->StartRoutine(&Witness::CatchFailure);
    witness->StartRoutine(&Witness::Fail);
    RunFrames();
    EXPECT_THAT(TakeTrail(), ElementsAre("boom"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Witness on a: boom")));
}

// A routine made by calling the lender's method belongs to the lender, whoever starts it. The
// first two are waiting inside such a routine when the lender goes, and end with it. In the third,
// the lender's part awaits an empty handle and is over before that, so the borrower's own "after"
// goes on.
TEST_F(Lifecycle, ARoutineBorrowedFromAnotherObjectEndsWithThatObject) {
    const Ref<Witness> borrower = Started("a"), lender = Started("b");
    const RoutineHandle started = borrower->StartRoutine(lender->Count("lent", NextFrame()));
    const RoutineHandle awaiting = borrower->StartRoutine(borrower->Follow(lender->Count("lent", NextFrame())));
    borrower->StartRoutine(borrower->Follow(lender->Await({})));
    lender->node->Destroy();
    RunFrames();
    TakeTrail();
    RunFrames();
    EXPECT_THAT(TakeTrail(), ElementsAre("after"));
    EXPECT_FALSE(started.IsRunning() || awaiting.IsRunning());
}

// At 0.29 s a lap, three laps fit into a second and the fourth would end at 1.16 s. While the
// scale is 0, this holds for real time alone.
TEST_F(Lifecycle, AtTimeScaleZeroOnlyFramesAndRealTimeGoOn) {
    const Ref<Witness> witness = Started("a");
    witness->StartRoutine(&Witness::Count, "game", Seconds(0.29f));
    witness->StartRoutine(&Witness::Count, "real", RealSeconds(0.29f));
    witness->StartRoutine(&Witness::Count, "step", PhysicsStep());
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_THAT(TakeTrail(), ElementsAre("real", "real", "real"));

    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_EQ(std::ranges::count(trail, "game"), 3);
    EXPECT_EQ(std::ranges::count(trail, "step"), 50);

    // At 50 steps a second, 30 seconds would be 1500 steps. The total of 55 shows that a long
    // frame is cut short instead of being caught up on in full.
    Engine::Frame(30);
    EXPECT_EQ(witness->steps, 55);
}

// The source is resolved before anybody waits, yet nothing is handed on until the next frame.
// Stopping the first Show must not cancel the task it awaited, since the second awaits the same
// one. The guard's entry precedes "42" because the task's body is left before its waiter resumes.
TEST_F(Lifecycle, AnAnswerArrivesInALaterFrameAndOutlivesAStoppedRoutine) {
    const Ref<Witness> witness = Started("a");
    const TaskSource<int> source;
    source.Resolve(21);
    const Task<int> task = witness->Double(source.GetTask());
    witness->StartRoutine(&Witness::Show, task);
    witness->StopAllRoutines();
    witness->StartRoutine(&Witness::Show, task);
    EXPECT_THAT(TakeTrail(), IsEmpty());
    RunFrames();
    EXPECT_THAT(TakeTrail(), ElementsAre("task left", "42"));
}

// The chain runs from the source through the owner's task and the other's task to Show. Destroying
// the owner breaks it in the middle: both guards run, no number is shown, and the late answer
// finds nobody waiting.
TEST_F(Lifecycle, ATaskEndsSilentlyWithItsOwnerAndSoDoesWhoeverAwaitsIt) {
    const Ref<Witness> owner = Started("owner");
    const Ref<Witness> other = Started("other");
    const TaskSource<int> source;
    other->StartRoutine(&Witness::Show, other->Double(owner->Double(source.GetTask())));
    owner->node->Destroy();
    RunFrames();
    source.Resolve(1);
    RunFrames(2);
    EXPECT_THAT(TakeTrail(), ElementsAre("owner disable", "owner destroy", "task left", "task left"));
    EXPECT_GT(other->frames, 0);
}

// The guard uses a lapsed handle, which throws while the routine is being taken down. The error
// has to be caught and logged there, because an exception that leaves a destructor ends the
// program.
TEST_F(Lifecycle, TheCleanUpOfAStoppedRoutineMayFindItsTargetGone) {
    const Ref<Witness> witness = Started("a");
    const Ref<Node> other = Node::Create("other");
    witness->StartRoutine(witness->HideAtTheEnd(other));
    other->Destroy();
    RunFrames();
    witness->node->Hide();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("none")));
}

TEST_F(Lifecycle, AnErrorThatNobodyAwaitsIsLogged) {
    const Ref<Witness> witness = Started("a");
    const TaskSource<int> source;
    witness->Double(source.GetTask());
    source.Fail(std::runtime_error("refused"));
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("refused")));
}

// The cover itself goes on getting frames, 1 from Started and 3 here, though it is told of the
// pause as well. The game gets none, and the answer, posted before the hold, waits with it.
TEST_F(Lifecycle, BehindACoverTheGameIsPausedAndAnswersWait) {
    const Ref<Witness> game = Started("game");
    const Ref<Witness> cover = Started("cover");
    const int framesBefore = game->frames;
    game->StartRoutine(&Witness::Count, "tick", NextFrame());
    Engine::Post([] { trail.emplace_back("answer"); });
    Engine::HoldBehind(*cover->node);
    RunFrames(3);
    EXPECT_THAT(TakeTrail(), ElementsAre("game pause", "cover pause"));
    EXPECT_EQ(game->frames, framesBefore);
    EXPECT_EQ(cover->frames, 4);

    cover->node->Destroy();
    // The first frame removes the cover; in the second the game resumes, then gets the answer,
    // then its tick.
    RunFrames(2);
    EXPECT_THAT(TakeTrail(), ElementsAre("cover disable", "cover destroy", "game resume", "answer", "tick"));
}

// All three events come in before one frame. The release is held back so that a quick tap is seen
// as pressed for a frame, and the position stays where the press was. The next frame then shows
// the whole way, from 10 to 30.
TEST_F(Lifecycle, APressAndItsReleaseAreSpreadOverTwoFrames) {
    Input::FeedPress({10, 20});
    Input::FeedMove({15, 20});
    Input::FeedRelease({30, 20});
    RunFrames();
    EXPECT_TRUE(Input::Pressed() && Input::Held() && !Input::Released());
    EXPECT_EQ(Input::Position(), Vec2(10, 20));
    RunFrames();
    EXPECT_TRUE(!Input::Pressed() && !Input::Held() && Input::Released());
    EXPECT_EQ(Input::Movement(), Vec2(20, 0));
}

} // namespace
} // namespace kv
