/*
 * Keeps each close action in two places, the scene manager and the popup's own list, so that
 * OnDisable can unregister all that this popup has pushed.
 */
#include "shop/ShopPopup.h"

#include "framework/QvSceneManager.h"

namespace kv {

COMPONENT(ShopPopup)

void ShopPopup::PushClose(const Action& close) {
    QvSceneManager::Static->RegisterClose(close);
    closeActions.push_back(close);
}

void ShopPopup::OnDisable() {
    // The exchange empties the member before the first call, so a second disable finds nothing
    // left to unregister.
    for (const Action& close : std::exchange(closeActions, {})) {
        // Tested on each pass, because the popup may be disabled when the scene manager no longer
        // exists.
        if (QvSceneManager::Static)
            QvSceneManager::Static->UnregisterClose(close);
    }
}

Routine ShopPopup::CoRefreshUI() {
    co_await NextFrame();
    RefreshUI(false);
}

Routine ShopPopup::CoCloseUI() {
    co_await Seconds(1);
    node->Hide();
}

} // namespace kv
