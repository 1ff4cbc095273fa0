#pragma once

#include "playtest/Session.h"

// The account that a monkey's run keeps to: the one it first logged in to.
namespace kv::playtest::monkey {

// A new run takes the next account it logs in to as its home.
void ForgetHome(Session& session);

// When a press has taken the run to another account, it goes back the way a player would, through the settings, and
// reads back that it is there. A guest's account holds no login to go back by: a player who left it plays on with the
// account the game gave them, and so does the run.
void KeepToHome(Session& session);

// The last few presses, which say how the run left its account.
void NotePress(Session& session, const std::string& handler);

} // namespace kv::playtest::monkey
