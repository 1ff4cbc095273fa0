#pragma once

// For .cpp files only: this brings in the whole JSON library.

#include "engine/net/JsonRecord.h"
#include "engine/text/Format.h"

#include <map>
#include <span>

namespace kv::QwSocket {

struct ObjectExtensions {
    // A record from texts keyed by its members' names; the record's JSON_RECORD must be in sight. A number that
    // overflows its member reads as the largest unsigned 32-bit one. Any other misfit throws std::invalid_argument.
    template <class Record>
    static Record ToObject(const std::map<std::string, std::string>& source) {
        Record record = JsonBlank<Record>();
        size_t assigned = 0;
        JsonMembers<Record>::Visit(record, [&](const std::string& key, auto& member) {
            if (const auto entry = source.find(key); entry != source.end()) {
                Convert(entry->second, member);
                ++assigned;
            }
        });
        if (assigned != source.size())
            throw std::invalid_argument("a key names no member of the record");
        return record;
    }

private:
    template <class Member>
    static void Convert(const std::string& text, Member& member) {
        if constexpr (std::is_same_v<Member, std::string>) {
            member = text;
        } else if constexpr (std::is_same_v<Member, bool>) {
            if (text != "true" && text != "True" && text != "false" && text != "False")
                throw std::invalid_argument("a value is neither true nor false");
            member = text == "true" || text == "True";
        } else if constexpr (std::is_integral_v<Member>) {
            const std::optional<int64_t> number = ParseInt64(text);
            if (!number)
                throw std::invalid_argument("a value is not a whole number");
            member = static_cast<Member>(std::in_range<Member>(*number) ? *number : UINT32_MAX);
        } else {
            throw std::invalid_argument("a member cannot be set from a text");
        }
    }
};

struct ArrayUtils {
    static std::vector<uint8_t> SubArray(std::span<const uint8_t> bytes, size_t index, size_t length) {
        if (index > bytes.size() || length > bytes.size() - index)
            throw std::out_of_range("the range lies outside the array");
        const auto part = bytes.subspan(index, length);
        return {part.begin(), part.end()};
    }
};

} // namespace kv::QwSocket
