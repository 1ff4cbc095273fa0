// Cannons, the pet, the spells, the effects and the shadow switch.

#include "battle/BattleTest.h"
#include "battle/Pooled.h"
#include "battle/cameras/OrbitCamera.h"
#include "battle/cameras/ViewportFit.h"
#include "battle/knights/QvUnitMyBase.h"
#include "battle/scenery/QvLightControl.h"
#include "battle/spells/QvSpellManager.h"
#include "battle/support/QvUnitCannonBall.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "framework/JxEventListener.h"

namespace kv {
namespace {

using testing::ElementsAre;
using Block = QvUnitBlock;

// Adds the spell manager to the battle fixture, together with a helper that sends the events a
// cast needs.
class SupportTest : public BattleTest {
protected:
    // As the princess's cut-in does.
    static void StartShow(QvSpellType type) {
        // True opens the skill. The spear trap test later sends the same event with false to close
        // it.
        JxEventListener::Broadcast("EVENT_PRINCESS_SKILL", true, type);
        JxEventListener::Broadcast("EVENT_SPELL_EFFECT", type);
    }

    // Base classes are constructed first, so the grid already exists when this initializer asks
    // its node for the manager.
    Ref<QvSpellManager> spells = grid->node->Get<QvSpellManager>();
};

TEST_F(SupportTest, ACannonFiresItsWeakestBallFirstAtTheWeakestOfTheFrontRow) {
    // The health steps 50, 49, 47, 43 show hits of 1, 2 and 4, so the balls go out as 0, 1, 3 and
    // not in the order given here.
    GiveCannon({3, 0, 1});
    // This block has the lowest health of the three but stands in row 2, behind the front row 6,
    // so it must not draw a shot.
    const Ref<Block> behind = Put("Zombie_Meadow", 5, 2, 1);
    const Ref<Block> strong = Put("Zombie_Meadow", 0, 6, 90);
    const Ref<Block> weak = Put("Zombie_Meadow", 2, 6, 50);
    // With no knights loaded, the health lost below comes from the cannon alone.
    Load(0);
    Fire();
    // Each value has to be seen in turn within its own five seconds. Two balls landing in the same
    // step would skip a value and fail.
    for (const int32_t left : {49, 47, 43})
        EXPECT_TRUE(RunUntil([&] { return weak->GetHealth() == left; }, 5)) << left;
    // 90 + 1, so neither of the other two blocks was touched.
    EXPECT_EQ(strong->GetHealth() + behind->GetHealth(), 91);
    EXPECT_EQ(report->turnsEnded, 1);
}

TEST_F(SupportTest, APooledLauncherTakesItsCannonsAlong) {
    GiveCannon({0});
    EXPECT_EQ(CountShown("Cannon01"), 1);
    Pooled::Return(launcher->node);
    EXPECT_EQ(CountShown("Cannon01"), 0);
}

TEST_F(SupportTest, AShotThatCannotReachItsTargetDropsAndExplodes) {
    // The shot starts 20 above the launcher and gets no target below, so falling is the only way
    // it can end.
    const Ref<Node> shot = Pooled::Show("CANNON_BALL_00", launcher->node->Position() + Vec3(0, 20, 5));
    shot->Get<QvUnitCannonBall>()->Fire(nullptr, launcher->node, 60, 1, false);
    EXPECT_TRUE(RunUntil([&] { return !shot->IsActive(); }, 2));
    EXPECT_EQ(CountShown("CFXM_Explosion_Cannon"), 1);
}

TEST_F(SupportTest, ThePetStrikesTheFrontRowOnlyDuringThePlayersTurn) {
    Scene::Find("Rampart/pet", Search::All)->Show();
    const Ref<Block> first = Put("Zombie_Meadow", 0, 6, 900);
    // Also in the front row and far weaker, yet its health must stay at 5: the pet does not pick
    // the weakest as the cannon does.
    const Ref<Block> weaker = Put("Zombie_Meadow", 1, 6, 5);
    Load(1);
    PlayVolley();
    RunSeconds(1);
    // How often the pet strikes during the volley is not fixed here, so the health is noted after
    // the turn and must then hold still for six more seconds.
    const int32_t health = first->GetHealth();
    EXPECT_LT(health, 900);
    RunSeconds(6);
    EXPECT_EQ(first->GetHealth(), health);
    EXPECT_EQ(weaker->GetHealth(), 5);
}

TEST_F(SupportTest, TheMeteorShowerDamagesEveryBlock) {
    // The shower takes 30 from each block: this one dies exactly at zero, and the boss drops from
    // 100 to 70.
    Put("Zombie_Meadow", 0, 0, 30);
    const Ref<Block> survivor = Put("Boss_Turnip", 2, 5, 100);
    StartShow(QvSpellType::METHO);
    ASSERT_TRUE(RunUntil([&] { return !report->kills.empty(); }, 4));
    EXPECT_THAT(report->kills, ElementsAre(true));
    EXPECT_EQ(survivor->GetHealth(), 70);
    EXPECT_EQ(CountShown("crash_piece_s"), 1);
    EXPECT_FALSE(spells->CanSpell(QvSpellType::METHO));
    // The kill comes while the show is still running, so casting is refused until these seconds
    // have passed. The orbit camera must be back on by then too.
    RunSeconds(2.2f);
    EXPECT_TRUE(spells->CanSpell(QvSpellType::METHO));
    EXPECT_TRUE(OrbitCamera::Main()->IsEnabled());
}

TEST_F(SupportTest, LeavingTheBattleEndsTheMeteorShower) {
    StartShow(QvSpellType::METHO);
    // The show switches the orbit camera off. Waiting for that proves the shower is under way
    // before the battle is left.
    ASSERT_TRUE(RunUntil([] { return !OrbitCamera::Main()->IsEnabled(); }));
    JxEventListener::Broadcast("EVENT_GOTO_IDLE");
    RunFrames();
    EXPECT_TRUE(OrbitCamera::Main()->IsEnabled());
    EXPECT_FALSE(Scene::Find("Meteor"));
    EXPECT_TRUE(spells->CanSpell(QvSpellType::METHO));
}

TEST_F(SupportTest, TheSpearTrapHitsEachRowOfItsColumnWhileTheKnightsStandStill) {
    // Put at column 0 but hit by a trap in column 1, so the boss reaches into that column. It
    // loses 40 in all, while the zombie in column 2 loses nothing.
    const Ref<Block> deep = Put("Boss_Turnip", 0, 3, 100);
    const Ref<Block> beside = Put("Zombie_Meadow", 2, 3, 100);
    Load(1);
    Fire();
    // Gives a knight time to take off, since at(0) below needs one in the air.
    RunSeconds(0.3f);
    // The column is announced before the show starts, because the cast itself carries only the
    // spell type.
    JxEventListener::Broadcast("EVENT_RECENT_SPEAR_POSITION_X", 1);
    StartShow(QvSpellType::SPEAR_TRAP);
    const Vec3 held = FlyingKnights().at(0)->node->Position();
    RunSeconds(3);
    EXPECT_EQ(deep->GetHealth(), 60);
    EXPECT_EQ(beside->GetHealth(), 100);
    EXPECT_EQ(FlyingKnights().at(0)->node->Position(), held);

    // The knights hang still until the skill is closed. Only then can they come home and end the
    // turn.
    JxEventListener::Broadcast("EVENT_PRINCESS_SKILL", false, QvSpellType::SPEAR_TRAP);
    EXPECT_TRUE(RunUntil([&] { return report->turnsEnded == 1; }, 3));
}

TEST_F(SupportTest, TheHealComesTwoSecondsAfterItsCastAndClosesIt) {
    spells->Spell_Heal();
    // 1.9 seconds is just short of the heal and 0.2 more is just past it. In between, the open
    // cast blocks other spells as well, here the meteor shower.
    RunSeconds(1.9f);
    EXPECT_EQ(report->heals, 0);
    EXPECT_FALSE(spells->CanSpell(QvSpellType::METHO));
    RunSeconds(0.2f);
    EXPECT_EQ(report->heals, 1);
    EXPECT_TRUE(spells->CanSpell(QvSpellType::HEAL));
}

TEST_F(SupportTest, TheFireballDestroysItsColumnAndPutsItsFiresAway) {
    // No health is given, so the block has the default of 1000, and the fireball still destroys
    // it.
    Put("Zombie_Meadow", 1, 2);
    const Ref<Block> beside = Put("Zombie_Meadow", 2, 2);
    spells->Spell_Fireball(1);
    RunSeconds(5);
    EXPECT_EQ(report->kills.size(), 1);
    EXPECT_TRUE(beside->IsStanding());
    EXPECT_EQ(CountShown("CFXM_Spell_Fire"), 0);
}

TEST_F(SupportTest, OneShotEffectsAreCappedAndEndInTime) {
    // Six are asked for at once and four are shown. The 0.6 seconds further down outlast the 0.5
    // that each may play.
    for (int i = 0; i < 6; ++i)
        QvFxControl::PlayOnce("CFXM_Clone", kZero, 0.5f);
    RunFrames(2);
    EXPECT_EQ(CountShown("CFXM_Clone"), 4);
    RunSeconds(0.6f);
    EXPECT_EQ(CountShown("CFXM_Clone"), 0);

    // An unknown name must leave exactly one error behind.
    QvFxControl::PlayOnce("no such effect", kZero, 1);
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(SupportTest, TheShadowSwitchReachesTheLauncherAndIsRememberedForTheNextScene) {
    QvLightControl::Static->EnableRTShadow(true);
    // Switching on first makes this call a real change, whatever the setting was before.
    QvLightControl::Static->EnableRTShadow(false);
    EXPECT_FALSE(launcher->node->GetInChildren<Model>()->castShadows);
    // This block is put after the switch, so new models have to pick up the setting as well as
    // those already there.
    EXPECT_FALSE(Put("Zombie_Meadow", 0, 0)->node->GetInChildren<Model>()->castShadows);

    const Ref<Node> next = Spawn("{Light: {}, QvLightControl: {lightMain: .}}");
    EXPECT_FALSE(next->Get<Light>()->shadows);
}

TEST(ViewportFitTest, KeepsTheDesignShapeInTheMiddleOfAnyScreen) {
    // Unpacks the viewport into an array so that Pointwise can compare it number by number.
    const auto fit = [](Vec2 screen) {
        const Viewport fitted = FitDesignShape(screen);
        return std::array{fitted.x, fitted.y, fitted.width, fitted.height};
    };
    const auto near = [](std::array<float, 4> expected) {
        return testing::Pointwise(testing::FloatNear(1e-5f), expected);
    };
    EXPECT_THAT(fit({720, 1280}), near({0, 0, 1, 1}));
    // At width 1080 the 720 by 1280 shape is 1920 high. That is 0.8 of 2400 and leaves 0.1 above
    // and below.
    EXPECT_THAT(fit({1080, 2400}), near({0, 0.1f, 1, 0.8f}));
    // Here the height is the limit: 2048 high means 1152 wide, which is 0.75 of 1536 and leaves
    // 0.125 on each side.
    EXPECT_THAT(fit({1536, 2048}), near({0.125f, 0, 0.75f, 1}));
}

} // namespace
} // namespace kv
