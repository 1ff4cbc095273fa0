#include "app/Application.h"
#include "director/QvGameMaster.h"
#include "framework/JxEventListener.h"
#include "fuzz/Target.h"
#include "platform/QvNetManager.h"
#include "server/QvServer.h"
#include "server/ScriptedServer.h"
#include "server/status/QzkMgr.h"

#include <fstream>

namespace kv::fuzz {
namespace {

constexpr float kFrame = 0.1f;
constexpr int kFramesPerAnswer = 4;
constexpr int kMostFramesToLobby = 600;

const std::map<std::string, void (*)(QvServer&)> kQuestions{
    {"GET board", [](QvServer&) { QzkMgr::Static->Retry(); }},
    {"GET /player", [](QvServer& server) { server.GetPlayer(); }},
    {"POST /player", [](QvServer& server) { server.UpdatePlayer(); }},
    {"POST /player/portrait", [](QvServer& server) { server.UpdatePortrait(50001); }},
    {"GET /inven", [](QvServer& server) { server.GetInven(); }},
    {"POST /item",
     [](QvServer& server) {
         server.RequestUpdateItem({ItemActionType::CHEAT, {UserItem::Amount(ItemType::GOLD, 1)}});
     }},
    {"GET /attend", [](QvServer& server) { server.GetAttend(); }},
    {"POST /attend/daily", [](QvServer& server) { server.RewardAttendDaily(); }},
    {"GET /treasure", [](QvServer& server) { server.GetTreasure(1); }},
    {"POST /treasure/reward", [](QvServer& server) { server.GetRewardTreasure(1); }},
    {"GET /mission", [](QvServer& server) { server.GetDailyMissionStatus(); }},
    {"POST /mission/cnt", [](QvServer& server) { server.SendDailyMissionProgress(1, 1); }},
    {"POST /mission/reward", [](QvServer& server) { server.GetDailyMissionReward(1); }},
    {"GET /inbox", [](QvServer& server) { server.GetInboxList(); }},
    {"POST /inbox/consume", [](QvServer& server) { server.GetInboxItem(1); }},
    {"GET /social/random", [](QvServer& server) { server.GetSocialFriendList_ByRandom(); }},
    {"GET /social/borrow", [](QvServer& server) { server.GetSocialBorrow(); }},
    {"GET /admin/event", [](QvServer& server) { server.GetEvents(); }},
    {"GET /admin/item", [](QvServer& server) { server.GetKnightOpen(); }},
    {"GET /admin/attend", [](QvServer& server) { server.GetAttendRewards(); }},
};

// The whole game, in its lobby, so that an answer reaches the screens that show it.
class Game {
public:
    Game() : application(Configure()) {
        for (int frame = 0; !QvGameMaster::Static || QvGameMaster::Static->GetState() != QvGameMaster::State::IDLE;) {
            if (++frame > kMostFramesToLobby)
                Finding("the lobby was not reached");
            application.Frame(kFrame);
        }
    }

    void Hear(const Addressed& answer) {
        const auto question = kQuestions.find(answer.address);
        if (question == kQuestions.end())
            return;
        server.script = {{answer.address, {200, answer.payload}}};
        question->second(*QvNetManager::Static->m_server);
        Play();
        // Whatever is still trying gets a sound answer, and whatever opened is closed.
        server.script.clear();
        server.heard.clear();
        JxEventListener::Broadcast("ON_CLICK_NETWORK_CONNECTION_OK");
        Play();
    }

private:
    Application::Options Configure() const {
        std::ofstream(Scratch() / "settings.yaml") << "service: {address: '" << server.address << "'}\n";
        return {Scratch() / "profile", Scratch() / "settings.yaml", Application::Simulation()};
    }

    void Play() {
        for (int frame = 0; frame < kFramesPerAnswer; ++frame)
            application.Frame(kFrame);
    }

    ScriptedServer server{Scratch()};
    Application application;
};

const Target answers("answers", [](std::string_view input) {
    [[clang::no_destroy]] static Game game; // It would outlive the engine's statics.
    game.Hear(Addressed(input));
});

} // namespace
} // namespace kv::fuzz
