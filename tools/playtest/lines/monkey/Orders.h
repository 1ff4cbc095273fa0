#pragma once

#include "playtest/Session.h"

// The gem packs of the phone's store, as the monkey audits them.
namespace kv::playtest::monkey {

// The gems of each pack that the phone's store holds open for the account, as the store showed them at the purchase.
std::vector<int64_t> OpenPackGems(uint32_t account);

// A pack that is open is paid for, and due: the next login delivers it, unless the server had paid it already and only
// its answer was lost. So the gems that an account gains over a kill are those of some of its open packs, each once,
// as far as the record's count holds them: the server stops the gems at its top.
bool IsDue(int64_t gemsBefore, int64_t gained, const std::vector<int64_t>& packs);

// The server keeps each store order that it pays, with how often it paid it: each is one that the store sold, and paid
// once. An order under another name is one that the server cannot know again, and may pay again.
void CheckOrdersPaidOnce(Session& session);

} // namespace kv::playtest::monkey
