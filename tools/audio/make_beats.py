#!/usr/bin/env python3
"""Writes the beat mode's content: every level's loops (assets/Music/Beat/L<n>/*.song.json)
and the level files that name them (assets/VambaLevels/Level_<n>.json).

Each level keeps one key and one tempo, and every loop of it is exactly one 4-second
cycle, so all of them repeat together whatever the tempo: 120 BPM is two bars of 4/4,
90 BPM two bars of 3/4, 180 BPM three bars of 4/4, and so on. Every part is written over
the level's own chord cycle, so any mix of its items sounds in tune.

Seeded: running it again gives the same files.  python3 tools/audio/make_beats.py
Then python3 tools/anim/gen_singers.py draws the singers the level files name.
"""
import json
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")
CYCLE_SECONDS = 4

MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
NOTE_NAMES = ["C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"]

# Drum kit keys (General MIDI, channel 10).
KICK, SNARE, RIM, CLAP, HAT, PEDAL, OHAT, CRASH, RIDE = 36, 38, 37, 39, 42, 44, 46, 49, 51
TAMB, COWBELL, BONGO_HI, BONGO_LO, CONGA_HI, CONGA_LO, SHAKER, WOOD, TRIANGLE = 54, 56, 60, 61, 62, 64, 70, 76, 81

# The eight levels: title, tonic (MIDI), scale, tempo, beats per bar, chords as
# (scale degree, beats), the drum feel, and the instruments of each part.
LEVELS = [
    dict(title="Sunny Pop", root=60, scale="major", tempo=120, bpb=4, feel="pop",
         chords=[(0, 2), (5, 2), (3, 2), (4, 2)],
         inst=dict(bass=33, chords=4, melody=13, voice=53, arp=46, fx=55)),
    dict(title="Moon Waltz", root=57, scale="minor", tempo=90, bpb=3, feel="waltz",
         chords=[(0, 3), (3, 3)],
         inst=dict(bass=32, chords=0, melody=73, voice=52, arp=10, fx=14)),
    dict(title="Pixel Rush", root=67, scale="major", tempo=180, bpb=4, feel="chip",
         chords=[(0, 4), (3, 4), (4, 4)],
         inst=dict(bass=38, chords=81, melody=80, voice=54, arp=80, fx=98)),
    dict(title="Night Owl", root=62, scale="minor", tempo=60, bpb=4, feel="lofi",
         chords=[(0, 2), (5, 2)],
         inst=dict(bass=33, chords=4, melody=11, voice=53, arp=8, fx=122)),
    dict(title="Five Steps", root=65, scale="major", tempo=150, bpb=5, feel="five",
         chords=[(0, 5), (4, 5)],
         inst=dict(bass=34, chords=24, melody=12, voice=52, arp=46, fx=112)),
    dict(title="Funky Fox", root=64, scale="minor", tempo=120, bpb=4, feel="funk",
         chords=[(0, 4), (3, 4)],
         inst=dict(bass=36, chords=27, melody=65, voice=54, arp=16, fx=56)),
    dict(title="Carnival", root=58, scale="major", tempo=135, bpb=3, feel="carnival",
         chords=[(0, 3), (4, 3), (0, 3)],
         inst=dict(bass=58, chords=21, melody=56, voice=53, arp=9, fx=55)),
    dict(title="Disco Lights", root=62, scale="major", tempo=120, bpb=4, feel="disco",
         chords=[(0, 2), (2, 2), (3, 2), (4, 2)],
         inst=dict(bass=38, chords=48, melody=81, voice=52, arp=87, fx=119)),
]

# The items of every level, in tray order: (kind, file name, locked behind an advert).
ITEMS = [("drums", "drums", False), ("perc", "perc", False), ("bass", "bass", False),
         ("chords", "chords", False), ("melody", "melody", False), ("voice", "voice", True),
         ("arp", "arp", False), ("fx", "fx", True)]


def beats_of(lv):
    beats = lv["tempo"] * CYCLE_SECONDS / 60
    assert beats == int(beats), lv["title"]
    beats = int(beats)
    assert beats % lv["bpb"] == 0, lv["title"]
    assert sum(b for _, b in lv["chords"]) == beats, lv["title"]
    return beats


def scale_of(lv):
    return MAJOR if lv["scale"] == "major" else MINOR


def triad(lv, degree, base):
    """The chord on `degree` as MIDI keys from the octave of `base`."""
    sc = scale_of(lv)
    return [base + sc[(degree + k) % 7] + 12 * ((degree + k) // 7) for k in (0, 2, 4)]


def chord_spans(lv):
    t = 0
    for degree, length in lv["chords"]:
        yield t, length, degree
        t += length


def in_scale(lv, lo, hi):
    sc = scale_of(lv)
    return [n for n in range(lo, hi + 1) if (n - lv["root"]) % 12 in sc]


def nearest(choices, target):
    return min(choices, key=lambda n: (abs(n - target), n))


def loop(lv, channel, program, notes, peak=0.5, reverb=30, volume=100, pan=64, chorus=0):
    beats = beats_of(lv)
    for n in notes:
        assert 0 <= n[0] < beats, (lv["title"], n)
    return {"tempo": lv["tempo"], "beatsPerBar": lv["bpb"], "bars": beats // lv["bpb"], "loop": True,
            "peak": peak, "tracks": [{"channel": channel, "program": program, "volume": volume, "pan": pan,
                                      "reverb": reverb, "chorus": chorus,
                                      "notes": [[round(b, 4), k, round(l, 4), v] for b, k, l, v in notes]}]}


# ---- parts --------------------------------------------------------------------------

def drums(lv):
    beats, bpb, feel = beats_of(lv), lv["bpb"], lv["feel"]
    n = []
    for bar in range(beats // bpb):
        o = bar * bpb
        if feel in ("pop", "disco", "chip"):
            kicks = [0, 1, 2, 3] if feel != "pop" else [0, 1.5, 2]
            n += [[o + b, KICK, .2, 112] for b in kicks]
            n += [[o + b, SNARE if feel != "disco" else CLAP, .2, 100] for b in (1, 3)]
            if feel == "disco":
                n += [[o + b + .5, OHAT, .2, 80] for b in range(4)]
            else:
                n += [[o + b * .5, HAT, .1, 84 if b % 2 == 0 else 66] for b in range(8)]
        elif feel == "lofi":
            n += [[o, KICK, .2, 108], [o + 1.75, KICK, .2, 86], [o + 2.5, KICK, .2, 96]]
            n += [[o + 1, SNARE, .2, 92], [o + 3, SNARE, .2, 96]]
            n += [[o + b * .5 + (0.08 if b % 2 else 0), HAT, .1, 70 if b % 2 else 82] for b in range(8)]
        elif feel == "funk":
            n += [[o + b, KICK, .2, 110 if b == 0 else 92] for b in (0, .75, 2.5)]
            n += [[o + 1, SNARE, .2, 104], [o + 3, SNARE, .2, 104], [o + 3.75, SNARE, .1, 56]]
            n += [[o + b * .25, HAT, .08, 78 if b % 2 == 0 else 52] for b in range(16)]
        elif feel in ("waltz", "carnival"):
            n += [[o, KICK, .2, 108], [o + 1, SNARE if feel == "carnival" else RIM, .2, 76],
                  [o + 2, SNARE if feel == "carnival" else RIM, .2, 80]]
            n += [[o + b * .5, HAT if feel == "carnival" else RIDE, .1, 70] for b in range(6)]
        elif feel == "five":
            n += [[o, KICK, .2, 110], [o + 1.5, KICK, .2, 90], [o + 3, KICK, .2, 100]]
            n += [[o + 2, SNARE, .2, 100], [o + 4, SNARE, .2, 104]]
            n += [[o + b * .5, HAT, .1, 80 if b % 2 == 0 else 62] for b in range(10)]
    if feel in ("pop", "chip", "disco", "funk"):
        n.append([0, CRASH, 1, 70])
    return loop(lv, 9, 0, n, peak=0.55, reverb=20)


def perc(lv):
    beats, feel = beats_of(lv), lv["feel"]
    n = []
    if feel in ("pop", "disco"):
        n += [[b * .25, SHAKER, .1, 72 if b % 2 == 0 else 50] for b in range(beats * 4)]
        n += [[b + .5, TAMB, .1, 76] for b in range(beats) if b % 2 == 1]
    elif feel in ("waltz", "carnival"):
        n += [[b, TRIANGLE if feel == "waltz" else COWBELL, .2, 70] for b in range(0, beats, lv["bpb"])]
        n += [[b + .5, SHAKER, .1, 60] for b in range(beats)]
        if feel == "carnival":
            n += [[b + .75, BONGO_HI, .1, 80] for b in range(beats) if b % 3 != 0]
    elif feel == "chip":
        n += [[b * .5, WOOD, .1, 80 if b % 4 == 0 else 55] for b in range(beats * 2)]
    elif feel == "lofi":
        n += [[b * .5 + .25, SHAKER, .1, 50] for b in range(beats * 2)]
        n += [[b + .5, RIM, .1, 62] for b in range(beats) if b % 2 == 0]
    elif feel == "funk":
        n += [[b, CONGA_HI, .2, 84] for b in (0, .75, 1.5, 2.5, 4, 4.75, 5.5, 6.5)]
        n += [[b, CONGA_LO, .2, 90] for b in (1, 3, 3.5, 5, 7, 7.5)]
    elif feel == "five":
        n += [[b, CONGA_HI if b % 5 in (0, 3) else BONGO_LO, .2, 80] for b in range(beats)]
        n += [[b * .5 + .5, SHAKER, .1, 56] for b in range(beats * 2 - 1)]
    return loop(lv, 9, 0, n, peak=0.4, reverb=30)


def bass(lv):
    n = []
    feel = lv["feel"]
    for t, length, degree in chord_spans(lv):
        r, _, fifth = triad(lv, degree, lv["root"] - 24)
        if feel in ("waltz", "carnival"):
            n += [[t, r, .9, 108]] + [[t + b, fifth if b % 2 else r + 12, .5, 84] for b in range(1, length)]
        elif feel == "disco":
            for b in range(length * 2):
                n.append([t + b * .5, r + (12 if b % 2 else 0), .3, 104 if b % 2 == 0 else 92])
        elif feel == "funk":
            n += [[t, r, .3, 112], [t + .75, r, .2, 90], [t + 1.5, r + 12, .2, 96], [t + 2, fifth, .3, 100],
                  [t + 2.75, r + 10, .2, 84], [t + 3.5, r + 12, .3, 92]]
        elif feel == "lofi":
            n += [[t, r, 1.2, 100], [t + 1.5, fifth - 12 if fifth - 12 >= 28 else fifth, .4, 84]]
        else:
            step = 1 if feel != "chip" else .5
            k = 0
            b = 0.0
            while b < length - 1e-6:
                n.append([t + b, [r, r + 12, fifth, r + 12][k % 4], step * .8, 104 if k % 2 == 0 else 88])
                b += step
                k += 1
    return loop(lv, 0, lv["inst"]["bass"], n, peak=0.5, reverb=8)


def chords(lv):
    n = []
    feel = lv["feel"]
    for t, length, degree in chord_spans(lv):
        voicing = triad(lv, degree, lv["root"] - 12)
        voicing = [k + 12 if k < lv["root"] - 7 else k for k in voicing]
        if feel in ("waltz", "carnival"):
            hits = [(b, .7) for b in range(1, length)] + [(length + b, .7) for b in ()]
        elif feel == "lofi":
            hits = [(0, length - .1)]
        elif feel == "disco":
            hits = [(0, length - .1)]
        else:
            hits = [(b + .5, .35) for b in range(length)]
        for b, l in hits:
            n += [[t + b, k, l, 72] for k in voicing]
    sustain = feel in ("lofi", "disco")
    return loop(lv, 0, lv["inst"]["chords"], n, peak=0.4, reverb=50 if sustain else 35, chorus=30 if sustain else 0)


def melody(lv, rng, lo_off, hi_off, density):
    """A hook over the chords: chord tones on strong beats, scale steps between."""
    n = []
    scale = in_scale(lv, lv["root"] + lo_off, lv["root"] + hi_off)
    prev = nearest(scale, lv["root"] + 12)
    for t, length, degree in chord_spans(lv):
        tones = [k + 12 * o for k in triad(lv, degree, lv["root"]) for o in (-1, 0, 1)
                 if scale[0] <= k + 12 * o <= scale[-1]]
        b = 0.0
        while b < length - 1e-6:
            strong = abs(b - round(b)) < 1e-6 and int(round(b)) % max(1, lv["bpb"] // 2) == 0
            if strong:
                pitch = nearest(tones, prev + rng.choice([-4, -2, 0, 2, 4]))
            else:
                i = scale.index(nearest(scale, prev))
                pitch = scale[max(0, min(len(scale) - 1, i + rng.choice([-2, -1, 1, 1, 2])))]
            dur = rng.choice(density)
            dur = min(dur, length - b)
            if rng.random() > 0.18 or strong:
                n.append([t + b, pitch, dur * .9, 100 if strong else 86])
                prev = pitch
            b += dur
    return n


def voice(lv):
    """Long 'aah' and 'ooh' tones: the top of each chord, with a lift at its end."""
    n = []
    for t, length, degree in chord_spans(lv):
        third, fifth = triad(lv, degree, lv["root"])[1:]
        top = fifth if fifth <= lv["root"] + 12 else fifth - 12
        n += [[t, third, length * .55, 92], [t, top, length * .55, 84]]
        n += [[t + length * .6, top + (2 if (top + 2 - lv["root"]) % 12 in scale_of(lv) else 1), length * .35, 80]]
    return loop(lv, 0, lv["inst"]["voice"], n, peak=0.42, reverb=70, chorus=40)


def arp(lv):
    n = []
    step = .25 if lv["tempo"] <= 120 else .5
    for t, length, degree in chord_spans(lv):
        tones = triad(lv, degree, lv["root"] + 12)
        pattern = tones + [tones[0] + 12] + tones[::-1][1:-1]
        k, b = 0, 0.0
        while b < length - 1e-6:
            n.append([t + b, pattern[k % len(pattern)], step * .9, 84 if k % 4 == 0 else 68])
            b += step
            k += 1
    return loop(lv, 0, lv["inst"]["arp"], n, peak=0.35, reverb=45, pan=80)


def fx(lv):
    beats = beats_of(lv)
    prog = lv["inst"]["fx"]
    r = lv["root"]
    if prog in (55, 56):  # hits on the one and before the turn
        n = [[0, r, .6, 112], [0, r + 7, .6, 100], [beats - .5, triad(lv, lv["chords"][-1][0], r)[0], .4, 96]]
    elif prog == 119:     # a reverse cymbal that swells into the next cycle
        n = [[beats - 2, r, 2, 100]]
    else:                 # bells, crystal, wind: a sparkle at each chord change
        n = []
        for t, length, degree in chord_spans(lv):
            tones = triad(lv, degree, r + 12)
            n += [[t, tones[2], length * .8, 88], [t + length / 2, tones[1], length * .4, 70]]
    return loop(lv, 0, prog, n, peak=0.35, reverb=80)


def level_loops(number, lv):
    rng = random.Random(1000 + number)
    fast = lv["tempo"] >= 150
    hook = melody(lv, rng, 0, 19, [1, 1, .5] if fast else [.5, .5, 1, .25, .25])
    return {
        "drums": drums(lv), "perc": perc(lv), "bass": bass(lv), "chords": chords(lv),
        "melody": loop(lv, 0, lv["inst"]["melody"], hook, peak=0.42, reverb=45),
        "voice": voice(lv), "arp": arp(lv), "fx": fx(lv),
    }


def level_file(number, lv):
    items = []
    for i, (kind, name, locked) in enumerate(ITEMS, start=1):
        items.append({
            "id": f"item{i}", "name": f"Item{i}_{kind}",
            "components": [{"type": "VamboMusicBeat.BeatItemView", "fields": {
                "BeatData": {"LevelID": number, "ID": i, "kind": kind,
                             "skeletonAsset": f"Skeletons/Beat/singer_{number}_{i}",
                             "clip": f"Music/Beat/L{number}/{name}", "UnlockByAds": locked},
                "_disableSprite": f"UI/Beat/item_{kind}", "_enableSprite": f"UI/Beat/item_{kind}_on",
                "_frameDisableSprite": "UI/Beat/frame_tray", "_frameEnableSprite": "UI/Beat/frame_placed"}}]})
    slots = []
    for i in range(1, 7):
        slots.append({"id": f"slot{i}", "name": f"Slot{i}", "components": [
            {"type": "VamboMusicBeat.BeatItemGameplay", "fields": {
                "_defaultBeatAsset": "Skeletons/Beat/singer_empty", "_enableAnim": "sing", "_disableAnim": "mute"}}]})
    key = NOTE_NAMES[lv["root"] % 12] + (" major" if lv["scale"] == "major" else " minor")
    return {"format": 1,
            "comment": f"Beat level {number}: {lv['title']}, {key} at {lv['tempo']} BPM "
                       f"({beats_of(lv) // lv['bpb']} bars of {lv['bpb']}/4 in each 4 s cycle). "
                       "Written by tools/audio/make_beats.py.",
            "root": {"name": f"Level_{number}", "components": [{"type": "VamboMusicBeat.Level", "fields": {
                "title": lv["title"], "musicKey": key, "tempo": lv["tempo"],
                "_beatItemViews": [f"#item{i}" for i in range(1, len(ITEMS) + 1)],
                "_beatItemGameplays": [f"#slot{i}" for i in range(1, 7)]}}],
                "children": [{"id": "slots", "name": "Slots", "children": slots},
                             {"id": "tray", "name": "Tray", "children": items}]}}


def write_json(path, doc, indent=1):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as fh:
        json.dump(doc, fh, indent=indent)
        fh.write("\n")


def main():
    for number, lv in enumerate(LEVELS, start=1):
        for name, song in level_loops(number, lv).items():
            write_json(os.path.join(ASSETS, "Music", "Beat", f"L{number}", name + ".song.json"), song, indent=None)
        write_json(os.path.join(ASSETS, "VambaLevels", f"Level_{number}.json"), level_file(number, lv))
        print(f"Level_{number}: {lv['title']}, {NOTE_NAMES[lv['root'] % 12]} {lv['scale']}, {lv['tempo']} BPM")


if __name__ == "__main__":
    main()
