#!/usr/bin/env python3
"""Recomputes the result and summary files of dialogue transcript cases from
their inputs and compares them with the recorded expected files.

Usage: recompute.py CASE_DIR[:INPUT_DIR]...   (the inputs in CASE_DIR/files
unless given)

An independent check of recordings: it shares nothing with the program but
the rules of the README. Every real is taken to single precision after each
operation, in the stated order (struct packs a double into a 32-bit float and
back; a float's double is exact, and each operation on two floats rounded
once more to float gives the float operation's result). F fields follow the
README's digits of a 32-bit real: the exact expansion cut after 8
significant digits, rounded halves away from zero at the last decimal, or to
7 significant digits and zeros when the field asks for more.

It knows the decade layout of ring-width files, offset formats of one I or F
field, pith estimates and diameters, the column and decade result layouts,
and the answers of a dialogue: list mode or one pair, Return or [3] at each
plot menu."""
import os
import struct
import sys
from decimal import ROUND_DOWN, ROUND_HALF_UP, Decimal


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


PI = f32(3.1415927)
HUNDREDTH, TENTH = f32(0.01), f32(0.1)


def fixed(x, w, d):
    """Fw.d of a 32-bit real."""
    v = Decimal(x)
    if v != 0:
        e = v.adjusted()
        v = v.quantize(Decimal(1).scaleb(e - 7), rounding=ROUND_DOWN)
        keep = e - 6 if e + 1 + d > 7 else -d
        v = v.quantize(Decimal(1).scaleb(keep), rounding=ROUND_HALF_UP)
    text = format(v, ".%df" % d)
    return text.rjust(w) if len(text) <= w else "*" * w


def read_rw(path):
    """Series of a decade-layout file: (identifier, first year, widths mm)."""
    series, cur = [], None
    for line in open(path, encoding="latin-1").read().splitlines():
        line = line.ljust(72)
        try:
            year = int(line[8:12])
            fields = [int(line[12 + 6 * j:18 + 6 * j].replace(" ", "") or "0") for j in range(10)]
        except ValueError:
            continue  # a title line
        if cur is None:
            cur = [line[:8], year, []]
            k = 10 - year % 10  # values on the first line: up to the decade
        else:
            k = 10
        for v in fields[:k]:
            if v in (999, -9999):
                if v == -9999:
                    cur[2] = [f32(w * TENTH) for w in cur[2]]
                series.append(tuple(cur))
                cur = None
                break
            cur[2].append(f32(v * HUNDREDTH))
    return series


def read_offsets(path, form, n):
    """The first n values of an offset file under a format of one field."""
    letter, rest = form.strip("()").lower()[0], form.strip("()")[1:]
    w, d = (int(x) for x in rest.split(".")) if "." in rest else (int(rest), 0)
    out = []
    for line in open(path).read().splitlines()[:n]:
        field = line[:w].replace(" ", "")
        if letter == "i":
            out.append(int(field or "0"))
        elif "." in field:
            out.append(f32(float(field)))
        else:
            out.append(f32(int(field or "0") / 10 ** d))
    return out


def compute(series, kind, offsets):
    """Per series ba, bai by year; the pair's yearly sums and counts."""
    res, sums = [], {}
    for (ident, first, w), off in zip(series, offsets):
        last = first + len(w) - 1
        if kind == 1:
            x = f32(0.0)
            if off > 0:
                for j in range(min(off, len(w))):
                    x = f32(x + w[j])
                x = f32(f32(x / f32(off)) * f32(off))
            for v in w:
                x = f32(x + v)
            r = f32(x / f32(10.0))
        else:
            r = f32(off * f32(0.5))
        ba = {last: f32(f32(r * r) * PI)}
        bai = {first: 0.0}
        for y in range(last - 1, first - 1, -1):
            r = f32(r - f32(w[y + 1 - first] / f32(10.0)))
            ba[y] = f32(f32(r * r) * PI)
            bai[y + 1] = f32(ba[y + 1] - ba[y])
        for y in range(first, last + 1):
            ba[y] = f32(ba[y] / f32(100.0))
            s = sums.setdefault(y, [0.0, 0, 0.0, 0, 0.0, 0])
            s[0], s[1] = f32(s[0] + w[y - first]), s[1] + 1
            if ba[y] >= 0:
                s[2], s[3] = f32(s[2] + ba[y]), s[3] + 1
            if bai[y] >= 0:
                s[4], s[5] = f32(s[4] + bai[y]), s[5] + 1
        res.append((ident, first, last, w, ba, bai))
    return res, sums


def mean(s, c):
    return f32(s / f32(c)) if c else 0.0


def result_text(name, res, layout):
    if layout not in (1, 2):
        return ""
    lines = [" " + name.ljust(30)]
    if layout == 1:
        lines.append(" Yr. " + "".join(i + "rrw " + i + "ba " + i + "bai " for i, *_ in res))
        if res:
            for y in range(min(r[1] for r in res), max(r[2] for r in res) + 1):
                row = " %4d" % y
                for ident, first, last, w, ba, bai in res:
                    inside = first <= y <= last
                    for v in (w[y - first] if inside else 0.0, ba.get(y, 0.0), bai.get(y, 0.0)):
                        row += fixed(v, 11, 6)
                lines.append(row)
    else:
        for ident, first, last, w, ba, bai in res:
            vals = []
            for y in range(first + 1, last + 1):
                p = f32(bai[y] * f32(1000.0))
                vals.append(int(abs(p) + 0.5) * (1 if p >= 0 else -1))
            if not vals:
                continue
            year, k, i = first + 1, 10 - (first + 1) % 10, 0
            while True:
                slots, end = [], False
                for _ in range(k):
                    if i >= len(vals):
                        slots.append(-9999)
                        end = True
                        break
                    slots.append(vals[i])
                    i += 1
                lines.append(ident + "%4d" % year + "".join(
                    "%6d" % v if -99999 <= v <= 999999 else "******" for v in slots))
                if end:
                    break
                year, k = year + k, 10
    return "\n".join(lines) + "\n"


def summary_texts(names, means, first, last):
    head = " Year" + "".join(" " + n.ljust(30)[:12] for n in names)
    out = []
    for q in range(3):
        lines = [head]
        for y in range(first, last + 1):
            lines.append(" %5d" % y + "".join(fixed(m.get(y, (0.0, 0.0, 0.0))[q], 12, 6) for m in means))
        out.append("\n".join(lines) + "\n")
    return out


def result_name(rw):
    base = rw
    for j, ch in enumerate(rw):
        if ch in ". ":
            base = rw[:j]
            break
    # Cut to 30 characters it could be the ring-width file itself: then whole.
    cut = (base + "_BAI")[:30]
    return base + "_BAI" if cut == rw else cut


def check(case, files):
    answers = open(os.path.join(case, "input")).read().split("\n")
    lists = answers[1].strip().lower().startswith("t")
    if lists:
        rw_names = open(os.path.join(files, answers[2])).read().splitlines()
        off_names = open(os.path.join(files, answers[3])).read().splitlines()
    else:
        rw_names, off_names = [answers[2]], [answers[3]]
    kind, form, layout = int(answers[4]), answers[5], int(answers[6])
    menu = answers[7:]
    want = {}
    means, first, last = [], 99999, -99999
    for k, (rw, off) in enumerate(zip(rw_names, off_names)):
        series = read_rw(os.path.join(files, rw))
        offsets = read_offsets(os.path.join(files, off), form, len(series))
        res, sums = compute(series, kind, offsets)
        want[result_name(rw)] = result_text(rw, res, layout)
        m = {}
        if res:
            lo, hi = min(r[1] for r in res), max(r[2] for r in res)
            first, last = min(first, lo), max(last, hi)
            for y in range(lo, hi + 1):
                s = sums.get(y, [0.0, 0, 0.0, 0, 0.0, 0])
                m[y] = (mean(s[2], s[3]), mean(s[4], s[5]), mean(s[0], s[1]))
        means.append(m)
        if k < len(menu) and menu[k].strip() == "3":
            means += [{}] * (len(rw_names) - k - 1)
            break
    for name, text in zip(("BAm2.out", "BAIcm2.out", "RRWmm.out"),
                          summary_texts(rw_names, means, first, last)):
        want[name] = text
    bad = []
    for name, text in want.items():
        path = os.path.join(case, "expect", "files", name)
        if os.path.exists(path) and open(path, encoding="latin-1").read() != text:
            bad.append(name)
    seen = [n for n in want if os.path.exists(os.path.join(case, "expect", "files", n))]
    return bad, seen


def main():
    fails = 0
    for arg in sys.argv[1:]:
        case, _, files = arg.partition(":")
        bad, seen = check(case, files or os.path.join(case, "files"))
        label = os.path.basename(case.rstrip("/"))
        if bad or not seen:
            print("FAIL %s: %s" % (label, " ".join(bad) if bad else "no file recomputed"))
            fails = 1
        else:
            print("ok   %s: %s" % (label, " ".join(sorted(seen))))
    return fails


if __name__ == "__main__":
    sys.exit(main())
