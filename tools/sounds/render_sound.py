"""Renders one sound of content/sounds to OGG, at the loudness of its kind.

A .abc file is played on General MIDI instruments. One that states its length ("N:24 bars") is a tune, and is made to
loop. In a .sox file each line is a chain of sox effects that synthesises one layer; the layers are mixed.
"""

import argparse
import re
import subprocess
import sys
import tempfile
from pathlib import Path

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
TUNE_DB = -24  # average level
EFFECT_DB = -19  # level of the loudest moment
PEAK_DB = -3
MOMENT_SECONDS = 0.05


def run(*command):
    result = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    if result.returncode != 0:
        raise ValueError(result.stderr.strip() or result.stdout.strip())
    return result.stdout + result.stderr


def sox(*arguments):
    return run("sox", "-R", *arguments)  # -R: the same noise in every build


def play_score(source, folder):
    midi, wave = folder / "score.mid", folder / "score.wav"
    complaints = re.findall(r"^(?:Error|Warning).*", run("abc2midi", source, "-o", midi), re.MULTILINE)
    if complaints:
        raise ValueError(complaints[0])
    run("fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.default-soundfont=", "-g", 0.4,
        "-r", RATE, "-O", "float", "-F", wave, SOUND_FONT, midi)
    return wave


def synthesise(source, folder):
    chains = [line.split() for line in source.read_text().splitlines() if line.strip() and not line.startswith("#")]
    layers = [folder / f"layer{index}.wav" for index in range(len(chains))]
    for layer, chain in zip(layers, chains):
        sox("-r", RATE, "-n", "-c", 1, layer, *chain)
    if len(layers) == 1:
        return layers[0]
    sox("-m", *layers, folder / "layers.wav")
    return folder / "layers.wav"


def loop_samples(score):
    """The exact length of a tune, or None for a score that is no tune."""
    bars = re.search(r"^N:(\d+) bars", score, re.MULTILINE)
    if not bars:
        return None
    beats = int(re.search(r"^M:(\d+)/4", score, re.MULTILINE)[1])
    tempo = int(re.search(r"^Q:1/4=(\d+)", score, re.MULTILINE)[1])
    return round(int(bars[1]) * beats * 60 / tempo * RATE)


def close_loop(wave, samples, folder):
    """Lays what rings on after the last bar over the first, so that the seam cannot be heard."""
    body, tail, loop = folder / "body.wav", folder / "tail.wav", folder / "loop.wav"
    sox(wave, body, "trim", 0, f"{samples}s")
    sox(wave, tail, "trim", f"{samples}s")
    sox("-m", body, tail, loop)
    return loop


def trim_silence(wave, folder):
    trimmed = folder / "trimmed.wav"
    sox(wave, trimmed, "norm", -6, "silence", 1, "1s", "-60d", "reverse", "silence", 1, "1s", "-48d", "fade", 0.01,
        "reverse")
    return trimmed


def write_levelled(wave, measure, target_db, output):
    lead_in = 5 * MOMENT_SECONDS  # sox measures no moment until its window has settled
    report = sox(wave, "-n", "pad", lead_in, "stats", "-w", MOMENT_SECONDS)
    level, peak = (float(re.search(rf"^{name} +(\S+)", report, re.MULTILINE)[1]) for name in (measure, "Pk lev dB"))
    output.parent.mkdir(parents=True, exist_ok=True)
    sox(wave, "-C", 4, output, "gain", min(target_db - level, PEAK_DB - peak))


def render(source, output, folder):
    wave = play_score(source, folder) if source.suffix == ".abc" else synthesise(source, folder)
    samples = loop_samples(source.read_text())
    if samples:
        write_levelled(close_loop(wave, samples, folder), "RMS lev dB", TUNE_DB, output)
    else:
        write_levelled(trim_silence(wave, folder), "RMS Pk dB", EFFECT_DB, output)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path)
    arguments = parser.parse_args()
    try:
        with tempfile.TemporaryDirectory() as folder:
            render(arguments.source, arguments.output, Path(folder))
    except ValueError as error:
        sys.exit(f"{arguments.source}: {error}")


if __name__ == "__main__":
    main()
