#pragma once

#include <cstdint>
#include <string>

namespace kv::playtest {

class Session;

// How long `ledger` gives the game and the server to come to agree, and the monkey a difference that quiet moments see.
inline constexpr float kLedgerSeconds = 30;

// How the game's record and inventory differ from the server's copy of the account, a line for each entry that
// differs; empty when they agree. Reads both as they stand, and waits for nothing.
std::string LedgerDifferences(Session& session, int64_t account);

// The failure of `ledger`, for whatever finds the differences.
[[noreturn]] void FailLedgers(const std::string& differences);

} // namespace kv::playtest
