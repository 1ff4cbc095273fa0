#pragma once

#include "engine/Engine.h"

namespace kv {

// A web page inside the game; there is one at a time. It has no close button of ours: the page sends "close".
class QvWebView : public Component {
    DECLARE_COMPONENT(QvWebView, Component);

public:
    // The margins are in pixels.
    static void OpenWebView(const std::string& url, int left, int top, int right, int bottom);
    static void CloseWebView();

    void OnMessage(const std::string& message);

private:
    void OnError();
    void OnPageStarted();
    void OnPageLoaded();

    static inline Ref<QvWebView> open;
};

} // namespace kv
