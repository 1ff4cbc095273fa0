#pragma once

#include "engine/core/Callback.h"

// A web page inside the app. There is one at a time.
namespace kv::sdk::WebView {

struct Margins {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct Events {
    Callback<std::string> message; // from the page, whose close control sends "close"
    Callback<std::string> error;   // of the connection or of HTTP
    Action started;
    Action loaded;
};

void Open(const std::string& address, Margins margins, Events events);
// Has the page send `prefix` and the browser's user-agent text as a message.
void AskUserAgent(const std::string& prefix);
void Close();

} // namespace kv::sdk::WebView
