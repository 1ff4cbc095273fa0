// Lines that set up the battle field, where a script needs to know what stands on it, and probes that read it.

#include "battle/Battle.h"
#include "battle/Pooled.h"
#include "battle/grid/QvEnemyForce.h"
#include "battle/knights/QvUnitMyBase.h"
#include "data/QvConfig.h"
#include "director/widgets/QvUIDamageDigit.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "playtest/Probe.h"
#include "playtest/Session.h"

namespace kv::playtest {
namespace {

void PutBlock(Session&, Words& words) {
    const std::string name = words.Text();
    const int column = words.Integer(0, QvEnemyForce::constTileNumberWidth - 1);
    const int row = words.Integer(0, QvEnemyForce::constTileNumberDepth - 1);
    const int health = words.Count();
    const Ref<QvUnitBlock> block = Battle::Grid()->CreateMonster(name);
    if (!block)
        Fail("the grid makes no block '{}'", name);
    Battle::Grid()->PlaceBlock(block, column, row);
    // One number serves as initial health, current health and level, so `block Jail_04 2 3 500`
    // puts a block of level 500 with 500 health at column 2, row 3.
    block->InitHealth(health);
    block->SetHealthCurrent(health);
    block->SetLevel(health);
    block->node->Show();
}

void EmptyField(Session&, Words&) {
    for (const auto& column : Battle::Grid()->GetEnemyForceArray()) {
        // A copy, not a reference into the array, so that the node can still be reached if taking
        // the block off the grid changes the cell.
        for (const Ref<QvUnitBlock> block : column) {
            if (block) {
                Battle::Grid()->EVENT_REMOVE_FROM_TILE_BUFFER(block);
                Pooled::Return(block->node);
            }
        }
    }
}

void FightUnaided(Session&, Words&) {
    QvConfig::Static->criticalDamageBasePercent = 0;
    NodeAt("Rampart/pet")->Hide();
}

// The line's node stays where it is; only its layer changes, to `wall_far`, and this is what makes
// knights bounce.
void CloseReturnLine(Session&, Words&) {
    NodeAt("return_line")->layer = Layers::Named("wall_far");
}

// Turns "2,3" into "2 3" so that Words can check the ranges; a third part, as in "2,3,4", is left
// over and fails. An empty cell reads 0 instead of throwing Absent, so `until health:2,3 == 0`
// ends once the block is gone.
std::string HealthAt(Session&, const std::string& cell) {
    Words words(ReplaceAll(cell, ",", " "));
    const int column = words.Integer(0, QvEnemyForce::constTileNumberWidth - 1);
    const int row = words.Integer(0, QvEnemyForce::constTileNumberDepth - 1);
    if (!words.IsEmpty())
        Fail("name a cell: COLUMN,ROW");
    const Ref<QvUnitBlock> block = Battle::Grid()->GetMonster(column, row);
    return std::to_string(block ? block->GetHealth() : 0);
}

std::string FastestKnight(Session&, const std::string&) {
    float fastest = 0;
    for (const Component* knight : Scene::FindAll(QvUnitMyBase::StaticClass(), Search::ActiveOnly))
        fastest = std::max(fastest, Length(knight->node->Get<RigidBody>()->Velocity()));
    // Rounded, so 0.4 reads 0: that reading means that the active knights hardly move, or that
    // there are none.
    return std::to_string(RoundToInt(fastest));
}

std::string LargestCritical(Session&, const std::string&) {
    int largest = 0;
    for (const Component* digit : Scene::FindAll(QvUIDamageDigit::StaticClass(), Search::ActiveOnly)) {
        const Ref<Text> text = digit->node->Get<Text>();
        // Only the colour tells an ordinary critical from other digits. Below, value() throws on a
        // text that is no whole number, rather than skip it.
        if (text->IsEnabled() && text->color == QvUIDamageDigit::kCriticalColor)
            largest = std::max(largest, ParseInt(text->GetText()).value());
    }
    return std::to_string(largest);
}

// Crowd.cpp runs `block` and `no_return` by name, with the words of `block` in this order, so a
// change here has to be made there too.
const Lines lines{
    {"block TEMPLATE COLUMN ROW HEALTH", "puts a block on the grid, in place of whatever stands there", PutBlock},
    {"empty_field", "takes every block off the grid, for no reward", EmptyField},
    {"no_return", "knights bounce off the rampart from here on, so that a volley goes on hitting", CloseReturnLine},
    {"unaided", "no ordinary criticals and no pet from here on, so that damage can be counted", FightUnaided},
};

const Probes probes{
    {"health:COLUMN,ROW", "of the block that covers that cell; 0 for none", HealthAt, Printed::Number},
    {"critical_digit", "the largest ordinary critical that a block shows now; 0 for none", LargestCritical,
     Printed::Number},
    {"knight_speed", "of the fastest knight on the field", FastestKnight, Printed::Number},
};

} // namespace
} // namespace kv::playtest
