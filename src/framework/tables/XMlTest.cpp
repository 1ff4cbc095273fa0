/*
 * Loads one XML file from the resources, logs its raw text, and then reads it in two ways: every
 * "cost" by a search from the root, and the fields of each item by a walk over the root's
 * children.
 */
#include "framework/tables/XMlTest.h"

#include "engine/core/Resources.h"

namespace kv {
namespace {

// A child that is missing logs like an empty one.
std::string TextOf(const XmlNode& item, std::string_view childName) {
    const XmlNode* child = item.Child(childName);
    return child ? child->InnerText() : "";
}

} // namespace

COMPONENT(XMlTest, FIELD(xmlFileName))

void XMlTest::OnStart() {
    const std::string text = Resources::Text("Data/" + xmlFileName + ".xml");
    Log::Info("{}", text);
    const std::unique_ptr<XmlNode> root = XmlNode::Parse(text);
    if (!root)
        return;
    for (const XmlNode* cost : root->Descendants("cost"))
        Log::Info("[one by one] cost : {}", cost->InnerText());
    for (const auto& item : root->children) {
        // Both names must match exactly, case included.
        if (root->name == "ROOT" && item->name == "TestItem") {
            Log::Info("[at once] id :{}", TextOf(*item, "id"));
            Log::Info("[at once] name : {}", TextOf(*item, "name"));
            Log::Info("[at once] cost : {}", TextOf(*item, "cost"));
        }
    }
}

} // namespace kv
