/*
 * Shows and hides panels while keeping the back-key stack in step with them. The calls that reach
 * the scene manager or the ad helper do nothing when that object does not exist.
 */
#include "live/Panels.h"

#include "framework/QvSceneManager.h"
#include "platform/services/JxAdHelper.h"

namespace kv::Panels {

bool Open(Ref<Node> panel, Action close) {
    // Returning here keeps a second close action for the same panel off the stack.
    if (panel->IsActive())
        return false;
    panel->Show();
    AddBackAction(std::move(close));
    return true;
}

void Close(Ref<Node> panel, const Action& close) {
    RemoveBackAction(close);
    panel->Hide();
}

void AddBackAction(Action close) {
    if (QvSceneManager::Static)
        QvSceneManager::Static->RegisterClose(std::move(close));
}

void RemoveBackAction(const Action& close) {
    if (QvSceneManager::Static)
        QvSceneManager::Static->UnregisterClose(close);
}

// A flag and not a count: one release ends the hold, however many callers asked for it.
void HoldBackKey(bool held) {
    if (QvSceneManager::Static)
        QvSceneManager::Static->protectESC = held;
}

void ShowBanner(bool shown) {
    if (!JxAdHelper::Static)
        return;
    if (shown)
        JxAdHelper::Static->ShowBanner();
    else
        JxAdHelper::Static->HideBanner();
}

} // namespace kv::Panels
