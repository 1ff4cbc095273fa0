#include "battle/grid/QvEnemyForce.h"
#include "data/QvInven.h"
#include "director/PlayerRecord.h"
#include "director/QvGameMaster.h"
#include "playtest/player/Player.h"

namespace kv::playtest::Player {
namespace {

constexpr float kLongestWaveSeconds = 3600; // defeats included

// Spells are for emergencies: the meteor when zombies stand at the rampart, the heal at a third of the health.
bool CastWhenInDanger(Session& session, const QvGameMaster& director) {
    if (director.enemyForce->CheckEnemyAlert() && director.CanSpellMetho() && TryTap(session, "ON_CLICK_Skill1"))
        return true;
    return director.princessHP * 3 <= PlayerRecord::MaxHealth() && TryTap(session, "ON_CLICK_Skill3");
}

} // namespace

void PlayThrough(Session& session, int wave) {
    if (!QvGameMaster::Static)
        GoToLobby(session);
    const Ref<QvGameMaster> director = QvGameMaster::Static;
    const auto isCleared = [&] { return QvInven::Static->maxWave >= wave && QvInven::Static->waveCurrent > wave; };

    int playing = 0;
    int shoppedFor = 0;
    double deadline = 0;
    while (!isCleared() && !director->haveReachedFinalWave) {
        if (std::exchange(playing, QvInven::Static->waveCurrent) != playing)
            deadline = Time::PreciseReal() + kLongestWaveSeconds;
        if (Time::PreciseReal() > deadline)
            Fail("wave {} cannot be cleared; the director is {}", playing, EnumName(director->GetState()));

        session.Wait(kGlanceSeconds);
        if (Dismiss(session) || (!isCleared() && TryTap(session, "ON_CLICK_NEXT_WAVE")))
            continue;
        if (director->GetState() == QvGameMaster::State::IDLE) {
            Shop(session);
            TryTap(session, "Lobby:ON_CLICK_CONTINUE");
        } else if (CanFire() && std::exchange(shoppedFor, playing) != playing) {
            Shop(session);
        } else if (CanFire() && !CastWhenInDanger(session, *director)) {
            Fire(session, BestAngle());
        }
    }
    GoToLobby(session);
}

void Surrender(Session& session) {
    const double deadline = Time::PreciseReal() + kLongestWaveSeconds;
    const auto isOver = [] { return QvGameMaster::Static->GetState() == QvGameMaster::State::END; };
    while (!session.WaitUntil(isOver, kGlanceSeconds)) {
        if (Time::PreciseReal() > deadline)
            Fail("the princess does not fall");
        if (!Dismiss(session))
            TryTap(session, "ON_CLICK_NEXT_WAVE");
    }
}

} // namespace kv::playtest::Player
