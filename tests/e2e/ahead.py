#!/usr/bin/env python3
"""The dialogue reads the next pair while the pair before it waits at its plot
menu, and shows nothing of it before its turn.

Two pairs in list mode, driven through a pipe: the script waits for pair 1's
plot menu and for pair 2's offset file, the last input it reads, to be read
and closed (inotify) before it answers. By then the console must show
exactly what a run shows up to pair 1's menu and standard error nothing;
after the answer, everything (console, status, files) must be what a run
with its answers in a file shows:

- pair 2's files are replaced by broken ones before the answer: the run
  still gives the good files' results (they were read before the answer);
- pair 2's offsets one short: the error comes after pair 1's menu;
- the same, quitting at pair 1's menu: the run ends as one whose pair 2 is
  good (nothing of pair 2 shows);
- pair 2's ring widths through a FIFO, which is read only in its turn: no
  reader has it open while pair 1's menu waits, and quitting there ends the
  run at once.

Usage: ahead.py LORVAK
"""
import ctypes
import errno
import os
import select
import shutil
import struct
import subprocess
import sys
import tempfile
import time

from fifo_writer import open_when_read

PROG = os.path.abspath(sys.argv[1])
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
IN_CLOSE_NOWRITE = 0x10
WAIT = 60  # seconds for any one step, far beyond a slow build's
PRELUDE = "\nt\nrw.lst\noff.lst\n1\n(i2)\n1\n"
MENU_END = "  [3] quit program\n > "
failures = []
libc = ctypes.CDLL(None, use_errno=True)


def fail(what):
    failures.append(what)
    print("--- " + what)


def fixture(d, short_b=False):
    """Pairs a and b, both the example's four cores; b's offsets one value
    short when asked."""
    os.makedirs(d)
    for p in ("a", "b"):
        shutil.copy(os.path.join(ROOT, "examples", "lorvak.rwl"), os.path.join(d, p + ".rwl"))
        with open(os.path.join(ROOT, "examples", "lorvak.pth")) as f:
            lines = f.read().splitlines(True)
        with open(os.path.join(d, p + ".pth"), "w") as f:
            f.write("".join(lines[:-1] if short_b and p == "b" else lines))
    with open(os.path.join(d, "rw.lst"), "w") as f:
        f.write("a.rwl\nb.rwl\n")
    with open(os.path.join(d, "off.lst"), "w") as f:
        f.write("a.pth\nb.pth\n")


INPUTS = ("a.rwl", "a.pth", "b.rwl", "b.pth", "rw.lst", "off.lst")


def files_of(d):
    """Every name in d, with its bytes unless it is one of the inputs."""
    out = {}
    for name in sorted(os.listdir(d)):
        out[name] = None
        if name not in INPUTS:
            with open(os.path.join(d, name), "rb") as f:
                out[name] = f.read()
    return out


def reference(d, answers):
    """The run with its answers in a file: console, status and files."""
    p = subprocess.run([PROG], cwd=d, input=answers.encode(), stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE, timeout=WAIT, env=env())
    return p.stdout, p.stderr, p.returncode, files_of(d)


def env():
    e = dict(os.environ)
    e.pop("DISPLAY", None)
    return e


class watch:
    """The closes of a file read (not written), from the watch on."""

    def __init__(self, path):
        self.fd = libc.inotify_init1(os.O_NONBLOCK | os.O_CLOEXEC)
        if self.fd < 0 or libc.inotify_add_watch(self.fd, path.encode(), IN_CLOSE_NOWRITE) < 0:
            raise OSError(ctypes.get_errno(), "inotify")

    def closed(self, timeout):
        """Whether the file was closed within timeout seconds."""
        end = time.monotonic() + timeout
        while True:
            left = end - time.monotonic()
            if left <= 0 or not select.select([self.fd], [], [], left)[0]:
                return False
            data = os.read(self.fd, 4096)
            at = 0
            while at + 16 <= len(data):
                _, mask, _, n = struct.unpack_from("iIII", data, at)
                if mask & IN_CLOSE_NOWRITE:
                    return True
                at += 16 + n

    def close(self):
        os.close(self.fd)


class dialogue:
    """The program with a pipe for its answers; what it has shown so far."""

    def __init__(self, d):
        self.p = subprocess.Popen([PROG], cwd=d, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, env=env())
        self.out, self.err = b"", b""
        self.open = [self.p.stdout, self.p.stderr]

    def answer(self, text):
        self.p.stdin.write(text.encode())
        self.p.stdin.flush()

    def shown_until(self, end, timeout=WAIT):
        """Reads the console until it ends with end (True) or the time is up."""
        stop = time.monotonic() + timeout
        while not self.out.endswith(end.encode()):
            left = stop - time.monotonic()
            if left <= 0 or not self.open:
                return False
            self.read(left)
        return True

    def read(self, timeout):
        for f in select.select(self.open, [], [], timeout)[0]:
            chunk = os.read(f.fileno(), 65536)
            if not chunk:
                self.open.remove(f)
            elif f is self.p.stdout:
                self.out += chunk
            else:
                self.err += chunk

    def settle(self, seconds):
        """Whatever else it shows within seconds."""
        stop = time.monotonic() + seconds
        while self.open and time.monotonic() < stop:
            self.read(stop - time.monotonic())

    def end(self):
        """Standard input closed: the console to its end, and the status
        (None when the run does not end in time)."""
        if not self.p.stdin.closed:
            self.p.stdin.close()
        stop = time.monotonic() + WAIT
        while self.open and time.monotonic() < stop:
            self.read(stop - time.monotonic())
        try:
            return self.out, self.err, self.p.wait(timeout=max(stop - time.monotonic(), 1))
        except subprocess.TimeoutExpired:
            return self.out, self.err, None

    def kill(self):
        if self.p.poll() is None:
            self.p.kill()
            self.p.wait()


def menu_prefix(stdout):
    """The console up to pair 1's plot menu, waiting for its answer."""
    s = stdout.decode()
    return s[:s.index(MENU_END) + len(MENU_END)]


def same(name, got, want):
    labels = ("stdout", "stderr", "status", "files")
    for label, g, w in zip(labels, got, want):
        if g != w:
            fail("%s: %s differs:\n%r\nexpected\n%r" % (name, label, g, w))


def at_menu(name, run, want_stdout):
    """Pair 1's menu shown, nothing after it, nothing on standard error."""
    run.settle(0.3)
    if run.out.decode() != menu_prefix(want_stdout) or run.err:
        fail("%s: at pair 1's menu the console shows\n%r\nstandard error %r" % (name, run.out, run.err))
    if run.p.poll() is not None:
        fail("%s: the run ended at pair 1's menu" % name)


def prepared(top, name, rest, short_b=False, want_short_b=False):
    """The reference run's console, status and files for the answers rest
    from pair 1's menu on, and the directory of the run under test."""
    ref = os.path.join(top, name + ".ref")
    fixture(ref, want_short_b)
    want = reference(ref, PRELUDE + rest)
    d = os.path.join(top, name)
    fixture(d, short_b)
    return want, d


def menu_shown(name, run):
    run.answer(PRELUDE)
    if run.shown_until(MENU_END):
        return True
    fail("%s: pair 1's menu not shown: %r %r" % (name, run.out[-300:], run.err))
    return False


def read_before_the_answer(top, name, short_b, replace_b, rest, want_short_b):
    """Waits at pair 1's menu for pair 2's offset file to be read, maybe
    replaces pair 2's files with broken ones, then answers with rest; the
    run must match the one with want_short_b and the answers in a file."""
    want, d = prepared(top, name, rest, short_b, want_short_b)
    w = watch(os.path.join(d, "b.pth"))
    run = dialogue(d)
    try:
        if not menu_shown(name, run):
            return
        if not w.closed(WAIT):
            fail("%s: pair 2's offsets not read while pair 1's menu waits" % name)
            return
        at_menu(name, run, want[0])
        if replace_b:
            for f, text in (("b.rwl", "broken 1950 x\n"), ("b.pth", "")):
                with open(os.path.join(d, f + ".new"), "w") as out:
                    out.write(text)
                os.rename(os.path.join(d, f + ".new"), os.path.join(d, f))
        run.answer(rest)
        same(name, run.end() + (files_of(d),), want)
    finally:
        w.close()
        run.kill()


def fifo_waits(top, name, rest):
    """Pair 2's ring widths through a FIFO: no reader while pair 1's menu
    waits; the run then as the one on the plain file."""
    want, d = prepared(top, name, rest)
    fifo = os.path.join(d, "b.rwl")
    with open(fifo, "rb") as f:
        text = f.read()
    os.remove(fifo)
    os.mkfifo(fifo)
    run = dialogue(d)
    try:
        if not menu_shown(name, run):
            return
        at_menu(name, run, want[0])
        try:
            os.close(os.open(fifo, os.O_WRONLY | os.O_NONBLOCK))
            fail("%s: the FIFO is open for reading while pair 1's menu waits" % name)
            return
        except OSError as e:
            if e.errno != errno.ENXIO:
                raise
        run.answer(rest)
        if not rest.startswith("3") and not write_when_read(fifo, text):
            fail("%s: the FIFO is not read in its turn" % name)
            return
        same(name, run.end() + (files_of(d),), want)
    finally:
        run.kill()


def write_when_read(fifo, text):
    """Writes text into the FIFO once a reader has it open."""
    fd = open_when_read(fifo, time.monotonic() + WAIT)
    if fd is None:
        return False
    with os.fdopen(fd, "wb") as f:
        f.write(text)
    return True


def main():
    top = tempfile.mkdtemp()
    try:
        # name, pair 2's offsets short, its files replaced at the menu, the
        # answers from pair 1's menu on, the reference's offsets short
        for name, short_b, replace_b, rest, want_short_b in (
                ("read before the answer", False, True, "\n\n", False),
                ("error after the menu", True, False, "\n", True),
                ("quit leaves no trace", True, False, "3\n", False),
        ):
            read_before_the_answer(top, name.replace(" ", "-"), short_b, replace_b, rest, want_short_b)
        for name, rest in (("fifo in its turn", "\n\n"), ("fifo not opened on quit", "3\n")):
            fifo_waits(top, name.replace(" ", "-"), rest)
    finally:
        shutil.rmtree(top)
    if failures:
        sys.exit(1)
    print("ok")


main()
