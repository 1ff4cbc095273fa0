#include "app/Application.h"
#include "backend/Service.h"
#include "director/QvGameMaster.h"
#include "engine/net/Http.h"
#include "engine/net/Uri.h"
#include "engine/text/Format.h"
#include "framework/JxEventListener.h"
#include "framework/popups/PopupCtrl.h"
#include "framework/popups/PopupMgr.h"
#include "fuzz/Target.h"
#include "platform/QvNetManager.h"
#include "server/QvServer.h"
#include "server/protocol/Codes.h"
#include "server/status/QzkMgr.h"

#include <fstream>

namespace kv::fuzz {
namespace {

constexpr float kFrame = 0.1f;
constexpr int kMostFramesToLobby = 600;
constexpr int kMostFramesToSettle = 100;
constexpr int kQuietFrames = 2; // for what an answer set going to make its requests
constexpr const char* kLinkedToken = "fuzz";
constexpr std::string_view kBoardPath = "/global/board/";
constexpr std::string_view kBearer = "Bearer ";
constexpr int kOk = 200;
// Never dialled: every request is answered in the process.
constexpr const char* kAddress = "http://127.0.0.1:7021";

using namespace QwSocket;

using Question = std::function<std::optional<Task<>>(QvNetManager&)>;
using Reader = bool (*)(std::string_view body); // false when nothing reached the game

// Decodes an answer as the client does and hands it to the facade's own handling. An answer that does not decode,
// or holds no record, is one that the game asks for again: nothing of it reaches the game.
template <class Record, auto Read>
bool Hear(std::string_view body) {
    std::optional<Record> answer;
    try {
        answer = FromJson<Record>(body);
    } catch (const std::exception&) {
        return false;
    }
    if (!answer)
        return false;
    if constexpr (std::is_member_function_pointer_v<decltype(Read)>)
        (*QvNetManager::Static->m_server.*Read)(*answer);
    else
        Read(*answer);
    return true;
}

// For an answer whose reading may throw: the login then ends in its failure popup, and the gifts panel, which reads
// the attendance again on a new day, keeps the status that it had.
template <class Record, auto Read>
bool HearInLogin(std::string_view body) {
    try {
        return Hear<Record, Read>(body);
    } catch (const std::exception&) {
        return true;
    }
}

void ReadBoard(const QzkMgr::QZKDataStruct& answer) {
    QzkMgr::Static->ReadQZK(answer);
}

void ReadItemAction(const UserItemActionResponse& answer) {
    QvNetManager::Static->m_server->ReadItemAction(answer, "");
}

// Answers whose handling the facade does by itself: each is decoded and read at once, and a frame then lets what
// the reading started go on.
const std::map<std::string, Reader> kReaders{
    {"GET board", &Hear<QzkMgr::QZKDataStruct, &ReadBoard>},
    {"GET /player", &Hear<UserPlayer, &QvServer::ReadPlayer>},
    {"POST /player", &Hear<UserPlayer, &QvServer::ReadPlayer>},
    {"POST /player/portrait", &Hear<UserPlayer, &QvServer::ReadPortrait>},
    {"GET /inven", &Hear<UserInven, &QvServer::ReadInven>},
    {"POST /item", &Hear<UserItemActionResponse, &ReadItemAction>},
    {"GET /attend", &HearInLogin<RewardAttendDailyResponse, &QvServer::ReadAttend>},
    {"POST /attend/daily", &Hear<RewardAttendDailyResponse, &QvServer::ReadAttendReward>},
    {"GET /treasure", &Hear<RewardTreasureResponse, &QvServer::ReadTreasure>},
    {"POST /treasure/reward", &Hear<RewardTreasureResponse, &QvServer::ReadTreasureReward>},
    {"GET /mission", &Hear<ResultMissionResponse, &QvServer::ReadMissions>},
    {"POST /mission/cnt", &Hear<ResultMissionResponse, &QvServer::ReadMissionProgress>},
    {"POST /mission/reward", &Hear<ResultMissionResponse, &QvServer::ReadMissionReward>},
    {"GET /inbox", &Hear<UserInboxListResponse, &QvServer::ReadInbox>},
    {"POST /inbox/consume", &Hear<UserInboxResponse, &QvServer::ReadInboxItem>},
    {"GET /social/platform", &Hear<SocialFriendListResponse, &QvServer::ReadPlatformFriends>},
    {"GET /social/random", &Hear<SocialFriendListResponse, &QvServer::ReadRandomFriends>},
    {"GET /social/borrow", &Hear<SocialBorrowResponse, &QvServer::ReadBorrowed>},
    {"POST /social/borrow", &Hear<SocialBorrowResponse, &QvServer::ReadBorrowing>},
    {"GET /admin/event", &Hear<AdminEventResponse, &QvServer::ReadEvents>},
    {"GET /admin/item", &Hear<AdminItemResponse, &QvServer::ReadKnightOpen>},
    {"GET /admin/attend", &Hear<AdminAttendResponse, &QvServer::ReadAttendRewards>},
};

// Answers that routines read as they go: the game is asked for real, and plays until it has its answer.
const std::map<std::string, Question> kQuestions{
    {"POST /auth", [](QvNetManager& net) { return std::optional(net.m_server->Login()); }},
    {"GET /regist/user",
     [](QvNetManager& net) {
         net.PlatformConnectInfo();
         return std::optional<Task<>>();
     }},
    {"POST /regist",
     [](QvNetManager& net) {
         net.OtherPlatformRegist(PLATFORM_TYPE::GOOGLEPLAY, kLinkedToken);
         return std::optional<Task<>>();
     }},
};

// What an answer leaves behind is put right with the answer that the game had at its start.
const std::map<std::string, std::string> kRestoredBy{
    {"POST /item", "GET /inven"},
    {"POST /player", "GET /player"},
    {"POST /player/portrait", "GET /player"},
    {"POST /auth", "POST /auth"},
};

std::string Unescape(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && at + 2 < text.size()) {
            plain += char(std::stoi(std::string(text.substr(at + 1, 2)), nullptr, 16));
            at += 2;
        } else {
            plain += text[at] == '+' ? ' ' : text[at];
        }
    }
    return plain;
}

// The real service, in this process and without a socket, but for the one answer that an input scripts.
class StandInServer {
public:
    // For the run of the engine that is under way.
    void Install() {
        Http::SetStandIn([this](const HttpRequest& request) { return Answer(request); });
    }

    std::optional<std::pair<std::string, std::string>> script; // a line such as "GET /player", and its answer
    std::map<std::string, std::string> firstAnswers;           // the service's, by line

private:
    HttpAnswer Answer(const HttpRequest& asked) {
        const backend::Request request = Translate(asked);
        const bool isBoard = request.path.find(kBoardPath) != std::string::npos;
        const std::string line =
            request.method + " " + std::string(isBoard ? "board" : backend::Service::EndpointPath(request.path));
        if (script && script->first == line)
            return {kOk, script->second};
        const backend::Response response = service.Serve(request);
        if (response.status == kOk)
            firstAnswers.emplace(line, response.body);
        return {response.status, response.body};
    }

    static backend::Request Translate(const HttpRequest& asked) {
        const Uri address(asked.url);
        const size_t queryStart = std::min(address.path.find('?'), address.path.size());
        backend::Request request{.method = asked.method,
                                 .path = address.path.substr(0, queryStart),
                                 .body = asked.body.value_or(""),
                                 .host = address.origin.substr(address.origin.find("//") + 2)};
        if (const size_t mark = asked.url.find('?'); mark != std::string::npos) {
            for (const std::string& pair : Split(asked.url.substr(mark + 1), "&")) {
                const size_t equals = std::min(pair.find('='), pair.size());
                request.query[Unescape(pair.substr(0, equals))] =
                    Unescape(pair.substr(std::min(equals + 1, pair.size())));
            }
        }
        for (const auto& [name, value] : asked.headers) {
            if (name == "Authorization" && value.starts_with(kBearer))
                request.bearer = value.substr(kBearer.size());
            else if (name == "Idempotency-Key")
                request.idempotencyKey = value;
        }
        return request;
    }

    backend::Service service{Scratch() / "server.db", backend::Config::Default()};
};

// One game, kept in its lobby across inputs. Each input is one answer; what it changed is then put back with the
// service's answer of the same kind from the start, so that the next input meets the game as it was.
class Game {
public:
    Game() : application(Configure()) {
        server.Install();
        for (int frame = 0; !QvGameMaster::Static || QvGameMaster::Static->GetState() != QvGameMaster::State::IDLE;) {
            if (++frame > kMostFramesToLobby)
                Finding("the lobby was not reached");
            application.Frame(kFrame);
        }
    }

    void Hear(const Addressed& answer) {
        if (const auto reader = kReaders.find(answer.address); reader != kReaders.end()) {
            if (reader->second(answer.payload)) {
                Settle({});
                Restore(answer.address);
            }
        } else if (const auto question = kQuestions.find(answer.address); question != kQuestions.end()) {
            server.script.emplace(answer.address, answer.payload);
            Settle(question->second(*QvNetManager::Static));
            if (kRestoredBy.contains(answer.address))
                Settle(question->second(*QvNetManager::Static));
        }
        // The messages that an answer brought up are put away unanswered: what their buttons do is not an answer's.
        for (Component* popup : Scene::FindAll(PopupCtrl::StaticClass(), Search::ActiveOnly))
            static_cast<PopupCtrl*>(popup)->Close();
    }

private:
    Application::Options Configure() const {
        std::ofstream(Scratch() / "settings.yaml") << "service: {address: '" << kAddress << "'}\n";
        return {Scratch() / "profile", Scratch() / "settings.yaml", Application::Simulation()};
    }

    void Restore(const std::string& line) {
        const auto restorer = kRestoredBy.find(line);
        const std::string& by = restorer == kRestoredBy.end() ? line : restorer->second;
        const auto sound = server.firstAnswers.find(by);
        if (sound == server.firstAnswers.end() || !by.starts_with("GET "))
            return;
        if (!kReaders.at(by)(sound->second))
            Finding("the service's own answer was refused");
        Settle({});
    }

    // Plays until the game has gone quiet: it has heard all that it asked, and to each network popup that opened, the
    // player said yes. Only the first request hears the script.
    void Settle(const std::optional<Task<>>& asked) {
        application.Frame(kFrame);
        server.script.reset();
        for (int frame = 0, quiet = 0; quiet < kQuietFrames; ++frame) {
            if (frame > kMostFramesToSettle)
                Finding("the game kept asking");
            JxEventListener::Broadcast("ON_CLICK_NETWORK_CONNECTION_OK");
            application.Frame(kFrame);
            quiet = Asking() || (asked && !asked->Done()) ? 0 : quiet + 1;
        }
    }

    // A request is under way, or one that failed is waiting behind its spinner to be tried again.
    static bool Asking() {
        PopupMgr& popups = *PopupMgr::Static;
        return Http::InFlight() > 0 || popups.Class().Print(popups, "spinners") != "0";
    }

    StandInServer server;
    Application application;
};

const Target answers("answers", [](std::string_view input) {
    [[clang::no_destroy]] static Game game; // It would outlive the engine's statics.
    game.Hear(Addressed(input));
});

} // namespace
} // namespace kv::fuzz
