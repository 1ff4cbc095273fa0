/*
 * Parses an XML text into a tree and indexes its elements by upper-case path, so that later reads
 * are map lookups. Parse fills the index through SearchElement, which builds each key with
 * MakeKey. The attribute getters build on one another: the numeric ones use GetAttributeSTRING,
 * which uses GetAttributeList, which uses GetElement. The index holds bare pointers into the tree,
 * so an element handed out is good only until the next Parse or ClearAll.
 */
#include "framework/tables/XMLParserIf.h"

#include "engine/text/Format.h"

namespace kv {
namespace {

// Changes ASCII letters only; the bytes of other characters stay as they are.
std::string UpperCase(std::string text) {
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z')
            letter += 'A' - 'a';
    }
    return text;
}

// Turns a failed parse into the std::invalid_argument that the header promises, with the text
// quoted in its message.
template <class T>
T Required(std::optional<T> number, std::string_view text) {
    if (!number)
        throw std::invalid_argument(fmt::format("'{}' is no number", text));
    return *number;
}

} // namespace

XMLAttribute::XMLAttribute(std::string name, std::string_view value)
    : name(std::move(name)), value(value.substr(0, value.find(m_ConstCOMMENTS))) {}

// The old document goes first, so a text that yields no tree leaves an empty index and not the
// previous one.
void XMLParserIf::Parse(std::string_view text) {
    ClearAll();
    m_ElementRoot = XmlNode::Parse(text);
    if (m_ElementRoot)
        SearchElement(*m_ElementRoot);
}

void XMLParserIf::ClearAll() {
    m_DircyElementAll.clear();
    m_DircyElementRootLayer.clear();
    m_ElementRoot.reset();
}

// Visits a parent before its children, in document order, which decides the element that a shared
// path stands for: the first.
void XMLParserIf::SearchElement(const XmlNode& node) {
    if (!node.IsElement())
        return;
    const std::string key = UpperCase(MakeKey(node));
    // emplace leaves an existing entry alone. The later twin is only logged, but its children are
    // still visited, so those with a path of their own can be found.
    const auto store = [&](Index& index) {
        if (!index.emplace(key, &node).second)
            Log::Error("XMLParserIf.SearchElement - Redundant key : {}", key);
    };
    store(m_DircyElementAll);
    if (node.parent == m_ElementRoot.get())
        store(m_DircyElementRootLayer);
    for (const auto& child : node.children)
        SearchElement(*child);
}

std::string XMLParserIf::MakeKey(const XmlNode& node) {
    // Only a node with a grandparent gets a prefix, which is how the root's name stays out: a
    // child of the root is "SHOP", and its child "SHOP/GEM". The root itself is keyed by its bare
    // name.
    const bool nested = node.parent && node.parent->parent;
    return nested ? fmt::format("{}{}{}", MakeKey(*node.parent), m_ConstSLASH, node.name) : node.name;
}

const XmlNode* XMLParserIf::GetElement(std::string_view path) const {
    const auto found = m_DircyElementAll.find(path);
    return found == m_DircyElementAll.end() ? nullptr : found->second;
}

// None means that no element has this path; an element without attributes gives an empty list.
std::optional<std::vector<XMLAttribute>> XMLParserIf::GetAttributeList(std::string_view path) const {
    const XmlNode* element = GetElement(path);
    if (!element)
        return std::nullopt;
    std::vector<XMLAttribute> attributes;
    attributes.reserve(element->attributes.size());
    for (const auto& [name, value] : element->attributes)
        attributes.emplace_back(name, value);
    return attributes;
}

std::optional<std::vector<std::string>> XMLParserIf::GetAttributeListSTRING(std::string_view path) const {
    const auto attributes = GetAttributeList(path);
    if (!attributes)
        return std::nullopt;
    std::vector<std::string> values;
    std::ranges::transform(*attributes, std::back_inserter(values), &XMLAttribute::value);
    return values;
}

std::optional<std::string> XMLParserIf::GetAttributeSTRING(std::string_view path, std::string_view name) const {
    // value_or turns a missing element into an empty list, so it ends like a missing attribute.
    // Names are compared exactly, case included.
    for (const XMLAttribute& attribute : GetAttributeList(path).value_or(std::vector<XMLAttribute>())) {
        if (attribute.name == name)
            return attribute.value;
    }
    return std::nullopt;
}

// Only an absent attribute gives kAbsentInt, which is -2147483647 and so one above the smallest
// int32_t. A text that is present but no number throws in ToINT.
int32_t XMLParserIf::GetAttributeINT(std::string_view path, std::string_view name) const {
    const auto text = GetAttributeSTRING(path, name);
    return text ? ToINT(*text) : kAbsentInt;
}

int64_t XMLParserIf::GetAttributeLONG(std::string_view path, std::string_view name) const {
    const auto text = GetAttributeSTRING(path, name);
    return text ? ToLONG(*text) : kAbsentLong;
}

float XMLParserIf::GetAttributeFLOAT(std::string_view path, std::string_view name) const {
    const auto text = GetAttributeSTRING(path, name);
    return text ? ToFLOAT(*text) : kAbsentFloat;
}

int32_t XMLParserIf::ToINT(std::string_view text) {
    return Required(ParseInt(text), text);
}

int64_t XMLParserIf::ToLONG(std::string_view text) {
    return Required(ParseInt64(text), text);
}

float XMLParserIf::ToFLOAT(std::string_view text) {
    return Required(ParseFloat(text), text);
}

} // namespace kv
