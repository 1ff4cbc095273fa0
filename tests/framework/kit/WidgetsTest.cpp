/*
 * Builds small screens from YAML, feeds them presses, moves and wheel turns, and checks what the
 * widgets report and where they lie. Handlers named in the YAML, such as click: Note(a), write to
 * the WidgetLog on the root, and TakeNotes reads and empties it. Fed input takes effect as frames
 * run, so the touch helpers run some after feeding it. Expected positions are worked out on a
 * screen 720 wide and 1280 high, with y growing upwards.
 */
#include "engine/ui/Widgets.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Pointer.h"
#include "support/EngineTest.h"

namespace kv {

// Writes down what the widgets below it report.
class WidgetLog : public Component {
    DECLARE_COMPONENT(WidgetLog, Component);

public:
    void Note(std::string what) { notes.push_back(what); }
    void Switched(bool on) { notes.push_back(on ? "on" : "off"); }
    void Chose(int index) { notes.push_back(std::to_string(index)); }

    std::vector<std::string> notes;
};

// Registration lets the YAML name these methods. With an argument in the text, as in Note(a), that
// argument is passed; a bare Switched or Chose receives the widget's own value.
COMPONENT(WidgetLog, METHOD(Note), METHOD(Switched), METHOD(Chose))

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{360, 640};

class WidgetsTest : public EngineTest {
protected:
    // Replaces root without removing the screen before it. A test that builds several must hide
    // the old one first, or it would still take presses.
    void Screen(const std::string& children) {
        root = Spawn("{Canvas: {}, WidgetLog: {}, children: [" + children + "]}");
        RunFrames();
    }

    template <class T>
    Ref<T> The(const char* name) {
        return root->Find(name)->Get<T>();
    }

    Vec2 PlaceOf(const char* name) { return root->Find(name)->Position(); }
    // Leaves an empty log behind, so that a check sees just what was noted since the one before.
    std::vector<std::string> TakeNotes() { return std::exchange(root->Get<WidgetLog>()->notes, {}); }

    // A finger takes longer than a frame to come down again.
    static void Touch(Vec2 from, Vec2 to) {
        Input::FeedPress(from);
        Input::FeedRelease(to);
        RunFrames(3);
    }
    static void Tap(Vec2 point) { Touch(point, point); }

    // Gives the first target whose node has this name, or a default one if there is none.
    Pointer::Target TargetOf(const char* name) {
        for (const Pointer::Target& target : Pointer::Targets()) {
            if (target.control->node->name == name)
                return target;
        }
        return {};
    }

    Ref<Node> root;
};

TEST_F(WidgetsTest, APopupFadesBelowAnotherAndComesBack) {
    Screen("{name: lower, use: popup, order: 1}, {name: upper, use: popup, order: 2}");
    RunSeconds(0.3f);
    EXPECT_EQ(The<CanvasGroup>("lower")->alpha, 0);
    EXPECT_EQ(The<CanvasGroup>("upper")->alpha, 1);
    // Hiding the upper popup is all it takes: the lower one fades in again without being told.
    root->Find("upper")->Hide();
    RunSeconds(0.3f);
    EXPECT_EQ(The<CanvasGroup>("lower")->alpha, 1);
}

TEST_F(WidgetsTest, AnchoredEdgesHoldThroughResizingAndReparenting) {
    Screen(R"({name: box, use: rect, size: [200, 100], anchor: top_left, position: [16, -16], children: [
                {name: group, children: [{name: corner, use: rect, size: 20, anchor: bottom_right}]},
                {name: inset, use: rect, size: [-20, 0], margin: [0, 30, 0, 10]}]})");
    // The centre lies half the size in from the anchored corner: 16 + 100 = 116 and 1280 - 16 - 50
    // = 1214.
    EXPECT_EQ(PlaceOf("box"), Vec2(116, 1214));
    // The group has no rectangle of its own, so the corner is anchored to the box, whose right
    // edge is 216 and bottom edge 1164; half of its size of 20 is 10.
    EXPECT_EQ(PlaceOf("corner"), Vec2(206, 1174));
    // A size of -20 with no side margins leaves 200 - 20 = 180, and the margins of 30 and 10 leave
    // 100 - 40 = 60.
    EXPECT_EQ(The<Rect>("inset")->Size(), Vec2(180, 60));

    The<Rect>("box")->SetSize({300, 200});
    // Resizing keeps the anchored offset, so the box grows to the right and down and takes the
    // corner with it.
    EXPECT_EQ(The<Rect>("box")->AnchoredPosition(), Vec2(16, -16));
    EXPECT_EQ(PlaceOf("corner"), Vec2(306, 1074));

    // Under the root the same anchor refers to the whole screen: 720 - 10 = 710, and 10 up from
    // the bottom.
    EXPECT_EQ(Instantiate(root->Find("corner"), root)->Position(), Vec3(710, 10, 0));
}

TEST_F(WidgetsTest, ATemplateWithItsOwnCanvasIsCentredAloneOrInsideAnother) {
    Screen("");
    const Ref<Node> alone = Spawn("{use: popup, order: 5}");
    EXPECT_EQ(Vec2(alone->Position()), kMiddle);
    EXPECT_EQ(Vec2(Instantiate(alone, root)->Position()), kMiddle);
}

TEST_F(WidgetsTest, ACanvasWithACameraPutsItsWidgetsInThatCamerasView) {
    root = Spawn(R"({WidgetLog: {}, children: [{name: eye, Camera: {}, position: [0, 90, -9], rotation: [80, 0, 0]},
        {Canvas: {camera: eye}, children: [{name: a, use: go_button, position: [200, 500], click: Note(a)}]}]})");
    // The camera moves after the canvas has been set up, and the button has to follow it: its
    // place of 200, 500 from the middle is still seen at 560, 1140.
    root->Find("eye")->SetPosition({5, 80, 0});
    RunFrames();
    const Vec2 seen = The<Camera>("eye")->WorldToScreen(root->Find("a")->Position());
    EXPECT_LT(glm::distance(seen, Vec2(560, 1140)), 0.1f);
    Tap(seen);
    EXPECT_THAT(TakeNotes(), ElementsAre("a"));
}

TEST_F(WidgetsTest, AClickNeedsPressAndReleaseOnAButtonThatIsStillUsable) {
    Screen("{name: a, use: go_button, click: Note(a)}");
    const Ref<Button> button = The<Button>("a");
    button->onClick.Add(Action(button.get(), [&] { root->Get<WidgetLog>()->Note("code"); }));
    Tap(kMiddle);
    // Clear drops the listener added in code but not the one from the YAML, so the second tap
    // notes just one more a.
    button->onClick.Clear();
    Tap(kMiddle);
    EXPECT_THAT(TakeNotes(), ElementsAre("a", "code", "a"));

    // Four presses that must not click: released elsewhere, begun elsewhere, released during a
    // pause, and released after the button was made unusable.
    Touch(kMiddle, {10, 10});
    Touch({10, 10}, kMiddle);
    Input::FeedPress(kMiddle);
    RunFrames();
    Engine::SetPaused(true);
    Input::FeedRelease(kMiddle);
    Engine::SetPaused(false);
    RunFrames();
    Input::FeedPress(kMiddle);
    RunFrames();
    button->interactable = false;
    Input::FeedRelease(kMiddle);
    RunFrames();
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(WidgetsTest, WhatLiesOnTopDecidesWhetherAPressGetsThrough) {
    // The flag tells whether the tap reaches button a. An inactive, lower or clipped dim lets it
    // through, but a cover at alpha 0 or a button that cannot be used still swallows it, and notes
    // no b either.
    const std::pair<const char*, bool> covers[] = {
        {"use: card", true},
        {"use: dim, active: false", true},
        {"use: dim, Canvas: {order: -1}", true},
        {"use: rect, size: 10, position: [100, 0], Clipper: {}, children: [{use: dim, size: 999}]", true},
        {"use: blocker", false},
        {"use: popup, CanvasGroup: {alpha: 0}", false},
        {"use: go_button, click: Note(b), Button: {interactable: false}", false},
        {"use: go_button, click: Note(b), Button: {enabled: false}", false},
        {"use: go_button, click: Note(b), CanvasGroup: {alpha: 0}", false},
    };
    for (const auto& [cover, through] : covers) {
        Screen(fmt::format("{{name: a, use: go_button, size: 80, click: Note(a)}}, {{{}}}", cover));
        // What the target list claims must agree with what the tap then really does.
        EXPECT_EQ(TargetOf("a").CanBePressed(), through) << cover;
        Tap(kMiddle);
        EXPECT_EQ(TakeNotes().size(), through ? 1u : 0u) << cover;
        // Out of the way before the next cover is tried, and before the check that nothing is left
        // under the pointer.
        root->Hide();
    }
    EXPECT_FALSE(Pointer::IsOverInterface(kMiddle));
}

TEST_F(WidgetsTest, APressWhereAWidgetHasJustGoneReachesNothingUnderIt) {
    const struct {
        const char* cover;
        std::function<void(Node&)> leave;
        std::vector<std::string> heard; // from the press that comes down in the frame after
    } cases[] = {
        {"use: dim", [](Node& cover) { cover.Hide(); }, {}},
        {"use: dim, Canvas: {order: 5}",
         [](Node& cover) {
             // The frame that follows must not lift the guard: the press after it still reaches
             // nothing.
             cover.Destroy();
             RunFrames();
         },
         {}},
        {"use: go_button, click: Note(b)", [](Node& cover) { cover.Hide(); }, {}},
        {"use: go_button, click: Note(b)",
         [](Node& cover) {
             // A widget hidden and shown again within the same frame counts as never gone, so it
             // takes the press itself.
             cover.Hide();
             cover.Show();
         },
         {"b"}},
        // What went away beneath a panel that stays was not what the finger was aimed at.
        {"use: dim, Canvas: {order: -1}", [](Node& cover) { cover.Hide(); }, {"a"}},
    };
    for (const auto& [cover, leave, heard] : cases) {
        Screen(fmt::format("{{name: a, use: go_button, size: 80, click: Note(a)}}, {{name: cover, {}}}", cover));
        leave(*root->Find("cover"));
        // The interface says what it keeps a press for, before and after, so that a tool need not guess.
        const std::string gone = Pointer::GoneFrom(kMiddle);
        // With nothing heard, the text must name the cover; when the press did reach a button, the
        // cover must not be in it.
        EXPECT_EQ(gone.find("/cover") != std::string::npos, heard.empty()) << cover << ": " << gone;
        const int presses = Pointer::LastPress().number;
        Tap(kMiddle);
        EXPECT_EQ(TakeNotes(), heard) << cover;
        // A press that is kept back is still counted, and it records the same reason that was
        // given before it came down.
        EXPECT_EQ(Pointer::LastPress().number, presses + 1) << cover;
        EXPECT_EQ(Pointer::LastPress().keptFor, gone) << cover;
        EXPECT_EQ(bool(Pointer::LastPress().reached), gone.empty()) << cover;
        EXPECT_THAT(Pointer::GoneFrom(kMiddle), IsEmpty()) << cover;
        // The guard is used up after one tap. The second reaches button a wherever the first was
        // swallowed, and otherwise the same button as before.
        Tap(kMiddle);
        EXPECT_THAT(TakeNotes(), ElementsAre(heard.empty() ? "a" : heard[0])) << cover;
        root->Hide();
    }
}

TEST_F(WidgetsTest, AFingerThatCameDownOnAPanelStaysItsOwnOnceThePanelHasGone) {
    Screen("{name: a, use: go_button, size: 80, position: [0, -300], click: Note(a)}, {name: cover, use: dim}");
    Input::FeedPress(kMiddle);
    RunFrames();
    root->Find("cover")->Destroy();
    RunFrames();
    // Neither staying in place nor moving onto another button turns this finger into one on the
    // field, and letting go over that button does not click it.
    for (const Vec2 point : {kMiddle, PlaceOf("a")}) {
        Input::FeedMove(point);
        RunFrames();
        EXPECT_FALSE(Pointer::IsFingerOnField());
    }
    Input::FeedRelease(PlaceOf("a"));
    RunFrames();
    EXPECT_FALSE(Pointer::IsFingerOnField());
    EXPECT_THAT(TakeNotes(), IsEmpty());

    Input::FeedPress(kMiddle);
    RunFrames();
    EXPECT_TRUE(Pointer::IsFingerOnField());
    Input::FeedRelease(kMiddle);
    RunFrames();
    // The field still sees the finger in the frame of its release and loses it one frame later.
    EXPECT_TRUE(Pointer::IsFingerOnField());
    RunFrames();
    EXPECT_FALSE(Pointer::IsFingerOnField());

    EXPECT_FALSE(Pointer::LastPress().takenFromField);
    Input::FeedPress(kMiddle);
    RunFrames();
    // Even a pause that ends before the next frame takes the finger from the field, and the press
    // keeps a record of that.
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    RunFrames();
    EXPECT_FALSE(Pointer::IsFingerOnField());
    EXPECT_TRUE(Pointer::LastPress().takenFromField);
    Input::FeedRelease(kMiddle);
    RunFrames();
}

TEST_F(WidgetsTest, GroupedTogglesNotifyOnChangesOnly) {
    Screen(R"({use: choice_bar, children: [{name: a, use: choice, is_on: true, change: Switched},
                                           {name: b, use: choice, change: Note(b)}]})");
    // This toggle is on already, so neither a tap nor SetOn(true) is a change.
    Tap(PlaceOf("a"));
    The<Toggle>("a")->SetOn(true);
    EXPECT_THAT(TakeNotes(), IsEmpty());

    Tap(PlaceOf("b"));
    // Choosing b first switches a off, which reports off, and then notes b.
    EXPECT_THAT(TakeNotes(), ElementsAre("off", "b"));
    EXPECT_FALSE(root->Find("a/on")->IsActive());

    // While hidden, b can be switched off with no other toggle taking its place, and both changes
    // are reported.
    root->Hide();
    The<Toggle>("b")->SetOn(false);
    The<Toggle>("b")->SetOn(true);
    EXPECT_THAT(TakeNotes(), ElementsAre("b", "b"));
}

// It also says when its list opens and closes: by a choice, a press beside it, or as the drop-down goes.
TEST_F(WidgetsTest, ADropdownOpensOnScreenAboveEverythingAndReportsANewChoice) {
    Screen(R"({name: menu, use: dropdown, options: [a, b, c], anchor: bottom_right, change: Chose, shown: Switched},
              {name: under, use: go_button, click: Note(under)})");
    // The same option is chosen twice. Each time the list reports opening and closing, but the
    // index 2 comes once, after the first off, as the second choice changes nothing.
    for (const char* option : {"option_2", "option_2"}) {
        Tap(PlaceOf("menu"));
        RunSeconds(0.5f);
        ASSERT_TRUE(TargetOf(option).CanBePressed());
        Tap(TargetOf(option).point);
    }
    Tap(PlaceOf("menu"));
    // This press beside the list closes it and goes no further, so no under is noted.
    Tap(PlaceOf("under"));
    EXPECT_FALSE(root->Find("list")->IsActive());
    EXPECT_THAT(TakeNotes(), ElementsAre("on", "off", "2", "on", "off", "on", "off"));
    EXPECT_EQ(The<Text>("menu/label")->GetText(), "c");

    Tap(PlaceOf("menu"));
    // The list lies outside the menu in the scene, so hiding the menu has to close it as well and
    // report off.
    root->Find("menu")->Hide();
    RunFrames();
    EXPECT_FALSE(root->Find("list")->IsActive());
    EXPECT_THAT(TakeNotes(), ElementsAre("on", "off"));
}

TEST_F(WidgetsTest, NestedLayoutsCloseUpWhenAChildIsHidden) {
    Screen(R"({name: outer, use: column, anchor: top, fit: true, spacing: 10, children: [
                {use: grid, fit: true, spacing: 0, children: [{name: cell_$i, use: rect, size: 50, repeat: 3}]},
                {name: last, use: rect, size: 20}]})");
    // The cells form two columns around x = 360, so cell_1 is at 360 + 25. The two rows are 100
    // high, and last follows at 1280 - 100 - 10 - 10 = 1160.
    EXPECT_EQ(PlaceOf("cell_1"), Vec2(385, 1255));
    EXPECT_EQ(PlaceOf("last"), Vec2(360, 1160));
    root->Find("cell_0")->Hide();
    RunFrames();
    // With cell_0 hidden, the other two fit in one row: cell_1 moves into its place, the grid
    // shrinks to 50 and last rises by 50. The outer column must therefore be laid out with the new
    // size of the inner grid.
    EXPECT_EQ(PlaceOf("cell_1"), Vec2(335, 1255));
    EXPECT_EQ(PlaceOf("last"), Vec2(360, 1210));
}

class ScrollTest : public WidgetsTest {
protected:
    ScrollTest() {
        Screen(R"({name: list, use: scroll_list, size: 400, spacing: 0, padding: 0, children: [
                    {repeat: 30, name: row_$i, use: touch_area, size: [0, 100], click: Note($i)}]})");
        view = The<ScrollView>("list");
        // Scrolling has to work while the game is paused, so all of these tests run at scale 0.
        Time::SetScale(0);
    }

    // Drags from the middle of the screen by one step a frame. With no frames at rest the finger
    // lifts in full motion, which makes a fling; enough of them let the speed die away first.
    static void Swipe(float pixelsPerFrame, int frames, int framesAtRest) {
        Vec2 finger = kMiddle;
        Input::FeedPress(finger);
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            Input::FeedMove(finger += Vec2(0, pixelsPerFrame));
        }
        RunFrames(framesAtRest);
        Input::FeedRelease(finger);
        RunFrames();
    }

    Ref<ScrollView> view;
};

TEST_F(ScrollTest, FollowsTheFingerWithoutClickingAndGlidesOnAfterAFling) {
    // 15 steps of 10 make 150, and after the rest nothing is added to that.
    Swipe(10, 15, 30);
    RunSeconds(1);
    EXPECT_NEAR(view->content->AnchoredPosition().y, 150, 1);

    Swipe(30, 5, 0);
    RunFrames(10);
    // The fling had carried the list past 400, although the drags add up to just 300. A tap stops
    // it where it is, without clicking the row under the finger.
    Tap(kMiddle);
    const float stopped = view->Offset();
    RunSeconds(1);
    EXPECT_GT(stopped, 400);
    EXPECT_EQ(view->Offset(), stopped);
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(ScrollTest, SpringsBackFromBeyondItsEnds) {
    // Pulls the list 300 the wrong way from its start, so the offset goes below 0 before it
    // springs back.
    Swipe(-30, 10, 0);
    EXPECT_LT(view->Offset(), 0);
    RunSeconds(1);
    EXPECT_EQ(view->Offset(), 0);

    // The wheel acts on what lies under the pointer, so the pointer is moved over the list first.
    Input::FeedMove(kMiddle);
    Input::FeedWheel(-100);
    RunFrames();
    // 30 rows of 100 less the visible 400 leave 2600; the wheel stops there at once and does not
    // overshoot.
    EXPECT_EQ(view->Offset(), 2600);

    // The indexes hold because destroyed children keep their places until a frame runs. The 5 rows
    // left are 500 high, so the list has to come back to 100.
    for (int i = 5; i < 30; ++i)
        view->content->node->Child(i)->Destroy();
    RunSeconds(2);
    EXPECT_EQ(view->Offset(), 100);
}

TEST_F(ScrollTest, ARowOutOfViewTakesNoPressUntilItIsRevealed) {
    EXPECT_FALSE(TargetOf("row_5").inView);
    // The view reaches from y = 440 to 840 and this row lies at 290, below its edge, so the tap
    // must note nothing.
    Tap(PlaceOf("row_5"));
    // The row can be pressed right after this call, with no frame in between.
    view->Reveal(*root->Find("row_20"));
    EXPECT_THAT(TargetOf("row_20").handlers, ElementsAre("Note(20)"));
    Tap(TargetOf("row_20").point);
    EXPECT_THAT(TakeNotes(), ElementsAre("20"));
}

} // namespace
} // namespace kv
