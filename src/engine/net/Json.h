#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Plain records as JSON text. Both functions exist for each record that some .cpp has described with JSON_RECORD
// (engine/net/JsonRecord.h).
namespace kv {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every member, in the described order; enumerations as numbers.
template <class Record>
std::string ToJson(const Record& record);

// None for a blank text and for "null". Members that are absent or null keep their initial values, and unknown ones
// are ignored. Throws a JsonError for anything else that does not fit the record; its text never quotes the input.
template <class Record>
std::optional<Record> FromJson(std::string_view text);

} // namespace kv
