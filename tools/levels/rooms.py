#!/usr/bin/env python3
"""Writes the three room scenes (assets/Room/Room_1..3.json) and the room game's
catalogue (assets/RoomData/Catalogue.json: every furniture cell and every ride).

    python3 tools/levels/rooms.py

Positions are world units of the reference view (size 10, centred): the back wall
stands from y 1.2 up, the floor comes forward to y -4, the popup's cells cover the
screen under y -3.5. Item ids are room * 1000 + slot kind * 10 + variant.
"""
import json
import os

from levelkit import ROOT

ASSETS = os.path.join(ROOT, "assets")
ART = "Room/Art/"
GROUPS = ["Window", "Sofa", "Table", "Shelf", "Tivi", "Carpet", "Pet", "Wall", "Bathtub", "Washstand", "Shower",
          "Room3Wall", "Room3Bed", "Room3Table", "Room3Lamp", "Room3Window"]
PETS = ["cat", "dog", "bunny", "duck"]
# Unlocks of the four variants of each slot: the first is owned from the start.
UNLOCKS = {"Sofa": ["Coin", "Coin", "Video", "Bonus"], "Pet": ["Coin", "Video", "Coin", "Bonus"],
           "Bathtub": ["Coin", "Coin", "Video", "Bonus"], "Room3Bed": ["Coin", "Video", "Coin", "Bonus"]}
DEFAULT_UNLOCKS = ["Coin", "Coin", "Video", "Coin"]


def item_id(room, group, v):
    return room * 1000 + GROUPS.index(group) * 10 + v


def sprite(path, order=0, layer="Level"):
    return {"type": "SpriteRenderer", "fields": {"sprite": path, "sortingLayerName": layer, "sortingOrder": order}}


def iso(offset=0, run=False):
    f = {"offset": offset}
    if run:
        f["runOnUpdate"] = True
    return {"type": "Isometric2D", "fields": f}


def box(size, offset, trigger=True):
    return {"type": "BoxCollider2D", "fields": {"size": list(size), "offset": list(offset), "isTrigger": trigger}}


class Room:
    def __init__(self, number):
        self.n = number
        self.nodes = []
        self.items = []
        self.cells = []

    def node(self, id_, pos, comps, children=None, scale=None, active=True, name=None):
        n = {"id": id_, "name": name or id_, "position": list(pos), "components": comps}
        if scale:
            n["scale"] = list(scale)
        if not active:
            n["active"] = False
        if children:
            n["children"] = children
        self.nodes.append(n)
        return n

    def item(self, group, v, pos, picture, fields=None, comps=None, children=None, floor=True, order=0,
             icon=None, collider=None, offset=0):
        iid = item_id(self.n, group, v)
        f = {"ID": iid, "RoomGroup": group}
        if picture:
            f["spriteRenderer"] = f"#i{iid}/SpriteRenderer"
        f.update(fields or {})
        cs = [sprite(picture, order)] if picture else []
        if floor:
            cs.append(iso(offset))
        if collider:
            cs.append(box(*collider))
        cs += comps or []
        cs.append({"type": "RoomItem", "fields": f})
        self.node(f"i{iid}", pos, cs, children, name=f"{group}_{v}", active=True)
        self.items.append(f"#i{iid}/RoomItem")
        unlock = (UNLOCKS.get(group) or DEFAULT_UNLOCKS)[v]
        self.cells.append({"id": iid, "room": self.n, "group": group, "unlock": unlock, "default": v == 0,
                           "icon": icon or picture})
        return iid

    def write(self, idle, coins, sleep, christmas, decor=()):
        root = {
            "id": "room", "name": f"Room_{self.n}",
            "components": [
                {"type": "Room", "fields": {
                    "ID": self.n, "speed": 2.2, "container": "#container", "items": self.items,
                    "inputManager": "#room/RoomInputManager", "coinTemplate": "#coin", "Player": "#MC/SkeletonAnimation",
                    "coinRandomTrans": [list(c) for c in coins], "idlePos": [list(p) for p in idle],
                    "sleepAnim": "sleep", "sleepSounds": "Sounds/sfx_room_snore", "sleepPos": list(sleep)}},
                {"type": "RoomInputManager", "fields": {"swipeThreshold": 10, "timeThreshold": 0.3}},
                {"type": "RoomController", "fields": {}}],
            "children": [{"id": "container", "name": "Container", "children": [
                {"id": "shell", "name": "Shell", "position": [0, 0], "components": [sprite(f"{ART}shell_{self.n}", -20)]},
                {"id": "floor", "name": "Floor", "position": [0, -1.0],
                 "components": [box((9.4, 4.0), (0, 0)), {"type": "MovingZone", "fields": {}}]},
                *list(decor),
                *self.nodes,
                {"id": "christmas", "name": "Christmas",
                 "components": [{"type": "RoomItemChristmas", "fields": {"objsChristmas": [f"#{c['id']}" for c in christmas]}}],
                 "children": christmas},
                {"id": "MC", "name": "MC", "position": list(idle[0]), "scale": [0.9, 0.9],
                 "components": [{"type": "SkeletonAnimation", "fields": {
                     "skeletonData": "Skeletons/figure", "initialSkin": "char-1", "initialAnimation": "stand",
                     "sortingLayerName": "Level", "sortingOrder": 5000}},
                     iso(0, True),
                     {"type": "Rigidbody2D", "fields": {"bodyType": "Dynamic", "gravityScale": 0, "freezeRotation": True}},
                     {"type": "CircleCollider2D", "fields": {"radius": 0.4, "offset": [0, 0.4], "isTrigger": True}}]},
                {"id": "coin", "name": "Coin", "active": False, "scale": [0.9, 0.9],
                 "components": [sprite("Sprites/Objects/coin", 5000), iso(0.5),
                                {"type": "CircleCollider2D", "fields": {"radius": 0.3, "isTrigger": True}},
                                {"type": "RoomCoinCollision", "fields": {}}]},
            ]}],
        }
        doc = {"format": 1, "comment": f"Room {self.n} of the decoration game; written by tools/levels/rooms.py.",
               "root": root}
        path = os.path.join(ASSETS, "Room", f"Room_{self.n}.json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as fh:
            json.dump(doc, fh, indent=1)
            fh.write("\n")


def child(id_, pos, comps, active=True):
    n = {"id": id_, "name": id_, "position": list(pos), "components": comps}
    if not active:
        n["active"] = False
    return n


def xmas(prefix, tree_at, garland_at, stockings):
    nodes = [child(f"{prefix}tree", tree_at, [sprite(f"{ART}xmas_tree", 0), iso(-0.5)], active=False),
             child(f"{prefix}garland", garland_at, [sprite(f"{ART}xmas_garland", 30)], active=False)]
    for i, p in enumerate(stockings):
        nodes.append(child(f"{prefix}stocking{i}", p, [sprite(f"{ART}xmas_stocking", 31)], active=False))
    return nodes


def wall_item(room, group, v, pos, picture, closed=None, order=20, **kw):
    fields = {}
    collider = None
    if closed:
        fields = {"isSwapSprite": True, "onSprite": picture, "offSprite": closed, "soundChoose": "Sounds/sfx_room_switch"}
        collider = ((2.6, 2.6), (0, 0))
    return room.item(group, v, pos, picture, fields, floor=False, order=order, collider=collider, **kw)


def living_room():
    r = Room(1)
    for v in range(4):
        r.item("Wall", v, (0, 6.0), f"{ART}wall_{v}", floor=False, order=-10)
        wall_item(r, "Window", v, (-2.1, 5.3), f"{ART}window_{v}", f"{ART}window_{v}_closed")
        r.item("Shelf", v, (2.3, 5.1), f"{ART}shelf_{v}", floor=False, order=20)
        r.item("Carpet", v, (0.2, -1.0), f"{ART}carpet_{v}", floor=False, order=4900)
        r.item("Sofa", v, (-2.1, 0.45), f"{ART}sofa_{v}",
               {"isFocusAnim": True, "focusAnim": "sit", "focusPos": [-2.1, 0.6], "isChangeOrder": True},
               collider=((3.0, 1.5), (0, 0.8)))
        r.item("Table", v, (0.6, -1.5), f"{ART}table_{v}", offset=0.4)
        tv = item_id(1, "Tivi", v)
        r.item("Tivi", v, (2.7, 0.55), f"{ART}tivi_{v}",
               {"isShowHide": True, "objsShowHideTap": [f"#tv{tv}"], "isFocusAnim": True, "focusAnim": "watch",
                "focusPos": [1.2, -0.9], "soundChoose": "Sounds/sfx_room_switch"},
               collider=((2.2, 2.2), (0, 1.1)),
               children=[child(f"tv{tv}", (0, 0), [sprite(f"{ART}tivi_{v}_on", 5010)], active=False)])
        pet = PETS[v]
        r.item("Pet", v, (-1.0, -2.2), None,
               {"isPet": True, "petIdlePos": [[-3.4, -2.4], [3.4, -2.2], [0.6, -2.9], [-1.2, -0.4], [2.0, -0.8]],
                "petSkeleton": f"#i{item_id(1, 'Pet', v)}/SkeletonAnimation", "petMoveAnim": "walk",
                "playerLovePetAnim": "pet", "petLoveAnim": "love", "soundChoose": "Sounds/sfx_room_pet"},
               comps=[{"type": "SkeletonAnimation", "fields": {"skeletonData": "Skeletons/room_pet", "initialSkin": pet,
                                                               "initialAnimation": "idle", "sortingLayerName": "Level",
                                                               "sortingOrder": 5000}},
                      iso(0, True), box((1.1, 0.9), (0, 0.45))],
               icon=f"{ART}pet_{pet}", floor=False)
    r.write(idle=[(-3.3, -1.4), (-0.8, -2.3), (1.5, -1.7), (3.5, -2.5), (0.2, -0.5)],
            coins=[(-3.0, -2.3), (-1.0, -2.8), (1.6, -2.6), (3.4, -1.6), (2.0, -0.3), (-3.6, -0.5)],
            sleep=(-0.2, -0.9),
            christmas=xmas("x1", (-4.0, 0.9), (0, 7.7), [(-3.4, 3.6), (-2.7, 3.6), (-2.0, 3.6)]))
    return r


def bathroom():
    r = Room(2)
    for v in range(4):
        tub = item_id(2, "Bathtub", v)
        r.item("Bathtub", v, (-2.3, 0.2), f"{ART}bathtub_{v}",
               {"isShowHide": True, "objsShowHideTap": [f"#b{tub}"], "isFocusAnim": True, "focusAnim": "bathe",
                "focusPos": [-2.3, 0.75], "soundChoose": "Sounds/sfx_room_water"},
               collider=((3.0, 1.5), (0, 0.8)), offset=1,
               children=[child(f"b{tub}", (0, 1.1), [sprite(f"{ART}bubbles", 5020)], active=False)])
        wash = item_id(2, "Washstand", v)
        r.item("Washstand", v, (2.9, 0.9), f"{ART}washstand_{v}",
               {"isShowHide": True, "objsShowHideTap": [f"#w{wash}"], "isFocusAnim": True,
                "focusAnim": "wash", "focusPos": [2.9, 0.5], "soundChoose": "Sounds/sfx_room_water"},
               collider=((1.6, 2.4), (0, 1.2)),
               children=[child(f"w{wash}", (0, 1.05), [sprite(f"{ART}water_stream", 5020)], active=False)])
        sh = item_id(2, "Shower", v)
        r.item("Shower", v, (0.3, 1.05), f"{ART}shower_{v}",
               {"isShowHide": True, "objsShowHideTap": [f"#s{sh}"], "isFocusAnim": True, "focusAnim": "shower",
                "focusPos": [0.3, 0.7], "soundChoose": "Sounds/sfx_room_water"},
               collider=((1.8, 3.4), (0, 1.7)), offset=-1,
               children=[child(f"s{sh}", (0, 1.9), [sprite(f"{ART}shower_water", 5020)], active=False)])
    decor = [child("towels", (-0.2, 4.6), [sprite(f"{ART}towel_rack", 20)]),
             child("plant", (3.9, -1.2), [sprite(f"{ART}plant", 0), iso(0)]),
             child("rug", (0.2, -1.3), [sprite(f"{ART}carpet_1", 4900)])]
    r.write(idle=[(-3.2, -1.6), (-0.6, -2.4), (1.6, -1.4), (3.0, -2.6), (0.0, -0.5)],
            coins=[(-3.0, -2.4), (-1.2, -2.8), (1.4, -2.5), (3.0, -1.4), (-0.4, -0.6)],
            sleep=(0.2, -1.3), decor=decor,
            christmas=xmas("x2", (-4.0, -0.6), (0, 7.7), [(2.2, 4.6), (2.9, 4.6)]))
    return r


def bedroom():
    r = Room(3)
    for v in range(4):
        r.item("Room3Wall", v, (0, 6.0), f"{ART}room3wall_{v}", floor=False, order=-10)
        wall_item(r, "Room3Window", v, (1.5, 5.3), f"{ART}room3window_{v}", f"{ART}room3window_{v}_closed")
        r.item("Room3Bed", v, (-2.3, 0.35), f"{ART}bed_{v}",
               {"isFocusAnim": True, "focusAnim": "sleep", "focusPos": [-3.5, 1.55], "isChangeOrder": True,
                "soundChoose": "Sounds/sfx_room_snore"},
               collider=((3.4, 1.9), (0, 0.95)))
        r.item("Room3Table", v, (0.2, 0.9), f"{ART}bedside_{v}", offset=0.3)
        lamp = item_id(3, "Room3Lamp", v)
        r.item("Room3Lamp", v, (3.8, 0.7), f"{ART}lamp_{v}",
               {"isShowHide": True, "objsShowHideTap": [f"#l{lamp}"], "soundChoose": "Sounds/sfx_room_switch"},
               collider=((1.1, 3.0), (0, 1.5)),
               children=[child(f"l{lamp}", (0, 2.3), [sprite(f"{ART}lamp_glow", 30)], active=False)])
    decor = [child("rug", (0.6, -1.3), [sprite(f"{ART}carpet_3", 4900)]),
             child("plant", (-4.0, -1.8), [sprite(f"{ART}plant", 0), iso(0)])]
    r.write(idle=[(-2.8, -1.6), (-0.4, -2.4), (1.8, -1.5), (3.2, -2.6), (0.8, -0.4)],
            coins=[(-2.8, -2.4), (-0.8, -2.9), (1.5, -2.5), (3.3, -1.5), (1.0, -0.5)],
            sleep=(0.6, -1.2), decor=decor,
            christmas=xmas("x3", (2.5, 0.8), (0, 7.7), [(-3.4, 3.9), (-2.7, 3.9)]))
    return r


def catalogue(rooms):
    vehicles = [
        {"type": "Vehicle", "vehicle": "Normal", "unlock": "Coin", "idleAnim": "stand", "moveAnim": "walk",
         "icon": f"{ART}vehicle_walk", "name": "ON FOOT", "price": 0},
        {"type": "Vehicle", "vehicle": "Vehicle1", "unlock": "Video", "idleAnim": "skate_idle", "moveAnim": "skate_move",
         "icon": f"{ART}vehicle_skate", "name": "SKATEBOARD"},
        {"type": "Vehicle", "vehicle": "Vehicle2", "unlock": "Coin", "idleAnim": "scooter_idle",
         "moveAnim": "scooter_move", "icon": f"{ART}vehicle_scooter", "name": "SCOOTER", "price": 300},
        {"type": "Vehicle", "vehicle": "Vehicle3", "unlock": "Bonus", "idleAnim": "car_idle", "moveAnim": "car_move",
         "icon": f"{ART}vehicle_car", "name": "TOY CAR"},
    ]
    doc = {"comment": "The room game's furniture cells and rides; written by tools/levels/rooms.py.",
           "cells": [c for r in rooms for c in r.cells], "vehicles": vehicles}
    path = os.path.join(ASSETS, "RoomData", "Catalogue.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as fh:
        json.dump(doc, fh, indent=1)
        fh.write("\n")


if __name__ == "__main__":
    rooms = [living_room(), bathroom(), bedroom()]
    catalogue(rooms)
    print("rooms:", ", ".join(f"Room_{r.n} ({len(r.items)} items)" for r in rooms))
