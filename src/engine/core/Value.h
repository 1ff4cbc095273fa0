#pragma once

#include "engine/core/Object.h"

#include <any>
#include <optional>
#include <string_view>

namespace kv {

// An argument of a call made by name. Its type is checked when the call is made.
using Value = std::any;
using Arguments = std::vector<Value>;

namespace detail {
template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;
} // namespace detail

// Texts travel as std::string, objects as weak handles, reals as float.
template <class T>
Value ToValue(T value) {
    if constexpr (std::is_null_pointer_v<T>)
        return Ref<Object>();
    else if constexpr (detail::kIsRef<T> || std::is_convertible_v<T, Object*>)
        return Ref<Object>(value);
    else if constexpr (std::is_convertible_v<T, std::string_view>)
        return std::string(value);
    else if constexpr (std::is_same_v<T, double>)
        return float(value);
    else
        return value;
}

// None when the value does not fit T. A 32-bit integer widens; enumerations and integers never mix.
template <class T>
std::optional<T> FromValue(const Value& value) {
    if constexpr (detail::kIsRef<T>) {
        const auto* object = std::any_cast<Ref<Object>>(&value);
        if (!object)
            return std::nullopt;
        const T typed = object->template As<std::remove_pointer_t<decltype(T().get())>>();
        return typed || !*object ? std::optional<T>(typed) : std::nullopt;
    } else {
        if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, float>) {
            if (const auto* narrow = std::any_cast<int32_t>(&value))
                return T(*narrow);
        }
        const T* exact = std::any_cast<T>(&value);
        return exact ? std::optional<T>(*exact) : std::nullopt;
    }
}

} // namespace kv
