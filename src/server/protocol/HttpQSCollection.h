#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kv::QwSocket {

// The names and values of a query, in the order in which the names were first set.
class HttpQSCollection {
public:
    struct FormSection {
        std::string name;
        std::string data;
    };

    HttpQSCollection& Set(std::string name, std::string value);

    // "a=1&b=x+y". Values are encoded; names are not.
    std::string ToString() const;
    std::vector<FormSection> ToFormData() const;

private:
    std::vector<std::pair<std::string, std::string>> entries;
};

struct HttpUtility {
    // Always an empty collection: the text is not read.
    static HttpQSCollection ParseQueryString(std::string_view /*text*/) { return {}; }
    static std::string UrlEncode(std::string_view text);
};

} // namespace kv::QwSocket
