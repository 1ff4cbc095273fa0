#!/usr/bin/env python3
"""Writes the tables that follow from the campaign: stages, bosses, enemy damage and the princess's levels."""

import argparse
import csv
from pathlib import Path

import campaign
from campaign import block_health, curve

LAST_WAVE_OF_FIRST_FILE = 1000
TOP_LEVEL = 99
SPELL_COST_GEMS = 5
GOLD_PER_KILL_AND_WAVE = 10

# (level, value) points, joined by straight lines. The limit follows the guns on offer in content/Data/weapon.csv.
KNIGHT_LIMIT = [(1, 15), (2, 20), (4, 26), (6, 32), (8, 38), (10, 45), (30, 52), (56, 62), (92, 75)]

# Shares of the princess's health at the level she is expected to have.
WALL_DAMAGE = {"normal": 0.1, "mini": 0.15, "boss": 0.45}
SHOT_DAMAGE = {"normal": 0.03, "mini": 0.05, "boss": 0.1}
# (wave, factor on those shares): a beginner is forgiven more.
FEROCITY = [(10, 1.0), (25, 2.8), (50, 3.5)]
SHOT_TEMPLATE = {"normal": 1, "mini": 2, "boss": 3}

# Multiples of an ordinary block's health.
METEOR_POWER = 0.9
SPEAR_POWER = 2.0

# The same, as (wave, value) points. The boss that closes a theme is the peak of its ten waves, where an army that has
# fallen behind is sent back to the shop; the first one only looks dangerous.
BOSS_HEALTH = [(5, 7.0), (45, 12.0)]
THEME_BOSS_HEALTH = [(10, 8.0), (20, 26.0), (50, 34.0), (100, 15.0)]
SUMMON_HEALTH = [(10, 0.4), (20, 0.85), (50, 0.95), (100, 0.75)]
SUMMON_HEALTH_SPREAD = 0.15


def wave_of_level(level):
    """How far into the campaign a player who is never defeated reaches a level; 2.5 is the middle of wave 2."""
    steps = level - 1
    return 1 + 1.6 * steps + 0.06 * steps**2 + 0.00038 * steps**3


def level_at_wave(number):
    return max(level for level in range(1, TOP_LEVEL + 1) if wave_of_level(level) <= number)


def princess_health(level):
    return 8 + 2 * level


def boss_health(wave):
    closes_theme = wave.number % campaign.WAVES_PER_THEME == 0
    return block_health(wave.lines[-1].stage, curve(THEME_BOSS_HEALTH if closes_theme else BOSS_HEALTH, wave.number))


def usual_blocks(line):
    return 0 if line.prefab == "Redirector" else (line.fewest + line.most) / 2


def wave_gold(wave):
    return round(sum(map(usual_blocks, wave.lines)) * wave.number * GOLD_PER_KILL_AND_WAVE)


def wave_experience(wave):
    """A kill gives the block's health as experience."""
    total = boss_health(wave) if wave.kind == campaign.BOSS else 0
    for line in wave.lines:
        health = (line.health + line.companion_health) / 2 if line.companion else line.health
        total += usual_blocks(line) * block_health(line.stage, health)
        total += block_health(line.stage, campaign.BRUTE_HEALTH) if line.brute else 0
    return total


def stage_row(wave, line):
    by_stage_number = line.stage > campaign.LAST_GENTLE_STAGE and line.health == 1.0
    return {
        "Stage": line.stage,
        "wave": wave.number,
        "theme": wave.theme,
        "stage_type": wave.kind,
        "formation": wave.formation,
        "reward": round(curve(campaign.WAVE_GEMS, wave.number)),
        "prefab": line.prefab,
        "normal_mob_min": line.fewest,
        "normal_mob_max": line.most,
        "normal_hp": 0 if by_stage_number else block_health(line.stage, line.health),
        "prefab_boss_mini": line.companion,
        "boss_mini_level": block_health(line.stage, line.companion_health) if line.companion else -1,
        "prefab_boss": "Zombie_Brute" if line.brute else "",
        "boss_level": block_health(line.stage, campaign.BRUTE_HEALTH) if line.brute else 0,
        "Boss_Image": "boss_brute" if line.brute else "",
        "add_Knights_Prefab": wave.jail,
        "add_Knights_spwan": round(curve(campaign.JAIL_PERCENT, wave.number)),
        "add_Knights_Type": campaign.EPIC_JAIL_PERCENT if wave.number > 2 else 0,
        "add_knight_hp": block_health(line.stage, campaign.JAIL_HEALTH),
        "bomb_mob": wave.bombs,
        "bomb_prefab": "Zombie_Bomb",
        "jump_gold": 0,
        "Move_Duration": 0,
    }


def boss_row(wave):
    name = campaign.BOSSES[wave.theme]
    closes_theme = wave.number % campaign.WAVES_PER_THEME == 0
    share = curve(SUMMON_HEALTH, wave.number)
    weakest, strongest = (block_health(wave.lines[-1].stage, share + sign * SUMMON_HEALTH_SPREAD) for sign in (-1, 1))
    escort = wave.leader if wave.number <= campaign.DEBUT["Shield"] or not closes_theme else "Zombie_Shield"
    return {
        "stage": wave.number,
        "boss_prefab": f"Boss_{name}",
        "boss_image": f"boss_{name.lower()}",
        "hp": boss_health(wave),
        "reward_gold": wave_gold(wave),
        "reward_gem": 5 if closes_theme else 3,
        "summon_turn": 2,
        "summon_min": 1,
        "summon_max": 4 if closes_theme else 3,
        "summon_hp_min": weakest,
        "summon_hp_max": strongest + 1,
        "summon_prefab_01": wave.zombie,
        "summon_prefab_02": wave.zombie,
        "summon_prefab_03": escort,
    }


def damage_row(wave):
    health = princess_health(level_at_wave(wave.number)) * curve(FEROCITY, wave.number)
    row = {"wave": wave.number}
    for kind, template in SHOT_TEMPLATE.items():
        row[f"{kind}_cannon"] = template
        row[f"{kind}_damage"] = max(1, round(health * SHOT_DAMAGE[kind]))
        row[f"wall_{kind}_damage"] = max(1, round(health * WALL_DAMAGE[kind]))
    return row


def level_rows(waves):
    earned = [(1, 0)]
    for wave in waves:
        earned.append((wave.number + 1, earned[-1][1] + wave_experience(wave)))
    for level in range(1, TOP_LEVEL + 1):
        wave = waves[min(int(wave_of_level(level + 0.5)), len(waves)) - 1]
        yield {
            "level": level,
            "exp": round(curve(earned, wave_of_level(level + 1))),
            "HP": princess_health(level),
            "Knight_Max": round(curve(KNIGHT_LIMIT, level)),
            "skill_1_Power": block_health(wave.lines[-1].stage, METEOR_POWER) + 2,
            "skill_1_Cost": SPELL_COST_GEMS,
            "skill_2_Power": block_health(wave.lines[-1].stage, SPEAR_POWER) + 4,
            "skill_2_Cost": SPELL_COST_GEMS,
            "ad_reward": 300 * wave.number,
        }


def write_table(path, rows):
    rows = list(rows)
    with path.open("w", newline="", encoding="utf-8") as file:
        writer = csv.DictWriter(file, rows[0].keys(), lineterminator="\n")
        writer.writeheader()
        writer.writerows(rows)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="where to write the tables")
    folder = parser.parse_args().folder
    folder.mkdir(parents=True, exist_ok=True)

    waves = campaign.build_campaign()
    for name, part in (("stage", waves[:LAST_WAVE_OF_FIRST_FILE]), ("stage1k", waves[LAST_WAVE_OF_FIRST_FILE:])):
        write_table(folder / f"{name}.csv", (stage_row(wave, line) for wave in part for line in wave.lines))
    write_table(folder / "boss.csv", (boss_row(wave) for wave in waves if wave.kind == campaign.BOSS))
    write_table(folder / "deziro.csv", map(damage_row, waves))
    write_table(folder / "level.csv", level_rows(waves))


if __name__ == "__main__":
    main()
