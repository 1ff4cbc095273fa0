#include "playtest/lines/monkey/Run.h"

#include "backend/LocalServer.h"
#include "platform/QvNetManager.h"

namespace kv::playtest::monkey {

backend::LocalServer& LocalServerOf(Session& session) {
    if (!session.App().Server())
        Fail("the settings name a server elsewhere, and the monkey checks the game against the records of the server "
             "in this process");
    return *session.App().Server();
}

bool IsLoggedIn() {
    return QvNetManager::Static && QvNetManager::Static->GetState() == QvNetManager::State::FINISH;
}

std::string Memo(const Session& session, const std::string& name) {
    const auto found = session.Remembered().find(name);
    return found == session.Remembered().end() ? "" : found->second;
}

int Reached(const Session& session, const std::string& what) {
    const std::string count = Memo(session, std::string(kReached) + what);
    return count.empty() ? 0 : std::stoi(count);
}

void AddReached(Session& session, const std::string& what, int count) {
    session.Remember(std::string(kReached) + what, std::to_string(Reached(session, what) + count));
}

} // namespace kv::playtest::monkey
