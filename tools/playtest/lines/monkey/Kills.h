#pragma once

#include "playtest/Session.h"

// A kill of the process, as the monkey makes one: what it notes of the account before, and checks over the next start.
namespace kv::playtest::monkey {

// Notes the account that is logged in, as the server holds it, and the packs that are open for it.
void NoteBeforeKill(Session& session);

// The start after a kill reaches the lobby, and neither takes from the account nor adds to it on the way, but for
// the gem packs that were paid for and not yet delivered; and the game then agrees with the server. False when no
// kill has been noted since the last check.
bool CheckLastKill(Session& session);

// How many kills the account has come through.
int KillsSoFar(const Session& session);

} // namespace kv::playtest::monkey
