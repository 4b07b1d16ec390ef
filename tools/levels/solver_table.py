#!/usr/bin/env python3
"""Writes the solver's figures for levels A..B into assets/Levels/README.md.

    tools/levels/solver_table.py [A-B] [--jobs N] [--report FILE]

Runs `build/release/gloamreach --headless --quiet --solve-levels A-B --jobs N` (or reads a
report it wrote before, with --report) and replaces the part of the README between the
markers `<!-- solver table -->` and `<!-- /solver table -->` with a table a level a row
(shortest win, designed moves, winning sequences of at most the designed length, the
greedy player, the random player's win rate, rest or not, the gate) and a curve of the
random player's win rate with the rests marked. Python 3, no packages.
"""
import os
import re
import subprocess
import sys

from levelkit import GAME, ROOT

README = os.path.join(ROOT, "assets", "Levels", "README.md")
START, END = "<!-- solver table -->", "<!-- /solver table -->"
LINE = re.compile(r"^level (\d+): shortest win (none|\d+ moves) \(designed (\d+)\), (\d+) winning sequences of "
                  r"<= \d+ moves, greedy (wins|loses \((.*)\)), random wins (\d+)%")


def parse(report):
    levels, cur = {}, None
    for line in report.splitlines():
        m = LINE.match(line)
        if m:
            n = int(m.group(1))
            cur = levels[n] = {
                "shortest": "none" if m.group(2) == "none" else m.group(2).split()[0],
                "designed": m.group(3), "wins": m.group(4),
                "greedy": "wins" if m.group(5) == "wins" else "loses (%s)" % m.group(6),
                "random": int(m.group(7)), "rest": False, "gate": "passes", "fails": []}
        elif cur is not None and line.startswith("  searched") and "a rest level" in line:
            cur["rest"] = True
        elif cur is not None and line.startswith("  gate: FAILS: "):
            cur["fails"].append(line[len("  gate: FAILS: "):])
            cur["gate"] = "fails"
    return levels


def render(levels):
    out = ["| Level | Shortest | Designed | Winning sequences | Greedy | Random wins | Rest | Gate |",
           "|---|---|---|---|---|---|---|---|"]
    for n in sorted(levels):
        v = levels[n]
        gate = "passes" if not v["fails"] else "fails: " + "; ".join(v["fails"])
        out.append("| %d | %s | %s | %s | %s | %d%% | %s | %s |" % (
            n, v["shortest"], v["designed"], v["wins"], v["greedy"], v["random"], "rest" if v["rest"] else "",
            gate))
    out += ["", "The random player's win rate (each # is 5%; R a rest level, whose bound is 35%, the others' 15%):",
            "", "```"]
    for n in sorted(levels):
        v = levels[n]
        bar = "#" * int(round(v["random"] / 5.0))
        out.append("lvl %3d %s %-20s %d%%" % (n, "R" if v["rest"] else " ", bar, v["random"]))
    out.append("```")
    return "\n".join(out)


def main(argv):
    span, jobs, report_file = "1-60", "8", None
    args = list(argv)
    while args:
        a = args.pop(0)
        if a == "--jobs" and args:
            jobs = args.pop(0)
        elif a == "--report" and args:
            report_file = args.pop(0)
        elif re.fullmatch(r"\d+(-\d+)?", a):
            span = a
        else:
            print(__doc__.strip().split("\n\n")[1], file=sys.stderr)
            return 2
    if report_file:
        report = open(report_file).read()
    else:
        run = subprocess.run([GAME, "--headless", "--quiet", "--solve-levels", span, "--jobs", jobs],
                             capture_output=True, text=True)
        report = run.stdout
    levels = parse(report)
    if not levels:
        print("solver_table: no level lines in the report", file=sys.stderr)
        return 1
    text = open(README).read()
    block = START + "\n" + render(levels) + "\n" + END
    if START in text and END in text:
        text = text[:text.index(START)] + block + text[text.index(END) + len(END):]
    else:
        anchor = "## The set"
        text = text.replace(anchor, "## The solver's figures\n\n" + block + "\n\n" + anchor, 1)
    open(README, "w").write(text)
    passed = sum(1 for v in levels.values() if not v["fails"])
    print("solver_table: %d levels, %d pass their gate; README updated" % (len(levels), passed))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
