#pragma once

#include <map>
#include <string>

// How the player has fared in this launch. After the line `diary`, each page is printed as it is finished.
namespace kv::playtest::Diary {

// One wave, with all its attempts, or one challenge.
struct Page {
    double began = 0;
    int volleys = 0;
    int defeats = 0;
    int spells = 0;
    int nearestRow = 0;
    int leastHealthPercent = 100;
    std::map<std::string, int> purchases;
};

Page& Today();
void NoteDefeat();
void NoteDanger(); // how near the zombies are, and how hurt the princess
void TurnPage(int wave);

} // namespace kv::playtest::Diary
