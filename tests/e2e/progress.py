#!/usr/bin/env python3
"""The progress line of a batch run: drawn on standard error when that is a
terminal (a pseudo-terminal here), redrawn, erased before every line the run
writes there and at the end, also when standard output is the same
terminal; nothing of it with standard error in a file or a pipe, or with
--quiet; the console lines and warnings the same in every case. A run that
stops at a pair erases the line before its message.

The job is made long without depending on the machine's speed: the pith
estimate files of pairs 3, 4 and 5 are FIFOs that this test fills 1.2, 1.5
and 1.8 seconds after the run starts. Pair 4 has a negative ring width, so
that a warning comes while the line is shown.

Usage: progress.py PROGRAM
"""
import fcntl
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import termios
import threading
import time
import tty

from fifo_writer import open_when_read

PAIRS = 8
SLOW = {3: 1.2, 4: 1.5, 5: 1.8}  # pair: seconds after the start its offsets come
LINE = re.compile(r"lorvak: \d+ of %d pairs, \d+ series, \d+:\d\d(, about \d+:\d\d left)?" % PAIRS)


def pith_text(k):
    return "".join("%2d\n" % i for i in (1, 2, 3))


def make_job(d, stop=False):
    """The job; with stop, pair 6's offsets are a line short, which stops the run there."""
    os.makedirs(d)
    for k in range(1, PAIRS + 1):
        with open(os.path.join(d, "p%d.rwl" % k), "w") as f:
            for i in (1, 2, 3):
                w = 100 + 7 * k + 13 * i
                if k == 4 and i == 2:
                    w = -50
                f.write("S%02d%d    %4d%6d%6d%6d%6d   999\n" % (k, i, 1900 + i, w, w + 11, w + 23, w + 5))
        pth = os.path.join(d, "p%d.pth" % k)
        if k in SLOW:
            os.mkfifo(pth)
        else:
            with open(pth, "w") as f:
                f.write(pith_text(k)[:6] if stop and k == 6 else pith_text(k))
    with open(os.path.join(d, "rw.lst"), "w") as f:
        f.write("".join("p%d.rwl\n" % k for k in range(1, PAIRS + 1)))
    with open(os.path.join(d, "pth.lst"), "w") as f:
        f.write("".join("p%d.pth\n" % k for k in range(1, PAIRS + 1)))


def feed(path, text, at):
    """Writes text into the FIFO at monotonic time at, once the run reads it;
    gives up when no reader comes (the run ended early)."""
    time.sleep(max(0.0, at - time.monotonic()))
    fd = open_when_read(path, at + 20, 0.005)
    if fd is None:
        return
    try:
        os.write(fd, text.encode())
    except OSError:
        pass
    os.close(fd)


def run(prog, d, how, quiet):
    """Runs the job in d with standard error as how says (pty, file, pipe;
    both: standard output on the same pty); returns (stdout, stderr as
    captured, exit status)."""
    args = [prog, "--pith", "--format", "(i2)", "--layout", "decade", "--lists", "rw.lst", "pth.lst"]
    if quiet:
        args.insert(1, "--quiet")
    out = open(os.path.join(d, ".out"), "w+b")
    captured = []
    reader = None
    if how in ("pty", "both"):
        master, slave = os.openpty()
        tty.setraw(slave)  # the bytes as written: no line-end translation
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 30, 120, 0, 0))
        err = slave

        def drain():
            while True:
                try:
                    b = os.read(master, 4096)
                except OSError:
                    break
                if not b:
                    break
                captured.append(b)

        reader = threading.Thread(target=drain)
        reader.start()
    elif how == "file":
        err = open(os.path.join(d, ".err"), "w+b")
    else:
        err = subprocess.PIPE
    start = time.monotonic()
    p = subprocess.Popen(args, cwd=d, stdin=subprocess.DEVNULL, stdout=slave if how == "both" else out,
                         stderr=err)
    feeders = [threading.Thread(target=feed, args=(os.path.join(d, "p%d.pth" % k), pith_text(k), start + t))
               for k, t in SLOW.items()]
    for f in feeders:
        f.start()
    if how == "pipe":
        captured.append(p.stderr.read())
    status = p.wait(timeout=60)
    for f in feeders:
        f.join()
    if how in ("pty", "both"):
        os.close(slave)
        reader.join()
        os.close(master)
    elif how == "file":
        err.seek(0)
        captured.append(err.read())
        err.close()
    out.seek(0)
    text = out.read().decode()
    out.close()
    return text, b"".join(captured).decode(), status


def parse(s):
    """The terminal's stream as ("draw", text), ("erase", "") and ("line", text)."""
    tokens = []
    i = 0
    while i < len(s):
        if s[i] == "\r":
            j = i + 1
            while j < len(s) and s[j] not in "\r\n":
                j += 1
            seg = s[i + 1:j]
            if seg.strip() == "" and j < len(s) and s[j] == "\r":
                tokens.append(("erase", ""))
                i = j + 1
            else:
                tokens.append(("draw", seg.rstrip()))
                i = j
        else:
            j = s.find("\n", i)
            j = len(s) if j < 0 else j + 1
            tokens.append(("line", s[i:j]))
            i = j
    return tokens


def main():
    prog = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp()
    fails = []
    try:
        cases = [("pty", False), ("file", False), ("pipe", False), ("pty", True), ("both", False)]
        results = {}

        stops = [("pty", "stop"), ("file", "stop")]

        def one(how, variant):
            d = os.path.join(work, "%s-%s" % (how, variant))
            make_job(d, variant == "stop")
            results[(how, variant)] = run(prog, d, how, variant is True)

        threads = [threading.Thread(target=one, args=c) for c in cases + stops]
        for t in threads:
            t.start()
        for t in threads:
            t.join()

        out, err, status = results[("file", False)]
        if status != 0 or out.count(" series ") != PAIRS or "warning" not in err:
            fails.append("the run in a file: status %d, stdout %r, stderr %r" % (status, out, err))
        for c in cases:
            o, e, st = results[c]
            if st != status:
                fails.append("%s: exit status %d, not %d" % (c, st, status))
            if o != (out if c[0] != "both" and not c[1] else ""):
                fails.append("%s: the console lines differ:\n%s" % (c, o))
        # A file and a pipe: the warnings alone, no carriage return.
        if results[("pipe", False)][1] != err:
            fails.append("pipe: standard error %r, not %r" % (results[("pipe", False)][1], err))
        if "\r" in err:
            fails.append("file: a progress line in %r" % err)
        # --quiet on a terminal: the warnings alone.
        if results[("pty", True)][1] != err:
            fails.append("pty --quiet: standard error %r, not %r" % (results[("pty", True)][1], err))

        # A stop at pair 6: its message after the warnings, the progress
        # line erased before it.
        _, stop_err, stop_status = results[("file", "stop")]
        if stop_status != 1 or not stop_err.startswith(err) or stop_err == err:
            fails.append("the stop in a file: status %d, stderr %r" % (stop_status, stop_err))
        tokens = parse(results[("pty", "stop")][1])
        if results[("pty", "stop")][2] != stop_status:
            fails.append("pty stop: exit status %d" % results[("pty", "stop")][2])
        if "".join(t for k, t in tokens if k == "line") != stop_err or len(tokens) < 2 or \
                tokens[-2] != ("erase", "") or tokens[-1][0] != "line":
            fails.append("pty stop: %r" % tokens)

        # The terminal: drawn at least twice, each a progress text; erased
        # before every line written while it shows, and at the end; the
        # lines themselves those of the file (with standard output there
        # too, its lines among them).
        for how in ("pty", "both"):
            tokens = parse(results[(how, False)][1])
            draws = [t for k, t in tokens if k == "draw"]
            if len(draws) < 2:
                fails.append("%s: drawn %d times: %r" % (how, len(draws), tokens))
            for t in draws:
                if not LINE.fullmatch(t):
                    fails.append("%s: not a progress line: %r" % (how, t))
            shown = False
            for k, t in tokens:
                if k == "draw":
                    shown = True
                elif k == "erase":
                    shown = False
                elif shown:
                    fails.append("%s: %r written over the progress line" % (how, t))
            if shown or ("erase", "") not in tokens:
                fails.append("%s: not erased at the end: %r" % (how, tokens[-3:]))
            lines = [t for k, t in tokens if k == "line"]
            warnings = "".join(t for t in lines if t.startswith("lorvak: warning: "))
            console = "".join(t for t in lines if not t.startswith("lorvak: warning: "))
            if warnings != err or console != (out if how == "both" else ""):
                fails.append("%s: the lines %r, not %r and %r" % (how, lines, err, out))
            if not any(k == "erase" and i + 1 < len(tokens) and tokens[i + 1][0] == "line"
                       for i, (k, _) in enumerate(tokens)):
                fails.append("%s: no line came while the progress line was shown: %r" % (how, tokens))
    finally:
        shutil.rmtree(work)
    for f in fails:
        print("FAIL " + f)
    if not fails:
        print("progress: drawn, redrawn and erased on a terminal; nothing in a file, a pipe or with --quiet")
    return 1 if fails else 0


if __name__ == "__main__":
    sys.exit(main())
