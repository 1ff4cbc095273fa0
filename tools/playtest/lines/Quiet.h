#pragma once

#include <string>

// When nothing moves between the game and the server, so that what each holds can be compared. `ledger` waits for
// it, and the monkey compares at such moments.
namespace kv::playtest {

// What is on its way between the game and the server, or empty when nothing is: a request in flight, a change whose
// routine has not ended, an item post between the network popup's attempts, a popup that holds goods (a reward still
// to be granted, a request kept for the player's retry), or coins in the air that add gold as they land. Anything on
// its way may have been taken by the server already, and not yet by the game, or the other way round.
std::string OnItsWay();

// Logged in, with nothing on its way and nothing that the next stage report has yet to carry: the game's record and
// the server's ought to be equal. A battle's gold and gems, and the experience, levels and records of its play, reach
// the server only with the stage's report: until then the game is ahead of the server by design.
bool IsSettled();

} // namespace kv::playtest
