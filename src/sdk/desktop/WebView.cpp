/*
 * Shows a sheet in place of a web page and reports to one shared set of events, which Open
 * replaces and Close empties.
 */
#include "sdk/WebView.h"

#include "sdk/desktop/PhoneSheet.h"

namespace kv::sdk::WebView {
namespace {

Events& page() {
    return Engine::Get<Events>();
}

} // namespace

void Open(const std::string& address, Margins, Events events) {
    page() = events;
    Decide(Simulation::Service::Web, [address](bool reached) {
        if (!page().started) // closed meanwhile
            return;
        if (!reached) {
            page().error("The page cannot be reached");
            return;
        }
        page().started();
        page().loaded();
        // Leaving the sheet sends the page's "close" message. The events are looked up at that
        // moment, not captured when the page opened.
        PhoneSheet::Show(
            {.title = "Web page", .picture = "icon_page", .body = "This page would show here:\n" + address},
            [](std::optional<int>) { page().message("close"); });
    });
}

void AskUserAgent(const std::string& prefix) {
    // Answer takes its own copy of the callback.
    Simulation::Answer(page().message, prefix + "Simulated browser");
}

void Close() {
    page() = {};
}

} // namespace kv::sdk::WebView
