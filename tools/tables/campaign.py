"""What each wave of the campaign is made of. A wave is a run of lines; a line is one row of blocks, a "stage".

A block's health is about its stage number, and a volley of about that much power holds the rampart: the knight panel's
warning and the challenge tiers both count on this.
"""

import random
from dataclasses import dataclass, field

LAST_WAVE = 1100

THEMES = ["Meadow", "Desert", "Snow", "Graveyard", "Volcano"]
BOSSES = ["Turnip", "Pharaoh", "Yeti", "Lich", "Magma"]  # one for each theme
WAVES_PER_THEME = 10
WAVES_PER_BOSS = 5

NORMAL, BONUS, BOSS = 0, 1, 2

# The challenge replays the stages above this one, and can only scale health that is left to the stage number.
LAST_GENTLE_STAGE = 180

# The wave that introduces each kind of block, on a line of its own.
DEBUT = {
    "Leader": 3,
    "Bomb": 4,
    "Shooter": 6,
    "Shield": 7,
    "Brute": 8,
    "Redirector": 12,
    "Mortar": 17,
    "ShieldSides": 23,
}

# The first wave of each jail template; later jails hold stronger knights.
JAILS = [1, 6, 20, 50, 105, 207, 406, 768]

# (wave, value) points, joined by straight lines.
LINES_PER_WAVE = [(1, 4), (3, 6), (10, 8), (25, 10), (100, 12), (LAST_WAVE, 13)]
BLOCKS_PER_LINE = [(1, 1.5), (4, 2.2), (12, 2.7), (50, 3.0), (300, 3.3), (LAST_WAVE, 3.6)]
JAIL_PERCENT = [(1, 100), (2, 60), (4, 30), (10, 15), (50, 10), (200, 5)]
SPECIAL_LINE_SHARE = [(1, 0.1), (10, 0.25), (60, 0.4), (400, 0.5)]
WAVE_GEMS = [(1, 1), (8, 1), (16, 2), (100, 3), (500, 4)]

# (stage, share of the stage number that an ordinary block has as health)
GENTLE_HEALTH = [(1, 0.35), (12, 0.5), (60, 0.7), (LAST_GENTLE_STAGE, 1.0)]

LEADER_HEALTH = 1.6
BRUTE_HEALTH = 5.0
BONUS_HEALTH = 0.35
JAIL_HEALTH = 0.6
EPIC_JAIL_PERCENT = 15

# A shape gives the blocks of a line, relative to the usual count, from how far into the wave it is (0 to 1).
SHAPES = {
    "steady": lambda t: 0.0,
    "rising": lambda t: 2.0 * t - 1.0,
    "vanguard": lambda t: 1.5 if t < 0.3 else -0.6,
    "pulses": lambda t: 1.5 if int(t * 6) % 3 == 0 else -0.8,
    "crest": lambda t: 1.2 - 4.0 * abs(t - 0.5),
}


def curve(points, x):
    """The value at x of the straight lines through the points; level beyond both ends."""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x <= x1:
            return y0 + (y1 - y0) * max(0.0, (x - x0) / (x1 - x0))
    return points[-1][1]


def block_health(stage, factor=1.0):
    return max(1, round(stage * curve(GENTLE_HEALTH, stage) * factor))


@dataclass
class Line:
    stage: int
    prefab: str
    fewest: int
    most: int
    health: float = 1.0  # relative to an ordinary block
    companion: str = ""  # takes the place of about half of the line's blocks
    companion_health: float = 1.0
    brute: bool = False


@dataclass
class Wave:
    number: int
    lines: list = field(default_factory=list)

    @property
    def theme(self):
        return (self.number - 1) // WAVES_PER_THEME % len(THEMES)

    @property
    def kind(self):
        if self.number % WAVES_PER_BOSS == 0:
            return BOSS
        # The bonus banner is shown in place of the change of scenery, so a bonus wave opens every other theme.
        return BONUS if self.number % (2 * WAVES_PER_THEME) == WAVES_PER_THEME + 1 else NORMAL

    @property
    def formation(self):
        """The lines that already stand on the field when the wave begins."""
        if self.number <= 3:
            return 2
        if self.kind == BONUS:
            return 5
        return 3 if self.number < 20 else (3, 4, 3, 5)[self.number % 4]

    @property
    def bombs(self):
        if self.number < DEBUT["Bomb"] or self.kind == BONUS:
            return 0
        return (1, 0, 2, 1, 0, 4, 0)[(self.number - DEBUT["Bomb"]) % 7]

    @property
    def jail(self):
        return f"Jail_{sum(first <= self.number for first in JAILS):02}"

    @property
    def zombie(self):
        return f"Zombie_{THEMES[self.theme]}"

    @property
    def leader(self):
        return f"Leader_{THEMES[self.theme]}"


def special_line(kind, wave, line):
    """Turns an ordinary line into one that features the given kind of block."""
    alone = wave.number == DEBUT[kind]
    template = wave.leader if kind == "Leader" else f"Zombie_{kind}"
    health = LEADER_HEALTH if kind in ("Leader", "Mortar") else 1.0
    if kind == "Brute":
        return Line(line.stage, line.prefab, 0, 0 if alone else 2, brute=True)
    if kind == "Redirector":
        return Line(line.stage, "Redirector", 1, 1)
    if alone:
        return Line(line.stage, template, 1, 1, health)
    if kind in ("Leader", "Shield"):
        return Line(line.stage, line.prefab, line.fewest, line.most, companion=template, companion_health=health)
    return Line(line.stage, template, 1, 2, health)


def roaming_kinds(wave):
    """The kinds that the player has met and that may turn up anywhere in this wave."""
    kinds = ["Leader", "Shooter", "Shield", "Mortar", "ShieldSides"]
    # A redirector outlives its wave, and must have left before a boss is set down on the field.
    if 0 < wave.number % WAVES_PER_BOSS < WAVES_PER_BOSS - 1:
        kinds.append("Redirector")
    return [kind for kind in kinds if DEBUT[kind] < wave.number]


def add_special_lines(wave, dice):
    lines = wave.lines
    debut = next((kind for kind, first in DEBUT.items() if first == wave.number and kind != "Bomb"), None)
    if debut:
        lines[wave.formation + 1] = special_line(debut, wave, lines[wave.formation + 1])
        return
    if kinds := roaming_kinds(wave):
        # Two kinds to a wave give it a character; all of them at once would make every wave alike.
        featured = [kinds[int(dice.random() * len(kinds))] for _ in range(2)]
        for index in range(1, len(lines) - 1):
            if dice.random() < curve(SPECIAL_LINE_SHARE, wave.number):
                lines[index] = special_line(featured[index % 2], wave, lines[index])
    if wave.number % WAVES_PER_THEME == DEBUT["Brute"]:
        lines[-1] = special_line("Brute", wave, lines[-1])


def build_wave(number, first_stage):
    wave = Wave(number)
    length = round(curve(LINES_PER_WAVE, number)) - (2 if wave.kind == BOSS else 0)
    shape = SHAPES["steady"] if number <= 3 else list(SHAPES.values())[number * 3 % 7 % len(SHAPES)]
    for index in range(length):
        stage = first_stage + index
        if wave.kind == BONUS:
            wave.lines.append(Line(stage, "Zombie_Gold", 3, 4, BONUS_HEALTH))
            continue
        blocks = curve(BLOCKS_PER_LINE, number) + shape(index / (length - 1))
        fewest = min(max(int(blocks), 1), 4)  # with one more, a gap is always left to shoot through
        wave.lines.append(Line(stage, wave.zombie, fewest, fewest + 1))
    if wave.kind != BONUS:
        add_special_lines(wave, random.Random(number))
    return wave


def build_campaign():
    waves = []
    stage = 1
    for number in range(1, LAST_WAVE + 1):
        waves.append(build_wave(number, stage))
        stage += len(waves[-1].lines)
    return waves
