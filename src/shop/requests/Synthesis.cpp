/*
 * Reads one knight's recipe from the synthesis table, then tells how many steps the stock allows
 * and what several steps cost and make.
 */
#include "shop/requests/Synthesis.h"

#include "data/QvData.h"
#include "shop/requests/ItemRequests.h"

namespace kv {

Synthesis::Synthesis(int32_t knightId) : source(knightId) {
    const QvCSVParserSynthesis& table = QvData::Static->GetSynthesis();
    result = table.GetResultBullet(knightId);
    need = table.GetNeedQty(knightId);
    yield = table.GetResultQty(knightId);
    // A positive gold price wins; the gem price counts only without one.
    const int32_t gold = table.GetPriceGold(knightId);
    price =
        gold > 0 ? QvInven::Price{ItemType::GOLD, gold} : QvInven::Price{ItemType::GEM, table.GetPriceGem(knightId)};
}

int32_t Synthesis::StepsInStock() const {
    // Negative stock counts as none. With 7 unused and 3 needed, the division gives 2 steps.
    return need > 0 ? std::max(QvInven::Static->GetUnusedAmmoQty(source), 0) / need : 0;
}

std::optional<Synthesis::Order> Synthesis::Repeat(int32_t steps) const {
    const std::optional<int32_t> used = ItemRequests::Times(steps, need);
    const std::optional<int32_t> made = ItemRequests::Times(steps, yield);
    const std::optional<int32_t> total = ItemRequests::Times(steps, price.amount);
    // A recipe that needs nothing is refused too, so nothing can be made for free.
    if (steps <= 0 || need <= 0 || !used || !made || !total)
        return std::nullopt;
    return Order{*used, *made, {price.currency, *total}};
}

} // namespace kv
