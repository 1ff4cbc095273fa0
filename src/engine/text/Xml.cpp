#include "engine/text/Xml.h"

#include <pugixml.hpp>

#include <sstream>

namespace kv {
namespace {

void CopyIn(pugi::xml_node from, XmlNode& to) {
    for (const pugi::xml_attribute attribute : from.attributes())
        to.attributes.emplace_back(attribute.name(), attribute.value());
    for (const pugi::xml_node child : from.children()) {
        // Under pugixml's default options, what is not an element here is plain text or CDATA.
        // Both become text nodes, so CDATA is later written out as escaped text.
        if (child.type() == pugi::node_element)
            CopyIn(child, to.AddElement(child.name()));
        else
            to.AddText(child.value());
    }
}

void CopyOut(const XmlNode& from, pugi::xml_node parent) {
    if (!from.IsElement()) {
        parent.append_child(pugi::node_pcdata).set_value(from.text.c_str());
        return;
    }
    pugi::xml_node element = parent.append_child(from.name.c_str());
    for (const auto& [name, value] : from.attributes)
        element.append_attribute(name.c_str()).set_value(value.c_str());
    for (const auto& child : from.children)
        CopyOut(*child, element);
}

} // namespace

std::unique_ptr<XmlNode> XmlNode::Parse(std::string_view document) {
    pugi::xml_document parsed;
    // Loading also fails when there is no root element, so the lines below can count on one.
    if (!parsed.load_buffer(document.data(), document.size()))
        return nullptr;
    auto root = std::make_unique<XmlNode>(parsed.document_element().name());
    CopyIn(parsed.document_element(), *root);
    return root;
}

std::string XmlNode::ToDocument() const {
    pugi::xml_document document;
    CopyOut(*this, document);
    std::ostringstream out;
    document.save(out, "  ");
    return out.str();
}

XmlNode& XmlNode::AddElement(std::string elementName) {
    // Each child has its own allocation, so the returned reference and the children's `parent`
    // pointers hold when the vector grows.
    XmlNode& child = *children.emplace_back(std::make_unique<XmlNode>(std::move(elementName)));
    child.parent = this;
    return child;
}

void XmlNode::AddText(std::string content) {
    AddElement("").text = std::move(content);
}

// Looks at direct children only and gives the first match.
const XmlNode* XmlNode::Child(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName)
            return child.get();
    }
    return nullptr;
}

std::vector<const XmlNode*> XmlNode::Descendants(std::string_view elementName) const {
    std::vector<const XmlNode*> found;
    for (const auto& child : children) {
        if (child->name == elementName)
            found.push_back(child.get());
        // A match goes in before its own descendants, which gives document order; matches nested
        // in a match are found too.
        std::ranges::copy(child->Descendants(elementName), std::back_inserter(found));
    }
    return found;
}

// For <a>x<b>y</b>z</a> this gives "xyz".
std::string XmlNode::InnerText() const {
    std::string all = text;
    for (const auto& child : children)
        all += child->InnerText();
    return all;
}

} // namespace kv
