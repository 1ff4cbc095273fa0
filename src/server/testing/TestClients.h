#pragma once

// Components for developers, which act only in a scene that carries them (content/templates/studio/server_clients).

#include "engine/Engine.h"
#include "server/protocol/Auth.h"

namespace kv {

// Calls the development game server directly, without the facade's retries and popups.
class ServerTestClient : public Component {
    DECLARE_COMPONENT(ServerTestClient, Component);

protected:
    void OnCreate() override;
    void Connect();

    // Awaits one request, hands its answer to `apply` and logs it. An error is logged too, and ends only this step.
    template <class Record>
    Task<> Step(std::string name, QwSocket::Reply<Record> request, void (*apply)(const Record&) = nullptr) {
        try {
            const Record answer = (co_await request).value();
            if (apply)
                apply(answer);
            Log::Info("{}", name);
            Log::Info("{}", QwSocket::Loggable(answer));
        } catch (const std::exception& error) {
            Log::Warning("Server API error: {}", error.what());
        }
    }

    std::unique_ptr<QwSocket::Auth> auth;
    std::string googleusertoken;
};

// Logs in, then reads the record and the inventory into QvInven and writes each back.
class QvTest : public ServerTestClient {
    DECLARE_COMPONENT(QvTest, ServerTestClient);

public:
    Task<> Test();
    Task<> Login();
    Task<> GetPlayer();
    Task<> UpdatePlayer();
    Task<> GetInven();
    Task<> UpdateInven();

private:
    void OnStart() override { Test(); }
};

// Logs in, then looks an account and its record up by a social login.
class TestSV : public ServerTestClient {
    DECLARE_COMPONENT(TestSV, ServerTestClient);

public:
    Task<> Test();
    Task<> Login();

    // The sequence leaves these out.
    Task<> GetPlayer();
    Task<> UpdatePlayer();
    Task<> GetInven();
    Task<> UpdateInven();

private:
    void OnStart() override;

    std::string fbusertoken;
};

} // namespace kv
