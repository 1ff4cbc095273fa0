#!/usr/bin/env python3
"""Fails when the code cites an id that the string table lacks: the player would be shown an empty label.

A five-digit number counts as a text's id when it stands in the value of a constant named like a text (kRetryButton,
kFailureTexts), in an enumeration of texts, or as the first argument of a call that shows one, by itself or by name.
"""

import argparse
import re
import sys
from pathlib import Path

ID = re.compile(r"(?<![\w.'])\d{5}(?![\w.'])")
COMMENT = re.compile(r"//.*")
SHOWING_CALL = r"\b(?:GetString|FindString|SetString|SetStringFormat|MsgPopupOpen\w*)\(\s*"

# The first group of each holds ids.
CITATIONS = [
    re.compile(r"\bk\w*(?:Text|Title|Message|Button|Label|Caption)s?(?:\[\w*\])?\s*[={]([^;]*);"),
    re.compile(r"\b(?:enum class eCOMMON_POPUP|enum class eCENTER_NOTI|namespace \w*Texts?)\s*\{([^}]*)\}"),
    re.compile(SHOWING_CALL + r"([^,;]*)"),
    re.compile(r"\{title: (\d+)"),  # the server's welcome mail
]


def cited_ids(code):
    """Yields the line and the id of every citation."""
    shown_constants = set(re.findall(SHOWING_CALL + r"(k[A-Z]\w*)", code))
    definitions = [re.compile(rf"\b{name}(?:\[\w*\])?\s*[={{]([^;]*);") for name in shown_constants]
    for pattern in CITATIONS + definitions:
        for citation in pattern.finditer(code):
            for number in ID.finditer(code, *citation.span(1)):
                yield code.count("\n", 0, number.start()) + 1, number[0]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sources", type=Path)
    parser.add_argument("texts", type=Path, help="the folder of the English texts")
    args = parser.parse_args()

    known = {
        line.partition(",")[0]
        for path in args.texts.glob("*.csv")
        for line in path.read_text(encoding="utf-8").splitlines()
    }
    cited = {
        (path.relative_to(args.sources), line, text_id)
        for suffix in ("h", "cpp")
        for path in args.sources.rglob(f"*.{suffix}")
        for line, text_id in cited_ids(COMMENT.sub("", path.read_text(encoding="utf-8")))
    }
    missing = sorted(citation for citation in cited if citation[2] not in known)
    for path, line, text_id in missing:
        print(f"{path}:{line}: no text has id {text_id}", file=sys.stderr)
    print(f"{len(cited)} citations, {len(missing)} without a text")
    return 1 if missing or not cited else 0


if __name__ == "__main__":
    sys.exit(main())
