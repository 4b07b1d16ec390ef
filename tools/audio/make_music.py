#!/usr/bin/env python3
"""Writes the game's music as note patterns: assets/Music/*.song.json and the beat loops
in assets/Music/Beat/. The game renders them through the General MIDI soundfont at load.

Everything is seeded, so running this again gives the same files. One friendly, bouncy
style throughout: a catchy lead over offbeat chord stabs, a walking-octave bass and a
light kit. Edit the SONGS table and run:  python3 tools/audio/make_music.py
"""
import json
import os
import random

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Music")

MAJOR = [0, 2, 4, 5, 7, 9, 11]
# Chords as scale degrees (0 = I). Each section is four bars, one chord per bar.
PROGRESSIONS = {
    "pop": [[0, 4, 5, 3], [3, 4, 2, 5], [0, 5, 3, 4], [3, 4, 0, 0]],
    "sunny": [[0, 3, 4, 0], [5, 3, 1, 4], [0, 3, 4, 5], [3, 4, 0, 0]],
    "skip": [[0, 5, 1, 4], [0, 5, 1, 4], [3, 0, 1, 4], [3, 4, 0, 0]],
    "jingle": [[0, 0, 3, 0], [1, 4, 0, 4], [0, 0, 3, 5], [1, 4, 0, 0]],
}
RHYTHMS = [  # (beat, length) within one 4/4 bar: skippy, bouncy figures
    [(0, .5), (.5, .5), (1, 1), (2, .5), (2.5, .5), (3, 1)],
    [(0, 1.5), (1.5, .5), (2, 1), (3, .5), (3.5, .5)],
    [(0, .75), (.75, .25), (1, .5), (1.5, .5), (2, 1.5), (3.5, .5)],
    [(0, .5), (.5, .5), (1, .5), (1.5, .5), (2, 1), (3, 1)],
    [(.5, .5), (1, .5), (1.5, 1), (2.5, .5), (3, 1)],
]
CADENCE = [(0, 1), (1, .5), (1.5, .5), (2, 2)]


def chord_tones(root, degree):
    return [root + MAJOR[(degree + k) % 7] + 12 * ((degree + k) // 7) for k in (0, 2, 4)]


def scale_notes(root, low, high):
    return [n for n in range(low, high + 1) if (n - root) % 12 in MAJOR]


def nearest(choices, target):
    return min(choices, key=lambda n: (abs(n - target), n))


def melody_section(rng, root, chords, lo, hi, end_on_root):
    notes, prev = [], root + 12 if root + 12 <= hi else root
    scale = scale_notes(root, lo, hi)
    motif = rng.choice(RHYTHMS)
    for bar, degree in enumerate(chords):
        tones = [t + 12 * o for t in chord_tones(root, degree) for o in (-1, 0, 1) if lo <= t + 12 * o <= hi]
        rhythm = CADENCE if bar == 3 else (motif if bar != 2 else rng.choice(RHYTHMS))
        for i, (beat, length) in enumerate(rhythm):
            if beat in (0, 2) or length >= 1:
                pitch = nearest(tones, prev + rng.choice([-3, -1, 0, 2, 4]))
            else:
                idx = scale.index(nearest(scale, prev))
                idx = max(0, min(len(scale) - 1, idx + rng.choice([-2, -1, -1, 1, 1, 2])))
                pitch = scale[idx]
            if bar == 3 and i == len(rhythm) - 1 and end_on_root:
                pitch = nearest([n for n in scale if (n - root) % 12 == 0], prev)
            vel = 104 if beat == int(beat) else 88
            notes.append([bar * 4 + beat, pitch, round(length * 0.9, 3), vel])
            prev = pitch
    return {"beats": 16, "notes": notes}


def chords_section(root, chords, style):
    notes = []
    for bar, degree in enumerate(chords):
        voicing = [n + 12 for n in chord_tones(root - 12, degree)]
        hits = [(.5, .4), (1.5, .4), (2.5, .4), (3.5, .4)] if style == "offbeat" else [(0, 1.8), (2, 1.8)]
        for beat, length in hits:
            for n in voicing:
                notes.append([bar * 4 + beat, n, length, 70])
    return {"beats": 16, "notes": notes}


def bass_section(root, chords):
    notes = []
    for bar, degree in enumerate(chords):
        r = chord_tones(root - 24, degree)[0]
        fifth = chord_tones(root - 24, degree)[2]
        for beat, pitch in [(0, r), (1, r + 12), (1.5, r), (2, fifth), (3, r + 12), (3.5, fifth)]:
            notes.append([bar * 4 + beat, pitch, 0.4, 100 if beat == int(beat) else 84])
    return {"beats": 16, "notes": notes}


def drum_bar(kind):
    kick, snare, hat, clap, tamb, crash, shaker = 36, 38, 42, 39, 54, 49, 70
    n = []
    if kind in ("groove", "fill"):
        n += [[0, kick, .2, 110], [1.5, kick, .2, 90], [2, kick, .2, 105]]
        n += [[1, snare, .2, 96], [3, snare, .2, 100], [3, clap, .2, 70]]
        n += [[b * .5, hat, .1, 70 if b % 2 else 84] for b in range(8)]
    if kind == "fill":
        n += [[3.5, snare, .1, 80], [3.75, snare, .1, 90]]
    if kind == "jingle":
        n += [[0, kick, .2, 100], [2, kick, .2, 96], [1, snare, .2, 84], [3, snare, .2, 90]]
        n += [[b * .5, tamb, .1, 76 if b % 2 else 92] for b in range(8)]
        n += [[b * .25, shaker, .1, 60] for b in range(16)]
    if kind == "crash":
        n = drum_bar("groove") + [[0, crash, 1, 90]]
    return n


def drums_section(kind):
    bars = ["crash", "groove", "groove", "fill"] if kind == "groove" else [kind] * 4
    notes = []
    for i, b in enumerate(bars):
        notes += [[i * 4 + beat, key, length, vel] for beat, key, length, vel in drum_bar(b)]
    return {"beats": 16, "notes": notes}


def make_song(name, seed, tempo, key, prog, form, lead, chord_prog, bass_prog, chord_style="offbeat",
              drums="groove", counter=None):
    rng = random.Random(seed)
    sections = PROGRESSIONS[prog]
    letters = sorted(set(form))
    lead_pats, chord_pats, bass_pats, counter_pats = {}, {}, {}, {}
    for i, s in enumerate(letters):
        chords = sections[i % len(sections)]
        last = s == form[-1]
        lead_pats[s] = melody_section(rng, key, chords, key + 5, key + 21, end_on_root=last or i % 2 == 1)
        chord_pats[s] = chords_section(key, chords, chord_style)
        bass_pats[s] = bass_section(key, chords)
        if counter:
            counter_pats[s] = melody_section(rng, key - 12, chords, key - 5, key + 7, end_on_root=True)
    tracks = [
        {"name": "lead", "channel": 0, "program": lead, "volume": 110, "pan": 58, "reverb": 50,
         "patterns": lead_pats, "play": list(form)},
        {"name": "chords", "channel": 1, "program": chord_prog, "volume": 78, "pan": 76, "reverb": 40,
         "patterns": chord_pats, "play": list(form)},
        {"name": "bass", "channel": 2, "program": bass_prog, "volume": 100, "pan": 64, "reverb": 10,
         "patterns": bass_pats, "play": list(form)},
        {"name": "drums", "channel": 9, "program": 0, "volume": 92, "pan": 64, "reverb": 30,
         "patterns": {"d": drums_section(drums)}, "play": ["d"] * len(form)},
    ]
    if counter:
        tracks.append({"name": "counter", "channel": 3, "program": counter, "volume": 72, "pan": 40,
                       "reverb": 60, "patterns": counter_pats, "play": list(form)})
    return {"tempo": tempo, "beatsPerBar": 4, "bars": 4 * len(form), "loop": True, "peak": 0.6,
            "tracks": tracks}


# name: (seed, tempo, key, progression, form, lead, chords, bass, extra)
SONGS = {
    "menu_1": (11, 112, 60, "pop", "AABA", 13, 4, 33, {}),                            # xylophone over e-piano
    "menu_2": (23, 118, 65, "sunny", "ABAB", 79, 24, 32, {"counter": 11}),            # ocarina, nylon guitar
    "select_1": (37, 124, 67, "skip", "AABB", 11, 0, 34, {}),                         # vibraphone, piano
    "select_2": (41, 120, 62, "pop", "ABAC", 72, 4, 33, {"counter": 12}),             # clarinet, marimba
    "play_1": (53, 128, 64, "sunny", "AABACA", 80, 4, 38, {}),                        # square lead, synth bass
    "play_2": (67, 126, 60, "skip", "ABABCB", 12, 24, 33, {"counter": 73}),           # marimba, flute
    "xmas_menu": (71, 116, 67, "jingle", "AABA", 9, 0, 32, {"drums": "jingle", "counter": 8}),
    "xmas_select": (83, 120, 65, "jingle", "ABAB", 8, 46, 33, {"drums": "jingle", "chord_style": "offbeat"}),
    "xmas_play": (97, 128, 62, "jingle", "AABACA", 9, 4, 32, {"drums": "jingle", "counter": 74}),
    # The beat mode's level list: a bouncy groove that leaves room for the loops to come.
    "beat_select_1": (131, 116, 62, "pop", "ABAB", 12, 4, 38, {"counter": 79}),     # marimba, ocarina
    "beat_select_2": (149, 122, 65, "skip", "AABA", 13, 27, 33, {}),                # xylophone, clean guitar
}


def beat_loops():
    """One 4-second cycle each (two bars at 120 BPM) over C - Am | F - G, all in step."""
    chords = [(0, 60), (2, 57), (4, 53), (6, 55)]  # beat, root of each half-bar chord
    triads = {60: [60, 64, 67], 57: [57, 60, 64], 53: [53, 57, 60], 55: [55, 59, 62]}

    def loop(program, channel, notes, peak=0.5, reverb=30, volume=100):
        return {"tempo": 120, "beatsPerBar": 4, "bars": 2, "loop": True, "peak": peak,
                "tracks": [{"channel": channel, "program": program, "volume": volume, "reverb": reverb,
                            "notes": notes}]}

    kick, snare, hat, ohat, clap, shaker, conga_hi, conga_lo, cowbell = 36, 38, 42, 46, 39, 70, 62, 64, 56
    out = {}
    out["drum_1"] = loop(0, 9, [[b, kick, .2, 110] for b in (0, 1.5, 2, 4, 5.5, 6)] +
                         [[b, snare, .2, 100] for b in (1, 3, 5, 7)] +
                         [[b * .5, hat, .1, 80 if b % 2 else 95] for b in range(16)])
    out["drum_2"] = loop(0, 9, [[b, clap, .2, 100] for b in (1, 3, 5, 7, 7.75)] +
                         [[b * .25, shaker, .1, 60 + 20 * (b % 2 == 0)] for b in range(32)] +
                         [[b, ohat, .3, 70] for b in (.5, 2.5, 4.5, 6.5)])
    out["perc_1"] = loop(0, 9, [[b, conga_hi, .2, 90] for b in (0, .75, 1.5, 2.5, 4, 4.75, 5.5, 6.5)] +
                         [[b, conga_lo, .2, 95] for b in (1, 3, 3.5, 5, 7, 7.5)] +
                         [[b, cowbell, .2, 70] for b in (0, 2, 4, 6)])
    bass = []
    for beat, root in chords:
        r = root - 24
        bass += [[beat, r, .4, 110], [beat + .5, r + 12, .3, 90], [beat + 1, r + 7, .4, 100], [beat + 1.5, r + 12, .3, 86]]
    out["bass_1"] = loop(38, 0, bass, reverb=5)
    out["bass_2"] = loop(33, 0, [[beat, root - 24, 1.6, 110] for beat, root in chords] +
                         [[beat + 1.5, root - 12, .4, 90] for beat, root in chords], reverb=10)
    mel = [[0, 72, .5], [.5, 76, .5], [1, 79, 1], [2, 76, .5], [2.5, 72, .5], [3, 76, 1],
           [4, 77, .5], [4.5, 76, .5], [5, 72, 1], [6, 74, .5], [6.5, 76, .5], [7, 79, .9]]
    out["melody_1"] = loop(12, 0, [[b, k, l, 100] for b, k, l in mel], reverb=45)
    mel2 = [[0, 84, .25], [.75, 83, .25], [1.5, 79, .5], [3, 76, .5], [3.5, 79, .5],
            [4, 81, .25], [4.75, 79, .25], [5.5, 77, .5], [6, 74, .5], [7, 79, .5], [7.5, 83, .5]]
    out["melody_2"] = loop(80, 0, [[b, k, l, 96] for b, k, l in mel2], peak=0.4, reverb=50)
    stabs = []
    for beat, root in chords:
        for off in (.5, 1.5):
            stabs += [[beat + off, n, .35, 80] for n in triads[root]]
    out["chords_1"] = loop(4, 0, stabs, peak=0.45, reverb=40)
    out["fx_1"] = loop(53, 0, [[beat, n + 12, 1.9, 80] for beat, root in chords for n in triads[root]],
                       peak=0.4, reverb=80)  # "ooh" voices: the singers' backing
    out["fx_2"] = loop(55, 0, [[0, 60, .5, 110], [3.5, 67, .3, 90], [4, 65, .5, 110], [7.5, 71, .3, 96]],
                       peak=0.45, reverb=60)  # orchestra hits
    return out


def main():
    os.makedirs(os.path.join(ROOT, "Beat"), exist_ok=True)
    for name, (seed, tempo, key, prog, form, lead, chords, bass, extra) in SONGS.items():
        song = make_song(name, seed, tempo, key, prog, form, lead, chords, bass, **extra)
        seconds = song["bars"] * 4 * 60 / tempo
        assert 30 <= seconds <= 90, (name, seconds)
        with open(os.path.join(ROOT, name + ".song.json"), "w") as f:
            json.dump(song, f, separators=(",", ":"))
            f.write("\n")
        print(f"{name}: {seconds:.1f} s")
    for name, song in beat_loops().items():
        with open(os.path.join(ROOT, "Beat", name + ".song.json"), "w") as f:
            json.dump(song, f, indent=1)
            f.write("\n")
        print(f"Beat/{name}: 4.0 s")


if __name__ == "__main__":
    main()
