/*
 * Turns YAML text into a tree of Data values and reads typed values out of it. Parse() lets the
 * library build its nodes, which Convert() copies recursively, giving each value its line and one
 * shared file name. The Read() overloads then fetch text or items through accessors that check the
 * kind first. A value that does not fit ends in Fail(), which throws a DataError carrying that
 * place.
 */
#include "engine/core/Data.h"

#include "engine/core/Resources.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace kv {
namespace {

Data Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file) {
    Data data;
    data.file = file;
    data.line = std::max(node.Mark().line + 1, 1);
    if (node.IsScalar()) {
        data.kind = Data::Kind::Scalar;
        data.text = node.Scalar();
    } else if (node.IsSequence()) {
        data.kind = Data::Kind::List;
        for (const YAML::Node& item : node)
            data.items.push_back(Convert(item, file));
    } else if (node.IsMap()) {
        data.kind = Data::Kind::Map;
        for (const auto& pair : node) {
            Data entry = Convert(pair.second, file);
            entry.key = pair.first.Scalar();
            // The key's line replaces the value's: a map that begins on the line below its key is
            // still reported at the key.
            entry.line = pair.first.Mark().line + 1;
            // Find() returns the first match, so a repeated key would otherwise be ignored without
            // a word. The error names the second one's line.
            if (data.Find(entry.key))
                entry.Fail(fmt::format("'{}' is given twice", entry.key));
            data.items.push_back(std::move(entry));
        }
    }
    return data;
}

template <class Number>
void ReadNumber(const Data& data, std::string_view text, Number& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The conversion stops at the first character that does not fit: "12px" yields 12 without an
    // error code, and only the end pointer shows the rest. A number too large for the type does
    // set the code, and gets the same message.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        data.Fail(fmt::format("expected {}, not '{}'", std::is_integral_v<Number> ? "an integer" : "a number", text));
}

template <class Vector>
void ReadVector(const Data& data, Vector& value, size_t fewest) {
    if (data.IsScalar()) {
        value = Vector(data.As<float>());
        return;
    }
    const std::vector<Data>& items = data.List();
    if (items.size() < fewest || items.size() > size_t(Vector::length()))
        data.Fail(fmt::format("expected {} numbers", Vector::length()));
    // A shorter list leaves the remaining components as the caller had them: [1, 2] read into a
    // Vec3 does not touch its third.
    for (size_t i = 0; i < items.size(); ++i)
        value[int(i)] = items[i].As<float>();
}

} // namespace

Data Data::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw DataError(fmt::format("{}:1: cannot be read", file.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), file.string());
}

Data Data::Parse(const std::string& text, const std::string& fileName) {
    try {
        return Convert(YAML::Load(text), std::make_shared<const std::string>(fileName));
    } catch (const YAML::Exception& error) {
        // A DataError from Convert(), as for a repeated key, is not a YAML::Exception and passes
        // through with its own place.
        throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

const std::string& Data::Text() const {
    if (!IsScalar())
        Fail("expected a single value");
    return text;
}

const std::vector<Data>& Data::List() const {
    if (!IsList() && !IsNull())
        Fail("expected a list");
    return items;
}

const std::vector<Data>& Data::Entries() const {
    if (!IsMap() && !IsNull())
        Fail("expected a map");
    return items;
}

const Data* Data::Find(std::string_view name) const {
    for (const Data& entry : Entries()) {
        if (entry.key == name)
            return &entry;
    }
    return nullptr;
}

// A key written without a value counts as present here, whereas Get() gives its fallback for it.
const Data& Data::At(std::string_view name) const {
    const Data* entry = Find(name);
    if (!entry)
        Fail(fmt::format("'{}' is missing", name));
    return *entry;
}

void Data::AllowKeys(std::initializer_list<std::string_view> names) const {
    for (const Data& entry : Entries()) {
        if (std::find(names.begin(), names.end(), entry.key) == names.end())
            entry.Fail(fmt::format("unknown key '{}'", entry.key));
    }
}

std::string Data::Place() const {
    return fmt::format("{}:{}", file ? *file : "?", line);
}

void Data::Fail(std::string_view cause) const {
    throw DataError(fmt::format("{}: {}", Place(), cause));
}

void Read(const Data& data, bool& value) {
    // Only these two spellings count; "yes" and "True" are refused.
    if (data.Text() != "true" && data.Text() != "false")
        data.Fail(fmt::format("expected true or false, not '{}'", data.text));
    value = data.text == "true";
}

void Read(const Data& data, int32_t& value) {
    ReadNumber(data, data.Text(), value);
}

void Read(const Data& data, int64_t& value) {
    ReadNumber(data, data.Text(), value);
}

void Read(const Data& data, float& value) {
    ReadNumber(data, data.Text(), value);
}

void Read(const Data& data, std::string& value) {
    value = data.Text();
}

void Read(const Data& data, Vec2& value) {
    ReadVector(data, value, 2);
}

void Read(const Data& data, Vec3& value) {
    ReadVector(data, value, 2);
}

void Read(const Data& data, Vec4& value) {
    ReadVector(data, value, 4);
}

void Read(const Data& data, Color& value) {
    const std::string_view text = data.Text();
    const size_t slash = text.find('/');
    // For "ink/0.5" the slash is at 3, so the name is "ink" and "0.5" later replaces the alpha of
    // the colour found. Without a slash the whole text is the name. A palette entry must itself be
    // a hex colour, as its text is not looked up again.
    const std::string_view name = text.substr(0, slash);
    std::optional<Color> color = Color::FromHex(name);
    if (!color && Resources::Exists("palette.yaml")) {
        if (const Data* entry = Resources::Yaml("palette.yaml").Find(name))
            color = Color::FromHex(entry->Text());
    }
    if (!color)
        data.Fail(fmt::format("unknown colour '{}'", name));
    value = *color;
    if (slash != std::string_view::npos)
        ReadNumber(data, text.substr(slash + 1), value.a);
}

} // namespace kv
