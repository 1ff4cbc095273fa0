#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kv {

// Bad content or settings. The text is one line: "file:line: cause".
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value of a YAML file that remembers where it was written. Every misreading throws a DataError naming that place.
class Data {
public:
    enum class Kind { Null, Scalar, List, Map };

    static Data Load(const std::filesystem::path& file);
    static Data Parse(const std::string& text, const std::string& fileName);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& Text() const;
    const std::vector<Data>& List() const;    // null reads as empty
    const std::vector<Data>& Entries() const; // of a map, in written order, each with its `key`; null reads as empty

    const Data* Find(std::string_view name) const;
    const Data& At(std::string_view name) const;
    void AllowKeys(std::initializer_list<std::string_view> names) const;

    // Reads any type that has a `Read(const Data&, T&)` overload.
    template <class T>
    T As() const {
        T value{};
        Read(*this, value);
        return value;
    }

    template <class T>
    T Get(std::string_view name, T fallback) const {
        const Data* entry = Find(name);
        return entry && !entry->IsNull() ? entry->As<T>() : fallback;
    }

    std::string Place() const;
    [[noreturn]] void Fail(std::string_view cause) const;

    Kind kind = Kind::Null;
    std::string key;
    std::string text;
    std::vector<Data> items;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

void Read(const Data& data, bool& value);
void Read(const Data& data, int32_t& value);
void Read(const Data& data, int64_t& value);
void Read(const Data& data, float& value);
void Read(const Data& data, std::string& value);
void Read(const Data& data, Vec2& value);  // [x, y], or one number for both
void Read(const Data& data, Vec3& value);  // [x, y, z], [x, y], or one number for all
void Read(const Data& data, Vec4& value);  // [x, y, z, w], or one number for all
void Read(const Data& data, Color& value); // "#rrggbb", "#rrggbbaa", or a name of palette.yaml ("ink", "ink/0.5")

template <class E>
    requires std::is_enum_v<E>
void Read(const Data& data, E& value) {
    const std::optional<E> parsed = ParseEnum<E>(data.Text());
    if (!parsed)
        data.Fail("unknown value '" + data.Text() + "'");
    value = *parsed;
}

template <class T>
void Read(const Data& data, std::vector<T>& values) {
    values.clear();
    for (const Data& item : data.List())
        values.push_back(item.As<T>());
}

template <class T, size_t N>
void Read(const Data& data, std::array<T, N>& values) {
    if (data.List().size() != N)
        data.Fail("expected a list of " + std::to_string(N));
    for (size_t i = 0; i < N; ++i)
        Read(data.items[i], values[i]);
}

} // namespace kv
