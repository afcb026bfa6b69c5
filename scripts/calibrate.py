#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Makes the tables that carry the advisor's playout shares over to the chance of a player
who follows every hint, from battles written down by `kestrelvaine-sim --record FILE`.

    python3 scripts/calibrate.py RECORD.tsv...

Every battle fits the tables (printed as C++ rows for src/rules/battle/calibration.cpp), one
for each standing and round; a two-fold cross check (the tables of the even battles applied
to the odd ones and the other way round) gives, for each band of the stated chance, the
share those battles won, before the tables (the playouts' share as stated) and after (the
shown chance). Turns of one battle share its outcome, so every interval counts a battle once
in each band.
"""
import math
import sys
from collections import defaultdict

Z = 1.959963984540054
BANDS = [0.0, 0.02, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95, 0.98, 1.0001]


def wilson(wins, n):
    if n <= 0:
        return 0.0, 1.0
    p = wins / n
    centre = (p + Z * Z / (2 * n)) / (1 + Z * Z / n)
    spread = Z * math.sqrt(p * (1 - p) / n + Z * Z / (4 * n * n)) / (1 + Z * Z / n)
    return max(0.0, min(p, centre - spread)), min(1.0, max(p, centre + spread))


def read(paths):
    turns, outcomes = [], {}
    for path in paths:
        for line in open(path):
            f = line.rstrip("\n").split("\t")
            if f[0] == "turn":
                turns.append({"enemy": f[1], "battle": int(f[2]), "round": int(f[3]),
                              "before": float(f[5]), "before_err": float(f[6]),
                              "after": float(f[7]), "after_err": float(f[8])})
            elif f[0] == "battle":
                outcomes[(f[1], int(f[2]))] = int(f[3])
    for t in turns:
        t["won"] = outcomes.get((t["enemy"], t["battle"]))
    return [t for t in turns if t["won"] is not None]


def band_of(x):
    for i in range(len(BANDS) - 1):
        if BANDS[i] <= x < BANDS[i + 1]:
            return i
    return len(BANDS) - 2


def bands(turns, value):
    """Per band: mean stated, won share over turns, and the battles it rests on."""
    out = []
    for i in range(len(BANDS) - 1):
        members = [t for t in turns if band_of(value(t)) == i]
        if not members:
            continue
        battles = defaultdict(list)
        for t in members:
            battles[(t["enemy"], t["battle"])].append(t)
        n = len(battles)
        won = sum(t["won"] for t in members) / len(members)
        low, high = wilson(won * n, n)
        stated = sum(value(t) for t in members) / len(members)
        out.append((i, len(members), n, stated, won, low, high))
    return out


def isotonic(points):
    """Pool adjacent violators over (x, y, weight), y rising with x."""
    blocks = [[x * w, y * w, w] for x, y, w in points]
    i = 0
    while i < len(blocks) - 1:
        if blocks[i][1] / blocks[i][2] > blocks[i + 1][1] / blocks[i + 1][2]:
            a, b = blocks[i], blocks.pop(i + 1)
            a[0] += b[0]; a[1] += b[1]; a[2] += b[2]
            i = max(0, i - 1)
        else:
            i += 1
    return [(x / w, y / w, w) for x, y, w in blocks]


def fit(turns, key):
    rows = bands(turns, lambda t: t[key])
    points = isotonic([(stated, won, n) for _, _, n, stated, won, _, _ in rows])
    table = [(0.0, 0.0, 0.0)]
    for x, y, n in points:
        low, high = wilson(y * n, n)
        table.append((x, y, max(y - low, high - y)))
    table.append((1.0, 1.0, 0.0))
    return table


def carry(table, x, x_err):
    x = min(max(x, 0.0), 1.0)
    hi = 1
    while hi + 1 < len(table) and table[hi][0] < x:
        hi += 1
    a, b = table[hi - 1], table[hi]
    span = b[0] - a[0]
    t = min(max((x - a[0]) / span, 0.0), 1.0) if span > 0 else 0.0
    slope = (b[1] - a[1]) / span if span > 0 else 0.0
    return a[1] + t * (b[1] - a[1]), math.hypot(slope * x_err, a[2] + t * (b[2] - a[2]))


def pct(x):
    return f"{100 * x:.1f}"


def band_table(turns, value, title):
    print(f"\n{title}\n")
    print("| Stated | Turns | Battles | Mean stated | Won | 95% interval |")
    print("|---|---|---|---|---|---|")
    for i, count, n, stated, won, low, high in bands(turns, value):
        top = min(BANDS[i + 1], 1.0)
        print(f"| {pct(BANDS[i])}–{pct(top)}% | {count} | {n} | {pct(stated)}% | {pct(won)}% "
              f"| {pct(low)}–{pct(high)}% |")


ROUNDS = (1, 2, 3)  # the first round, the second, the third and later


def round_of(t):
    return min(t["round"], ROUNDS[-1])


def first_turns(turns):
    """The first mage's turn of each battle, before anything was played: the ladder's view."""
    first = {}
    for t in turns:
        key = (t["enemy"], t["battle"])
        if key not in first:
            first[key] = t
    return list(first.values())


def logit(x):
    x = min(max(x, 1e-4), 1 - 1e-4)
    return math.log(x / (1 - x))


def shifted(x, shift):
    return 1 / (1 + math.exp(-(logit(x) + shift)))


def fit_shifts(turns):
    """For each enemy, the shift in log-odds that carries the playouts' share at the start of
    its battles over to the share the hint-following party won, and that share's error."""
    shifts = {}
    for enemy in sorted({t["enemy"] for t in turns}):
        starts = [t for t in turns if t["enemy"] == enemy]
        won = sum(t["won"] for t in starts)
        if won == 0 or won == len(starts):
            continue  # all won or all lost: nothing to carry a party that fares otherwise by
        low, high = -12.0, 12.0
        for _ in range(100):
            mid = (low + high) / 2
            if sum(shifted(t["before"], mid) for t in starts) < won:
                low = mid
            else:
                high = mid
        n = len(starts)
        w_low, w_high = wilson(won, n)
        share = won / n
        shifts[enemy] = ((low + high) / 2, max(share - w_low, w_high - share))
    return shifts


def fit_all(turns):
    tables = {(key, r): fit([t for t in turns if round_of(t) == r], key)
              for key in ("after", "before") for r in ROUNDS}
    tables["start"] = fit(first_turns(turns), "before")
    tables["shifts"] = fit_shifts(first_turns(turns))
    return tables


def apply(tables, turns):
    for t in turns:
        r = round_of(t)
        t["after_shown"], t["after_shown_err"] = carry(tables[("after", r)], t["after"],
                                                       t["after_err"])
        t["before_shown"], t["before_shown_err"] = carry(tables[("before", r)], t["before"],
                                                         t["before_err"])
        if t["enemy"] in tables["shifts"]:
            t["start_shown"] = shifted(t["before"], tables["shifts"][t["enemy"]][0])
        else:
            t["start_shown"], _ = carry(tables["start"], t["before"], t["before_err"])


def main(paths):
    turns = read(paths)
    # The tables the game ships are fitted on every battle; the check is a two-fold cross
    # check: the tables of the even battles applied to the odd ones, and the other way round.
    tables = fit_all(turns)
    def emit(name, rows):
        print(f"constexpr CalibrationPoint {name}[] = {{")
        for x, y, e in rows:
            print(f"    {{{x:.4f}, {y:.4f}, {e:.4f}}},")
        print("};")

    for key, name in (("after", "kAfterTurn"), ("before", "kBeforeTurn")):
        for r in ROUNDS:
            emit(f"{name}{r}", tables[(key, r)])
    emit("kBattleStart", tables["start"])
    print("constexpr EnemyShift kEnemyShifts[] = {")
    for enemy, (shift, error) in tables["shifts"].items():
        print(f'    {{"{enemy}", {shift:.4f}, {error:.4f}}},')
    print("};")
    even = [t for t in turns if t["battle"] % 2 == 0]
    odd = [t for t in turns if t["battle"] % 2 == 1]
    apply(fit_all(even), odd)
    apply(fit_all(odd), even)
    checking = turns
    print(f"\nfitted on {len(turns)} turns; each half checked with the other half's tables")
    band_table(checking, lambda t: t["after"], "Hint, before: the playouts' share as stated")
    band_table(checking, lambda t: t["after_shown"], "Hint, after: the shown chance")
    band_table(checking, lambda t: t["before"], "Odds, before: the playouts' share as stated")
    band_table(checking, lambda t: t["before_shown"], "Odds, after: the shown chance")
    print("\n| Enemy | Battles | Won | Ladder before | Ladder after | Turns | Won, by turn | "
          "Hint before | Hint after |")
    print("|---|---|---|---|---|---|---|---|---|")
    mean = lambda xs: sum(xs) / len(xs)
    starts = first_turns(checking)
    for enemy in sorted({t["enemy"] for t in checking}):
        ts = [t for t in checking if t["enemy"] == enemy]
        ss = [t for t in starts if t["enemy"] == enemy]
        won = mean([t["won"] for t in ss])
        low, high = wilson(won * len(ss), len(ss))
        print(f"| {enemy} | {len(ss)} | {pct(won)}% ({pct(low)}–{pct(high)}) | "
              f"{pct(mean([t['before'] for t in ss]))}% | "
              f"{pct(mean([t['start_shown'] for t in ss]))}% | {len(ts)} | "
              f"{pct(mean([t['won'] for t in ts]))}% | "
              f"{pct(mean([t['after'] for t in ts]))}% | "
              f"{pct(mean([t['after_shown'] for t in ts]))}% |")
    stated_err = [t["after_shown_err"] for t in checking]
    print(f"\nmean stated error of the hint: ±{pct(sum(stated_err) / len(stated_err))} points")


if __name__ == "__main__":
    main(sys.argv[1:])
