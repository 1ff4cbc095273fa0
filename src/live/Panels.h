#pragma once

#include "engine/Engine.h"

// Panels that the back key closes.
namespace kv::Panels {

// Shows a panel and puts `close` on the back-key stack. False, with nothing done, when it is shown already.
bool Open(Ref<Node> panel, Action close);
void Close(Ref<Node> panel, const Action& close);

// For panels that handle their own showing and hiding. Safe while the application shuts down.
void AddBackAction(Action close);
void RemoveBackAction(const Action& close);
void HoldBackKey(bool held);
void ShowBanner(bool shown);

} // namespace kv::Panels
