#include "sdk/Purchases.h"

#include "engine/storage/Settings.h"
#include "sdk/desktop/PhoneSheet.h"

namespace kv::sdk::Purchases {
namespace {

std::string Fact(int product, std::string_view name) {
    return Settings::At("purchases.products").List().at(size_t(product)).At(name).Text();
}

} // namespace

void Initialize(Action ready) {
    Simulation::Answer(ready);
}

std::string PriceText(int product) {
    return Fact(product, "price");
}

void Buy(int product, Callback<bool> done) {
    const std::string body = fmt::format("{}\n{}\n\nNothing is charged.", Fact(product, "title"), PriceText(product));
    PhoneSheet::Ask(Simulation::Service::Purchases,
                    {.title = "Purchase", .picture = "icon_gem", .body = body, .choices = {"Buy"}, .leave = "Cancel"},
                    [done](std::optional<int> bought) { done(bought.has_value()); });
}

} // namespace kv::sdk::Purchases
