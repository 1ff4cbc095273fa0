/*
 * Exercises the helpers that game code shares: server time, random ranges, mapping points between
 * world, screen and canvas, interface sounds and the clock that announces a new day. Time is
 * driven by RunSeconds and a Calendar set by hand, so that intervals and midnight fall at known
 * moments.
 */
#include "framework/JxUtil.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Calendar.h"
#include "framework/JxEventListener.h"
#include "framework/JxMath.h"
#include "framework/TimeMgr.h"
#include "support/EngineTest.h"

#include <set>

namespace kv {

// Counts day changes. The handler bears the name of its event, since that is how the bus finds it.
class DayCounter : public Component {
    DECLARE_COMPONENT(DayCounter, Component);

public:
    void OnCreate() override { JxEventListener::AddListeners(this, {"EVENT_ANOTHER_DAY_BEGUN"}); }
    void EVENT_ANOTHER_DAY_BEGUN() { ++days; }

    int days = 0;
};

COMPONENT(DayCounter, METHOD(EVENT_ANOTHER_DAY_BEGUN))

namespace {

using Utilities = EngineTest;

TEST_F(Utilities, AServerTimeBecomesLocal) {
    Calendar::SetZone(TimeSpan::FromHours(1));
    const DateTime local = JxUtil::GetLocalTimeFromKoreanTime("2026-03-01 05:00:00");
    // 05:00 in Korea, nine hours ahead, is 20:00 UTC on the day before, and 21:00 in a zone one
    // hour ahead.
    EXPECT_EQ(JxUtil::GetTimeString(local, true, true, true, true, true), "2026.02.28 21:00");
    EXPECT_THROW(JxUtil::GetLocalTimeFromKoreanTime("soon"), std::invalid_argument);
}

TEST_F(Utilities, ARandomRangeIncludesBothEndsInEitherOrder) {
    std::set<int32_t> drawn;
    for (int i = 0; i < 100; ++i)
        drawn.insert(JxMath::Random_RANGE(5, 3));
    // The set drops repeats and sorts, so this demands that both ends and the middle were drawn
    // and nothing outside them.
    EXPECT_THAT(drawn, testing::ElementsAre(3, 4, 5));
}

TEST_F(Utilities, APointOnTheCanvasCoversItsWorldPoint) {
    const Ref<Node> eye = Spawn("{position: [0, 100, -20], rotation: [80, 0, 0], Camera: {main: true}}");
    const Ref<Camera> camera = eye->Get<Camera>();
    const Ref<Node> canvas = Node::Create("canvas", eye);
    // As a child of the camera's node the canvas tilts with it and stays 10 units in front, facing
    // it squarely.
    canvas->SetLocalPosition({0, 0, 10});

    const Vec3 block(8, 0, 12);
    const Vec3 onCanvas = JxUtil::CameraRayIntersectFromWorld(camera, canvas, block);
    const Vec3 screen = JxUtil::GetScreenFromWorld(block, camera);
    // A local z of 0 means that the point lies in the plane of the canvas. The next check asks
    // that it covers the same spot on screen as the block, the last that starting from that spot
    // leads to the same point.
    EXPECT_NEAR(canvas->ToLocal(onCanvas).z, 0, 1e-3);
    EXPECT_LT(Distance(JxUtil::GetScreenFromWorld(onCanvas, camera), screen), 0.1f);
    EXPECT_LT(Distance(JxUtil::CameraRayIntersectFromScreen(camera, canvas, screen), onCanvas), 1e-3f);
}

TEST_F(Utilities, AnInterfaceSoundIsNotRepeatedAtOnceNorPlayedWhenMuted) {
    Spawn("Camera: {main: true}");
    const AudioClip click{"effects/click"}, coin{"effects/hit"};
    EXPECT_TRUE(JxUtil::PlaySound(click));
    RunSeconds(0.05f);
    // 0.05 seconds after the first click is too soon, 0.15 is not. The coin right after a click is
    // played, so the interval is kept for each clip by itself.
    EXPECT_FALSE(JxUtil::PlaySound(click));
    RunSeconds(0.1f);
    EXPECT_TRUE(JxUtil::PlaySound(click));
    EXPECT_TRUE(JxUtil::PlaySound(coin));

    JxUtil::SetSoundVolume(0);
    EXPECT_FALSE(JxUtil::PlaySound(click));
    // The default of 1 would come back if the volume had not been stored.
    EXPECT_EQ(Preferences::GetFloat("Sound", 1), 0);
}

TEST_F(Utilities, TheDayClockAnnouncesMidnightOnce) {
    Calendar::SetZone({});
    Calendar::SetUtcNow({2026, 3, 1, 23, 59, 30});
    const Ref<DayCounter> counter = Node::Create("counter")->Add<DayCounter>();
    EXPECT_EQ(TimeMgr::Instance()->GetYearMonthDay(), "20260301");
    // The count runs to 23:59:59 and not to midnight, hence 29 and not 30. After those 29 seconds
    // the day is still the old one; ten more cross midnight and must announce it once.
    EXPECT_EQ(TimeMgr::Instance()->RemainSecond(), 29);
    RunSeconds(29);
    EXPECT_EQ(counter->days, 0);
    RunSeconds(10);
    EXPECT_EQ(counter->days, 1);
}

} // namespace
} // namespace kv
