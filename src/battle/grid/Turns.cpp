// The turn cycle of an ordinary wave: rows arrive, every block advances, and the player has a timed turn.

#include "battle/Battle.h"
#include "battle/cameras/OrbitCamera.h"
#include "battle/grid/QvEnemyForce.h"
#include "battle/launcher/QvUnitPlayer.h"
#include "data/QvConfig.h"
#include "data/QvData.h"
#include "framework/JxEventListener.h"

namespace kv {

COMPONENT_SECTION(QvEnemyForce, Turns, METHOD(EVENT_PLAYER_FIRED), METHOD(EVENT_ATTACK_STATE_END), ROUTINE(SPAWN_STATE),
                  ROUTINE(MOVE_STATE), ROUTINE(ATTACK_STATE), ROUTINE(BREAK_STATE), ROUTINE(END_STATE))

namespace {

constexpr float kPauseAfterSpawn = 0.5f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kPauseAfterSlideStarts = 0.025f;
constexpr float kAttackSeconds = 0.76f;
constexpr float kPauseBeforeCrash = 0.2f;
constexpr float kPauseAfterCrash = 0.8f;
constexpr float kTimeRanOut = -1;

void ShowTurnClock(float remaining, float turnSeconds) {
    JxEventListener::Broadcast("EVENT_UI_SET_MOBMOVE_TIMER", remaining, turnSeconds);
}

} // namespace

Routine QvEnemyForce::SPAWN_STATE() {
    const QvConfig& config = *QvConfig::Static;
    // The interval shrinks on every entry into this state, down to a floor: at a ratio of 0.9 and
    // a minimum of 5, 10 becomes 9, then 8.1, and finally stays at 5. GetMonsterMoveInterval reads
    // it only outside normal mode.
    currentMonMoveIntervalQuickMode =
        std::max(currentMonMoveIntervalQuickMode * config.quickModeMonsterMoveIntervalDecreaseRatio,
                 config.quickModeMonsterMoveIntervalMin);
    Log::Debug("Interval : {}", currentMonMoveIntervalQuickMode);

    // Running out of stages does not finish the wave by itself. While blocks remain, the cycle
    // goes on without new rows; only an empty grid leads on to the boss or the break.
    waveSpawnEnd = !QvData::Static->IsThereStageInWave(wavelCurrent, levelCurrent);
    if (waveSpawnEnd && !IsThereAnyMonster()) {
        Goto(QvData::Static->IsThereBossStage(wavelCurrent) ? State::B_SPAWN : State::BREAK);
        co_return;
    }

    // StartWave makes both levels equal, so the first spawn of a wave lays out the whole formation
    // and later ones add a single stage.
    if (!waveSpawnEnd)
        co_await (levelCurrent == startLevelForWave ? SpawnFormation() : SpawnNext(levelCurrent, 0));
    co_await Seconds(kPauseAfterSpawn);
    Goto(State::MOVE);
}

Routine QvEnemyForce::MOVE_STATE() {
    co_await AdvanceBlocks(State::MOVE);
    if (m_State != State::END) {
        EndAdvance(State::ATTACK);
        // Stuns are lifted only after the whole advance, so a block stunned during the player's
        // turn is still in STUN while the rows move.
        for (const Ref<QvUnitBlock>& block : AnchoredBlocks()) {
            if (block->GetState() == QvUnitBlock::State::STUN)
                block->SetNextState(QvUnitBlock::State::ALIVE);
        }
    }
    co_await ContinueOnceOnGame();
}

// The front row goes first, so that each block finds its next cell vacated.
Routine QvEnemyForce::AdvanceBlocks(State own) {
    for (int32_t row = kLastRow; row >= 0; --row) {
        for (int32_t column = 0; column < constTileNumberWidth; ++column) {
            // Blocks attack only in an ordinary advance, not in the one between boss summons.
            if (own == State::MOVE)
                co_await LetAttack(AnchoredAt(column, row));
            // The wait is far shorter than the slide, so slides overlap: at 0.025 s apart, twenty
            // can start within the 0.5 s that one takes. A cell where nothing moved costs no time.
            if (MoveMonster(column, row, column, row + 1, kSlideSeconds, own == State::B_SUMMON_MOVE))
                co_await Seconds(kPauseAfterSlideStarts);
            // This looks at the last row, not at the row being moved, so a block that has just
            // slid into it crashes before the next column moves.
            if (const Ref<QvUnitBlock> arrived = AnchoredAt(column, kLastRow); arrived && arrived->IsStanding())
                co_await CoroutineDamage(arrived);
            if (m_State != own)
                break;
            co_await WhilePaused();
        }
    }
}

Routine QvEnemyForce::LetAttack(Ref<QvUnitBlock> block) {
    if (!block || !block->AttackPlayer())
        co_return;
    co_await Seconds(kAttackSeconds);
    // The block may have gone during the wait, so the reference is tested again.
    if (block)
        block->ResetAttackPlayer();
}

Routine QvEnemyForce::CoroutineDamage(Ref<QvUnitBlock> block) {
    // The hold is a local of the coroutine, so it spans both pauses and ends with the routine, a
    // full second later.
    const OrbitHold hold;
    co_await Seconds(kPauseBeforeCrash);
    if (block && block->IsStanding())
        block->SetNextState(QvUnitBlock::State::CRASH_WALL);
    co_await Seconds(kPauseAfterCrash);
}

// END takes precedence: a game that ended during the advance must not be pulled back into the
// cycle.
void QvEnemyForce::EndAdvance(State next) {
    if (m_State == State::END)
        return;
    SetNextState(next);
    JxEventListener::Broadcast("EVENT_MONSTER_APPROACH_WARNING", CheckEnemyAlert());
}

// The next state has been chosen by now; this only delays entering it until the game is on.
Routine QvEnemyForce::ContinueOnceOnGame() {
    while (!onGame)
        co_await NextFrame();
    NextState();
}

Routine QvEnemyForce::WhilePaused() {
    while (pauseMove)
        co_await NextFrame();
}

Routine QvEnemyForce::ATTACK_STATE() {
    co_await PlayerTurn(State::ATTACK);
    // Once the stages are used up the level stands still. With stages 11 to 13, the turn after 13
    // raises it to 14, SPAWN finds nothing there, and 14 stays until StartWave.
    if (!waveSpawnEnd)
        ++levelCurrent;
    JxEventListener::Broadcast("EVENT_NEXT_STAGE", levelCurrent);
    NextState();
}

// Lasts until the volley is over, the clock runs out, or an idle launcher has nothing left to fire at.
Routine QvEnemyForce::PlayerTurn(State own) {
    RestartRoutine(&QvEnemyForce::CoroutineSpawnTimeCheck);
    // A pause keeps the loop alive even after the state has changed, so the next state waits for
    // the pause to end.
    while (pauseMove || m_State == own) {
        const bool isWon = own == State::B_ATTACK ? IsBossBattleEnd() : !IsThereAnyMonster();
        // The launcher must be idle, or clearing the field would cut off a volley still in
        // progress. Ending the turn changes m_State, which ends the loop without another frame.
        if (!pauseMove && isWon && Battle::Launcher()->GetState() == QvUnitPlayer::State::IDLE)
            EVENT_ATTACK_STATE_END();
        else
            co_await NextFrame();
    }
    // A clock left running could end a later turn.
    StopRoutine(&QvEnemyForce::CoroutineSpawnTimeCheck);
}

float QvEnemyForce::GetMonsterMoveInterval() const {
    return Battle::IsNormalMode() ? QvConfig::Static->monsterMoveDuration : currentMonMoveIntervalQuickMode;
}

bool QvEnemyForce::IsTurnClockRunning() const {
    // This relies on the order of the launcher's states: those declared before ATTACK count as not
    // yet fired.
    const bool hasYetToFire = Battle::Launcher()->GetState() < QvUnitPlayer::State::ATTACK;
    return !Battle::IsNormalMode() || (hasYetToFire && CanControlAim());
}

Routine QvEnemyForce::CoroutineSpawnTimeCheck() {
    spawnTimeAccum = 0;
    const float turnSeconds = GetMonsterMoveInterval();
    for (;;) {
        // In normal mode, losing control of the aim resets the clock rather than halting it, so
        // the player gets the full time again. A pause merely halts it.
        if (!IsTurnClockRunning())
            spawnTimeAccum = 0;
        else if (spawnTimeAccum > GetMonsterMoveInterval())
            break;
        else if (!pauseMove)
            spawnTimeAccum += Time::Delta();
        // The last frame may overshoot the limit, hence the clamp: in a 10 s turn, 4 s elapsed
        // shows 6, and 10.01 s shows 0.
        ShowTurnClock(std::max(turnSeconds - spawnTimeAccum, 0.0f), turnSeconds);
        co_await NextFrame();
    }
    // Zero can appear during the countdown, so running out is reported by a negative value.
    ShowTurnClock(kTimeRanOut, turnSeconds);
    EVENT_ATTACK_STATE_END();
}

// Firing stops the clock in both modes and shows it full; PlayerTurn starts it afresh next turn.
void QvEnemyForce::EVENT_PLAYER_FIRED() {
    StopRoutine(&QvEnemyForce::CoroutineSpawnTimeCheck);
    ShowTurnClock(GetMonsterMoveInterval(), GetMonsterMoveInterval());
}

// Outside the two attack states this does nothing, so an event that arrives late cannot disturb an
// advance.
void QvEnemyForce::EVENT_ATTACK_STATE_END() {
    if (m_State == State::ATTACK)
        SetNextState(State::SPAWN);
    else if (m_State == State::B_ATTACK)
        SetNextState(currentSummonTurn <= 0 ? State::B_BOSS_MOVE : State::B_SUMMON_MOVE);
}

// The last wave repeats, and so does the challenge, which has only one.
Routine QvEnemyForce::BREAK_STATE() {
    // This is read before StartWave changes the wave. With 30 waves, 29 leads to 30 and reports
    // false, while 30 repeats and reports true.
    const bool alreadyFinal = wavelCurrent >= QvData::Static->GetMaxWave();
    StartWave(alreadyFinal || Battle::IsChallenge() ? wavelCurrent : wavelCurrent + 1);
    JxEventListener::Broadcast("EVENT_NEXT_WAVE", wavelCurrent, alreadyFinal);
    co_await HoldState(State::BREAK);
}

void QvEnemyForce::StartWave(int32_t wave) {
    wavelCurrent = wave;
    levelCurrent = startLevelForWave = QvData::Static->GetStartStageFromWave(wave);
}

Routine QvEnemyForce::END_STATE() {
    return HoldState(State::END);
}

} // namespace kv
