/*
 * Holds a single page of counts that the player's code fills while a wave or challenge runs.
 * TurnPage prints it, if the line `diary` has been given, and starts the next. The count of all
 * defeats lives outside the page, so it survives the turning and can be probed at any time.
 */
#include "playtest/player/Diary.h"

#include "battle/grid/QvEnemyForce.h"
#include "data/QvInven.h"
#include "director/PlayerRecord.h"
#include "director/QvGameMaster.h"
#include "playtest/Line.h"
#include "playtest/Probe.h"

namespace kv::playtest::Diary {
namespace {

Page page;
int allDefeats = 0;
bool printing = false;

// The counts come from the page, but level, gold, gems and power are read now, so they show the
// player after the wave. Purchases come out sorted by name, as in `ball*3,grade*1`.
void Print(int wave) {
    const QvInven& inventory = *QvInven::Static;
    std::vector<std::string> bought;
    for (const auto& [what, count] : page.purchases)
        bought.push_back(fmt::format("{}*{}", what, count));
    fmt::print("wave={} minute={:.1f} seconds={:.0f} volleys={} defeats={} spells={} row={} health={} level={} gold={} "
               "gems={} stage={} knights={} power={} heroes={} cannons={} bought={}\n",
               wave, Time::PreciseReal() / 60, Time::PreciseReal() - page.began, page.volleys, page.defeats,
               page.spells, page.nearestRow, page.leastHealthPercent, inventory.princessLevel, inventory.haveGold,
               inventory.haveGem, QvGameMaster::Static->enemyForce->levelCurrent, inventory.GetAllCount(),
               inventory.GetNormalPower(), inventory.GetSpecialPower(), inventory.GetCannonAttackPower(),
               fmt::join(bought, ","));
    // Lets a reader of a pipe or log see each line at once, even if the launch dies later.
    std::fflush(stdout);
}

const Lines lines{
    {"diary", "from now on prints a line for each wave or challenge that `autoplay` and its kin finish",
     [](Session&, Words&) { printing = true; }},
};

const Probes probes{
    {"defeats", "that `autoplay` and its kin have met in this launch",
     [](Session&, const std::string&) { return std::to_string(allDefeats); }, Printed::Number},
    {"seconds", "since this launch began",
     [](Session&, const std::string&) { return std::to_string(int(Time::PreciseReal())); }, Printed::Number},
};

} // namespace

// The reference stays good across TurnPage, which overwrites the same object.
Page& Today() {
    return page;
}

void NoteDefeat() {
    ++page.defeats;
    ++allDefeats;
}

// Keeps the worst seen since the page was begun. A higher tileZ is nearer the rampart, hence the
// maximum; empty cells and redirectors do not count.
void NoteDanger() {
    const QvGameMaster& director = *QvGameMaster::Static;
    page.leastHealthPercent = std::min(page.leastHealthPercent, 100 * director.princessHP / PlayerRecord::MaxHealth());
    for (const auto& column : director.enemyForce->GetEnemyForceArray()) {
        for (const Ref<QvUnitBlock>& block : column) {
            if (block && block->typeMob != QvUnitBlockType::REDIRECTOR)
                page.nearestRow = std::max(page.nearestRow, block->tileZ);
        }
    }
}

void TurnPage(int wave) {
    if (printing)
        Print(wave);
    // The other fields fall back to their defaults, among them 100 percent health, from which the
    // next minimum is taken.
    page = {.began = Time::PreciseReal()};
}

} // namespace kv::playtest::Diary
