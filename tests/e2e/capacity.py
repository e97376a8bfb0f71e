#!/usr/bin/env python3
"""Batch runs past the dialogue's capacities give the numbers of the same
series run in pieces the dialogue accepts.

Each job is one batch run over a file (or a run of pairs) that the dialogue
refuses, and the same series split into pieces within its limits: 100 series
a file, years 1 to 2100, 50 pairs a run. Per series and year the result
files' and the CSV files' numbers must be the same text; a Column heading and
each row must be one record; the summary files' means are recomputed here in
single precision from the big run's CSV file (its widths, written as
measured, made floats as the decade reader makes them), summed in series
order as the program sums them.

Usage: capacity.py LORVAK
"""
import csv
import decimal
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile

PROG = os.path.abspath(sys.argv[1])
PI = struct.unpack("f", struct.pack("f", 3.1415927))[0]  # the program's single-precision pi
failures = []


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def f12_6(x):
    """F12.6 as the program edits a real: the exact value cut to 8 significant
    digits, then rounded half away from zero to the field's decimals, with at
    most 7 significant digits (zeros after them)."""
    D = decimal.Decimal
    exact = D(x)
    if exact == 0:
        return "%12s" % "0.000000"
    e = exact.adjusted()
    d8 = exact.quantize(D(1).scaleb(e - 7), rounding=decimal.ROUND_DOWN)
    n = min(7, e + 1 + 6)
    if n <= 0:
        r = d8.quantize(D("0.000001"), rounding=decimal.ROUND_HALF_UP)
    else:
        r = d8.quantize(D(1).scaleb(e + 1 - n), rounding=decimal.ROUND_HALF_UP)
    return "%12s" % r.quantize(D("0.000001"))


def fail(what):
    failures.append(what)
    print("--- " + what)


def decade_series(sid, first, hundredths):
    """A series in the decade layout, ending with the 999 terminator."""
    values = list(hundredths) + [999]
    lines, i, year = [], 0, first
    # The first line runs to the end of its decade: year 1905 holds 5 values,
    # year -9 holds 9 (to year -1), a year of a whole decade 10.
    if first >= 0:
        k = 10 - first % 10
    else:
        k = (-first) % 10 or 10
    while i < len(values):
        chunk = values[i:i + k]
        lines.append("%-8s%4d" % (sid, year) + "".join("%6d" % v for v in chunk))
        i += len(chunk)
        year += len(chunk)
        k = 10
    return "\n".join(lines) + "\n"


def run(cwd, args):
    p = subprocess.run([PROG] + args, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                       stdin=subprocess.DEVNULL, env=dict(os.environ, DISPLAY=""))
    if p.returncode != 0:
        fail("lorvak %s in %s: status %d\n%s" % (" ".join(args), cwd, p.returncode,
                                                 p.stderr.decode(errors="replace")[:400]))
    return p


def column_result(path):
    """{(id, year): (rrw, ba, bai)} of a Column result, checking its records."""
    with open(path) as f:
        lines = f.read().split("\n")
    assert lines[-1] == ""
    lines = lines[:-1]
    heading = lines[1]
    if not heading.startswith(" Yr. ") or (len(heading) - 5) % 35:
        fail("%s: heading of %d characters is not one record" % (path, len(heading)))
        return {}
    n = (len(heading) - 5) // 35
    ids = [heading[5 + 35 * i:13 + 35 * i] for i in range(n)]
    out = {}
    for row in lines[2:]:
        if len(row) != 5 + 33 * n:
            fail("%s: a row of %d characters for %d series" % (path, len(row), n))
            return out
        year = int(row[0:5])
        for i in range(n):
            cells = row[5 + 33 * i:5 + 33 * (i + 1)]
            out[(ids[i], year)] = (cells[0:11], cells[11:22], cells[22:33])
    return out


def csv_rows(path):
    with open(path, newline="") as f:
        return list(csv.DictReader(f))


def summary(path):
    """{(column, year): text} of a summary file."""
    with open(path) as f:
        lines = f.read().split("\n")[:-1]
    n = (len(lines[0]) - 5) // 13
    out = {}
    for row in lines[1:]:
        if len(row) != 6 + 12 * n:
            fail("%s: a row of %d characters for %d pairs" % (path, len(row), n))
            return out, n
        year = int(row[0:6])
        for k in range(n):
            out[(k, year)] = row[6 + 12 * k:18 + 12 * k]
    return out, n


def measured(text):
    """A width written as measured (hundredths or thousandths) as the decade
    reader's float: n * 0.01f, then * 0.1f for thousandths; any other text
    is the float's own."""
    places = len(text) - text.index(".") - 1 if "." in text else 0
    if places not in (2, 3):
        return f32(float(text))
    x = f32(f32(int(text.replace(".", ""))) * f32(0.01))
    return f32(x * f32(0.1)) if places == 3 else x


def expected_means(rows):
    """The summary files' means of one pair, from its CSV rows (series order)."""
    sums = {}
    for r in rows:
        y = int(r["year"])
        s = sums.setdefault(y, [0.0, 0, 0.0, 0, 0.0, 0])
        rw = measured(r["ring_width_mm"])
        rad = f32(float(r["radius_cm"]))
        ba = f32(f32(f32(rad * rad) * PI) / 100.0)
        bai = f32(float(r["bai_cm2"])) if r["bai_cm2"] else 0.0
        s[0] = f32(s[0] + rw)
        s[1] += 1
        if ba >= 0:
            s[2] = f32(s[2] + ba)
            s[3] += 1
        if bai >= 0:
            s[4] = f32(s[4] + bai)
            s[5] += 1
    means = {}
    for y, s in sums.items():
        m = lambda t, n: f32(t / n) if n else 0.0
        means[y] = (m(s[2], s[3]), m(s[4], s[5]), m(s[0], s[1]))
    return means


def check_summary(work, rows_by_pair, label):
    """Every pair's column of the three summary files against its CSV rows."""
    for q, name in enumerate(["BAm2.out", "BAIcm2.out", "RRWmm.out"]):
        got, n = summary(os.path.join(work, name))
        if n != len(rows_by_pair):
            fail("%s: %s has %d columns for %d pairs" % (label, name, n, len(rows_by_pair)))
            continue
        for k, rows in enumerate(rows_by_pair):
            for y, m in expected_means(rows).items():
                want = f12_6(m[q])
                if got.get((k, y)) != want:
                    fail("%s: %s pair %d year %d: %r, recomputed %r" % (label, name, k + 1, y,
                                                                        got.get((k, y)), want))
                    break


def compare_series(big, pieces, shift, label):
    """Per series and year, the big run's cells against the pieces' (years shifted)."""
    seen = 0
    for (sid, year), cells in big.items():
        other = pieces.get((sid, year + shift.get(sid, 0)))
        if other is None:
            # A year of the big file's span that the series has no ring in.
            if cells != ("   0.000000",) * 3:
                fail("%s: %s %d: %r outside the series" % (label, sid.strip(), year, cells))
                return
            continue
        seen += 1
        if other != cells:
            fail("%s: %s %d: %r, in pieces %r" % (label, sid.strip(), year, cells, other))
            return
    if seen == 0:
        fail("%s: nothing compared" % label)


def write_pair(work, name, series):
    """A ring-width file of (id, first, hundredths) and its pith estimates."""
    with open(os.path.join(work, name + ".rwl"), "w") as f:
        for sid, first, vals in series:
            f.write(decade_series(sid, first, vals))
    with open(os.path.join(work, name + ".pth"), "w") as f:
        for j, _ in enumerate(series):
            f.write("%3d\n" % (j % 17))


def random_series(rng, sid, first, last):
    return (sid, first, [rng.randint(5, 400) for _ in range(last - first + 1)])


def many_series(root, count, label):
    """One file of count series against pieces of 100."""
    rng = random.Random(count)
    work = os.path.join(root, label)
    os.makedirs(work)
    all_series = []
    for j in range(count):
        first = rng.randint(1700, 1900)
        all_series.append(random_series(rng, "S%07d" % j, first, first + rng.randint(20, 120)))
    write_pair(work, "big", all_series)
    run(work, ["--pith", "--format", "(i3)", "--csv", "--output-dir", "out", "big.rwl", "big.pth"])
    pieces = {}
    piece_rows = []
    for p in range(0, count, 100):
        name = "piece%03d" % (p // 100)
        part = all_series[p:p + 100]
        with open(os.path.join(work, name + ".rwl"), "w") as f:
            for sid, first, vals in part:
                f.write(decade_series(sid, first, vals))
        with open(os.path.join(work, name + ".pth"), "w") as f:
            for j in range(p, p + len(part)):
                f.write("%3d\n" % (j % 17))
        run(work, ["--pith", "--format", "(i3)", "--csv", "--output-dir", "pieces",
                   name + ".rwl", name + ".pth"])
        pieces.update(column_result(os.path.join(work, "pieces", name + "_BAI")))
        piece_rows += csv_rows(os.path.join(work, "pieces", name + "_BAI.csv"))
    big = column_result(os.path.join(work, "out", "big_BAI"))
    compare_series(big, pieces, {}, label + " Column result")
    big_rows = csv_rows(os.path.join(work, "out", "big_BAI.csv"))
    strip = lambda rows: [{k: v for k, v in r.items() if k != "file"} for r in rows]
    if strip(big_rows) != strip(piece_rows):
        fail(label + ": big_BAI.csv differs from the pieces' CSV files")
    check_summary(os.path.join(work, "out"), [big_rows], label)


def many_pairs(root, count):
    """A run of count pairs against runs of 50."""
    rng = random.Random(count)
    work = os.path.join(root, "pairs")
    os.makedirs(work)
    names = []
    for k in range(count):
        name = "p%03d" % k
        first = rng.randint(1800, 1950)
        write_pair(work, name, [random_series(rng, "P%03dS%d" % (k, j), first + j, first + j + 40)
                                for j in range(3)])
        names.append(name)
    args = []
    for n in names:
        args += [n + ".rwl", n + ".pth"]
    run(work, ["--pith", "--format", "(i3)", "--csv", "--output-dir", "all"] + args)
    for start in range(0, count, 50):
        run(work, ["--pith", "--format", "(i3)", "--csv", "--output-dir", "part%d" % start]
            + args[2 * start:2 * (start + 50)])
        for n in names[start:start + 50]:
            for suffix in ("_BAI", "_BAI.csv"):
                a = open(os.path.join(work, "all", n + suffix), "rb").read()
                b = open(os.path.join(work, "part%d" % start, n + suffix), "rb").read()
                if a != b:
                    fail("pairs: %s%s differs from the run of 50" % (n, suffix))
    rows = csv_rows(os.path.join(work, "all", "means.csv"))
    parts = []
    for start in range(0, count, 50):
        parts += csv_rows(os.path.join(work, "part%d" % start, "means.csv"))
    if rows != parts:
        fail("pairs: means.csv differs from the runs of 50")
    check_summary(os.path.join(work, "all"),
                  [csv_rows(os.path.join(work, "all", n + "_BAI.csv")) for n in names], "pairs")


def years_before_ad(root, layout):
    """Series from -500 to 2050 against each series alone, moved into 1..2100;
    in the CSV layout, which has room for them, from -1500: years of five
    characters in the Column result's year column."""
    rng = random.Random(500)
    work = os.path.join(root, "years-" + layout)
    os.makedirs(work)
    spans = [(-500, 1000), (-120, 600), (-9, 0), (0, 10), (500, 2050), (1, 2050 - 700)]
    if layout == "csv":
        spans.append((-1500, -300))
    series = [random_series(rng, "Y%d" % j, a, b) for j, (a, b) in enumerate(spans)]
    if layout == "decade":
        write_pair(work, "long", series)
    else:
        first = min(s[1] for s in series)
        last = max(s[1] + len(s[2]) - 1 for s in series)
        with open(os.path.join(work, "long.rwl"), "w") as f:
            f.write("Year," + ",".join(s[0] for s in series) + "\n")
            for y in range(first, last + 1):
                cells = []
                for sid, a, vals in series:
                    j = y - a
                    cells.append("%.2f" % (vals[j] / 100) if 0 <= j < len(vals) else "")
                f.write("%d,%s\n" % (y, ",".join(cells)))
        with open(os.path.join(work, "long.pth"), "w") as f:
            for j in range(len(series)):
                f.write("%3d\n" % (j % 17))
    run(work, ["--pith", "--format", "(i3)", "--csv", "--output-dir", "out", "long.rwl", "long.pth"])
    big = column_result(os.path.join(work, "out", "long_BAI"))
    pieces, shift = {}, {}
    big_rows = csv_rows(os.path.join(work, "out", "long_BAI.csv"))
    for j, (sid, a, vals) in enumerate(series):
        moved = 1 - a if a < 1 else 0
        shift["%-8s" % sid] = moved
        name = "one%d" % j
        with open(os.path.join(work, name + ".rwl"), "w") as f:
            f.write(decade_series(sid, a + moved, vals))
        with open(os.path.join(work, name + ".pth"), "w") as f:
            f.write("%3d\n" % (j % 17))
        run(work, ["--pith", "--format", "(i3)", "--csv", "--output-dir", "pieces",
                   name + ".rwl", name + ".pth"])
        pieces.update(column_result(os.path.join(work, "pieces", name + "_BAI")))
        rows = csv_rows(os.path.join(work, "pieces", name + "_BAI.csv"))
        mine = [r for r in big_rows if r["series"] == sid]
        if [(int(r["year"]) + moved, r["ring_width_mm"], r["radius_cm"], r["bai_cm2"]) for r in mine] != \
           [(int(r["year"]), r["ring_width_mm"], r["radius_cm"], r["bai_cm2"]) for r in rows]:
            fail("years %s: %s in the CSV file differs from its run alone" % (layout, sid))
    compare_series(big, pieces, shift, "years " + layout)
    years = sorted(int(r["year"]) for r in big_rows)
    if years[0] != min(a for a, _ in spans) or years[-1] != 2050:
        fail("years %s: the CSV file runs from %d to %d" % (layout, years[0], years[-1]))
    check_summary(os.path.join(work, "out"), [big_rows], "years " + layout)


def past_a_megabyte(root, count):
    """A Column heading of more than 1 MiB (35 characters a series): one
    record, every row one record, the first and the last hundred series as
    each hundred alone gives them, and the console's count of series."""
    rng = random.Random(count)
    work = os.path.join(root, "heading-%d" % count)
    os.makedirs(work)
    all_series = [random_series(rng, "S%07d" % j, 1950 + j % 5, 1958 + j % 7) for j in range(count)]
    write_pair(work, "big", all_series)
    console = run(work, ["--pith", "--format", "(i3)", "--output-dir", "out", "big.rwl", "big.pth"]).stdout.decode()
    want = "%d series 1950-1964  big.rwl -> out/big_BAI" % count
    if console.splitlines()[:1] != [want]:
        fail("heading-%d: console %r, not %r" % (count, console[:200], want))
    if not os.path.exists(os.path.join(work, "out", "big_BAI")):
        return
    big = column_result(os.path.join(work, "out", "big_BAI"))
    for p in (0, count - 100):
        name = "piece%d" % p
        with open(os.path.join(work, name + ".rwl"), "w") as f:
            for sid, first, vals in all_series[p:p + 100]:
                f.write(decade_series(sid, first, vals))
        with open(os.path.join(work, name + ".pth"), "w") as f:
            for j in range(p, p + 100):
                f.write("%3d\n" % (j % 17))
        run(work, ["--pith", "--format", "(i3)", "--output-dir", "pieces", name + ".rwl", name + ".pth"])
        piece = column_result(os.path.join(work, "pieces", name + "_BAI"))
        for key, cells in piece.items():
            if big.get(key) != cells:
                fail("heading-%d: %s %d: %r, alone %r" % (count, key[0].strip(), key[1], big.get(key), cells))
                return


def main():
    root = tempfile.mkdtemp()
    try:
        many_series(root, 1200, "series-1200")
        many_series(root, 5000, "series-5000")
        past_a_megabyte(root, 40000)
        many_pairs(root, 300)
        years_before_ad(root, "decade")
        years_before_ad(root, "csv")
    finally:
        shutil.rmtree(root)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
