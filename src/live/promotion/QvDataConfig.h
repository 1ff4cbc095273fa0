#pragma once

#include "framework/tables/XMLParserIf.h"

#include <map>

namespace kv {

// The remote configuration of promotions and compensations.
class QvDataConfig : public XMLParserIf {
public:
    struct CSItem {
        std::string id;
        int32_t seq = 0;
        int32_t gem_replace = 0;
        int32_t gem_add = 0;
        int64_t princess_exp = 0;
        int32_t princess_level = 0;
        int32_t wave = 0;
    };

    std::map<std::string, CSItem> dictionaryCS;
    bool isActiveGame = true;
    bool isActiveMonthlyEvent = false;
};

} // namespace kv
