#!/usr/bin/env python3
"""Keeps every number of the rules inside the rules type (engine/Rules.h and .cpp).

Everything else reads the rules a game carries, so a house rule set reaches every layer. This
fails on two things in the program's code (tests, test helpers, benchmarks and fuzzers aside;
comments are not code):
  * a number only the designed rules use: the winning total, the Final gate's start and its one
    exception, the last totals of the Second and Mid-way gates;
  * a number of the rules read straight from the designed rule set (TRules{}.WinningTotal,
    TRules::Designed().EntryScore) instead of from the game's rules.
A number that is not the rules' but happens to be one of theirs is listed in ALLOWED with its
reason.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FOLDERS = ["engine", "strategy", "stats", "savegame", "cards", "settings", "session", "ui",
           "platform", "diagnostics"]
RULES_UNIT = {"engine/Rules.h", "engine/Rules.cpp"}
SKIPPED_PARTS = {"tests", "testing"}

# Totals the designed rules alone give meaning to.
RULE_NUMBERS = {"1000", "940", "900", "699", "299"}
DESIGNED_READ = re.compile(r"TRules\s*(\{\s*\}|::Designed\(\))\s*\.\s*[A-Z]\w*")
NUMBER = re.compile(r"(?<![\w.])(\d+)(?![\w.])")

# (file, number): why the number there is not a rule's.
ALLOWED = {
    ("stats/Records.h", "1000"): "the most names the records keep",
    ("strategy/ExpertSolver.cpp", "1000"): "the most rounds a pair of states is iterated",
    ("ui/dialogs/SolveProgressWin.cpp", "1000"): "the progress bar counts in thousandths",
    ("ui/text/RulesText.cpp", "940"): "the designed game's own examples, shown with its rules only",
    ("ui/text/RulesText.cpp", "900"): "the designed game's own examples, shown with its rules only",
    ("ui/text/StoreText.cpp", "1000"): "the store's description of the game as designed",
}


def without_comments(text):
    """The text with its comments blanked (line breaks kept), strings left as they are."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("\n" * text.count("\n", i, end))
            i = end
        elif c in "\"'":
            # A raw string R"(...)" is rare here; a plain literal ends at its unescaped quote.
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def faults_of(path, relative):
    faults = []
    code = without_comments(path.read_text(encoding="utf-8", errors="replace"))
    for number, line in enumerate(code.splitlines(), start=1):
        for match in DESIGNED_READ.finditer(line):
            faults.append(f"{relative}:{number}: reads the designed rules: {match.group(0)}")
        for match in NUMBER.finditer(line):
            value = match.group(1)
            if value in RULE_NUMBERS and (relative, value) not in ALLOWED:
                faults.append(f"{relative}:{number}: the rules' number {value}")
    return faults


def main():
    faults = []
    for folder in FOLDERS:
        for path in sorted((ROOT / folder).rglob("*")):
            relative = path.relative_to(ROOT).as_posix()
            if (path.suffix not in {".h", ".cpp"} or relative in RULES_UNIT
                    or SKIPPED_PARTS & set(path.relative_to(ROOT).parts)):
                continue
            faults += faults_of(path, relative)
    if faults:
        print("Numbers of the rules outside engine/Rules (read them from the game's rules):")
        print("\n".join(faults))
        return 1
    print("check-rule-numbers: every number of the rules lives in engine/Rules")
    return 0


if __name__ == "__main__":
    sys.exit(main())
