#!/usr/bin/env python3
"""Synthetic jobs for the benchmarks, the same bytes for the same seed.

Usage: gen.py OUTDIR [SEED]
       gen.py --archive PAIRS OUTDIR [SEED]

Each job is a directory holding the ring-width files, their pith estimate
files, the two list files rw.lst and off.lst, and `answers`: the console
answers that run the job in list mode (pith estimates read with "(i4)").

  full-col   50 pairs of 100 series over the years 1 to 2010, Column layout
  full-dec   the same files, Decade layout
  typical    10 pairs of 40 series of about 400 years, Column layout
  cap25      50 pairs of 25 series over the years 1 to 2010, Column layout
  cap50      50 pairs of 50 series over the years 1 to 2010, Column layout

cap25, cap50 and full-col differ only in the series per file, so their times
show how the cost grows with series times years.

With --archive, only the job of archive size, in OUTDIR/archive:

  archive    PAIRS pairs (10,000 for the benchmark) of 30 series each, spans
             of 200 to 600 years ending 1950 to 2024, every seventh series in
             0.001 mm; besides rw.lst and off.lst, rw-10.lst/off-10.lst and
             rw-50.lst/off-50.lst name the first 10 % and 50 % of the pairs.

Each archive pair has a generator of its own, seeded by the seed and the
pair's number, so that the files are made on several processes and are the
same bytes however many there are.
"""
import multiprocessing
import os
import random
import sys


def decade_lines(sid, first, values, end):
    """The lines of one series: ten values a line from the decade on, then
    the terminator (999 for 0.01 mm, -9999 for 0.001 mm) in the next slot."""
    slots = values + [end]
    r = first % 10
    k = 10 - r  # first years are positive here
    lines = []
    year, i = first, 0
    while i < len(slots):
        part = slots[i:i + k]
        lines.append("%-8s%4d" % (sid, year) + "".join("%6d" % v for v in part))
        i += len(part)
        year += len(part)
        k = 10
    return lines


def series_values(rng, n, thousandths):
    """Ring widths that wander around a mean and shrink slowly with age.
    999 is never a value: it would read as the terminator."""
    # Radii of 20 to 120 cm whatever the length, as in real stems, so that
    # every basal area fits its field.
    mean = rng.uniform(200.0, 1200.0) / max(n, 1)  # mm
    out = []
    x = mean
    for j in range(n):
        x = 0.7 * x + 0.3 * mean * rng.uniform(0.3, 1.7)
        mm = x * (1.0 - 0.3 * j / max(n, 1))
        v = int(round(mm * (1000 if thousandths else 100)))
        v = max(v, 1)
        if v == 999:
            v = 998
        out.append(v)
    return out


def write_pair(d, rng, k, nseries, span):
    """Ring-width file pNN.rwl and pith estimate file pNN.pth of pair k."""
    rw, pth = [], []
    for s in range(1, nseries + 1):
        sid = "P%02dS%03d" % (k, s)
        first, last = span(rng)
        thousandths = s % 7 == 0  # some series in 0.001 mm, ended by -9999
        vals = series_values(rng, last - first + 1, thousandths)
        rw += decade_lines(sid, first, vals, -9999 if thousandths else 999)
        pth.append("%4d  %s" % (rng.randint(0, 40), sid))
    rwn, pthn = "p%02d.rwl" % k, "p%02d.pth" % k
    with open(os.path.join(d, rwn), "w") as f:
        f.write("\n".join(rw) + "\n")
    with open(os.path.join(d, pthn), "w") as f:
        f.write("\n".join(pth) + "\n")
    return rwn, pthn


def job(root, name, seed, pairs, nseries, span, layout):
    d = os.path.join(root, name)
    os.makedirs(d, exist_ok=True)
    rng = random.Random("%s-%d" % (name.split("-")[0], seed))
    names = [write_pair(d, rng, k, nseries, span) for k in range(1, pairs + 1)]
    with open(os.path.join(d, "rw.lst"), "w") as f:
        f.write("".join(a + "\n" for a, _ in names))
    with open(os.path.join(d, "off.lst"), "w") as f:
        f.write("".join(b + "\n" for _, b in names))
    write_answers(d, pairs, layout)


def write_answers(d, pairs, layout):
    # Start-up pause, list mode, the two lists, pith estimates, the READ
    # format, the layout, then Return at every pair's plot selection.
    with open(os.path.join(d, "answers"), "w") as f:
        f.write("\nt\nrw.lst\noff.lst\n1\n(i4)\n%d\n" % layout + "\n" * pairs)


def archive_values(rng, n, thousandths):
    """As series_values, with one draw a ring: the archive has 120 million."""
    mean = rng.uniform(200.0, 1200.0) / n
    scale = 1000 if thousandths else 100
    rnd = rng.random
    out = []
    x = mean
    for j in range(n):
        x = 0.7 * x + 0.3 * mean * (0.3 + 1.4 * rnd())
        v = int(round(x * (1.0 - 0.3 * j / n) * scale))
        out.append(998 if v == 999 else v if v > 0 else 1)
    return out


def archive_pair(job):
    d, seed, k = job
    rng = random.Random("archive-%d-%d" % (seed, k))
    rw, pth = [], []
    for s in range(1, 31):
        sid = "T%04dS%02d" % ((k - 1) % 10000, s)
        n = rng.randint(200, 600)
        last = rng.randint(1950, 2024)
        thousandths = s % 7 == 0
        vals = archive_values(rng, n, thousandths)
        rw += decade_lines(sid, last - n + 1, vals, -9999 if thousandths else 999)
        pth.append("%4d  %s" % (rng.randint(0, 40), sid))
    base = "a%05d" % k
    with open(os.path.join(d, base + ".rwl"), "w") as f:
        f.write("\n".join(rw) + "\n")
    with open(os.path.join(d, base + ".pth"), "w") as f:
        f.write("\n".join(pth) + "\n")


def archive(root, seed, pairs):
    d = os.path.join(root, "archive")
    os.makedirs(d, exist_ok=True)
    with multiprocessing.Pool(min(6, os.cpu_count() or 1)) as pool:
        pool.map(archive_pair, [(d, seed, k) for k in range(1, pairs + 1)], chunksize=50)
    for part, n in (("", pairs), ("-10", pairs // 10), ("-50", pairs // 2)):
        with open(os.path.join(d, "rw%s.lst" % part), "w") as f:
            f.write("".join("a%05d.rwl\n" % k for k in range(1, n + 1)))
        with open(os.path.join(d, "off%s.lst" % part), "w") as f:
            f.write("".join("a%05d.pth\n" % k for k in range(1, n + 1)))
    write_answers(d, pairs, 2)


def main():
    if len(sys.argv) >= 4 and sys.argv[1] == "--archive":
        archive(sys.argv[3], int(sys.argv[4]) if len(sys.argv) > 4 else 1, int(sys.argv[2]))
        return
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    root = sys.argv[1]
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    full = lambda rng: (1, 2010)

    def typical(rng):
        n = rng.randint(350, 450)
        last = rng.randint(1950, 2010)
        return last - n + 1, last

    job(root, "full-col", seed, 50, 100, full, 1)
    # Same input as full-col: link the files, change only the layout answer.
    dec = os.path.join(root, "full-dec")
    os.makedirs(dec, exist_ok=True)
    for f in os.listdir(os.path.join(root, "full-col")):
        if f == "answers":
            continue
        dst = os.path.join(dec, f)
        if os.path.lexists(dst):
            os.remove(dst)
        os.symlink(os.path.join("..", "full-col", f), dst)
    write_answers(dec, 50, 2)
    job(root, "typical", seed, 10, 40, typical, 1)
    job(root, "cap25", seed, 50, 25, full, 1)
    job(root, "cap50", seed, 50, 50, full, 1)


if __name__ == "__main__":
    main()
