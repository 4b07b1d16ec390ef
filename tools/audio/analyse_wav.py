#!/usr/bin/env python3
"""Looks at rendered sounds the way an ear would check them, without one: length in
frames, peak and loudness, clipped samples, onsets (where the level jumps), and the
key the notes add up to (a chroma from Goertzel filters, matched against the major and
minor key profiles). Plain Python, no extra packages.

    python3 tools/audio/analyse_wav.py FILE.wav [...]      one line per file
    python3 tools/audio/analyse_wav.py --mix A.wav B.wav   also the key of their sum
"""
import math
import struct
import sys
import wave

NOTE_NAMES = ["C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"]
# Krumhansl-Kessler key profiles.
MAJOR = [6.35, 2.23, 3.48, 2.33, 4.38, 4.09, 2.52, 5.19, 2.39, 3.66, 2.29, 2.88]
MINOR = [6.33, 2.68, 3.52, 5.38, 2.60, 3.53, 2.54, 4.75, 3.98, 2.69, 3.34, 3.17]


def read(path):
    with wave.open(path, "rb") as w:
        ch, width, rate, n = w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getnframes()
        raw = w.readframes(n)
    assert width == 2, "16-bit files only"
    data = struct.unpack("<%dh" % (n * ch), raw)
    mono = [sum(data[i * ch:(i + 1) * ch]) / (ch * 32768.0) for i in range(n)]
    return mono, rate, n, max(abs(x) for x in data) / 32768.0, sum(1 for x in data if abs(x) >= 32767)


def onsets(mono, rate, hop=240):
    """Sample positions (at hop resolution) where the short-time energy jumps."""
    env = [math.sqrt(sum(x * x for x in mono[i:i + hop]) / hop) for i in range(0, len(mono) - hop, hop)]
    out, last = [], -10
    for i in range(1, len(env)):
        if env[i] > 0.02 and env[i] > 1.8 * env[i - 1] + 0.004 and i - last > 8:
            out.append(i * hop)
            last = i
    return out


def chroma(mono, rate):
    step = 6  # to 8 kHz: enough for the notes that say the key
    x = [sum(mono[i:i + step]) / step for i in range(0, len(mono) - step, step)]
    sr = rate / step
    c = [0.0] * 12
    for midi in range(36, 84):
        f0 = 440.0 * 2 ** ((midi - 69) / 12)
        k = 2 * math.cos(2 * math.pi * f0 / sr)
        s1 = s2 = 0.0
        for v in x:
            s1, s2 = v + k * s1 - s2, s1
        c[midi % 12] += math.sqrt(max(0.0, s1 * s1 + s2 * s2 - k * s1 * s2))
    return c


def key_of(c):
    def corr(a, b):
        ma, mb = sum(a) / 12, sum(b) / 12
        num = sum((x - ma) * (y - mb) for x, y in zip(a, b))
        den = math.sqrt(sum((x - ma) ** 2 for x in a) * sum((y - mb) ** 2 for y in b)) or 1
        return num / den
    best = max(((corr(c, prof[-t:] + prof[:-t]), f"{NOTE_NAMES[t]} {name}")
                for t in range(12) for name, prof in (("major", MAJOR), ("minor", MINOR))))
    return best[1], best[0]


def main(argv):
    mix = "--mix" in argv
    files = [a for a in argv if a != "--mix"]
    total = None
    for path in files:
        mono, rate, n, peak, clipped = read(path)
        rms = math.sqrt(sum(x * x for x in mono) / max(1, n))
        on = onsets(mono, rate)
        c = chroma(mono, rate)
        key, r = key_of(c)
        print(f"{path}: {n} frames ({n / rate:.3f} s), peak {peak:.3f}, rms {20 * math.log10(rms + 1e-9):.1f} dBFS, "
              f"clipped {clipped}, onsets {len(on)} (first {on[:4]}), key {key} (r={r:.2f})")
        if mix:
            total = c if total is None else [a + b for a, b in zip(total, c)]
    if mix and total:
        key, r = key_of(total)
        print(f"all together: key {key} (r={r:.2f})")


if __name__ == "__main__":
    main(sys.argv[1:])
