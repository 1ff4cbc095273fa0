#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kv {

// An element of an XML tree, or a run of text inside one. A node owns its children.
class XmlNode {
public:
    explicit XmlNode(std::string name) : name(std::move(name)) {}
    XmlNode(const XmlNode&) = delete;
    XmlNode& operator=(const XmlNode&) = delete;

    // The root element; none for a text that is malformed or holds no element.
    static std::unique_ptr<XmlNode> Parse(std::string_view document);
    std::string ToDocument() const;

    XmlNode& AddElement(std::string elementName);
    void AddText(std::string content);

    bool IsElement() const { return !name.empty(); }
    const XmlNode* Child(std::string_view childName) const;
    std::vector<const XmlNode*> Descendants(std::string_view elementName) const; // in document order
    std::string InnerText() const;

    std::string name; // empty for text
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    const XmlNode* parent = nullptr;
    std::vector<std::unique_ptr<XmlNode>> children;
};

} // namespace kv
