#pragma once

#include "framework/tables/XMLParserIf.h"

namespace kv {

// The remote configuration of promotions and compensations.
class QvDataConfig : public XMLParserIf {
public:
    bool isActiveGame = true;
    bool isActiveMonthlyEvent = false;
};

} // namespace kv
