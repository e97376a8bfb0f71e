#!/usr/bin/env python3
"""A batch run of 10,000 pairs stays in bounded memory.

The job: 10,000 pairs of 3 series of 100 years each (a pair's series span the
same years), the pairs' spans spread over the years 1800 to 1999, read through list files (hard links to a few files
under names of their own), worked with --jobs 4. Its peak memory, as GNU
time's -v reports it, must stay under 64 MiB, and what it grows by from a
quarter of the job to the whole must be no more than each further pair's
means over its own span of years (the summary files') and a little for its
names, and with --csv the 4 MiB of means.csv's rows that are held before
they go to a scratch file: a run that kept every pair's whole calendar, or
anything of a pair once its files are written, fails. The
summary files must hold a column for every pair and a row for every year.

Under the sanitizers (LORVAK_SANITIZED set) the memory is not measured.

Usage: many_pairs.py LORVAK
"""
import os
import re
import subprocess
import sys
import tempfile

PROG = os.path.abspath(sys.argv[1])
TIME = "/usr/bin/time"
PAIRS = 10000
SERIES, YEARS = 3, 100
KINDS = 40  # distinct ring-width files, each under PAIRS / KINDS names
LIMIT_KB = 64 * 1024
# What one more pair may add besides its means: its file names in the run's
# lists and its place among the summaries.
NAMES_BYTES = 1536
failures = []


def fail(what):
    failures.append(what)
    print("--- " + what)


def decade_series(sid, first, hundredths):
    """The lines of a series in the decade layout, ending with 999."""
    lines, line, year = [], None, first
    for v in list(hundredths) + [999]:
        if line is None or year % 10 == 0:
            if line is not None:
                lines.append(line)
            line = "%-8s%4d" % (sid, year)
        line += "%6d" % v
        year += 1
    lines.append(line)
    return lines


def make_job(d):
    """The inputs and the two lists of all PAIRS pairs; returns the first
    and last year any pair has."""
    inputs = os.path.join(d, "in")
    os.mkdir(inputs)
    years = []
    for k in range(KINDS):
        lines = []
        first = 1800 + (k * 7) % (200 - YEARS + 1)
        years += [first, first + YEARS - 1]
        for s in range(SERIES):
            widths = [40 + (k * 13 + s * 7 + j * 11) % 150 for j in range(YEARS)]
            lines += decade_series("K%02dS%d" % (k, s), first, widths)
        with open(os.path.join(inputs, "k%02d.rw" % k), "w") as f:
            f.write("\n".join(lines) + "\n")
    with open(os.path.join(inputs, "o.pi"), "w") as f:
        f.write("".join("%2d\n" % (s * 3) for s in range(SERIES)))
    rw, pi = [], []
    for i in range(PAIRS):
        a, b = "in/r%05d.rw" % i, "in/p%05d.pi" % i
        os.link(os.path.join(inputs, "k%02d.rw" % (i % KINDS)), os.path.join(d, a))
        os.link(os.path.join(inputs, "o.pi"), os.path.join(d, b))
        rw.append(a)
        pi.append(b)
    for n in (PAIRS // 4, PAIRS):
        with open(os.path.join(d, "rw%d.lst" % n), "w") as f:
            f.write("\n".join(rw[:n]) + "\n")
        with open(os.path.join(d, "pi%d.lst" % n), "w") as f:
            f.write("\n".join(pi[:n]) + "\n")
    return min(years), max(years)


def peak_kb(d, n, extra):
    """Runs the job's first n pairs; the peak resident size in KiB, or None
    when the run failed. Its outputs go to out/, removed first."""
    subprocess.run(["rm", "-rf", os.path.join(d, "out")], check=True)
    cmd = [PROG, "--pith", "--format", "(i2)", "--lists", "--jobs", "4", "--quiet",
           "--output-dir", "out"] + extra + ["rw%d.lst" % n, "pi%d.lst" % n]
    p = subprocess.run([TIME, "-v"] + cmd, cwd=d, stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE, text=True)
    m = re.search(r"Maximum resident set size \(kbytes\): (\d+)", p.stderr)
    told = p.stderr.split("\tCommand being timed")[0]
    if p.returncode != 0 or p.stdout or told or not m:
        fail("%d pairs %s: status %d, stdout %r, stderr %r" %
             (n, " ".join(extra), p.returncode, p.stdout[:200], p.stderr[:400]))
        return None
    return int(m.group(1))


def check_files(d, first, last, extra):
    """The whole job's files: a result file a pair, the summary files with a
    column a pair and a row a year, means.csv with a row a pair and year."""
    out = os.path.join(d, "out")
    results = [f for f in os.listdir(out) if f.endswith("_BAI")]
    if len(results) != PAIRS:
        fail("%d result files, expected %d" % (len(results), PAIRS))
    for name in ("BAm2.out", "BAIcm2.out", "RRWmm.out"):
        with open(os.path.join(out, name)) as f:
            rows = f.read().splitlines()
        head = rows[0].split()
        if len(head) != PAIRS + 1:
            fail("%s: %d fields in its heading, expected %d" % (name, len(head), PAIRS + 1))
        body = rows[1:]
        if len(body) != last - first + 1 or any(len(r.split()) != PAIRS + 1 for r in body):
            fail("%s: not a row of %d values for each year %d to %d" % (name, PAIRS, first, last))
    if "--csv" in extra:
        with open(os.path.join(out, "means.csv")) as f:
            lines = sum(1 for _ in f)
        if lines != 1 + PAIRS * YEARS:
            fail("means.csv: %d lines, expected %d" % (lines, 1 + PAIRS * YEARS))


def main():
    if not os.access(TIME, os.X_OK):
        sys.exit("no GNU time at %s: run tools/setup.sh test" % TIME)
    sanitized = bool(os.environ.get("LORVAK_SANITIZED"))
    with tempfile.TemporaryDirectory() as d:
        first, last = make_job(d)
        # The means kept of a pair: three quantities a year for the summary
        # files; with --csv, means.csv's rows held up to their bound besides.
        plain = None
        for extra, held in (([], 0), (["--csv"], 4 << 20)):
            label = " ".join(["--jobs 4"] + extra)
            quarter = peak_kb(d, PAIRS // 4, extra)
            whole = peak_kb(d, PAIRS, extra)
            if whole is None:
                continue
            check_files(d, first, last, extra)
            if sanitized or quarter is None:
                continue
            print("%s: %d pairs %.1f MiB, %d pairs %.1f MiB" %
                  (label, PAIRS // 4, quarter / 1024, PAIRS, whole / 1024))
            if whole >= LIMIT_KB:
                fail("%s: %d pairs peak at %.1f MiB, not under 64 MiB" % (label, PAIRS, whole / 1024))
            more = PAIRS - PAIRS // 4
            allowed = (more * (3 * 4 * YEARS + NAMES_BYTES) + held) / 1024
            if whole - quarter > allowed:
                fail("%s: %d more pairs add %.1f MiB, more than the %.1f MiB their means and names need" %
                     (label, more, (whole - quarter) / 1024, allowed / 1024))
            # The CSV files add their held rows and their writers' buffers
            # (4 MiB), not a share of every pair.
            if plain is not None and whole - plain > (held + (4 << 20)) / 1024:
                fail("%s: %d pairs peak %.1f MiB above the run without it" %
                     (label, PAIRS, (whole - plain) / 1024))
            plain = whole
    if failures:
        sys.exit(1)
    print("ok")


main()
