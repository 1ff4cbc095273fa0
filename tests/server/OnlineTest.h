#pragma once

#include "server/ScriptedServer.h"
#include "server/protocol/Items.h"
#include "support/EngineTest.h"

namespace kv {

// The global object and the login's nodes, as the loading scene has them, against a scripted server.
class OnlineTest : public EngineTest {
protected:
    OnlineTest();

    // Starts the status board's client and the login manager, and the loader's check of the login.
    void StartLogin();
    void LogIn(); // and waits until it has finished
    void GoBackToTitle();

    // False when the time ran out.
    static bool RunUntil(const std::function<bool()>& condition, float seconds = 10);
    static void PressNetworkOk();
    static int PopupCount(); // message boxes, network popups and spinners
    static bool Shows(const std::string& text);
    static bool Shows(int32_t stringId);

    ScriptedServer server{scratch};
    std::vector<UserItemAction> echoes;
    std::vector<std::string> alarms;
};

} // namespace kv
