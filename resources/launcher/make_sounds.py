#!/usr/bin/env python3
"""Synthesises the launcher's two sounds as 16-bit mono PCM WAVE files.

usage: make_sounds.py OUTDIR [OUTDIR ...]

sounder.wav: a welcome chime of four bell notes rising, 1.6 s.
stop.wav: a short wooden click, 0.1 s.
"""
import math
import os
import struct
import sys
import wave

RATE = 22050


def bell(t, frequency):
    # A struck bell: the note with two fainter, quicker-dying overtones.
    return (math.sin(2 * math.pi * frequency * t) * math.exp(-3.0 * t)
            + 0.35 * math.sin(2 * math.pi * frequency * 2.76 * t) * math.exp(-6.0 * t)
            + 0.15 * math.sin(2 * math.pi * frequency * 5.4 * t) * math.exp(-10.0 * t))


def chime():
    length = int(RATE * 1.6)
    notes = [(0.00, 523.25), (0.14, 659.26), (0.28, 783.99), (0.42, 1046.50)]
    samples = []
    for i in range(length):
        t = i / RATE
        v = 0.0
        for start, frequency in notes:
            if t >= start:
                v += bell(t - start, frequency)
        # A short fade at the end so the file stops on silence.
        fade = min(1.0, (length - i) / (RATE * 0.05))
        samples.append(0.22 * v * fade)
    return samples


def click():
    length = int(RATE * 0.1)
    samples = []
    seed = 12345
    for i in range(length):
        t = i / RATE
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        noise = seed / 0x3FFFFFFF - 1.0
        tone = math.sin(2 * math.pi * 1800 * t) * math.exp(-60 * t)
        knock = math.sin(2 * math.pi * 420 * t) * math.exp(-35 * t)
        samples.append(0.55 * (0.5 * tone + 0.4 * knock + 0.25 * noise * math.exp(-120 * t)))
    return samples


def write(path, samples):
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(v * 32767)))) for v in samples)
        f.writeframes(frames)


def main():
    sounds = {"sounder.wav": chime(), "stop.wav": click()}
    for outdir in sys.argv[1:]:
        os.makedirs(outdir, exist_ok=True)
        for name, samples in sounds.items():
            write(os.path.join(outdir, name), samples)


if __name__ == "__main__":
    main()
