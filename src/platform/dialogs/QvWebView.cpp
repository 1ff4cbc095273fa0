/*
 * Shows a web page on a node of its own, which the static `open` tracks, and has the page's events
 * sent to that component. Opening raises the proceeding popup; the page starting or an error takes
 * it down. An error or the message "close" also ends the view through CloseWebView.
 */
#include "platform/dialogs/QvWebView.h"

#include "framework/JxEventListener.h"
#include "framework/popups/PopupKinds.h"
#include "sdk/WebView.h"

namespace kv {
namespace {

void CloseSpinner() {
    JxEventListener::Broadcast("EVENT_UI_CLOSE_PROCEEDING_POPUP", ePOPUP_PROCEEDING::WEB_VIEW);
}

const NameInCode kOpening("WebView");
const NameInCode kOpen("WebView", NameInCode::Numbered); // by its slot

} // namespace

COMPONENT(QvWebView)

void QvWebView::OpenWebView(const std::string& url, int left, int top, int right, int bottom) {
    // An earlier page goes first, so that `open` never loses track of a node that still exists.
    CloseWebView();
    open = Node::Create(kOpening.text)->Add<QvWebView>();
    QvWebView* const view = open.get();
    view->node->Rename(fmt::format("{}{}", kOpen.text, view->Id().slot));

    JxEventListener::Broadcast("EVENT_UI_OPEN_PROCEEDING_POPUP", ePOPUP_PROCEEDING::WEB_VIEW);
    sdk::WebView::Open(url, {left, top, right, bottom},
                       {.message = {view, &QvWebView::OnMessage},
                        .error = {view, &QvWebView::OnError},
                        .started = {view, &QvWebView::OnPageStarted},
                        .loaded = {view, &QvWebView::OnPageLoaded}});
}

void QvWebView::CloseWebView() {
    if (!open)
        return;
    sdk::WebView::Close();
    // `open` is emptied before the node goes, so a repeated close returns early.
    std::exchange(open, nullptr)->node->Destroy();
}

void QvWebView::OnMessage(const std::string& message) {
    if (message == "close")
        CloseWebView();
}

void QvWebView::OnError() {
    CloseSpinner();
    CloseWebView();
}

void QvWebView::OnPageStarted() {
    CloseSpinner();
}

void QvWebView::OnPageLoaded() {
    sdk::WebView::AskUserAgent("ua=");
}

} // namespace kv
