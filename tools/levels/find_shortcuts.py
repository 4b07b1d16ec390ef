"""Lets go with either hand after every prefix of a level's hint moves and prints each drop that wins:
a level that lists any such line has a shortcut.

    python3 tools/levels/find_shortcuts.py N
"""
import json,sys,subprocess,os,math,shutil,tempfile
from levelkit import GAME, LEVEL_DIR, ROOT
n=int(sys.argv[1])
d=json.load(open(os.path.join(LEVEL_DIR,f'level_{n}.json')))
kids={c['id']:c for c in d['root']['children']}
hints=[kids[h.split('/')[0][1:]]['overrides']['#root/LineRenderer']['positions'] for h in d['root']['components'][0]['fields']['listLineHint']]
pl=kids['player']['overrides']
hands={'L':tuple(kids[pl['#leftHand/HandController']['currentNode'][1:]]['position']),'R':tuple(kids[pl['#rightHand/HandController']['currentNode'][1:]]['position'])}
paths=[]
moves=[]
for k in range(len(hints)):
    for side in 'LR':
        p=hands[side]
        for dx,dy in [(0,-2.6),(2.6,0),(-2.6,0)]:
            steps=[{"wait":0.5}]
            for m in moves: steps+= [{"drag":{"from":m[0],"to":m[1],"seconds":0.5}},{"wait":0.7}]
            steps.append({"drag":{"from":list(p),"to":[p[0]+dx,p[1]+dy],"seconds":0.3}})
            paths.append({"name":f"after {k} moves drop {side} {dx},{dy}","steps":steps,"expect":"drop-loss"})
    a=hints[k][0][:2]; b=hints[k][-1][:2]
    side=min('LR',key=lambda s: math.dist(hands[s],a))
    hands[side]=tuple(b); moves.append((a,b))
tmp=tempfile.mkdtemp(prefix='shortcuts_')
os.makedirs(tmp+'/Checks')
shutil.copy(os.path.join(LEVEL_DIR,f'level_{n}.json'),tmp)
json.dump({"wrongPaths":paths},open(f'{tmp}/Checks/level_{n}.json','w'))
out=subprocess.run([GAME,'--headless','--assets',os.path.join(ROOT,'assets'),'--levels',tmp,'--check-levels',str(n)],capture_output=True,text=True).stdout
shutil.rmtree(tmp)
for line in out.splitlines():
    if line.startswith('level'):
        for part in line.split('; '):
            if 'won the level' in part: print(n,'WIN:',part.split("'")[1])
