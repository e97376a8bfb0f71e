#!/usr/bin/env python3
"""Checks the runs of gp.sh, in its scratch directory.

- mixed/: every series' rows of gp_BAI.csv, and its columns of the result
  file gp_BAI, are those of the run of its own method (pith/, distance/,
  diameter/, bakker/), byte for byte.
- trees/ (every series by its distance to the pith, as bai.in takes it):
  trees.csv's increments are the means of bai.in's over each tree's cores
  (gp_tree_bai.csv), and means.csv's biweight means tbrm's of the cores'
  increments (gp_biweight.csv), within single-precision bounds: the
  increments are differences of basal areas of radii taken inwards from
  the outer radius, so each is as exact as a few roundings of the largest
  basal area in single precision (16 allowed)."""
import csv
import math
import sys

fails = []
EPS = 2.0 ** -24  # a float's relative rounding


def rows(path):
    with open(path, newline="") as f:
        return list(csv.DictReader(f))


def columns(path):
    """The result file's fields per series: name line, heading, then rows of
    a year and three 11-character fields a series."""
    with open(path) as f:
        lines = f.read().splitlines()[2:]
    out = {}
    for line in lines:
        n = (len(line) - 5) // 11
        for j in range(n // 3):
            out.setdefault(j, []).append(line[5 + 33 * j:5 + 33 * j + 33])
    return out


# A method per series, each as its own run gives it.
mixed = rows("mixed/gp_BAI.csv")
mixed_cols = columns("mixed/gp_BAI")
single = {m: rows(f"{m}/gp_BAI.csv") for m in ("pith", "distance", "diameter", "bakker")}
single_cols = {m: columns(f"{m}/gp_BAI") for m in single}
order = list(dict.fromkeys(r["series"] for r in mixed))
methods = {}
drop = ("method", "tree")
for r in mixed:
    methods.setdefault(r["series"], r["method"])
for m in single:
    if m not in methods.values():
        fails.append(f"no series takes the {m} method")
for j, s in enumerate(order):
    m = methods[s]
    mine = [{k: v for k, v in r.items() if k not in drop} for r in mixed if r["series"] == s]
    theirs = [{k: v for k, v in r.items() if k not in drop} for r in single[m] if r["series"] == s]
    if mine != theirs:
        fails.append(f"{s} ({m}): its rows differ from the {m} run's")
    if mixed_cols[j] != single_cols[m][j]:
        fails.append(f"{s} ({m}): its result columns differ from the {m} run's")

# Trees: the means of bai.in's increments over each tree's cores.
ref = {(r["tree"], int(r["year"])): float(r["bai_cm2"]) for r in rows("gp_tree_bai.csv")}
got = {}
largest = {}  # the largest basal area of each tree
for r in rows("trees/trees.csv"):
    if r["basal_area_cm2"] != "":
        largest[r["tree"]] = max(largest.get(r["tree"], 0.0), float(r["basal_area_cm2"]))
    if r["bai_cm2"] != "":
        got[(r["tree"], int(r["year"]))] = float(r["bai_cm2"])
if set(got) != set(ref):
    fails.append(f"trees.csv has increments for {len(got)} tree-years, bai.in for {len(ref)}")
worst = 0.0
for k, v in ref.items():
    if k not in got:
        continue
    bai = got[k]
    # A core's radius is taken inwards from its outer radius, a ring at a
    # time: each year's radius, and so its area, carries roundings of the
    # size of the outer one's (a few of them, the measured largest 2.6).
    bound = 16 * EPS * largest[k[0]] + 1e-6
    worst = max(worst, abs(bai - v) / bound)
    if abs(bai - v) > bound:
        fails.append(f"tree {k[0]} {k[1]}: {bai} against bai.in's {v} (bound {bound:.3g})")

# The biweight means: of the package's increments, within the same bounds;
# of the program's own increments, to single precision.
def biweight(x, c=9.0):
    x = sorted(x)
    n = len(x)
    med = lambda v: v[n // 2] if n % 2 else (v[n // 2 - 1] + v[n // 2]) / 2
    m = med(x)
    s = med(sorted(abs(v - m) for v in x))
    w = [(1 - u * u) ** 2 if abs(u) <= 1 else 0 for u in ((v - m) / (c * s + 1e-6) for v in x)]
    return sum(a * b for a, b in zip(w, x)) / sum(w)


series = rows("trees/gp_BAI.csv")
own = {}
core_largest = {}
for r in series:
    core_largest[r["series"]] = max(core_largest.get(r["series"], 0.0), float(r["basal_area_cm2"]))
area = {}  # the largest outer area of the cores of each year
for r in series:
    y = int(r["year"])
    area[y] = max(area.get(y, 0.0), core_largest[r["series"]])
    if r["bai_cm2"] != "" and float(r["bai_cm2"]) >= 0:
        own.setdefault(y, []).append(float(r["bai_cm2"]))
tbrm = {int(r["year"]): float(r["biweight_bai_cm2"]) for r in rows("gp_biweight.csv")}
means = {int(m["year"]): m for m in rows("trees/means.csv")}
for y, v in tbrm.items():
    m = means.get(y)
    if m is None or m["biweight_bai_cm2"] == "":
        fails.append(f"means.csv {y}: no biweight mean")
        continue
    b = float(m["biweight_bai_cm2"])
    if abs(b - v) > 16 * EPS * area[y] + 1e-6:
        fails.append(f"means.csv {y}: biweight {b} against tbrm's {v}")
    if not math.isclose(b, biweight(own[y]), rel_tol=64 * EPS, abs_tol=1e-6):
        fails.append(f"means.csv {y}: biweight {b} against {biweight(own[y])} of its increments")

for f in fails[:20]:
    print("FAIL", f)
print(f"gp: {len(order)} series, {len(got)} tree-years, worst at {worst:.2f} of the bound")
sys.exit(1 if fails else 0)
