#!/usr/bin/env python3
"""Writes what the server's settings may name of the game's tables, as a C++ source of the server.

The server does not read the game's content, so it learns the knights, guns and heroes, their top upgrade levels,
the cannon slots, the cannons' top level, the text ids, the princess's top level and experience, the commander's top
grade and the last wave here, from the same tables that the game ships with.
"""

import argparse
import csv
from pathlib import Path

from string_table import Sources


def rows(path):
    with path.open(encoding="utf-8", newline="") as file:
        return [row for row in csv.DictReader(file) if row and row.get(next(iter(row)), "").strip()]


def ids(table):
    return sorted(int(row["id"]) for row in table)


def numbers(values):
    values = list(values)
    lines = []
    for start in range(0, len(values), 12):
        lines.append("        " + ", ".join(str(value) for value in values[start:start + 12]) + ",")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("data", type=Path, help="the folder of the knight, gun, hero, upgrade, commander and cannon tables")
    parser.add_argument("levels", type=Path, help="the princess's level table")
    parser.add_argument("strings", type=Path, help="the folder that holds one folder of texts per language")
    parser.add_argument("stages", type=Path, nargs="+", help="the stage tables, which name the waves")
    parser.add_argument("--output", type=Path, required=True)
    args = parser.parse_args()

    knights = rows(args.data / "bullet.csv")
    guns = rows(args.data / "weapon.csv")
    heroes = rows(args.data / "special.csv")
    top_upgrade = {int(row["id"]): int(row["max_upgrade"]) for row in rows(args.data / "upgrade.csv")}
    hero_levels = sorted((int(hero["id"]), top_upgrade.get(int(hero["Upgrade"]), 0)) for hero in heroes)
    levels = rows(args.levels)
    top_level = max(int(row["level"]) for row in levels)
    # Experience is counted from the first level on, and stops at the top level's mark.
    top_exp = max(int(row["exp"]) for row in levels if int(row["level"]) == top_level)
    commander = rows(args.data / "commander.csv")
    cannon_slots = max(int(row["Cannon"]) for row in commander)  # at the highest grade
    top_grade = max(int(row["grade"]) for row in commander)
    last_wave = max(int(row["wave"]) for stages in args.stages for row in rows(stages))
    top_cannon_level = max(int(row["level"]) for row in rows(args.data / "cannon.csv"))
    texts = sorted(Sources(args.strings).texts["en"])

    source = f"""// Written by tools/tables/server_tables.py from the game's tables. Do not edit.

#include "backend/GameTables.h"

namespace kv::backend {{

const GameTables& GameTables::Shipped() {{
    static const GameTables tables{{
        .knights = {{
{numbers(ids(knights))}
        }},
        .guns = {{
{numbers(ids(guns))}
        }},
        .heroes = {{
{numbers(id for id, _ in hero_levels)}
        }},
        .heroTopUpgrades = {{
{numbers(level for _, level in hero_levels)}
        }},
        .texts = {{
{numbers(texts)}
        }},
        .topLevel = {top_level},
        .topExp = {top_exp},
        .topGrade = {top_grade},
        .lastWave = {last_wave},
        .cannonSlots = {cannon_slots},
        .topCannonLevel = {top_cannon_level},
    }};
    return tables;
}}

}} // namespace kv::backend
"""
    args.output.parent.mkdir(parents=True, exist_ok=True)
    if not args.output.exists() or args.output.read_text(encoding="utf-8") != source:
        args.output.write_text(source, encoding="utf-8")
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
