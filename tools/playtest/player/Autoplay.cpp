/*
 * Plays waves and challenges by itself, one glance at the game at a time. Campaign repeats
 * FightWave on the current wave until it is cleared or has won too often. Inside an attempt each
 * glance does a single thing, in a fixed order: see a defeat, clear popups, leave the lobby, shop,
 * or take a turn. Turns and defeats are noted on the current page of the Diary, and whoever
 * finishes a wave or challenge turns that page. Deadlines in real time turn a stuck game into a
 * failure.
 */
#include "battle/grid/QvEnemyForce.h"
#include "data/QvConfig.h"
#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/PlayerRecord.h"
#include "director/QvGameMaster.h"
#include "playtest/player/Diary.h"
#include "playtest/player/Player.h"

namespace kv::playtest::Player {
namespace {

using State = QvGameMaster::State;

constexpr float kAimingSeconds = 1.5f;
constexpr float kLongestWaveSeconds = 3600; // defeats included
constexpr int kMeteorAtHealthPercent = 60;
constexpr int kHealAtHealthPercent = 25;
constexpr int kDefeatsOfHoarder = 3;
constexpr int kDefeatsOfDeadEnd = 12;

// Spells are for emergencies: the meteor when zombies stand before a damaged rampart, the heal as a last resort.
bool CastWhenInDanger(Session& session) {
    const QvGameMaster& director = *QvGameMaster::Static;
    // The fraction is dropped: 151 of 250 health is 60.4 percent, counts as 60, and still lets the
    // meteor be cast.
    const int healthPercent = 100 * director.princessHP / PlayerRecord::MaxHealth();
    const bool isPressed = healthPercent <= kMeteorAtHealthPercent && director.enemyForce->CheckEnemyAlert();
    if (isPressed && director.CanSpellMetho() && TryTap(session, "ON_CLICK_Skill1"))
        return true;
    return healthPercent <= kHealAtHealthPercent && director.CanSpellHeal() && TryTap(session, "ON_CLICK_Skill3");
}

// The game runs on during the wait, so the right to fire is asked for again after it. A spell
// takes the place of the volley in that turn.
void TakeTurn(Session& session) {
    session.Wait(kAimingSeconds);
    if (!CanFire())
        return;
    // Noted before acting, so the page holds the danger the player faced and not what the spell or
    // volley left of it.
    Diary::NoteDanger();
    if (CastWhenInDanger(session)) {
        ++Diary::Today().spells;
    } else {
        Fire(session, HumanAngle());
        ++Diary::Today().volleys;
    }
}

bool HasFallen() {
    return QvGameMaster::Static->GetState() == State::END && QvGameMaster::Static->princessHP <= 0;
}

// A bonus wave is lost to a player who leaves it.
void ShopBeforeWave(Session& session) {
    const bool isBonus =
        QvData::Static->GetWaveType(QvInven::Static->waveCurrent) == QvCSVParserStage::Wave_Type::BONUS;
    if (CanAffordGrade() && !isBonus)
        GoToLobby(session);
    else
        Shop(session);
}

// One attempt, from the lobby, a clear screen or the wave's start. False when the princess falls.
bool FightWave(Session& session, bool shops) {
    const Ref<QvGameMaster> director = QvGameMaster::Static;
    const int wave = QvInven::Static->waveCurrent;
    const double deadline = Time::PreciseReal() + kLongestWaveSeconds;
    // Starting as true when shopping is forbidden keeps the branch with ShopBeforeWave from being
    // taken at all.
    bool hasShopped = !shops;
    while (QvInven::Static->waveCurrent == wave && !director->haveReachedFinalWave) {
        if (Time::PreciseReal() > deadline)
            Fail("wave {} does not end; the director is {}", wave, EnumName(director->GetState()));
        if (session.WaitUntil(HasFallen, kGlanceSeconds))
            return false;
        // The wave may have moved on during the glance. Its number is compared again so that the
        // next wave is not started from within this attempt.
        if (Dismiss(session) || (QvInven::Static->waveCurrent == wave && TryTap(session, "ON_CLICK_NEXT_WAVE")))
            continue;
        if (director->GetState() == State::IDLE) {
            if (shops)
                Shop(session);
            TryTap(session, "Lobby:ON_CLICK_CONTINUE");
        } else if (CanFire() && !std::exchange(hasShopped, true)) {
            // At most once an attempt: the exchange sets the flag at the first turn that can be
            // fired, and not before, since CanFire is asked first. If this ends in the lobby, the
            // IDLE branch shops there and continues the run.
            ShopBeforeWave(session);
        } else if (CanFire()) {
            TakeTurn(session);
        }
    }
    return true;
}

// False when one wave has won `patience` times.
bool Campaign(Session& session, int lastWave, bool shops, int patience) {
    if (!QvGameMaster::Static)
        GoToLobby(session);
    const Ref<QvInven> inventory = QvInven::Static;
    while (inventory->waveCurrent <= lastWave && !QvGameMaster::Static->haveReachedFinalWave) {
        const int wave = inventory->waveCurrent;
        if (FightWave(session, shops)) {
            Diary::TurnPage(wave);
            continue;
        }
        // The defeat is counted first and the lobby reached next, so that giving up ends in the
        // lobby too.
        Diary::NoteDefeat();
        GoToLobby(session);
        // The page starts afresh with each cleared wave, so patience is per wave: two defeats
        // before a win do not count against the next one.
        if (Diary::Today().defeats >= patience) {
            Diary::TurnPage(wave);
            return false;
        }
    }
    GoToLobby(session);
    return true;
}

// Walks down from the highest tier to the first whose level is met. Were tiers 1 to 3 to need
// levels 1, 10 and 20, level 12 would give 2. Tier 1 is returned without asking for its level.
int TierOfLevel() {
    int tier = QvInven::kChallengeTiers;
    while (tier > 1 && QvConfig::Static->GetChallengeTier(tier).requireLevel > QvInven::Static->princessLevel)
        --tier;
    return tier;
}

} // namespace

void PlayThrough(Session& session, int wave) {
    if (!Campaign(session, wave, true, kDefeatsOfDeadEnd))
        Fail("wave {} cannot be cleared", QvInven::Static->waveCurrent);
}

// Giving up is an expected end here, so the result of Campaign is dropped, where PlayThrough fails
// on it.
void Hoard(Session& session, int wave) {
    Campaign(session, wave, false, kDefeatsOfHoarder);
}

void PlayChallenge(Session& session) {
    GoToLobby(session);
    Shop(session);
    GoToLobby(session);
    session.Run("tap ON_CLICK_CONTINUE_CHALLENGE");
    session.Run(fmt::format("tap ON_CLICK_CONTINUE_QUICK({})", TierOfLevel() - 1));
    // Restarts the clock after shopping, so that the printed seconds and the deadline cover the
    // challenge alone. Purchases made just before stay on the page.
    Diary::Today().began = Time::PreciseReal();
    while (!session.WaitUntil(HasFallen, kGlanceSeconds)) {
        if (Time::PreciseReal() > Diary::Today().began + kLongestWaveSeconds)
            Fail("the challenge does not end");
        if (!Dismiss(session) && CanFire())
            TakeTurn(session);
    }
    Diary::TurnPage(0);
    GoToLobby(session);
}

// Never fires; it only clears the screen and calls the next wave, so that the zombies keep coming.
void Surrender(Session& session) {
    const double deadline = Time::PreciseReal() + kLongestWaveSeconds;
    const auto isOver = [] { return QvGameMaster::Static->GetState() == State::END; };
    while (!session.WaitUntil(isOver, kGlanceSeconds)) {
        if (Time::PreciseReal() > deadline)
            Fail("the princess does not fall");
        if (!Dismiss(session))
            TryTap(session, "ON_CLICK_NEXT_WAVE");
    }
}

} // namespace kv::playtest::Player
