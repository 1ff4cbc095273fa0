/*
 * Compares the store's purchases with what the server paid for them. OpenPackGems and IsDue work
 * together over a kill, one listing the packs beforehand and the other judging the gain, while
 * CheckOrdersPaidOnce looks at the orders of the whole profile.
 */
#include "playtest/lines/monkey/Orders.h"

#include "backend/LocalServer.h"
#include "base/Saturating.h"
#include "data/QvInven.h"
#include "playtest/lines/monkey/Run.h"
#include "sdk/Purchases.h"
#include "sdk/desktop/Simulation.h"
#include "shop/stores/GemPackDelivery.h"

#include <set>

namespace kv::playtest::monkey {

std::vector<int64_t> OpenPackGems(uint32_t account) {
    std::vector<int64_t> gems;
    for (const sdk::Purchases::Purchase& purchase : sdk::Purchases::Unfinished()) {
        if (purchase.buyer == GemPackDelivery::BuyerOf(account))
            gems.push_back(GemPackDelivery::GemsOf(purchase));
    }
    return gems;
}

bool IsDue(int64_t gemsBefore, int64_t gained, const std::vector<int64_t>& packs) {
    // Gathers the sum of every choice of packs: 100 and 250 give 0, 100, 250 and 350. The 0 stands
    // for no delivery at all.
    std::set<int64_t> sums{0};
    for (const int64_t gems : packs) {
        // Walks a copy, since sums inserted during the walk would be met again and add the same
        // pack more than once.
        for (const int64_t sum : std::set(sums))
            sums.insert(sum + gems);
    }
    // Near the top of the gem count, a pack adds less than it holds, so each total is capped
    // before the gain is taken from it.
    return std::ranges::any_of(
        sums, [&](int64_t sum) { return Held<decltype(QvInven::haveGem)>(gemsBefore + sum) - gemsBefore == gained; });
}

void CheckOrdersPaidOnce(Session& session) {
    // The store's own history, which it keeps over every launch of the profile.
    const std::vector<std::string> soldOrders = sdk::Simulation::SoldOrders();
    const std::set<std::string> sold(soldOrders.begin(), soldOrders.end());
    std::string orders;
    for (const backend::PaidOrder& paid : LocalServerOf(session).GetService().GetPaidOrders()) {
        if (paid.times > 1)
            orders += fmt::format("\n  {} of account {} was paid {} times", paid.order, paid.account, paid.times);
        if (!sold.contains(paid.order))
            orders += fmt::format("\n  {} of account {} was paid, and the store sold no such order", paid.order,
                                  paid.account);
    }
    if (!orders.empty())
        Fail("the server paid a store order more than once, or one that the store never sold:{}", orders);
}

} // namespace kv::playtest::monkey
