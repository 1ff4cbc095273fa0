/*
 * Times how long the game and the server differ across the quiet moments of a run, and fails once
 * that time is used up. Each Watch either clears the clock, leaves it running for a later call, or
 * ends in FailLedgers.
 */
#include "playtest/lines/monkey/Drift.h"

#include "engine/time/Time.h"
#include "platform/QvNetManager.h"
#include "playtest/lines/Ledgers.h"
#include "playtest/lines/Quiet.h"
#include "playtest/lines/monkey/Run.h"

namespace kv::playtest::monkey {

void DriftWatch::Watch() {
    if (!IsSettled())
        return;
    AddReached(session, std::string(kQuietMoments));
    const uint32_t account = QvNetManager::Static->accountIdx;
    // A clock started on another account says nothing of this one's difference.
    if (account != driftAccount)
        driftSince.reset();
    std::string differences = LedgerDifferences(session, account);
    if (differences.empty()) {
        driftSince.reset();
        return;
    }
    driftSince = driftSince.value_or(Time::PreciseReal());
    driftAccount = account;
    const auto agreedOrBusy = [&] {
        differences = LedgerDifferences(session, account);
        return differences.empty() || !IsSettled();
    };
    // A difference first found 4 seconds ago leaves kLedgerSeconds less 4 to wait; with nothing
    // left, it fails at once.
    const double left = kLedgerSeconds - (Time::PreciseReal() - *driftSince);
    if (left > 0 && session.WaitUntil(agreedOrBusy, float(left))) {
        if (differences.empty())
            driftSince.reset();
        return;
    }
    FailLedgers(differences);
}

} // namespace kv::playtest::monkey
