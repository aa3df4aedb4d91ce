#!/usr/bin/env python3
"""Writes click.wav, the program's button click: 30 ms, 44.1 kHz, 16-bit mono.

A short knock: a 1.9 kHz tone and a little noise under a fast decay, with a
1 ms fade-in so it starts without a pop. Deterministic, so the file only
changes when this script does.
"""
import math
import random
import struct
import sys
import wave

RATE = 44100
LENGTH = 0.030


def samples():
    rng = random.Random(13)
    count = int(RATE * LENGTH)
    for i in range(count):
        t = i / RATE
        envelope = math.exp(-t / 0.006) * min(1.0, t / 0.001)
        tone = math.sin(2 * math.pi * 1900 * t) + 0.5 * math.sin(2 * math.pi * 3100 * t)
        noise = rng.uniform(-1.0, 1.0) * 0.35
        yield int(max(-1.0, min(1.0, 0.45 * envelope * (tone + noise))) * 32767)


def main(path):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", s) for s in samples()))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "click.wav")
