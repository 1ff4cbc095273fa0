#include "playtest/lines/monkey/Drift.h"

#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "platform/QvNetManager.h"
#include "playtest/lines/Ledgers.h"
#include "playtest/lines/Quiet.h"
#include "playtest/lines/monkey/Run.h"

namespace kv::playtest::monkey {
namespace {

// One entry of `ledger`'s differences: "  gold: 120 in the game, 100 on the server".
struct Difference {
    std::string line;
    std::string held; // on the server
};

constexpr std::string_view kShownThen = " in the game, ";

// By entry.
std::map<std::string, Difference> Entries(const std::string& differences) {
    std::map<std::string, Difference> entries;
    for (const std::string& line : Split(differences, "\n")) {
        const size_t colon = line.find(": ");
        const size_t shown = line.rfind(kShownThen);
        if (colon != std::string::npos && shown != std::string::npos)
            entries[std::string(Trim(line.substr(0, colon)))] = {line, line.substr(shown + kShownThen.size())};
    }
    return entries;
}

} // namespace

void DriftWatch::Watch() {
    if (!IsSettled())
        return;
    AddReached(session, std::string(kQuietMoments));
    const uint32_t account = QvNetManager::Static->accountIdx;
    if (account != driftAccount)
        driftSince.reset();
    std::string differences = LedgerDifferences(session, account);
    if (differences.empty()) {
        driftSince.reset();
        return;
    }
    driftSince = driftSince.value_or(Time::PreciseReal());
    driftAccount = account;
    driftSeen = differences;
    const auto agreedOrBusy = [&] {
        differences = LedgerDifferences(session, account);
        return differences.empty() || !IsSettled();
    };
    const double left = kLedgerSeconds - (Time::PreciseReal() - *driftSince);
    if (left > 0 && session.WaitUntil(agreedOrBusy, float(left))) {
        if (differences.empty())
            driftSince.reset();
        return;
    }
    FailLedgers(differences);
}

void DriftWatch::CheckNothingLostToKill() {
    if (IsSettled()) {
        if (const std::string differences = LedgerDifferences(session, QvNetManager::Static->accountIdx);
            !differences.empty()) {
            FailLedgers(differences);
        }
        return;
    }
    if (!driftSince || !IsLoggedIn() || QvNetManager::Static->accountIdx != driftAccount || !OnItsWay().empty())
        return;
    const std::map<std::string, Difference> now = Entries(LedgerDifferences(session, driftAccount));
    std::string standing;
    for (const auto& [entry, seen] : Entries(driftSeen)) {
        if (const auto still = now.find(entry); still != now.end() && still->second.held == seen.held)
            standing += fmt::format("\n{}, where a quiet moment saw {}", still->second.line, Trim(seen.line));
    }
    if (!standing.empty())
        FailLedgers(standing);
}

} // namespace kv::playtest::monkey
