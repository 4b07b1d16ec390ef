import json,sys,subprocess,os,math
sys.path.insert(0,'tools/levels')
n=int(sys.argv[1])
d=json.load(open(f'assets/Levels/level_{n}.json'))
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
os.makedirs('/tmp/r24a/lv/Checks',exist_ok=True)
import shutil; shutil.copy(f'assets/Levels/level_{n}.json','/tmp/r24a/lv/')
json.dump({"wrongPaths":paths},open(f'/tmp/r24a/lv/Checks/level_{n}.json','w'))
out=subprocess.run(['build/release/gloamreach','--headless','--assets','assets','--levels','/tmp/r24a/lv','--check-levels',str(n)],capture_output=True,text=True).stdout
for line in out.splitlines():
    if line.startswith('level'):
        for part in line.split('; '):
            if 'won the level' in part: print(n,'WIN:',part.split("'")[1])
