#!/usr/bin/env python3
"""Writes the series of a decade ring-width file (hundredths of a millimetre,
each series closed by 999) as a TRiDaS document laid out as the R package's
write.tridas lays it out: one project and object, one element per series
titled with the series' name, sample, radius and series titled "1", the name
again in the series' comments, the first and last years with their suffix,
then the ring widths. With --hundredths the values are whole hundredths in
"1/100th millimetres" (write.tridas with prec = 0.01), otherwise decimal
millimetres as R prints them (its default, no rounding).

usage: tridas_write.py [--hundredths] DECADE_FILE > FILE.xml"""
import sys
from xml.sax.saxutils import escape, quoteattr


def series_of(path):
    """(name, first year, values in hundredths) of each series in order."""
    out, cur = [], None
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip():
                continue
            name, year = line[:8].strip(), int(line[8:12])
            fields = [line[i:i + 6] for i in range(12, len(line), 6)]
            if cur is None:
                cur = (name, year, [])
                out.append(cur)
            for v in (int(x) for x in fields if x.strip()):
                if v == 999:
                    cur = None
                    break
                cur[2].append(v)
    return out


def millimetres(h):
    """Hundredths as R writes the double h / 100: no trailing zeros."""
    s = "%s%d.%02d" % ("-" if h < 0 else "", abs(h) // 100, abs(h) % 100)
    return s.rstrip("0").rstrip(".")


def year(y):
    return ("%d" % y, "AD") if y >= 1 else ("%d" % (1 - y), "BC")


def main():
    args = sys.argv[1:]
    hundredths = args[:1] == ["--hundredths"]
    if hundredths:
        args = args[1:]
    unit = "1/100th millimetres" if hundredths else "millimetres"
    w = sys.stdout.write
    w('<?xml version="1.0" encoding="UTF-8"?>\n')
    w('<tridas xmlns="http://www.tridas.org/1.2.2">\n')
    w('<project><title></title><type>unknown</type>\n')
    w('<laboratory><name></name></laboratory>\n')
    w('<object><title></title><type>unknown</type>\n')
    for name, first, values in series_of(args[0]):
        n = escape(name)
        w('<element><title>%s</title><taxon></taxon>\n' % n)
        w('<sample><title>1</title><type>core</type>\n')
        w('<radius><title>1</title>\n')
        w('<measurementSeries><title>1</title><comments>%s</comments>\n' % n)
        w('<measuringMethod>unknown</measuringMethod>\n')
        fy, fs = year(first)
        ly, ls = year(first + len(values) - 1)
        w('<interpretation><firstYear suffix="%s">%s</firstYear>' % (fs, fy))
        w('<lastYear suffix="%s">%s</lastYear></interpretation>\n' % (ls, ly))
        w('<values><variable normalTridas="ring width"/><unit normalTridas=%s/>\n' % quoteattr(unit))
        for v in values:
            w('<value value="%s"/>\n' % (v if hundredths else millimetres(v)))
        w('</values></measurementSeries></radius></sample></element>\n')
    w('</object></project></tridas>\n')


main()
