/*
 * Converts records to JSON and back with code chosen at compile time. JSON_RECORD gives a record a
 * Visit function that passes each key and member to a callback. Write and Read both go through it,
 * so the two directions share the same keys, and they recurse through nested records, lists and
 * optionals. FromJson parses the text into a value tree first and then reads the record out of it.
 */
#pragma once

// Only for the .cpp that describes records: it brings in the whole JSON library, and a file that includes it can
// convert no records but its own.

#include "engine/net/Json.h"

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

// Describes a record for ToJson and FromJson. Write it in namespace kv, after the records that it contains. Members
// go by their own names; a closing underscore, as in `signed_`, is left out.
#define JSON_RECORD(Record, ...)                                                                                       \
    template <>                                                                                                        \
    struct JsonMembers<Record> {                                                                                       \
        static void Visit(auto& record, auto visit) {                                                                  \
            NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KV_JSON_MEMBER, __VA_ARGS__))                                     \
        }                                                                                                              \
    };                                                                                                                 \
    template std::string ToJson(const Record&);                                                                        \
    template std::optional<Record> FromJson(std::string_view);

// For `signed_` this becomes a call of visit with the key "signed" and record.signed_.
#define KV_JSON_MEMBER(member) visit(json::KeyOf(#member), record.member);

namespace kv {

// Left undefined here, so using a type that nobody has described fails to compile.
template <class Record>
struct JsonMembers;

// What reading starts from. Specialise it for a record that has no default constructor.
template <class T>
T JsonBlank() {
    return T{};
}

namespace json {

using Value = nlohmann::ordered_json;

std::string KeyOf(std::string_view member);
Value Parse(std::string_view text);
std::string Dump(const Value& value);
void Expect(bool fits, std::string_view key);

// Tells whether T is made from the given template: true for std::vector<int> with std::vector,
// false for int.
template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsA<Template<Args...>, Template> = true;

// Types without a branch of their own, such as float, end up at JsonMembers and do not compile
// unless described.
template <class T>
Value Write(const T& source) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(source);
    } else if constexpr (std::is_integral_v<T> || std::is_same_v<T, std::string>) {
        return source;
    } else if constexpr (kIsA<T, std::optional>) {
        return source ? Write(*source) : Value();
    } else if constexpr (kIsA<T, std::vector>) {
        Value list = Value::array();
        for (const auto& element : source)
            list.push_back(Write(element));
        return list;
    } else {
        Value object = Value::object();
        // The ordered JSON type keeps keys as they were inserted, which gives the text the
        // described order.
        JsonMembers<T>::Visit(source, [&](const std::string& key, const auto& member) { object[key] = Write(member); });
        return object;
    }
}

template <class T>
T Read(const Value& value, std::string_view key) {
    if constexpr (std::is_enum_v<T>) {
        // Any number that fits the underlying type is accepted, even if no enumerator has it.
        return static_cast<T>(Read<std::underlying_type_t<T>>(value, key));
    } else if constexpr (std::is_same_v<T, bool>) {
        Expect(value.is_boolean(), key);
        return value.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        // Unsigned values are tested first, because they count as integers too and a large one
        // would wrap in int64_t. For uint8_t, 255 passes while 256 and -1 are refused, and 3.0 is
        // refused as a fraction type.
        Expect(value.is_number_unsigned() ? std::in_range<T>(value.get<uint64_t>())
                                          : value.is_number_integer() && std::in_range<T>(value.get<int64_t>()),
               key);
        return value.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        Expect(value.is_string(), key);
        return value.get<std::string>();
    } else if constexpr (kIsA<T, std::optional>) {
        // A null member does not get this far: the record branch skips it, and the optional keeps
        // its initial value.
        return Read<typename T::value_type>(value, key);
    } else if constexpr (kIsA<T, std::vector>) {
        // Elements are read under the list's key, so an error names the list and not the position.
        Expect(value.is_array(), key);
        T list;
        for (const Value& element : value)
            list.push_back(Read<typename T::value_type>(element, key));
        return list;
    } else {
        Expect(value.is_object(), key);
        // Starts from the blank record and overwrites only the members that are found and not
        // null.
        T record = JsonBlank<T>();
        JsonMembers<T>::Visit(record, [&]<class Member>(const std::string& memberKey, Member& member) {
            const auto found = value.find(memberKey);
            if (found != value.end() && !found->is_null())
                member = Read<Member>(*found, memberKey);
        });
        return record;
    }
}

} // namespace json

template <class Record>
std::string ToJson(const Record& record) {
    return json::Dump(json::Write(record));
}

template <class Record>
std::optional<Record> FromJson(std::string_view text) {
    const json::Value value = json::Parse(text);
    // Parse gives a null value for blank text, so both cases end here.
    if (value.is_null())
        return std::nullopt;
    return json::Read<Record>(value, "the record");
}

} // namespace kv
