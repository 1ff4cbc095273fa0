#pragma once

// Two aids for trying the XML reader out. No scene carries them.

#include "engine/Engine.h"
#include "framework/tables/XMLParserIf.h"

namespace kv {

class XMLTestParser : public XMLParserIf {
public:
    void ParsingTest() {}

    std::string strXml;
};

// Logs the test items of an XML file of the Data folder.
class XMlTest : public Component {
    DECLARE_COMPONENT(XMlTest, Component);

public:
    void OnStart() override;

private:
    std::string xmlFileName = "configTest";
};

} // namespace kv
