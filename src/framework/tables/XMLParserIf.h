#pragma once

#include "engine/text/Xml.h"

#include <cstdint>
#include <limits>
#include <map>
#include <optional>

namespace kv {

// An attribute whose value may end in a remark: everything from the comment mark on is dropped.
struct XMLAttribute {
    static constexpr std::string_view m_ConstCOMMENTS = "//*";

    explicit XMLAttribute(std::string name, std::string_view value = "");
    const std::string& ToString() const { return value; }

    std::string name;
    std::string value;
};

// Indexes an XML document by element path. A path is written in upper case and leaves the root out: "SHOP/GEM".
class XMLParserIf {
public:
    static constexpr std::string_view m_ConstSLASH = "/";

    // What the numeric getters answer for an attribute that is absent.
    static constexpr int32_t kAbsentInt = -std::numeric_limits<int32_t>::max();
    static constexpr int64_t kAbsentLong = -std::numeric_limits<int64_t>::max();
    static constexpr float kAbsentFloat = std::numeric_limits<float>::lowest();

    void Parse(std::string_view text);
    void ClearAll();

    const XmlNode* GetRootElement() const { return m_ElementRoot.get(); }
    const XmlNode* GetElement(std::string_view path) const;
    std::optional<std::vector<XMLAttribute>> GetAttributeList(std::string_view path) const;
    std::optional<std::vector<std::string>> GetAttributeListSTRING(std::string_view path) const;
    std::optional<std::string> GetAttributeSTRING(std::string_view path, std::string_view name) const;

    // These throw std::invalid_argument for a text that is no number.
    int32_t GetAttributeINT(std::string_view path, std::string_view name) const;
    int64_t GetAttributeLONG(std::string_view path, std::string_view name) const;
    float GetAttributeFLOAT(std::string_view path, std::string_view name) const;
    static int32_t ToINT(std::string_view text);
    static int64_t ToLONG(std::string_view text);
    static float ToFLOAT(std::string_view text);

    static std::string MakeKey(const XmlNode& node);

private:
    using Index = std::map<std::string, const XmlNode*, std::less<>>;

    void SearchElement(const XmlNode& node);

    std::unique_ptr<XmlNode> m_ElementRoot;
    Index m_DircyElementAll;
    Index m_DircyElementRootLayer;
};

} // namespace kv
