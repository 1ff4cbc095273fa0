/*
 * Holds the part of the JSON conversion that does not depend on the record: parsing, printing and
 * the checks that throw a JsonError.
 */
#include "engine/net/JsonRecord.h"

#include "engine/text/Format.h"

namespace kv::json {
namespace {

// Values are copied recursively, so a hostile depth could exhaust the stack.
constexpr int kMaxDepth = 32;

bool LimitDepth(int depth, Value::parse_event_t /*event*/, Value& /*parsed*/) {
    if (depth > kMaxDepth)
        throw JsonError("JSON: nested too deeply");
    return true;
}

} // namespace

std::string KeyOf(std::string_view member) {
    if (member.ends_with('_'))
        member.remove_suffix(1);
    return std::string(member);
}

Value Parse(std::string_view text) {
    if (Trim(text).empty())
        return {};
    // With false, a syntax error yields a discarded value instead of the library's own exception.
    Value value = Value::parse(text, LimitDepth, false);
    if (value.is_discarded())
        throw JsonError("JSON: the text is malformed");
    return value;
}

std::string Dump(const Value& value) {
    // Prints on one line, and replaces invalid UTF-8 where the library would otherwise throw.
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

void Expect(bool fits, std::string_view key) {
    if (!fits)
        throw JsonError(fmt::format("JSON: the value of {} has the wrong type or size", key));
}

} // namespace kv::json
