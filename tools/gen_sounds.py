#!/usr/bin/env python3
"""Synthesize the game's sound clips and music loops into assets/audio/.

Standard library only (wave, struct, math, random). Every file is WAV, PCM
16-bit, mono, 22050 Hz. Re-running gives byte-identical files.

    python3 tools/gen_sounds.py            # writes assets/audio/*.wav
    python3 tools/gen_sounds.py OUT_DIR    # somewhere else

Effects get short attack/decay envelopes and are normalised below full scale,
so nothing clips. The three music pieces are a whole number of bars long and
are mixed on a ring: a note that rings past the end of the loop is folded back
onto its start, so the loop point is seamless.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "audio")
TAU = 2.0 * math.pi


# ---------------------------------------------------------------- basics

def note(name):
    """'A4' -> 440.0; accepts sharps ('C#5') and flats ('Bb3')."""
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    semi = names[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        semi += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + semi
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def buffer(seconds):
    return [0.0] * int(round(seconds * RATE))


def env_adsr(i, n, a, d, s, r):
    """Amplitude at sample i of a note n samples long (times in seconds)."""
    t = i / RATE
    dur = n / RATE
    if t < a:
        v = t / a if a > 0 else 1.0
    elif t < a + d:
        v = 1.0 - (1.0 - s) * (t - a) / d
    else:
        v = s
    if t > dur - r:
        v *= max(0.0, (dur - t) / r)
    return v


def wave_fn(kind):
    """Soft band-limited-ish shapes built from a few harmonics."""
    if kind == "sine":
        return math.sin
    if kind == "tri":      # triangle: odd harmonics, 1/n^2
        return lambda p: (math.sin(p) - math.sin(3 * p) / 9 + math.sin(5 * p) / 25) * 0.95
    if kind == "square":   # rounded square: first odd harmonics only
        return lambda p: (math.sin(p) + math.sin(3 * p) / 3 + math.sin(5 * p) / 5) * 0.8
    if kind == "saw":      # mellow saw: five harmonics with a gentle roll-off
        return lambda p: sum(math.sin(k * p) / (k * 1.15 ** k) for k in range(1, 6)) * 0.75
    if kind == "organ":
        return lambda p: math.sin(p) * 0.7 + math.sin(2 * p) * 0.25 + math.sin(3 * p) * 0.1
    raise ValueError(kind)


def add_tone(buf, start, dur, freq, amp, kind="sine", a=0.01, d=0.1, s=0.7, r=0.08,
             vibrato=0.0, vib_rate=5.0, glide=1.0, ring=False):
    """Mix a tone into buf. glide is the frequency ratio reached at the end.
    ring=True wraps samples past the end of buf back to its start."""
    f = wave_fn(kind)
    n = int(dur * RATE)
    i0 = int(start * RATE)
    size = len(buf)
    phase = 0.0
    for i in range(n):
        t = i / RATE
        fr = freq * (glide ** (i / n) if glide != 1.0 else 1.0)
        if vibrato:
            fr *= 1.0 + vibrato * math.sin(TAU * vib_rate * t) * min(1.0, t / 0.15)
        phase += TAU * fr / RATE
        v = f(phase) * amp * env_adsr(i, n, a, d, s, r)
        j = i0 + i
        if ring:
            buf[j % size] += v
        elif 0 <= j < size:
            buf[j] += v


def add_bell(buf, start, dur, freq, amp, ring=False, bright=1.0):
    """Struck bell / chime: a few partials, each with its own exponential decay."""
    partials = [(1.0, 1.0, 1.0), (2.0, 0.45 * bright, 1.8), (3.01, 0.22 * bright, 2.6),
                (4.17, 0.10 * bright, 3.5)]
    n = int(dur * RATE)
    i0 = int(start * RATE)
    size = len(buf)
    for ratio, pa, fast in partials:
        w = TAU * freq * ratio / RATE
        k = fast * 4.0 / dur
        for i in range(n):
            t = i / RATE
            att = min(1.0, t / 0.003)
            v = math.sin(w * i) * amp * pa * att * math.exp(-k * t)
            j = i0 + i
            if ring:
                buf[j % size] += v
            elif 0 <= j < size:
                buf[j] += v


class Noise:
    def __init__(self, seed):
        self.rng = random.Random(seed)

    def __call__(self):
        return self.rng.uniform(-1.0, 1.0)


def add_noise(buf, start, dur, amp, seed, lp_from=0.5, lp_to=0.5, hp=0.0, decay=None,
              a=0.002, ring=False):
    """Filtered noise burst. lp_* are one-pole low-pass coefficients (0..1,
    higher = brighter) swept over the burst; hp > 0 removes low rumble."""
    rnd = Noise(seed)
    n = int(dur * RATE)
    i0 = int(start * RATE)
    size = len(buf)
    lp = 0.0
    prev_in = 0.0
    prev_out = 0.0
    for i in range(n):
        t = i / RATE
        c = lp_from + (lp_to - lp_from) * i / n
        lp += c * (rnd() - lp)
        x = lp
        if hp:
            y = hp * (prev_out + x - prev_in)
            prev_in, prev_out = x, y
            x = y
        e = min(1.0, t / a) if a else 1.0
        e *= math.exp(-t * decay) if decay else math.sin(math.pi * i / n)
        v = x * amp * e
        j = i0 + i
        if ring:
            buf[j % size] += v
        elif 0 <= j < size:
            buf[j] += v


def add_kick(buf, start, amp, ring=False, dur=0.28, f0=130.0, f1=48.0):
    n = int(dur * RATE)
    i0 = int(start * RATE)
    size = len(buf)
    phase = 0.0
    for i in range(n):
        t = i / RATE
        fr = f1 + (f0 - f1) * math.exp(-t * 28.0)
        phase += TAU * fr / RATE
        v = math.sin(phase) * amp * min(1.0, t / 0.002) * math.exp(-t * 11.0)
        j = i0 + i
        if ring:
            buf[j % size] += v
        elif 0 <= j < size:
            buf[j] += v


# ---------------------------------------------------------------- output

def finish(buf, peak=0.7, fade=0.004):
    """Fade the very ends (effects only) and scale to the given peak."""
    n = len(buf)
    f = int(fade * RATE)
    for i in range(min(f, n)):
        g = i / f
        buf[i] *= g
        buf[n - 1 - i] *= g
    return normalise(buf, peak)


def normalise(buf, peak):
    top = max(1e-9, max(abs(v) for v in buf))
    g = peak / top
    return [v * g for v in buf]


def write(path, buf):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767)))))
                               for v in buf))


# ---------------------------------------------------------------- effects

def click():
    b = buffer(0.06)
    add_tone(b, 0, 0.05, 1700, 0.6, "sine", a=0.001, d=0.03, s=0.0, r=0.01, glide=0.8)
    add_tone(b, 0, 0.03, 3400, 0.15, "sine", a=0.001, d=0.02, s=0.0, r=0.005)
    add_noise(b, 0, 0.012, 0.25, seed=1, lp_from=0.6, lp_to=0.3, decay=300)
    return finish(b, 0.55)


def correct():
    b = buffer(0.55)
    add_bell(b, 0.00, 0.30, note("E5"), 0.7)
    add_bell(b, 0.11, 0.44, note("B5"), 0.8)
    add_tone(b, 0.11, 0.42, note("E6"), 0.12, "sine", a=0.01, d=0.2, s=0.2, r=0.15)
    return finish(b)


def wrong():
    b = buffer(0.62)
    add_tone(b, 0.00, 0.26, note("D3"), 0.5, "square", a=0.01, d=0.08, s=0.7, r=0.06,
             vibrato=0.012, vib_rate=9)
    add_tone(b, 0.24, 0.38, note("A2"), 0.5, "square", a=0.01, d=0.1, s=0.7, r=0.18,
             vibrato=0.012, vib_rate=9, glide=0.94)
    add_tone(b, 0.00, 0.26, note("D3") * 1.006, 0.25, "tri", a=0.01, d=0.08, s=0.7, r=0.06)
    add_tone(b, 0.24, 0.38, note("A2") * 1.006, 0.25, "tri", a=0.01, d=0.1, s=0.7, r=0.18,
             glide=0.94)
    return finish(b, 0.6)


def levelup():
    b = buffer(1.05)
    for k, nm in enumerate(["C5", "E5", "G5", "C6"]):
        add_bell(b, k * 0.09, 0.5, note(nm), 0.5, bright=0.8)
        add_tone(b, k * 0.09, 0.18, note(nm), 0.25, "tri", a=0.005, d=0.08, s=0.4, r=0.06)
    for nm in ["C5", "E5", "G5", "C6"]:
        add_tone(b, 0.36, 0.66, note(nm), 0.16, "tri", a=0.02, d=0.2, s=0.5, r=0.3)
    add_bell(b, 0.36, 0.66, note("E6"), 0.35)
    return finish(b)


def reward():
    b = buffer(0.82)
    rng = random.Random(7)
    scale = ["C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7"]
    for k in range(11):
        t = k * 0.048 + rng.uniform(0, 0.01)
        nm = scale[min(len(scale) - 1, k * len(scale) // 11 + rng.randint(0, 1))]
        add_bell(b, t, 0.3, note(nm), 0.35 * (1.0 - k / 20))
    add_bell(b, 0.52, 0.30, note("G6"), 0.3)
    add_noise(b, 0.0, 0.8, 0.05, seed=3, lp_from=0.9, lp_to=0.9, hp=0.9)
    return finish(b, 0.65)


def clock():
    # four ticks in two seconds, tick-tock; loops cleanly (ticks start at 0)
    b = buffer(2.0)
    for k in range(4):
        t = k * 0.5
        f = 2300 if k % 2 == 0 else 1750
        add_tone(b, t, 0.05, f, 0.5, "sine", a=0.0008, d=0.03, s=0.0, r=0.015)
        add_tone(b, t, 0.04, f * 2.3, 0.12, "sine", a=0.0008, d=0.02, s=0.0, r=0.01)
        add_noise(b, t, 0.015, 0.35, seed=10 + k, lp_from=0.8, lp_to=0.4, hp=0.7, decay=350,
                  a=0.0005)
        add_tone(b, t, 0.06, 420, 0.15, "sine", a=0.001, d=0.04, s=0.0, r=0.01)
    return normalise(b, 0.55)


def lose():
    b = buffer(1.55)
    phrase = [("G4", 0.0, 0.3), ("F#4", 0.3, 0.3), ("F4", 0.6, 0.3), ("E4", 0.9, 0.62)]
    for nm, t, d in phrase:
        last = nm == "E4"
        add_tone(b, t, d, note(nm), 0.45, "organ", a=0.03, d=0.1, s=0.75, r=0.12 if not last else 0.4,
                 vibrato=0.008 if last else 0.0, vib_rate=5, glide=0.985 if last else 1.0)
        add_tone(b, t, d, note(nm) / 2, 0.2, "tri", a=0.03, d=0.1, s=0.7, r=0.12 if not last else 0.4)
    return finish(b, 0.6)


def fail():
    b = buffer(0.3)
    for t in (0.0, 0.14):
        add_tone(b, t, 0.11, 180, 0.5, "square", a=0.004, d=0.05, s=0.5, r=0.04)
        add_tone(b, t, 0.11, 90, 0.3, "sine", a=0.004, d=0.05, s=0.5, r=0.04)
    return finish(b, 0.55)


def card():
    b = buffer(0.3)
    add_noise(b, 0.0, 0.26, 0.9, seed=21, lp_from=0.05, lp_to=0.55, hp=0.95)
    add_noise(b, 0.18, 0.05, 0.4, seed=22, lp_from=0.5, lp_to=0.2, decay=80)
    return finish(b, 0.5)


def star():
    b = buffer(0.32)
    add_bell(b, 0.0, 0.3, note("A5"), 0.6, bright=0.5)
    add_tone(b, 0.0, 0.3, note("A5"), 0.2, "sine", a=0.003, d=0.2, s=0.0, r=0.08, glide=0.94)
    return finish(b, 0.5)


# ---------------------------------------------------------------- pad effects

def pad_drum():
    b = buffer(0.7)
    add_kick(b, 0.0, 0.9, dur=0.6, f0=160, f1=50)
    add_noise(b, 0.0, 0.03, 0.3, seed=30, lp_from=0.6, lp_to=0.2, decay=120)
    add_kick(b, 0.0, 0.3, dur=0.4, f0=260, f1=140)
    return finish(b, 0.75)


def pad_clap():
    b = buffer(0.45)
    for k, t in enumerate((0.0, 0.011, 0.022, 0.034)):
        last = k == 3
        add_noise(b, t, 0.4 if last else 0.02, 0.8, seed=40 + k, lp_from=0.55, lp_to=0.35,
                  hp=0.85, decay=18 if last else 250, a=0.0008)
    return finish(b, 0.7)


def pad_horn():
    b = buffer(1.1)
    for nm, amp in (("C4", 0.4), ("E4", 0.3), ("G4", 0.3)):
        add_tone(b, 0.0, 0.18, note(nm), amp, "saw", a=0.02, d=0.05, s=0.8, r=0.05)
        add_tone(b, 0.22, 0.85, note(nm), amp, "saw", a=0.03, d=0.1, s=0.85, r=0.25,
                 vibrato=0.006, vib_rate=5.5)
    return finish(b, 0.65)


def pad_laser():
    b = buffer(0.5)
    add_tone(b, 0.0, 0.45, 2200, 0.5, "square", a=0.003, d=0.3, s=0.2, r=0.12, glide=0.08)
    add_tone(b, 0.0, 0.45, 1100, 0.3, "sine", a=0.003, d=0.3, s=0.2, r=0.12, glide=0.1)
    return finish(b, 0.55)


def pad_boing():
    b = buffer(0.8)
    n = int(0.75 * RATE)
    phase = 0.0
    for i in range(n):
        t = i / RATE
        fr = 180 + 220 * (1 - math.exp(-t * 6)) + 60 * math.sin(TAU * 11 * t) * math.exp(-t * 4)
        phase += TAU * fr / RATE
        b[i] += (math.sin(phase) + 0.2 * math.sin(2 * phase)) * min(1.0, t / 0.004) * math.exp(-t * 4.5)
    return finish(b, 0.65)


def pad_bell():
    b = buffer(1.4)
    add_bell(b, 0.0, 1.35, note("E5"), 0.6, bright=1.2)
    add_bell(b, 0.0, 1.35, note("E5") * 2.76, 0.08)
    return finish(b, 0.65)


def pad_snare():
    b = buffer(0.4)
    add_tone(b, 0.0, 0.12, 190, 0.5, "tri", a=0.001, d=0.08, s=0.0, r=0.03, glide=0.8)
    add_noise(b, 0.0, 0.38, 0.7, seed=50, lp_from=0.75, lp_to=0.4, hp=0.8, decay=16, a=0.001)
    return finish(b, 0.7)


def pad_hihat():
    b = buffer(0.12)
    add_noise(b, 0.0, 0.11, 0.8, seed=60, lp_from=0.95, lp_to=0.9, hp=0.97, decay=60, a=0.0005)
    return finish(b, 0.5)


def pad_openhat():
    b = buffer(0.5)
    add_noise(b, 0.0, 0.48, 0.8, seed=61, lp_from=0.95, lp_to=0.85, hp=0.97, decay=7, a=0.0005)
    return finish(b, 0.5)


def pad_tom():
    b = buffer(0.6)
    add_kick(b, 0.0, 0.9, dur=0.55, f0=220, f1=130)
    add_noise(b, 0.0, 0.05, 0.15, seed=62, lp_from=0.5, lp_to=0.2, decay=80)
    return finish(b, 0.7)


def pad_cowbell():
    b = buffer(0.45)
    for f in (587.0, 845.0):
        add_tone(b, 0.0, 0.42, f, 0.35, "square", a=0.001, d=0.06, s=0.35, r=0.3)
    return finish(b, 0.55)


def pad_crash():
    b = buffer(1.6)
    add_noise(b, 0.0, 1.58, 0.8, seed=63, lp_from=0.9, lp_to=0.6, hp=0.93, decay=2.6, a=0.001)
    add_bell(b, 0.0, 1.5, 420, 0.04, bright=2.0)
    return finish(b, 0.55)


def pad_rim():
    b = buffer(0.15)
    add_tone(b, 0.0, 0.08, 1650, 0.5, "tri", a=0.0005, d=0.03, s=0.0, r=0.03)
    add_noise(b, 0.0, 0.04, 0.4, seed=64, lp_from=0.9, lp_to=0.6, hp=0.9, decay=150, a=0.0005)
    return finish(b, 0.55)


def pad_groove():
    # 120 bpm, 2 bars = 4 s, mixed on a ring so the loop has no seam
    beat = 0.5
    b = buffer(8 * beat)
    for e in range(8):
        t = e * beat
        if e % 4 in (0, 2) or e == 7:
            add_kick(b, t, 0.7, ring=True)
        if e % 2 == 1:
            add_noise(b, t, 0.3, 0.45, seed=70 + e, lp_from=0.75, lp_to=0.4, hp=0.8, decay=16, ring=True)
    for h in range(16):
        add_noise(b, h * beat / 2, 0.08, 0.22 if h % 2 else 0.14, seed=80 + h, lp_from=0.95, lp_to=0.9,
                  hp=0.97, decay=60, ring=True)
    return normalise(b, 0.65)


def pad_applause():
    b = buffer(2.2)
    rnd = random.Random(90)
    for k in range(140):
        t = rnd.uniform(0.0, 1.9)
        amp = 0.35 * math.sin(math.pi * min(1.0, t / 1.9)) + 0.1
        add_noise(b, t, 0.03, amp, seed=1000 + k, lp_from=rnd.uniform(0.4, 0.7), lp_to=0.3, hp=0.85,
                  decay=150, a=0.0008)
    return finish(b, 0.6, fade=0.05)


def pad_whistle():
    b = buffer(0.9)
    add_tone(b, 0.0, 0.35, 1400, 0.5, "sine", a=0.02, d=0.05, s=0.9, r=0.03, glide=1.9)
    add_tone(b, 0.38, 0.5, 1300, 0.5, "sine", a=0.01, d=0.05, s=0.9, r=0.2, glide=0.55)
    return finish(b, 0.55)


def pad_trombone():
    b = buffer(2.0)
    for k, nm in enumerate(("D4", "C#4", "C4")):
        add_tone(b, k * 0.42, 0.4, note(nm), 0.45, "saw", a=0.03, d=0.05, s=0.8, r=0.08)
    add_tone(b, 1.26, 0.72, note("B3"), 0.45, "saw", a=0.03, d=0.05, s=0.8, r=0.3, vibrato=0.02,
             vib_rate=6.0)
    return finish(b, 0.6)


def pad_tada():
    b = buffer(1.4)
    for nm in ("C5", "E5", "G5"):
        add_tone(b, 0.0, 0.12, note(nm), 0.25, "saw", a=0.005, d=0.05, s=0.7, r=0.03)
        add_tone(b, 0.16, 1.2, note(nm), 0.25, "saw", a=0.01, d=0.2, s=0.7, r=0.4, vibrato=0.006)
    add_noise(b, 0.16, 0.9, 0.2, seed=95, lp_from=0.9, lp_to=0.6, hp=0.93, decay=4)
    return finish(b, 0.6)


# ---------------------------------------------------------------- sequencer loops
# Four parts of one piece: 120 bpm, 2 bars = 4 s each, all on a ring, so they
# loop without a seam and stay in step when started together.

LOOP_BARS = [("A", "min"), ("F", "maj")]


def loop_beat():
    # four on the floor: a kick on every beat, claps on two and four, open hats between
    b = buffer(4.0)
    for e in range(8):
        add_kick(b, e * 0.5, 0.7, ring=True, dur=0.3, f0=150, f1=50)
        add_noise(b, e * 0.5 + 0.25, 0.2, 0.18, seed=400 + e, lp_from=0.95, lp_to=0.85, hp=0.97, decay=14,
                  ring=True)
        if e % 2 == 1:
            for k, t in enumerate((0.0, 0.011, 0.022)):
                add_noise(b, e * 0.5 + t, 0.25 if k == 2 else 0.02, 0.4, seed=420 + e * 3 + k, lp_from=0.55,
                          lp_to=0.35, hp=0.85, decay=20 if k == 2 else 250, a=0.0008, ring=True)
    return normalise(b, 0.6)


def loop_bass():
    b = buffer(4.0)
    for k, (root, _) in enumerate(LOOP_BARS):
        r = note(root + "2")
        for e in range(8):
            f = r * (1.5 if e in (3, 6) else 1.0)
            add_tone(b, k * 2.0 + e * 0.25, 0.22, f, 0.5, "tri", a=0.004, d=0.08, s=0.5, r=0.04, ring=True)
    return normalise(b, 0.6)


def loop_keys():
    b = buffer(4.0)
    for k, (root, q) in enumerate(LOOP_BARS):
        for e in range(4):
            for f in chord_notes(root, q, 4):
                add_tone(b, k * 2.0 + e * 0.5 + 0.25, 0.18, f, 0.2, "organ", a=0.004, d=0.08, s=0.5,
                         r=0.05, ring=True)
    return normalise(b, 0.55)


def loop_lead():
    b = buffer(4.0)
    tune = [("E5", 0, .5), ("A5", .5, .5), ("C6", 1, .5), ("B5", 1.5, .5), ("A5", 2, 1), ("E5", 3, 1),
            ("F5", 4, .5), ("A5", 4.5, .5), ("C6", 5, 1), ("D6", 6, .5), ("C6", 6.5, .5), ("A5", 7, 1)]
    for nm, st, ln in tune:
        add_bell(b, st * 0.5, ln * 0.5 + 0.3, note(nm), 0.3, ring=True, bright=0.6)
    return normalise(b, 0.55)


# ---------------------------------------------------------------- music

def chord_notes(root, quality, octave):
    steps = {"maj": (0, 4, 7), "min": (0, 3, 7), "sus": (0, 5, 7), "maj7": (0, 4, 7, 11)}[quality]
    base = note(root + str(octave))
    return [base * 2 ** (s / 12) for s in steps]


def music_menu():
    # 90 bpm, 6 bars of 4/4 = 16 s; gentle pad, walking bass, pentatonic tune
    bpm = 90.0
    beat = 60.0 / bpm
    bars = [("C", "maj"), ("A", "min"), ("F", "maj"), ("G", "sus"), ("F", "maj"), ("G", "maj")]
    b = buffer(len(bars) * 4 * beat)
    for k, (root, q) in enumerate(bars):
        t0 = k * 4 * beat
        for f in chord_notes(root, q, 4):
            add_tone(b, t0, 4 * beat + 0.25, f, 0.10, "tri", a=0.35, d=0.5, s=0.8, r=0.5, ring=True)
        bass = note(root + "2")
        add_tone(b, t0, 1.9 * beat, bass, 0.32, "sine", a=0.02, d=0.3, s=0.6, r=0.2, ring=True)
        add_tone(b, t0 + 2 * beat, 1.9 * beat, bass * 1.5, 0.24, "sine", a=0.02, d=0.3, s=0.6, r=0.2,
                 ring=True)
        # soft arpeggio on the off beats
        arp = chord_notes(root, q, 5)
        for s in range(8):
            if s % 2 == 1:
                add_bell(b, t0 + s * beat / 2, 0.5, arp[(s // 2) % len(arp)], 0.06, ring=True, bright=0.4)
    tune = [("E5", 0, 1.5), ("G5", 1.5, 0.5), ("A5", 2, 1), ("G5", 3, 1),
            ("E5", 4, 1), ("C5", 5, 1), ("D5", 6, 2),
            ("C5", 8, 1), ("D5", 9, 0.5), ("E5", 9.5, 0.5), ("F5", 10, 1), ("A5", 11, 1),
            ("G5", 12, 2), ("D5", 14, 2),
            ("A5", 16, 1.5), ("G5", 17.5, 0.5), ("F5", 18, 1), ("E5", 19, 1),
            ("D5", 20, 1), ("B4", 21, 1), ("D5", 22, 2)]
    for nm, st, ln in tune:
        add_tone(b, st * beat, ln * beat * 0.95, note(nm), 0.2, "organ", a=0.03, d=0.2, s=0.6, r=0.2,
                 vibrato=0.004, ring=True)
    return normalise(b, 0.6)


def music_game():
    # 120 bpm, 8 bars = 16 s; driving bass, off-beat chord stabs, drums, bouncy lead
    bpm = 120.0
    beat = 60.0 / bpm
    bars = [("C", "maj"), ("G", "maj"), ("A", "min"), ("F", "maj")] * 2
    b = buffer(len(bars) * 4 * beat)
    for k, (root, q) in enumerate(bars):
        t0 = k * 4 * beat
        r = note(root + "2")
        for e in range(8):
            f = r * (2.0 if e % 4 == 3 else 1.0)
            add_tone(b, t0 + e * beat / 2, beat / 2 * 0.8, f, 0.26, "tri", a=0.005, d=0.08, s=0.5,
                     r=0.04, ring=True)
        for e in range(4):
            for f in chord_notes(root, q, 4):
                add_tone(b, t0 + e * beat + beat / 2, beat * 0.3, f, 0.06, "square", a=0.005, d=0.08,
                         s=0.4, r=0.05, ring=True)
        for e in range(4):
            add_kick(b, t0 + e * beat, 0.35 if e % 2 == 0 else 0.25, ring=True)
            if e % 2 == 1:
                add_noise(b, t0 + e * beat, 0.15, 0.14, seed=100 + k * 4 + e, lp_from=0.5, lp_to=0.3,
                          hp=0.85, decay=30, ring=True)
        for e in range(8):
            add_noise(b, t0 + e * beat / 2, 0.04, 0.05 if e % 2 else 0.03, seed=200 + k * 8 + e,
                      lp_from=0.9, lp_to=0.9, hp=0.6, decay=120, ring=True)
    lead = [("E5", 0, .5), ("G5", .5, .5), ("C6", 1, 1), ("G5", 2, .5), ("E5", 2.5, .5), ("G5", 3, 1),
            ("D5", 4, .5), ("G5", 4.5, .5), ("B5", 5, 1), ("A5", 6, .5), ("G5", 6.5, .5), ("D5", 7, 1),
            ("C5", 8, .5), ("E5", 8.5, .5), ("A5", 9, 1), ("G5", 10, .5), ("E5", 10.5, .5), ("C5", 11, 1),
            ("F5", 12, .5), ("A5", 12.5, .5), ("C6", 13, .5), ("A5", 13.5, .5), ("G5", 14, 2)]
    for rep in range(2):
        for nm, st, ln in lead:
            if rep == 1 and st >= 14:
                # second time round, step down so the loop lands back on the opening
                nm = "D5" if st == 14 else nm
            add_tone(b, (rep * 16 + st) * beat, ln * beat * 0.85, note(nm), 0.16, "square", a=0.006,
                     d=0.08, s=0.55, r=0.05, ring=True)
            add_tone(b, (rep * 16 + st) * beat, ln * beat * 0.85, note(nm) * 2, 0.04, "sine", a=0.006,
                     d=0.08, s=0.5, r=0.05, ring=True)
    return normalise(b, 0.6)


def music_win():
    # 96 bpm, 4 bars = 10 s; brassy fanfare over big chords and a timpani-like roll
    bpm = 96.0
    beat = 60.0 / bpm
    bars = [("C", "maj"), ("F", "maj"), ("G", "maj"), ("C", "maj")]
    b = buffer(len(bars) * 4 * beat)
    for k, (root, q) in enumerate(bars):
        t0 = k * 4 * beat
        for f in chord_notes(root, q, 3) + chord_notes(root, q, 4):
            add_tone(b, t0, 4 * beat + 0.2, f, 0.06, "saw", a=0.06, d=0.4, s=0.75, r=0.4, ring=True)
        add_kick(b, t0, 0.45, ring=True, dur=0.6, f0=110, f1=70)
        add_kick(b, t0 + 2 * beat, 0.35, ring=True, dur=0.6, f0=110, f1=70)
        add_tone(b, t0, 4 * beat, note(root + "2"), 0.25, "sine", a=0.02, d=0.5, s=0.7, r=0.3, ring=True)
        for e in range(4):
            add_noise(b, t0 + e * beat + beat / 2, 0.2, 0.05, seed=300 + k * 4 + e, lp_from=0.9,
                      lp_to=0.9, hp=0.7, decay=14, ring=True)
    fanfare = [("G4", 0, .5), ("C5", .5, .5), ("E5", 1, .5), ("G5", 1.5, 2.5),
               ("A5", 4, .75), ("G5", 4.75, .25), ("F5", 5, 1), ("A5", 6, 1), ("C6", 7, 1),
               ("B5", 8, .75), ("A5", 8.75, .25), ("G5", 9, 1), ("D5", 10, 1), ("B4", 11, 1),
               ("C5", 12, 1), ("E5", 13, 1), ("G5", 14, 1), ("E5", 15, .5), ("D5", 15.5, .5)]
    for nm, st, ln in fanfare:
        add_tone(b, st * beat, ln * beat * 0.92, note(nm), 0.2, "saw", a=0.02, d=0.1, s=0.8, r=0.08,
                 vibrato=0.005, vib_rate=5.5, ring=True)
        add_tone(b, st * beat, ln * beat * 0.92, note(nm) / 2, 0.08, "tri", a=0.02, d=0.1, s=0.8, r=0.08,
                 ring=True)
    return normalise(b, 0.62)


CLIPS = {
    "click": click, "correct": correct, "wrong": wrong, "levelup": levelup, "reward": reward,
    "clock": clock, "lose": lose, "fail": fail, "card": card, "star": star,
    "pad_drum": pad_drum, "pad_clap": pad_clap, "pad_horn": pad_horn, "pad_laser": pad_laser,
    "pad_boing": pad_boing, "pad_bell": pad_bell,
    "pad_snare": pad_snare, "pad_hihat": pad_hihat, "pad_openhat": pad_openhat, "pad_tom": pad_tom,
    "pad_cowbell": pad_cowbell, "pad_crash": pad_crash, "pad_rim": pad_rim, "pad_groove": pad_groove,
    "pad_applause": pad_applause, "pad_whistle": pad_whistle, "pad_trombone": pad_trombone,
    "pad_tada": pad_tada,
    "loop_beat": loop_beat, "loop_bass": loop_bass, "loop_keys": loop_keys, "loop_lead": loop_lead,
    "music_menu": music_menu, "music_game": music_game, "music_win": music_win,
}


def main(argv):
    out = argv[0] if argv else OUT
    os.makedirs(out, exist_ok=True)
    for name, make in CLIPS.items():
        buf = make()
        path = os.path.join(out, name + ".wav")
        write(path, buf)
        print("%-12s %6.2f s" % (name, len(buf) / RATE))


if __name__ == "__main__":
    main(sys.argv[1:])
