#include "backend/LocalServer.h"
#include "bench/Figure.h"
#include "engine/render/Renderer.h"

namespace kv::bench {
namespace {

using playtest::Session;

constexpr int kFramesWatched = 40;
constexpr size_t kLetters = 300;

double SlowestFrame(Session& session) {
    double slowest = 0;
    for (int frame = 0; frame < kFramesWatched; ++frame)
        slowest = std::max(slowest, MillisecondsOf([&] { PlayAndDraw(session); }));
    return slowest;
}

// From a lobby that has been on the screen for a while, to screens that have never been.
double SlowestFrameOfTaps(Session& session, std::initializer_list<std::string> widgets) {
    SlowestFrame(session);
    double slowest = 0;
    for (const std::string& widget : widgets) {
        const double release = MillisecondsOf([&] {
            session.Run("tap " + widget);
            session.GetRenderer().DrawOffscreen();
        });
        slowest = std::max({slowest, release, SlowestFrame(session)});
    }
    return slowest;
}

double OpenKnightPanel(Session& session) {
    return SlowestFrameOfTaps(session, {"ON_CLICK_KNIGHT_MANAGE"});
}

// The account does not exist before the first frame, so it is welcomed with all of these.
double OpenMailbox(Session& session) {
    session.App().Server()->GetService().EditConfig([](backend::Config& config) {
        for (size_t next = 0; config.welcomeMail.size() < kLetters; ++next)
            config.welcomeMail.push_back(config.welcomeMail[next]);
    });
    session.Run("lobby");
    const double slowest = SlowestFrameOfTaps(session, {"ON_CLICK_DAILY_MISSION", "mail_tab"});
    session.Run(fmt::format("expect MailMgr.rows == {}", kLetters));
    return slowest;
}

const Figures figures{
    {"open_knights_ms",
     "the slowest frame of opening the knight panel",
     OpenKnightPanel,
     {VeteranAccount(20), "lobby"}},
    {"open_mailbox_ms", "the slowest frame of opening a mailbox of 300", OpenMailbox},
};

} // namespace
} // namespace kv::bench
