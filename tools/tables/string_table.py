#!/usr/bin/env python3
"""Joins content/strings/<language>/*.csv into the string table, one column per language.

A source line is `id,text`; blank lines, `#` comments and an `id,text` heading are passed over. A text that a language
lacks falls back to English. Faults are warnings in the build, so that a slip in one text blocks nobody, and failures
with --check.
"""

import argparse
import re
import sys
from pathlib import Path

# Folder -> column. The game looks a column up by the name of the selected language.
LANGUAGES = {
    "ko": "Korean",
    "en": "English",
    "zh": "Chinese",
    "ja": "Japanese",
    "es": "Spanish",
    "fr": "French",
    "it": "Italian",
    "de": "German",
    "pt": "Portuguese",
    "tr": "Turkish",
    "ar": "Arabic",
}
FALLBACK = "en"
# The game splits a row at every ASCII comma. The low quotation mark has the same shape and is safe in a cell.
COMMA_LOOKALIKE = "\u201a"
PLACEHOLDER = re.compile(r"\{\d+[^}]*\}")


class Sources:
    """The texts of every language by id, and what is wrong with them."""

    def __init__(self, root):
        self.faults = []
        self.texts = {language: {} for language in LANGUAGES}
        self.places = {}
        for language in LANGUAGES:
            for path in sorted((root / language).glob("*.csv")):
                self._read_file(language, path, f"strings/{language}/{path.name}")
        self._compare_with_fallback()

    def untranslated(self, language):
        return sorted(self.texts[FALLBACK].keys() - self.texts[language].keys())

    def table(self):
        lines = [",".join(["id", *LANGUAGES.values()])]
        for text_id, fallback in sorted(self.texts[FALLBACK].items()):
            cells = [self.texts[language].get(text_id, fallback) for language in LANGUAGES]
            lines.append(",".join([str(text_id), *cells]))
        return "\n".join(lines) + "\n"

    def _read_file(self, language, path, name):
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
            if line.strip() and not line.startswith("#") and line != "id,text":
                self._read_line(language, line, f"{name}:{number}")

    def _read_line(self, language, line, place):
        key, _, text = line.partition(",")
        if not key.isdecimal() or not text:
            self.faults.append(f"{place}: expected 'id,text'")
            return
        text_id = int(key)
        if text_id in self.texts[language]:
            self.faults.append(f"{place}: id {text_id} is already defined at {self.places[language, text_id]}")
            return
        if "\\" in text or any("," in placeholder for placeholder in PLACEHOLDER.findall(text)):
            self.faults.append(f"{place}: a text cannot hold a backslash, nor a placeholder a comma")
        self.texts[language][text_id] = text.replace(",", COMMA_LOOKALIKE)
        self.places[language, text_id] = place

    def _compare_with_fallback(self):
        for (language, text_id), place in self.places.items():
            fallback = self.texts[FALLBACK].get(text_id)
            if fallback is None:
                self.faults.append(f"{place}: id {text_id} has no English text")
            elif set(PLACEHOLDER.findall(fallback)) != set(PLACEHOLDER.findall(self.texts[language][text_id])):
                self.faults.append(f"{place}: the placeholders differ from the English text's")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("strings", type=Path, help="the folder that holds one folder per language")
    parser.add_argument("--output", type=Path, help="write the table to this file")
    parser.add_argument("--check", action="store_true", help="fail on any fault")
    parser.add_argument("--translations", action="store_true", help="count a missing translation as a fault")
    parser.add_argument("--languages", action="store_true", help="only print the languages' columns, one a line")
    args = parser.parse_args()
    if args.languages:
        print("\n".join(LANGUAGES.values()))
        return 0

    sources = Sources(args.strings)
    faults = list(sources.faults)
    if args.translations:
        for language in LANGUAGES:
            if missing := sources.untranslated(language):
                faults.append(f"strings/{language}: no text for {' '.join(map(str, missing))}")
    for fault in faults:
        print(f"{'error' if args.check else 'warning'}: {fault}", file=sys.stderr)
    if args.output:
        args.output.parent.mkdir(parents=True, exist_ok=True)
        args.output.write_text(sources.table(), encoding="utf-8")
    return 1 if args.check and faults else 0


if __name__ == "__main__":
    sys.exit(main())
