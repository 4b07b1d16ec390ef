#!/usr/bin/env python3
"""Writes the game's sound effects as synth descriptions (assets/Sounds/*.sfx.json) and
the alias table for the per-level win and lose names. The engine renders them at load.

Run:  python3 tools/audio/make_sounds.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Sounds")


def L(wave, **kw):
    kw["wave"] = wave
    return kw


def noise(**kw):
    return L("noise", **kw)


def lp(cutoff, end=None, q=0.7, **kw):
    return dict(type="lowpass", cutoff=cutoff, cutoffEnd=end or cutoff, q=q, **kw)


def bp(cutoff, end=None, q=2.0, **kw):
    return dict(type="bandpass", cutoff=cutoff, cutoffEnd=end or cutoff, q=q, **kw)


def hp(cutoff, end=None, q=0.7):
    return dict(type="highpass", cutoff=cutoff, cutoffEnd=end or cutoff, q=q)


def click(at=0.0, gain=0.5, cutoff=3000):
    return noise(start=at, dur=0.004, attack=0.0005, decay=0.004, sustain=0, release=0.01, gain=gain,
                 filter=hp(cutoff))


def bell(notes, gain=0.5, decay=0.35, ratio=3.5, index=2.5):
    return L("sine", notes=notes, attack=0.002, decay=decay, sustain=0, release=0.2, gain=gain,
             fm=dict(ratio=ratio, index=index, indexEnd=0))


ECHO = dict(type="echo", delay=0.11, feedback=0.3, mix=0.25)
ROOM = dict(type="reverb", size=0.4, damping=0.4, mix=0.2)
HALL = dict(type="reverb", size=0.75, damping=0.3, mix=0.3)

S = {}

# --- interface ---------------------------------------------------------------------
S["sfx_button"] = dict(peak=0.6, layers=[
    L("sine", note=79, slide=-10, glide=0.05, dur=0.03, attack=0.001, decay=0.04, sustain=0, release=0.04),
    L("triangle", note=91, dur=0.01, attack=0.001, decay=0.02, sustain=0, release=0.02, gain=0.3),
    click(gain=0.25, cutoff=5000)])
S["sfx_ui_select"] = dict(peak=0.55, layers=[
    L("triangle", notes=[[0, 88, 0.04], [0.055, 95, 0.06]], attack=0.002, decay=0.05, sustain=0.3, release=0.06),
    L("sine", notes=[[0.055, 107, 0.03]], attack=0.001, decay=0.05, sustain=0, release=0.05, gain=0.2)],
    effects=[ROOM])
S["sfx_btn_play"] = dict(peak=0.75, layers=[
    L("square", note=67, slide=12, glide=0.12, duty=0.3, dur=0.12, attack=0.003, decay=0.1, sustain=0.5,
      release=0.08, gain=0.5, filter=lp(1800, 5000)),
    L("sine", note=55, slide=12, glide=0.1, dur=0.1, attack=0.002, decay=0.1, sustain=0.2, release=0.05, gain=0.6),
    bell([[0.1, 91, 0.05], [0.16, 96, 0.08]], gain=0.35)], effects=[ECHO])
S["sfx_btn_setting_show"] = dict(peak=0.55, layers=[
    noise(dur=0.18, attack=0.1, decay=0.1, sustain=0.4, release=0.08, gain=0.5, filter=bp(700, 4500, q=1.5)),
    L("triangle", note=72, slide=7, glide=0.15, dur=0.15, attack=0.02, decay=0.1, sustain=0.4, release=0.06,
      gain=0.4)])
S["sfx_btn_setting_close"] = dict(peak=0.55, layers=[
    noise(dur=0.16, attack=0.02, decay=0.12, sustain=0.3, release=0.08, gain=0.5, filter=bp(4000, 700, q=1.5)),
    L("triangle", note=79, slide=-7, glide=0.14, dur=0.13, attack=0.01, decay=0.1, sustain=0.4, release=0.06,
      gain=0.4)])
S["sfx_slide"] = dict(peak=0.5, layers=[
    L("pink", dur=0.2, attack=0.06, decay=0.14, sustain=0.2, release=0.1, filter=bp(1100, 2600, q=1.2))])
S["sfx_hint"] = dict(peak=0.7, layers=[
    bell([[0, 84, 0.06], [0.06, 88, 0.06], [0.12, 91, 0.06], [0.18, 96, 0.25]], gain=0.5, decay=0.4),
    L("sine", notes=[[0.18, 103, 0.2]], attack=0.01, decay=0.3, sustain=0.2, release=0.3, gain=0.15,
      vibrato=[7, 0.2])], effects=[ECHO, HALL])
S["sfx_SELLECT_ITEM_SHOP"] = dict(peak=0.6, layers=[
    L("sine", note=74, slide=7, glide=0.05, dur=0.05, attack=0.001, decay=0.06, sustain=0, release=0.05),
    L("square", notes=[[0.04, 93, 0.04]], duty=0.25, attack=0.001, decay=0.05, sustain=0.2, release=0.05,
      gain=0.25, filter=lp(6000))], effects=[ROOM])

# --- puzzle --------------------------------------------------------------------------
# Pulling an arm out of its socket: a rubbery stretch that rises as it tightens.
S["sfx_tay_co_gian"] = dict(peak=0.6, layers=[
    L("triangle", freq=170, freqEnd=430, glide=0.3, curve="exp", dur=0.28, attack=0.02, decay=0.2, sustain=0.7,
      release=0.08, vibrato=[22, 0.35], filter=lp(1400, 2600, q=1.5)),
    L("saw", freq=85, freqEnd=215, glide=0.3, dur=0.28, attack=0.03, decay=0.2, sustain=0.5, release=0.06,
      gain=0.3, filter=lp(600, 1200, q=3))])
# Straining past the limit: a creaky, wobbling rubber band (two takes).
for i, (lo, hi, rate) in enumerate([(210, 330, 14), (250, 390, 17)], start=1):
    S[f"sfx_keo_tay_dau_{i}"] = dict(peak=0.6, layers=[
        L("saw", freq=lo, freqEnd=hi, glide=0.45, dur=0.42, attack=0.03, decay=0.3, sustain=0.6, release=0.1,
          vibrato=[rate, 0.8], filter=bp(900, 1600, q=4, lfo=[rate / 2, 0.4])),
        noise(dur=0.42, attack=0.1, decay=0.3, sustain=0.3, release=0.1, gain=0.15, tremolo=[rate * 2, 0.9],
              filter=bp(2500, q=3))])
# Grabbing an anchor: a crisp latch click over a small wooden knock.
S["sfx_nam_vao_neo"] = dict(peak=0.75, layers=[
    click(gain=0.8, cutoff=2500),
    L("sine", freq=190, freqEnd=90, glide=0.06, dur=0.02, attack=0.001, decay=0.06, sustain=0, release=0.05),
    L("sine", notes=[[0.012, 86, 0.02]], attack=0.001, decay=0.07, sustain=0, release=0.04, gain=0.3,
      fm=dict(ratio=2.7, index=3, indexEnd=0)),
    click(at=0.025, gain=0.3, cutoff=4000)], effects=[ROOM])
# Let go: a falling whoosh down to the finish.
S["sfx_roi_xuong_dich"] = dict(peak=0.65, layers=[
    L("pink", dur=0.55, attack=0.08, decay=0.4, sustain=0.5, release=0.15, filter=bp(2600, 380, q=1.6)),
    L("sine", freq=700, freqEnd=160, glide=0.6, dur=0.55, attack=0.05, decay=0.4, sustain=0.5, release=0.1,
      gain=0.35, vibrato=[9, 0.3])])
# Head meets spikes: a bonk, a thud and a dizzy little wobble (two takes).
for i, (note, wob) in enumerate([(76, 79), (81, 84)], start=1):
    S[f"sfx_dau_khi_cham_gai_{i}"] = dict(peak=0.8, layers=[
        L("sine", note=note, slide=-18, glide=0.09, dur=0.05, attack=0.001, decay=0.12, sustain=0, release=0.05),
        noise(dur=0.03, attack=0.001, decay=0.05, sustain=0, release=0.04, gain=0.6, filter=lp(1800, 300)),
        L("triangle", notes=[[0.1, wob, 0.25]], vibrato=[11, 1.2], attack=0.01, decay=0.2, sustain=0.4,
          release=0.1, gain=0.35),
        click(at=0.0, gain=0.4, cutoff=6000)], effects=[ROOM])
S["sfx_cong_tac"] = dict(peak=0.65, layers=[
    click(gain=0.7, cutoff=1800), click(at=0.055, gain=0.6, cutoff=2200),
    L("square", notes=[[0, 81, 0.01], [0.055, 88, 0.015]], duty=0.5, attack=0.001, decay=0.03, sustain=0,
      release=0.03, gain=0.3, filter=lp(3000)),
    L("sine", freq=120, freqEnd=70, dur=0.02, attack=0.001, decay=0.05, sustain=0, release=0.03, gain=0.5)],
    effects=[ROOM])
S["sfx_ray"] = dict(peak=0.6, layers=[
    L("saw", freq=1900, freqEnd=220, glide=0.3, dur=0.28, attack=0.002, decay=0.25, sustain=0.3, release=0.08,
      fm=dict(ratio=0.5, index=2, indexEnd=0.2), filter=lp(5000, 900, q=2)),
    L("sine", freq=950, freqEnd=110, glide=0.3, dur=0.28, attack=0.002, decay=0.25, sustain=0.3, release=0.08,
      gain=0.4, tremolo=[30, 0.6])], effects=[dict(type="echo", delay=0.07, feedback=0.35, mix=0.3)])
S["sfx_bomb"] = dict(peak=0.9, layers=[
    L("pink", dur=0.3, attack=0.002, decay=0.9, sustain=0, release=0.4, gain=1.0, filter=lp(4000, 120, q=0.9)),
    L("sine", freq=110, freqEnd=32, glide=0.5, dur=0.4, attack=0.002, decay=0.5, sustain=0.2, release=0.3,
      gain=0.9),
    noise(start=0.02, dur=0.5, attack=0.05, decay=0.6, sustain=0, release=0.3, gain=0.2, filter=bp(800, 200))],
    effects=[dict(type="drive", amount=2.5), HALL])
S["sfx_TRAP_BREAK"] = dict(peak=0.8, layers=[
    noise(notes=[[0, 0, 0.02], [0.035, 0, 0.015], [0.07, 0, 0.03], [0.12, 0, 0.02]], attack=0.001, decay=0.05,
          sustain=0, release=0.04, filter=bp(2400, 900, q=1.2)),
    L("sine", freq=140, freqEnd=60, glide=0.15, dur=0.08, attack=0.001, decay=0.15, sustain=0, release=0.1,
      gain=0.7),
    L("square", notes=[[0.04, 60, 0.03], [0.09, 55, 0.03]], attack=0.001, decay=0.06, sustain=0, release=0.05,
      gain=0.2, filter=lp(900))], effects=[ROOM])
S["sfx_eat_item"] = dict(peak=0.7, layers=[
    L("sine", freq=420, freqEnd=140, glide=0.09, dur=0.07, attack=0.003, decay=0.08, sustain=0.2, release=0.05,
      gain=0.8),
    noise(notes=[[0.02, 0, 0.02], [0.07, 0, 0.02]], attack=0.001, decay=0.03, sustain=0, release=0.03, gain=0.4,
          filter=bp(1800, q=1.5)),
    L("triangle", notes=[[0.11, 84, 0.05]], attack=0.002, decay=0.08, sustain=0, release=0.08, gain=0.35)])
S["sfx_item_colect"] = dict(peak=0.7, layers=[
    L("square", notes=[[0, 88, 0.05], [0.06, 95, 0.14]], duty=0.25, attack=0.002, decay=0.08, sustain=0.4,
      release=0.1, gain=0.4, filter=lp(7000)),
    bell([[0.06, 100, 0.1]], gain=0.3, ratio=5, index=2)], effects=[ECHO])

# --- traps and their scenes -----------------------------------------------------------
S["sfx_Trap_lvl2"] = dict(peak=0.75, layers=[  # the teacher's whistle, then the ruler
    L("sine", note=98, dur=0.22, attack=0.01, decay=0.05, sustain=0.8, release=0.05, vibrato=[28, 0.6], gain=0.6),
    noise(start=0.28, dur=0.02, attack=0.001, decay=0.04, sustain=0, release=0.03, gain=0.8, filter=hp(1200)),
    L("triangle", notes=[[0.3, 67, 0.18]], slide=-5, vibrato=[13, 0.8], attack=0.003, decay=0.15, sustain=0.3,
      release=0.1, gain=0.45)], effects=[ROOM])
S["sfx_136_Native"] = dict(peak=0.8, layers=[  # tom-tom calls and a shaker
    L("sine", notes=[[0, 45, 0.05], [0.18, 45, 0.05], [0.36, 50, 0.05], [0.45, 45, 0.2]], slide=-5, glide=0.1,
      attack=0.001, decay=0.22, sustain=0, release=0.1),
    noise(notes=[[0, 0, 0.01], [0.18, 0, 0.01], [0.36, 0, 0.01], [0.45, 0, 0.01]], attack=0.001, decay=0.03,
          sustain=0, release=0.02, gain=0.3, filter=bp(900)),
    noise(notes=[[t * 0.09, 0, 0.03] for t in range(8)], attack=0.01, decay=0.04, sustain=0, release=0.03,
          gain=0.15, filter=hp(5000))], effects=[ROOM])
S["sfx_lose_lvl8"] = dict(peak=0.7, layers=[  # caught: a slide whistle falling away
    L("sine", note=91, slide=-19, glide=0.7, curve="lin", dur=0.7, attack=0.02, decay=0.1, sustain=0.8,
      release=0.1, vibrato=[6, 0.3, 0.3]),
    L("sine", note=103, slide=-19, glide=0.7, curve="lin", dur=0.7, attack=0.02, decay=0.1, sustain=0.8,
      release=0.1, gain=0.08)], effects=[ROOM])
S["sfx_lose_lvl9"] = dict(peak=0.8, layers=[  # the dog: ruff ruff
    L("saw", notes=[[0, 62, 0.07], [0.2, 64, 0.09]], slide=-7, glide=0.08, attack=0.004, decay=0.08, sustain=0.3,
      release=0.04, filter=bp(950, 650, q=3)),
    noise(notes=[[0, 0, 0.06], [0.2, 0, 0.08]], attack=0.003, decay=0.06, sustain=0.2, release=0.04, gain=0.4,
          filter=bp(1400, q=2))], effects=[ROOM])
S["sfx_lose_lvl108"] = dict(peak=0.7, layers=[  # the police whistle, two blasts
    L("sine", notes=[[0, 99, 0.18], [0.26, 99, 0.35]], attack=0.005, decay=0.05, sustain=0.9, release=0.05,
      tremolo=[34, 0.7], vibrato=[34, 0.25]),
    noise(notes=[[0, 0, 0.18], [0.26, 0, 0.35]], attack=0.005, decay=0.05, sustain=0.9, release=0.05, gain=0.12,
          filter=bp(3200, q=4))], effects=[ROOM])
S["sfx_lose_lvl126"] = dict(peak=0.7, layers=[  # spotted on camera: shutter, then the alarm
    click(gain=0.9, cutoff=2000), click(at=0.04, gain=0.6, cutoff=3000),
    L("square", notes=[[0.12, 88, 0.09], [0.24, 84, 0.09], [0.36, 88, 0.09], [0.48, 84, 0.14]], duty=0.5,
      attack=0.002, decay=0.02, sustain=0.8, release=0.03, gain=0.35, filter=lp(4000))], effects=[ROOM])
S["sfx_lose_lvl136"] = dict(peak=0.75, layers=[  # a jungle bird squawk over a drum
    L("sine", notes=[[0, 86, 0.1], [0.14, 90, 0.16]], slide=5, glide=0.08, vibrato=[24, 1.5], attack=0.005,
      decay=0.1, sustain=0.5, release=0.06, fm=dict(ratio=1.5, index=1.5, indexEnd=0.3)),
    L("sine", notes=[[0.32, 43, 0.1]], slide=-7, attack=0.001, decay=0.3, sustain=0, release=0.1, gain=0.8)],
    effects=[ROOM])

# --- meta game ------------------------------------------------------------------------
# Catches of the traps without a scene of their own, each with its own sound.
S["sfx_trap_hive"] = dict(peak=0.7, layers=[  # the bees come out: an angry rising buzz
    L("saw", freq=210, freqEnd=260, dur=0.7, attack=0.04, decay=0.3, sustain=0.7, release=0.2, detune=[-18, 0, 23],
      vibrato=[23, 0.8], tremolo=[31, 0.5], filter=bp(900, 1500, q=1.2)),
    L("square", freq=420, freqEnd=520, dur=0.6, start=0.1, attack=0.05, decay=0.3, sustain=0.5, release=0.2,
      gain=0.25, duty=0.3, vibrato=[27, 1.1], filter=lp(2400))], effects=[ROOM])
S["sfx_trap_boxing"] = dict(peak=0.85, layers=[  # boing, then the glove lands: thwack
    L("sine", freq=180, freqEnd=520, glide=0.12, dur=0.18, attack=0.002, decay=0.15, sustain=0.3, release=0.1,
      gain=0.6, vibrato=[18, 2.5]),
    noise(start=0.12, dur=0.04, attack=0.001, decay=0.08, sustain=0, release=0.08, gain=0.9, filter=lp(2600, 400)),
    L("sine", start=0.12, freq=95, freqEnd=45, dur=0.12, attack=0.001, decay=0.15, sustain=0, release=0.1, gain=0.9),
    click(at=0.12, gain=0.6, cutoff=4000)], effects=[ROOM])
S["sfx_trap_zap"] = dict(peak=0.75, layers=[  # the electric fence: a crackling zap with a hum under it
    noise(dur=0.45, attack=0.002, decay=0.3, sustain=0.4, release=0.1, tremolo=[47, 0.9], filter=hp(2500)),
    L("square", freq=120, dur=0.45, attack=0.002, decay=0.2, sustain=0.6, release=0.1, gain=0.35, duty=0.2,
      fm=dict(ratio=3.1, index=6, indexEnd=1), filter=lp(3500, 900)),
    L("saw", freq=1800, freqEnd=300, glide=0.08, dur=0.08, attack=0.001, decay=0.08, sustain=0, release=0.05,
      gain=0.4)], effects=[dict(type="drive", amount=1.8)])
S["sfx_trap_snowball"] = dict(peak=0.75, layers=[  # a snowball lands: a soft thump and a crunchy spray
    L("sine", freq=150, freqEnd=60, dur=0.1, attack=0.001, decay=0.12, sustain=0, release=0.08),
    L("pink", dur=0.3, attack=0.003, decay=0.25, sustain=0.1, release=0.12, gain=0.7, filter=lp(5000, 700, q=0.9)),
    noise(start=0.03, dur=0.25, attack=0.01, decay=0.2, sustain=0, release=0.1, gain=0.25, tremolo=[38, 0.7],
          filter=bp(4500, 2500, q=1.5))], effects=[ROOM])
S["sfx_trap_rival"] = dict(peak=0.7, layers=[  # the rival gets there first: a taunting na-na
    L("triangle", notes=[[0, 79, 0.12], [0.15, 76, 0.1], [0.28, 81, 0.12], [0.43, 76, 0.16]], attack=0.005,
      decay=0.08, sustain=0.6, release=0.06, vibrato=[6, 0.3]),
    L("square", notes=[[0, 67, 0.12], [0.15, 64, 0.1], [0.28, 69, 0.12], [0.43, 64, 0.16]], attack=0.005,
      decay=0.08, sustain=0.5, release=0.06, gain=0.2, duty=0.25, filter=lp(2000))], effects=[ROOM])
S["sfx_TIME_COUTDOWN_LOOP"] = dict(peak=0.55, layers=[  # a clock tick
    L("sine", note=95, dur=0.006, attack=0.0005, decay=0.02, sustain=0, release=0.02),
    noise(dur=0.004, attack=0.0005, decay=0.008, sustain=0, release=0.01, gain=0.4, filter=bp(3500, q=3))])
S["sfx_GIFT_POPUP"] = dict(peak=0.7, layers=[
    L("triangle", notes=[[i * 0.03, 72 + n, 0.05] for i, n in enumerate([0, 4, 7, 12, 16, 19, 24])],
      attack=0.003, decay=0.06, sustain=0.3, release=0.08, gain=0.35),
    bell([[0.24, 84, 0.3], [0.24, 88, 0.3], [0.24, 91, 0.3]], gain=0.3, decay=0.6),
    noise(start=0.2, dur=0.4, attack=0.05, decay=0.3, sustain=0.2, release=0.2, gain=0.06, filter=hp(7000),
          tremolo=[18, 0.8])], effects=[ECHO, HALL])
S["sfx_GET_IT_REWARD"] = dict(peak=0.75, layers=[
    bell([[0, 72, 0.08], [0.08, 76, 0.08], [0.16, 79, 0.08], [0.24, 84, 0.4]], gain=0.5, decay=0.5),
    L("square", notes=[[0, 60, 0.06], [0.08, 64, 0.06], [0.16, 67, 0.06], [0.24, 72, 0.35]], duty=0.3,
      attack=0.003, decay=0.1, sustain=0.4, release=0.15, gain=0.25, filter=lp(3000))], effects=[HALL])
S["sfx_GET_IT_SWING_GIFT"] = dict(peak=0.65, layers=[  # the wheel spins up, ticking
    L("pink", dur=0.5, attack=0.15, decay=0.3, sustain=0.3, release=0.2, filter=bp(600, 2800, q=1.5)),
    noise(notes=[[t, 0, 0.005] for t in (0, 0.09, 0.17, 0.24, 0.3, 0.35, 0.39, 0.43, 0.46, 0.49)], attack=0.0005,
          decay=0.012, sustain=0, release=0.01, gain=0.5, filter=bp(2800, q=2)),
    bell([[0.5, 91, 0.2]], gain=0.25)], effects=[ROOM])
S["sfx_bundle_buy"] = dict(peak=0.75, layers=[  # ka-ching
    click(gain=0.7, cutoff=1500),
    noise(start=0.01, dur=0.05, attack=0.001, decay=0.06, sustain=0, release=0.04, gain=0.3, filter=bp(5000, q=2)),
    bell([[0.06, 93, 0.15], [0.13, 100, 0.3]], gain=0.5, ratio=4.1, index=3, decay=0.5)], effects=[HALL])
S["sfx_coin_purchase"] = dict(peak=0.75, layers=[  # the coin chime
    L("square", notes=[[0, 83, 0.07], [0.07, 88, 0.3]], duty=0.5, attack=0.002, decay=0.2, sustain=0.3,
      release=0.2, gain=0.3, filter=lp(6000)),
    bell([[0, 95, 0.07], [0.07, 100, 0.3]], gain=0.4, ratio=3.01, index=2)], effects=[ECHO, ROOM])
S["sfx_dailly_collect"] = dict(peak=0.75, layers=[  # a cascade of coins
    bell([[i * 0.06, n, 0.06] for i, n in enumerate([88, 91, 95, 93, 96, 100, 98, 103])], gain=0.4, ratio=3.01,
         index=2, decay=0.25),
    L("square", notes=[[0.48, 88, 0.3]], attack=0.002, decay=0.2, sustain=0.3, release=0.2, gain=0.2,
      filter=lp(5000))], effects=[ECHO, HALL])

# --- the lucky wheel -------------------------------------------------------------------
S["sfx_wheel_tick"] = dict(peak=0.5, layers=[  # a peg flicking the pointer
    click(gain=0.6, cutoff=2600),
    L("triangle", note=96, dur=0.008, attack=0.0005, decay=0.025, sustain=0, release=0.02, gain=0.35)])
S["sfx_wheel_spin"] = dict(peak=0.65, layers=[  # a shove and the whoosh of the wheel starting
    L("pink", dur=0.6, attack=0.04, decay=0.5, sustain=0.2, release=0.2, filter=bp(500, 2400, q=1.4)),
    L("sine", freq=180, freqEnd=520, glide=0.35, curve="exp", dur=0.4, attack=0.01, decay=0.3, sustain=0.3,
      release=0.1, gain=0.35),
    bell([[0.02, 84, 0.06], [0.1, 91, 0.1]], gain=0.3)], effects=[ROOM])
S["sfx_wheel_stop"] = dict(peak=0.75, layers=[  # the wheel settles: a clunk and a bright ta-da
    L("sine", freq=160, freqEnd=80, dur=0.05, attack=0.001, decay=0.1, sustain=0, release=0.06, gain=0.7),
    click(gain=0.6, cutoff=1800),
    bell([[0.08, 79, 0.1], [0.16, 84, 0.1], [0.24, 88, 0.1], [0.32, 91, 0.45], [0.32, 96, 0.45]], gain=0.45,
         decay=0.6),
    L("square", notes=[[0.32, 67, 0.4], [0.32, 72, 0.4]], duty=0.3, attack=0.005, decay=0.2, sustain=0.4,
      release=0.2, gain=0.18, filter=lp(3500))], effects=[ECHO, HALL])

# --- endings ---------------------------------------------------------------------------
BRASS = dict(attack=0.02, decay=0.15, sustain=0.7, release=0.15, detune=[-8, 8], filter=lp(900, 3500, q=1.2))
S["sfx_win_pop_up"] = dict(peak=0.8, layers=[  # the fanfare
    L("saw", notes=[[0, 67, 0.09], [0.1, 72, 0.09], [0.2, 76, 0.09], [0.3, 79, 0.12], [0.45, 76, 0.08],
                    [0.55, 84, 0.6]], vibrato=[6, 0.25, 0.7], **BRASS),
    L("saw", notes=[[0.55, 76, 0.6], [0.55, 79, 0.6]], gain=0.35, **BRASS),
    L("triangle", notes=[[0, 48, 0.25], [0.3, 55, 0.2], [0.55, 48, 0.6]], attack=0.01, decay=0.2, sustain=0.6,
      release=0.2, gain=0.6),
    noise(start=0.55, dur=0.5, attack=0.002, decay=0.6, sustain=0, release=0.3, gain=0.15, filter=hp(6000))],
    effects=[HALL])
S["sfx_fail_sound"] = dict(peak=0.75, layers=[  # the sad trombone
    L("saw", notes=[[0, 55, 0.25], [0.3, 54, 0.25], [0.6, 53, 0.25], [0.9, 52, 0.8]], slide=-1, glide=0.8,
      attack=0.03, decay=0.1, sustain=0.8, release=0.2, vibrato=[5.5, 0.5, 1.1], detune=[-5, 5],
      filter=lp(500, 1500, q=3, lfo=[3.3, 0.8])),
    L("sine", notes=[[0, 43, 0.25], [0.3, 42, 0.25], [0.6, 41, 0.25], [0.9, 40, 0.8]], attack=0.03, decay=0.1,
      sustain=0.7, release=0.2, gain=0.4)], effects=[ROOM])

WIN = {
    "sfx_win_a": dict(peak=0.75, layers=[  # a short trumpet call
        L("saw", notes=[[0, 72, 0.08], [0.1, 72, 0.08], [0.2, 72, 0.08], [0.32, 79, 0.5]],
          vibrato=[6, 0.2, 0.5], **BRASS),
        bell([[0.32, 91, 0.3]], gain=0.2)], effects=[HALL]),
    "sfx_win_b": dict(peak=0.75, layers=[  # a sparkling arpeggio that lands on a chord
        bell([[i * 0.07, n, 0.07] for i, n in enumerate([72, 76, 79, 84, 88, 91])] + [[0.42, 96, 0.5]], gain=0.45),
        L("triangle", notes=[[0.42, 72, 0.5], [0.42, 76, 0.5], [0.42, 79, 0.5]], attack=0.01, decay=0.3,
          sustain=0.4, release=0.3, gain=0.3)], effects=[ECHO, HALL]),
    "sfx_win_c": dict(peak=0.75, layers=[  # xylophone run and a ta-da
        L("sine", notes=[[i * 0.045, n, 0.03] for i, n in enumerate([72, 74, 76, 77, 79, 81, 83])], attack=0.001,
          decay=0.12, sustain=0, release=0.05, fm=dict(ratio=4, index=1.5, indexEnd=0), gain=0.5),
        L("saw", notes=[[0.36, 79, 0.08], [0.48, 84, 0.45]], **BRASS, gain=0.7)], effects=[HALL]),
}
LOSE = {
    "sfx_lose_a": dict(peak=0.7, layers=[  # womp womp
        L("saw", notes=[[0, 50, 0.22], [0.3, 47, 0.5]], slide=-2, glide=0.5, attack=0.03, decay=0.1, sustain=0.8,
          release=0.15, vibrato=[5, 0.4, 0.4], filter=lp(450, 1200, q=2.5, lfo=[4, 0.6]))], effects=[ROOM]),
    "sfx_lose_b": dict(peak=0.7, layers=[  # a balloon going flat
        L("square", freq=700, freqEnd=120, glide=0.7, dur=0.7, duty=0.3, attack=0.01, decay=0.1, sustain=0.8,
          release=0.1, vibrato=[16, 1.0], filter=lp(1800, 500, q=2))]),
    "sfx_lose_c": dict(peak=0.7, layers=[  # uh-oh
        L("triangle", notes=[[0, 69, 0.14], [0.2, 64, 0.35]], attack=0.02, decay=0.1, sustain=0.7, release=0.15,
          vibrato=[6, 0.3, 0.3], filter=lp(2500)),
        L("sine", notes=[[0, 57, 0.14], [0.2, 52, 0.35]], attack=0.02, decay=0.1, sustain=0.6, release=0.15,
          gain=0.4)], effects=[ROOM]),
}
S.update(WIN)
S.update(LOSE)


# --- the rooms -------------------------------------------------------------------------
S["sfx_room_coin"] = dict(peak=0.7, layers=[  # a floor coin picked up: a short bright blip
    bell([[0, 100, 0.05], [0.05, 107, 0.12]], gain=0.45, ratio=3.01, index=1.6, decay=0.2),
    click(gain=0.3, cutoff=4000)], effects=[ROOM])
S["sfx_room_place"] = dict(peak=0.65, layers=[  # furniture set down: a soft thump and a wooden knock
    L("sine", note=45, slide=-7, glide=0.08, dur=0.06, attack=0.002, decay=0.1, sustain=0, release=0.06, gain=0.7),
    noise(start=0.0, dur=0.03, attack=0.001, decay=0.04, sustain=0, release=0.03, gain=0.25, filter=bp(900, q=3)),
    L("triangle", notes=[[0.07, 76, 0.03]], attack=0.001, decay=0.06, sustain=0, release=0.05, gain=0.3)],
    effects=[ROOM])
S["sfx_room_snore"] = dict(peak=0.5, layers=[  # the sleeping pose: a slow, drowsy breath
    noise(dur=0.9, attack=0.5, decay=0.3, sustain=0.5, release=0.4, gain=0.35, filter=lp(500, 260, q=2.5)),
    L("sine", note=43, slide=-3, glide=0.8, dur=0.8, attack=0.4, decay=0.3, sustain=0.4, release=0.3, gain=0.25)])
S["sfx_room_switch"] = dict(peak=0.6, layers=[  # a lamp or a television switched
    click(gain=0.6, cutoff=2500), click(at=0.045, gain=0.35, cutoff=3500),
    L("sine", notes=[[0.05, 84, 0.05]], attack=0.001, decay=0.05, sustain=0, release=0.05, gain=0.25)])
S["sfx_room_water"] = dict(peak=0.55, layers=[  # a tap or the shower running
    noise(dur=0.7, attack=0.05, decay=0.2, sustain=0.6, release=0.3, gain=0.4, filter=bp(2400, 1800, q=1.2)),
    bell([[0.1, 96, 0.04], [0.3, 101, 0.04], [0.5, 98, 0.04]], gain=0.15, ratio=2, index=1, decay=0.1)],
    effects=[ROOM])
S["sfx_room_pet"] = dict(peak=0.55, layers=[  # the pet purrs when it is petted
    L("triangle", notes=[[0, 74, 0.1], [0.12, 79, 0.16]], attack=0.01, decay=0.1, sustain=0.4, release=0.12,
      gain=0.35, filter=lp(3000)),
    noise(start=0.05, dur=0.35, attack=0.05, decay=0.1, sustain=0.4, release=0.1, gain=0.15, filter=lp(300, q=4))],
    effects=[ROOM])

def main():
    os.makedirs(ROOT, exist_ok=True)
    for name, desc in S.items():
        with open(os.path.join(ROOT, name + ".sfx.json"), "w") as f:
            json.dump(desc, f, indent=1)
            f.write("\n")
    aliases = {}
    wins, loses = sorted(WIN), sorted(LOSE)
    for n in range(1, 141):
        aliases[f"sfx_win_lvl{n}"] = wins[(n - 1) % len(wins)]
        if f"sfx_lose_lvl{n}" not in S:  # levels with their own scene keep their own sound
            aliases[f"sfx_lose_lvl{n}"] = loses[(n - 1) % len(loses)]
    with open(os.path.join(ROOT, "aliases.json"), "w") as f:
        json.dump({"aliases": aliases}, f, indent=1)
        f.write("\n")
    print(f"{len(S)} sounds, {len(aliases)} aliases")


if __name__ == "__main__":
    main()
