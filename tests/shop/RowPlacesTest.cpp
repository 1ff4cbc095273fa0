#include "shop/panel/RowPlaces.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// The letters are the keys: the list's own order, what was shown last, and what is shown now.
TEST(RowPlaces, RowsKeepThePlacesThatTheyWereShownInAndNewOnesComeInBesideTheirNeighbours) {
    const struct {
        std::string fresh, shown, kept;
    } cases[] = {
        {"abc", "", "abc"},      // the first listing is the list's own
        {"bca", "abc", "abc"},   // a row that would move up or down stays
        {"abdc", "abc", "abdc"}, // a new row follows the row before it in the list's order
        {"dabc", "abc", "dabc"}, // or leads, as it does there
        {"cxa", "abc", "acx"},   // b is gone, and x follows c, as it does there
        {"aab", "aba", "aba"},   // a key of two items takes them in turn
    };
    for (const auto& [fresh, shown, kept] : cases) {
        std::vector<char> keys(shown.begin(), shown.end());
        const std::vector<char> rows =
            KeepPlaces(std::vector<char>(fresh.begin(), fresh.end()), keys, [](char row) { return row; });
        EXPECT_EQ(std::string(rows.begin(), rows.end()), kept) << fresh << " after " << shown;
        EXPECT_EQ(std::string(keys.begin(), keys.end()), kept) << "the keys that are remembered";
    }
}

} // namespace
} // namespace kv
