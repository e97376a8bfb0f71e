#!/usr/bin/env python3
"""Checks the CSV exports of a batch run against its result file and itself.

Usage: csv_check.py RESULT_FILE   (Column layout; RESULT_FILE.csv beside it,
means.csv in the current directory). Every row of RESULT_FILE.csv must agree
with the result file, and means.csv with a recomputation from the rows."""
import csv
import math
import sys

result = sys.argv[1]
fails = []


def close(a, b, rel=2e-6, abs_=2e-6):
    return abs(a - b) <= max(abs_, rel * max(abs(a), abs(b)))


# The result file: name line, heading, then a year and 3 fields of 11 a series.
with open(result) as f:
    lines = f.read().splitlines()
table = {}
for line in lines[2:]:
    year = int(line[1:5])
    fields = [line[5 + 11 * j:16 + 11 * j] for j in range((len(line) - 5) // 11)]
    table[year] = fields

with open(result + ".csv", newline="") as f:
    rows = list(csv.DictReader(f))
if not rows:
    fails.append("no rows")
header = ["file", "series", "method", "tree", "year", "ring_width_mm", "radius_cm",
          "basal_area_cm2", "bai_cm2"]
with open(result + ".csv", newline="") as f:
    if next(csv.reader(f)) != header:
        fails.append("header")

# The rows of series j come j-th: column j of the result file. A series
# starts where the identifier changes or the years start again (two series
# may share an identifier).
first_year = {}
j, prev = -1, None
for r in rows:
    s, y = r["series"], int(r["year"])
    if prev is None or s != prev[0] or y != prev[1] + 1:
        j += 1
        first_year.pop(s, None)
    prev = (s, y)
    rw, ba, bai = table[y][3 * j:3 * j + 3]
    if f"{float(r['ring_width_mm']):11.6f}" != rw:
        fails.append(f"{s} {y}: ring width {r['ring_width_mm']} printed {rw}")
    if not close(float(r["basal_area_cm2"]) / 100, float(ba), abs_=1e-6):
        fails.append(f"{s} {y}: basal area {r['basal_area_cm2']} vs {ba}")
    r_cm = float(r["radius_cm"])
    if not close(math.pi * r_cm * r_cm, float(r["basal_area_cm2"]), rel=1e-6):
        fails.append(f"{s} {y}: radius {r_cm} and basal area disagree")
    if s not in first_year:
        first_year[s] = y
        if r["bai_cm2"] != "":
            fails.append(f"{s} {y}: first year's increment not empty")
    elif not close(float(r["bai_cm2"]), float(bai), abs_=1.5e-6):
        fails.append(f"{s} {y}: increment {r['bai_cm2']} vs {bai}")

# means.csv against the rows: sample depth, counts, means.
with open("means.csv", newline="") as f:
    means = [m for m in csv.DictReader(f) if m["file"] == rows[0]["file"]]
by_year = {}
for r in rows:
    by_year.setdefault(int(r["year"]), []).append(r)
for m in means:
    y = int(m["year"])
    here = by_year.get(y, [])
    if int(m["sample_depth"]) != len(here):
        fails.append(f"means {y}: depth {m['sample_depth']} vs {len(here)}")
    incs = [float(r["bai_cm2"]) for r in here if r["bai_cm2"] != "" and float(r["bai_cm2"]) >= 0]
    if int(m["bai_series"]) != len(incs):
        fails.append(f"means {y}: {m['bai_series']} increments vs {len(incs)}")
    if incs and not close(float(m["mean_bai_cm2"]), sum(incs) / len(incs), rel=1e-5):
        fails.append(f"means {y}: mean increment {m['mean_bai_cm2']}")
    if incs and not min(incs) - 1e-6 <= float(m["biweight_bai_cm2"]) <= max(incs) + 1e-6:
        fails.append(f"means {y}: biweight mean {m['biweight_bai_cm2']} outside the increments")
    if len(incs) <= 2 and incs and not close(float(m["biweight_bai_cm2"]), sum(incs) / len(incs), rel=1e-5):
        fails.append(f"means {y}: biweight mean of {len(incs)} increments {m['biweight_bai_cm2']}")
    if not incs and m["mean_bai_cm2"] != "":
        fails.append(f"means {y}: mean increment without increments")
    if here:
        rw = sum(float(r["ring_width_mm"]) for r in here) / len(here)
        ba = sum(float(r["basal_area_cm2"]) for r in here) / len(here)
        if not close(float(m["mean_ring_width_mm"]), rw, rel=1e-5):
            fails.append(f"means {y}: mean ring width {m['mean_ring_width_mm']} vs {rw}")
        if not close(float(m["mean_basal_area_cm2"]), ba, rel=1e-5):
            fails.append(f"means {y}: mean basal area {m['mean_basal_area_cm2']} vs {ba}")
    elif m["mean_ring_width_mm"] != "" or m["mean_basal_area_cm2"] != "":
        fails.append(f"means {y}: means without series")
if not means:
    fails.append("no rows in means.csv")

# The wide table: a year column and a column a series, the long table's
# increments in its cells, empty where the long table has none.
with open(result + "_wide.csv", newline="") as f:
    wide = list(csv.reader(f))
names = wide[0][1:]
cells = {}
for row in wide[1:]:
    for name, v in zip(names, row[1:]):
        if v != "":
            cells[(name, int(row[0]))] = v
long_cells = {(r["series"], int(r["year"])): r["bai_cm2"] for r in rows if r["bai_cm2"] != ""}
if len(set(names)) == len(names) and cells != long_cells:
    fails.append("the wide table's increments differ from the long table's")

for f in fails[:20]:
    print(f)
sys.exit(1 if fails else 0)
