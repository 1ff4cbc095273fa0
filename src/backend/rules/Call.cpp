/*
 * Converts between request JSON and the types the rules work with, and makes and digests tokens.
 * The Read functions reach their members through Member, so a missing or mistyped one ends as a
 * BadRequest before the caller gets a value.
 */
#include "backend/rules/Call.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace kv::backend {
namespace {

// `hasType` is one of Json's own type tests. On a value that is no object, find gives end(), so
// that too is a BadRequest.
const Json& Member(const Json& object, const char* name, bool (Json::*hasType)() const) {
    const auto found = object.find(name);
    if (found == object.end() || !((*found).*hasType)())
        throw BadRequest(fmt::format("'{}' is missing or of the wrong type", name));
    return *found;
}

Kind ReadKind(const Json& object) {
    using enum Kind;
    constexpr Kind kKinds[] = {Level, Exp,    Gold,       Gem,    Wave,      Challenge, Grade, Knight, Gun,
                               Hero,  Cannon, Cannonball, Coupon, AutoEquip, KnightId,  GunId, HeroId};
    const auto kind = static_cast<Kind>(ReadInt32(object, "item_type"));
    // The cast takes any number, so this list is what keeps unknown kinds out of the rules. A new
    // kind has to be added to it.
    if (std::ranges::find(kKinds, kind) == std::end(kKinds))
        throw BadRequest("unknown 'item_type'");
    return kind;
}

} // namespace

// A missing parameter and an empty one look the same to the caller.
std::string Call::QueryValue(const std::string& name) const {
    const auto found = request.query.find(name);
    return found == request.query.end() ? "" : found->second;
}

int64_t ReadNumber(const Json& object, const char* name, int64_t min, int64_t max) {
    const Json& member = Member(object, name, &Json::is_number_integer);
    const auto number = member.get<int64_t>();
    // An unsigned number above INT64_MAX turns negative in the conversion: 18446744073709551615
    // becomes -1, which could otherwise pass for a number in range.
    const bool wrapped = member.is_number_unsigned() && number < 0;
    if (wrapped || number < min || number > max)
        throw BadRequest(fmt::format("'{}' is out of range", name));
    return number;
}

int32_t ReadInt32(const Json& object, const char* name) {
    return static_cast<int32_t>(ReadNumber(object, name, INT32_MIN, INT32_MAX));
}

std::string ReadText(const Json& object, const char* name) {
    return Member(object, name, &Json::is_string).get<std::string>();
}

// All seven members are required, even those that mean nothing for the row's kind.
Row ReadRow(const Json& object) {
    return {ReadKind(object),
            ReadInt32(object, "item_id"),
            ReadInt32(object, "item_sub_id"),
            ReadInt32(object, "item_qty"),
            ReadInt32(object, "item_reserve_qty"),
            ReadInt32(object, "level"),
            ReadInt32(object, "exclude")};
}

std::vector<Row> ReadRows(const Json& object, const char* name) {
    std::vector<Row> rows;
    for (const Json& item : Member(object, name, &Json::is_array))
        rows.push_back(ReadRow(item));
    return rows;
}

Json WriteRows(const std::vector<Row>& rows) {
    // Made an array at once, so that no rows give [] and not null.
    Json list = Json::array();
    for (const Row& row : rows) {
        list.push_back({{"item_type", row.kind},
                        {"item_id", row.id},
                        {"item_sub_id", row.subId},
                        {"item_qty", row.quantity},
                        {"item_reserve_qty", row.reserve},
                        {"level", row.level},
                        {"exclude", row.exclude}});
    }
    return list;
}

std::string Digest(std::string_view token) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), digest.data());
    // Two digits for each byte, so 10 gives "0a" and the length is always 64. Equal tokens give
    // equal digests, which lets SQL look them up.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string RandomToken() {
    std::array<unsigned char, 32> bytes{};
    // Failure must throw, since the array would still hold its zeros and the token could be
    // guessed.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("no randomness for a token");
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace kv::backend
