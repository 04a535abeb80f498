"""Another program that appends draws to a record file while Tallyra runs on it, as a careful
one would: under an exclusive flock of the file, taken again until the locked file is the one
at the path (a save replaces the file by a rename), the next draw's number read from the file
itself. After each append is on the disk it prints "appended NUMBER N1,...,N6".

    python3 append_draws.py FILE COUNT
"""
import fcntl
import os
import random
import sys

from make_record import draw_date


def last_draw_number(data):
    for line in reversed(data.decode().splitlines()):
        line = line.strip()
        if line and line[0].isdigit():
            return int(line.split(",")[0])
    return 0


def append_one(path, rng):
    while True:
        with open(path, "r+b") as f:
            fcntl.flock(f, fcntl.LOCK_EX)
            if os.fstat(f.fileno()).st_ino != os.stat(path).st_ino:
                continue  # a rename put another file in its place: lock that one
            data = f.read()
            number = last_draw_number(data) + 1
            numbers = sorted(rng.sample(range(1, 48), 6))
            text = ",".join(str(n) for n in numbers)
            f.seek(0, os.SEEK_END)
            prefix = b"" if data.endswith(b"\n") else b"\n"
            f.write(prefix + ("%d,%s,%s,\n" % (number, draw_date(number), text)).encode())
            f.flush()
            os.fsync(f.fileno())
            print("appended %d %s" % (number, text), flush=True)
            return


def main():
    path, count = sys.argv[1], int(sys.argv[2])
    rng = random.Random()
    for _ in range(count):
        append_one(path, rng)


if __name__ == "__main__":
    main()
