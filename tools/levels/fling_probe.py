"""Throws from a hold part way up a level: plays the first K hint moves, then drags one hand
sideways (several distances, heights and paces) and lets go, and prints each throw that wins.

    python3 tools/levels/fling_probe.py N [K]     K defaults to all the hint moves but the last two
"""
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

from levelkit import GAME, LEVEL_DIR, ROOT

n = int(sys.argv[1])
d = json.load(open(os.path.join(LEVEL_DIR, f'level_{n}.json')))
kids = {c['id']: c for c in d['root']['children']}
fields = d['root']['components'][0]['fields']
hints = [kids[h.split('/')[0][1:]]['overrides']['#root/LineRenderer']['positions'] for h in fields['listLineHint']]
k = int(sys.argv[2]) if len(sys.argv) > 2 else max(0, len(hints) - 2)
pl = kids['player']['overrides']
hands = {s: tuple(kids[pl['#%sHand/HandController' % w]['currentNode'][1:]]['position'])
         for s, w in (('L', 'left'), ('R', 'right'))}
moves = []
for h in hints[:k]:
    a, b = h[0][:2], h[-1][:2]
    side = min('LR', key=lambda s: math.dist(hands[s], a))
    hands[side] = tuple(b)
    moves.append((a, b))
paths = []
for side in 'LR':
    p = hands[side]
    for dx in (1.5, 2.0, 2.6, 3.2, 4.0, 5.0):
        for sign in (1, -1):
            for dy in (0, 1.0, -1.0, 2.0):
                for sec in (0.1, 0.2, 0.3, 0.5, 0.8):
                    steps = [{"wait": 0.5}]
                    for m in moves:
                        steps += [{"drag": {"from": m[0], "to": m[1], "seconds": 0.5}}, {"wait": 0.7}]
                    steps.append({"drag": {"from": list(p), "to": [p[0] + sign * dx, p[1] + dy], "seconds": sec}})
                    paths.append({"name": f"{side} hand {sign * dx:+},{dy:+} over {sec} s", "steps": steps,
                                  "expect": "drop-loss"})
tmp = tempfile.mkdtemp(prefix='fling_probe_')
os.makedirs(tmp + '/Checks', exist_ok=True)
shutil.copy(os.path.join(LEVEL_DIR, f'level_{n}.json'), tmp)
json.dump({"wrongPaths": paths}, open(f'{tmp}/Checks/level_{n}.json', 'w'))
out = subprocess.run([GAME, '--headless', '--assets', os.path.join(ROOT, 'assets'), '--levels', tmp,
                      '--check-levels', str(n)], capture_output=True, text=True).stdout
shutil.rmtree(tmp)
wins = [part.split("'")[1] for line in out.splitlines() if line.startswith('level')
        for part in line.split('; ') if 'won the level' in part]
for w in wins:
    print(n, 'WIN:', w)
print('level %d: %d of %d throws after %d moves win' % (n, len(wins), len(paths), k))
