#!/usr/bin/env python3
"""The launcher's sounds in each folder given read as PCM WAVE files of the
expected length, neither silent nor clipped.

usage: check_sounds.py FOLDER [FOLDER ...]
"""
import os
import struct
import sys
import wave

# name: shortest and longest length in seconds
EXPECTED = {"sounder.wav": (1.0, 2.0), "stop.wav": (0.05, 0.15)}


def check(path, shortest, longest):
    with wave.open(path, "rb") as f:
        if f.getcomptype() != "NONE" or f.getsampwidth() != 2 or f.getnchannels() != 1:
            return "not 16-bit mono PCM"
        seconds = f.getnframes() / f.getframerate()
        frames = f.readframes(f.getnframes())
    if not shortest <= seconds <= longest:
        return "lasts %.3f s, not %.2f to %.2f s" % (seconds, shortest, longest)
    peak = max(abs(v) for v in struct.unpack("<%dh" % (len(frames) // 2), frames))
    if peak < 3000:
        return "nearly silent (peak %d)" % peak
    if peak >= 32767:
        return "clipped"
    return None


def main():
    faults = []
    for folder in sys.argv[1:]:
        for name, (shortest, longest) in EXPECTED.items():
            path = os.path.join(folder, name)
            try:
                fault = check(path, shortest, longest)
            except (OSError, wave.Error, EOFError) as error:
                fault = str(error)
            if fault:
                faults.append("%s: %s" % (path, fault))
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
