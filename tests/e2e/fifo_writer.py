"""The writing end of a FIFO, opened once the program has it open for reading."""
import errno
import os
import time


def open_when_read(path, give_up_at, pause=0.01):
    """A blocking descriptor for writing into the FIFO at path, once a reader
    has it open; None when none has by monotonic time give_up_at."""
    while True:
        try:
            fd = os.open(path, os.O_WRONLY | os.O_NONBLOCK)
            break
        except OSError as e:
            if e.errno != errno.ENXIO or time.monotonic() > give_up_at:
                return None
            time.sleep(pause)
    os.set_blocking(fd, True)
    return fd
