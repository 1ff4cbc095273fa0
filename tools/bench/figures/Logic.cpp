/*
 * Times logic frames while a full volley bounces about a full grid. FrameMilliseconds fills the
 * grid, arms the account, walls off the return line and fires, and starts timing only once the
 * whole volley is out. The two figures differ just in the percentile they take, and both need the
 * battle that inBattle prepares.
 */
#include "battle/Battle.h"
#include "battle/grid/QvEnemyForce.h"
#include "battle/launcher/QvUnitPlayer.h"
#include "bench/Figure.h"
#include "data/QvInven.h"

namespace kv::bench {
namespace {

constexpr int kKnights = 75, kCannons = 6, kBallsForTheWholeRun = 100;
constexpr int kFrames = 1200;
constexpr int32_t kHealth = 1000000;

// Up to the row that crashes.
void FillGrid(QvEnemyForce& grid) {
    for (int32_t row = 0; row < QvEnemyForce::kLastRow; ++row) {
        for (int32_t column = 0; column < QvEnemyForce::constTileNumberWidth; ++column) {
            const Ref<QvUnitBlock> block = grid.CreateMonster("Zombie_Meadow");
            grid.PlaceBlock(block, column, row);
            block->InitHealth(kHealth);
            block->node->Show();
        }
    }
}

void Arm(QvInven& inven) {
    inven.listWeapon.begin()->second->qty = kKnights;
    for (int32_t slot = 0; slot < kCannons; ++slot) {
        inven.AddDefaultCannon(slot);
        // The slot's cannon has to be added first. All 100 entries point to one shared ball.
        inven.GetCannonFromSlot(slot)->listBall.assign(kBallsForTheWholeRun, std::make_shared<InvenCannonBall>());
    }
    Battle::Launcher()->PlaceCannon();
}

// The return line becomes a wall, so that the whole volley stays in flight and hits a block several times a second.
double FrameMilliseconds(playtest::Session& session, int percentile) {
    FillGrid(*Battle::Grid());
    Arm(*QvInven::Static);
    Scene::Find("return_line")->layer = Layers::Named("wall_far");
    session.Run("aim 40");
    session.Run("until QvUnitPlayer.state == WAIT");
    // A volley still leaving the launcher would make the early frames cheaper than the rest.
    session.Run(fmt::format("expect QvUnitPlayer.fired == {}", kKnights));

    std::vector<double> times;
    for (int frame = 0; frame < kFrames; ++frame)
        times.push_back(MillisecondsOf([&] { session.Frame(); }));
    std::ranges::sort(times);
    // Of 1200 sorted times, 50 picks index 600 and 99 picks 1188; a percentile of 100 would index
    // past the end.
    return times[times.size() * size_t(percentile) / 100];
}

// Has to stand above the figures table, which copies it while the file's statics are built from
// top to bottom.
const std::vector<std::string> inBattle{"account level=10 wave=4", "lobby", "tap ON_CLICK_CONTINUE",
                                        "until my_turn == true"};

const Figures figures{
    {"logic_ms", "the median frame's logic and physics with 75 knights, a full grid and six cannons",
     [](playtest::Session& session) { return FrameMilliseconds(session, 50); }, inBattle},
    {"logic_p99_ms", "the 99th percentile of those frames",
     [](playtest::Session& session) { return FrameMilliseconds(session, 99); }, inBattle},
};

} // namespace
} // namespace kv::bench
