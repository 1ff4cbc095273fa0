#include "sdk/Purchases.h"

#include "engine/storage/Settings.h"
#include "engine/text/Format.h"
#include "sdk/desktop/PhoneSheet.h"
#include "sdk/desktop/PhoneStore.h"

#include <random>

namespace kv::sdk::Purchases {
namespace {

// The open purchases, a line each, in the phone's own file: it is written, and flushed, before the game hears of the
// charge, so no charge is ever without its record.
constexpr const char* kOpenKey = "purchases.open";
// Every order charged, a line each, written before the charge's open record: an order in the open record is always
// in it, and one of a charge that could then not be recorded may be too.
constexpr const char* kSoldKey = "purchases.sold";
constexpr const char* kFieldSeparator = "\t";
constexpr int kOrderDigits = 20;

std::string Fact(int product, std::string_view name) {
    return Settings::At("purchases.products").List().at(size_t(product)).At(name).Text();
}

// Tabs and line breaks would cut a record apart.
std::string Plain(std::string text) {
    std::ranges::replace_if(text, [](char letter) { return letter == '\t' || letter == '\n'; }, ' ');
    return text;
}

std::vector<Purchase> Read() {
    std::vector<Purchase> purchases;
    for (const std::string& line : Split(PhoneStore::Get(kOpenKey), "\n")) {
        const std::vector<std::string> fields = Split(line, kFieldSeparator);
        if (fields.size() == 4 && ParseInt(fields[1]))
            purchases.push_back({fields[0], *ParseInt(fields[1]), fields[2], fields[3]});
    }
    return purchases;
}

bool Write(const std::vector<Purchase>& purchases) {
    std::string text;
    for (const Purchase& purchase : purchases)
        text += fmt::format("{1}{0}{2}{0}{3}{0}{4}\n", kFieldSeparator, purchase.order, purchase.product,
                            purchase.buyer, purchase.note);
    return PhoneStore::SetIfSaved(kOpenKey, text);
}

std::string NewOrder() {
    std::random_device entropy;
    std::string digits;
    std::generate_n(std::back_inserter(digits), kOrderDigits, [&] { return char('0' + entropy() % 10); });
    return "order-" + digits;
}

} // namespace

void Initialize(Action ready) {
    Simulation::Answer(ready);
}

std::string PriceText(int product) {
    return Fact(product, "price");
}

void Buy(int product, const std::string& buyer, const std::string& note, Callback<std::optional<Purchase>> done) {
    const std::string body = fmt::format("{}\n{}\n\nNothing is charged.", Fact(product, "title"), PriceText(product));
    PhoneSheet::Ask(Simulation::Service::Purchases,
                    {.title = "Purchase", .picture = "icon_gem", .body = body, .choices = {"Buy"}, .leave = "Cancel"},
                    [=](std::optional<int> bought) {
                        if (!bought) {
                            done(std::nullopt);
                            return;
                        }
                        const Purchase purchase{NewOrder(), product, Plain(buyer), Plain(note)};
                        std::vector<Purchase> open = Read();
                        open.push_back(purchase);
                        // A charge that could not be recorded is not made.
                        if (!PhoneStore::SetIfSaved(kSoldKey, PhoneStore::Get(kSoldKey) + purchase.order + "\n") ||
                            !Write(open)) {
                            done(std::nullopt);
                            return;
                        }
                        Simulation::Journal().push_back(fmt::format("purchase {} {}", purchase.order, product));
                        done(purchase);
                    });
}

std::vector<Purchase> Unfinished() {
    return Read();
}

void Finish(const std::string& order) {
    std::vector<Purchase> open = Read();
    if (std::erase_if(open, [&](const Purchase& purchase) { return purchase.order == order; }) > 0)
        Write(open);
}

} // namespace kv::sdk::Purchases

namespace kv::sdk {

std::vector<std::string> Simulation::SoldOrders() {
    std::vector<std::string> orders = Split(PhoneStore::Get(Purchases::kSoldKey), "\n");
    std::erase(orders, "");
    return orders;
}

} // namespace kv::sdk
