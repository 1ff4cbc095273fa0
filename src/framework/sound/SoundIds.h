#pragma once

namespace kv {

// Carried by "EVENT_PLAY_SOUND_FX". The order is that of the clips in the sound manager's template.
enum class SOUND_FX {
    HIT,
    MOB_DEATH,
    MOB_MOVE,
    SPELL_FIRE,
    SPELL_METEO,
    COIN_GET,
    COIN_REWARD,
    SPELL_TRAP,
    SPELL_HEAL,
    SPELL_START,
    ATTACK,
    STAGE_CLEAR,
    GET_KNIGHT,
    RECALL,
    GACHA_COUNT,
    GACHA_FAIL,
    GACHA_SUCCESS,
    BLOCK,
    CRITICAL,
    TELEPORT,
    CANNON_FIRE,
    GUN_SHOOT,
    GUN_RELOAD,
    DEZIRO_SHOOT,
    DEAD_BOSS,
    WARNING,
    END
};

// Carried by "EVENT_PLAY_SOUND_BGM": the tunes of the lobby, the battle and the boss.
enum class SOUND_BGM { BGM_1, BGM_2, BGM_3, END };

// Raises "EVENT_PLAY_SOUND_FX".
void PlaySoundFx(SOUND_FX effect);

} // namespace kv
