#!/usr/bin/env python3
"""Makes the game's sound effects: small synthesised sounds, encoded with oggenc (vorbis-tools). The effects
are made from their names, so every sound the game asks for by name exists. (The music is composed by
art/music/compose.py.)

    tools/sounds/make_sounds.py [assets folder]

Mono, 22050 Hz, low Vorbis quality: small files.
"""
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050

def freq(semitones, octave=0):
    return 110.0 * 2 ** (semitones / 12.0 + octave)


def tone(buf, start, length, f, volume, harmonics=(1.0, 0.35, 0.15), attack=0.02, release=0.3):
    n0, n = int(start * RATE), int(length * RATE)
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    for i in range(n):
        if n0 + i >= len(buf):
            break
        env = min(1.0, i / a) * min(1.0, (n - i) / r)
        t = i / RATE
        s = sum(h * math.sin(2 * math.pi * f * (k + 1) * t) for k, h in enumerate(harmonics))
        buf[n0 + i] += volume * env * s


def page_turn(seed):
    rng = random.Random(seed)
    buf = [0.0] * int(0.35 * RATE)
    # A soft rustle: noise rising then fading, slightly brighter at the start.
    for i in range(len(buf)):
        t = i / RATE
        env = min(1.0, t / 0.05) * math.exp(-9 * t)
        buf[i] = 0.35 * env * rng.uniform(-1, 1)
    # Smooth it (the rustle of paper, not a hiss).
    for _ in range(2):
        buf = [(buf[max(0, i - 1)] + buf[i] + buf[min(len(buf) - 1, i + 1)]) / 3 for i in range(len(buf))]
    return buf


def click(seed):
    buf = [0.0] * int(0.12 * RATE)
    tone(buf, 0.0, 0.12, 880.0, 0.3, harmonics=(1.0, 0.3), attack=0.002, release=0.1)
    return buf



# --- the game's sound effects, each synthesised from its name: a kind (the part after "sfx-") and a number that
# varies pitch and length, so every name of the game has a sound of the right character.

def sweep(buf, start, length, f0, f1, volume, harmonics=(1.0, 0.3), attack=0.005, release=0.1, vibrato=0.0):
    n0, n = int(start * RATE), int(length * RATE)
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    phase = 0.0
    for i in range(n):
        if n0 + i >= len(buf):
            break
        t = i / n
        f = f0 + (f1 - f0) * t
        if vibrato:
            f *= 1.0 + vibrato * math.sin(2 * math.pi * 7 * i / RATE)
        phase += 2 * math.pi * f / RATE
        env = min(1.0, i / a) * min(1.0, (n - i) / r)
        buf[n0 + i] += volume * env * sum(h * math.sin(phase * (k + 1)) for k, h in enumerate(harmonics))


def hiss(buf, start, length, volume, rng, smooth=1, attack=0.01):
    n0, n = int(start * RATE), int(length * RATE)
    a = max(1, int(attack * RATE))
    raw = [rng.uniform(-1, 1) for _ in range(n)]
    for _ in range(smooth):
        raw = [(raw[max(0, i - 1)] + raw[i] + raw[min(n - 1, i + 1)]) / 3 for i in range(n)]
    for i in range(n):
        if n0 + i >= len(buf):
            break
        env = min(1.0, i / a) * (1.0 - i / n) ** 2
        buf[n0 + i] += volume * env * raw[i]


def effect(name):
    rng = random.Random(name)
    number = int("".join(c for c in name if c.isdigit()) or "1")
    kind = name[len("sfx-"):].rstrip("0123456789")
    vary = 1.0 + 0.07 * ((number * 37) % 7 - 3)
    buf = [0.0] * int(1.2 * RATE)
    length = 0.4
    if kind.startswith("attack-melee"):
        hiss(buf, 0, 0.25, 0.5, rng, smooth=2)
        sweep(buf, 0.12, 0.15, 160 * vary, 70 * vary, 0.5, harmonics=(1.0, 0.5, 0.2))
        length = 0.3
    elif kind == "attack-arrow":
        sweep(buf, 0, 0.3, 1800, 900, 0.2, harmonics=(1.0,))
        hiss(buf, 0, 0.3, 0.15, rng, smooth=1)
        length = 0.32
    elif kind == "attack-wand-std":
        sweep(buf, 0, 0.35, 400, 1600, 0.3, harmonics=(1.0, 0.5, 0.25), vibrato=0.05)
    elif kind.startswith("char-") and "-hurt" in kind:
        base = 330 if "female" in kind else 90 if "monster" in kind else 160
        sweep(buf, 0, 0.28, base * 1.2 * vary, base * vary, 0.45, harmonics=(1.0, 0.6, 0.3, 0.15), vibrato=0.03)
        hiss(buf, 0, 0.1, 0.15, rng, smooth=2)
        length = 0.3
    elif kind.startswith("char-") and "-die" in kind:
        base = 300 if "female" in kind else 80 if "monster" in kind else 140
        sweep(buf, 0, 0.9, base * 1.3 * vary, base * 0.6 * vary, 0.45, harmonics=(1.0, 0.6, 0.3, 0.15),
              release=0.4, vibrato=0.05)
        length = 0.95
    elif kind.startswith("game-steps"):
        # Two footfalls that loop while a figure walks.
        light = "fly" in kind
        for k in range(2):
            if light:
                hiss(buf, k * 0.3, 0.2, 0.2, rng, smooth=3, attack=0.05)
            else:
                sweep(buf, k * 0.3, 0.09, 110 * vary, 60 * vary, 0.5, harmonics=(1.0, 0.4))
                hiss(buf, k * 0.3, 0.06, 0.25, rng, smooth=3)
        length = 0.6
    elif kind == "game-hero-exit":
        for k, semis in enumerate((0, 4, 7, 12)):
            sweep(buf, k * 0.12, 0.4, freq(semis, 2), freq(semis, 2), 0.2, release=0.3)
        length = 0.9
    elif kind in ("game-item-found", "std-coins"):
        for k in range(3 if kind == "std-coins" else 2):
            f = rng.uniform(2200, 3200) if kind == "std-coins" else freq(7 + 5 * k, 2)
            sweep(buf, k * 0.09, 0.3, f, f, 0.2, harmonics=(1.0, 0.3, 0.1), release=0.25)
        length = 0.5
    elif kind == "game-level-success":
        for k, semis in enumerate((0, 4, 7, 12, 7, 12)):
            sweep(buf, k * 0.15, 0.3, freq(semis, 1), freq(semis, 1), 0.2, harmonics=(1.0, 0.5, 0.2))
        length = 1.1
    elif kind == "game-level-failed":
        for k, semis in enumerate((7, 3, 0, -5)):
            sweep(buf, k * 0.22, 0.35, freq(semis, 1), freq(semis, 1) * 0.97, 0.2, harmonics=(1.0, 0.5, 0.2))
        length = 1.15
    elif kind in ("game-search", "game-search-area"):
        hiss(buf, 0, 0.35 if kind == "game-search" else 0.7, 0.4, rng, smooth=3, attack=0.08)
        length = 0.4 if kind == "game-search" else 0.75
    elif kind == "game-spawn-enemy":
        sweep(buf, 0, 0.8, 50, 90, 0.5, harmonics=(1.0, 0.6, 0.4), release=0.3)
        hiss(buf, 0, 0.8, 0.2, rng, smooth=4, attack=0.2)
        length = 0.85
    elif kind == "game-toast":
        sweep(buf, 0, 0.1, 1320, 1320, 0.2, harmonics=(1.0,))
        length = 0.12
    elif kind == "game-trap-disarm":
        for k in range(3):
            sweep(buf, k * 0.1, 0.05, 900 + 300 * k, 700 + 300 * k, 0.3, harmonics=(1.0, 0.5))
        length = 0.4
    elif kind == "game-enemy-spell":
        for semis in (0, 1, 6):
            sweep(buf, 0, 0.8, freq(semis), freq(semis) * 0.95, 0.15, harmonics=(1.0, 0.5, 0.3), release=0.4)
        length = 0.85
    elif kind == "spell-buff":
        sweep(buf, 0, 0.7, 440 * vary, 880 * vary, 0.2, harmonics=(1.0, 0.5, 0.25), vibrato=0.02, release=0.3)
        sweep(buf, 0.1, 0.6, 660 * vary, 1320 * vary, 0.12, harmonics=(1.0,), release=0.3)
        length = 0.75
    elif kind in ("spell-burn", "spell-fireball"):
        hiss(buf, 0, 0.9, 0.55, rng, smooth=5, attack=0.05)
        sweep(buf, 0, 0.6, 120, 60, 0.25, harmonics=(1.0, 0.5))
        length = 0.95
    elif kind == "spell-summon":
        sweep(buf, 0, 1.0, 80, 320, 0.3, harmonics=(1.0, 0.5, 0.3), vibrato=0.04, release=0.4)
        length = 1.05
    elif kind == "spell-swoosh":
        hiss(buf, 0, 0.45, 0.45, rng, smooth=3, attack=0.15)
        length = 0.5
    elif kind == "spell-warcry":
        sweep(buf, 0, 0.8, 130 * vary, 180 * vary, 0.35, harmonics=(1.0, 0.7, 0.5, 0.35, 0.2), vibrato=0.06,
              release=0.3)
        length = 0.85
    else:
        sweep(buf, 0, 0.3, 600, 600, 0.2)
    return buf[: int(length * RATE)]


EFFECTS = [
    "sfx-attack-arrow", "sfx-attack-melee1", "sfx-attack-melee2", "sfx-attack-melee3", "sfx-attack-melee4",
    "sfx-attack-melee6", "sfx-attack-melee7", "sfx-attack-wand-std",
    "sfx-char-female-die1", "sfx-char-female-hurt1", "sfx-char-female-hurt2", "sfx-char-male-die1",
    "sfx-char-male-die2", "sfx-char-male-hurt1", "sfx-char-male-hurt2", "sfx-char-male-hurt3", "sfx-char-male-hurt4",
    "sfx-char-monster-die2", "sfx-char-monster-die3", "sfx-char-monster-die4", "sfx-char-monster-die6",
    "sfx-char-monster-die7", "sfx-char-monster-die9", "sfx-char-monster-hurt1", "sfx-char-monster-hurt2",
    "sfx-char-monster-hurt4", "sfx-char-monster-hurt5", "sfx-char-monster-hurt6", "sfx-char-monster-hurt7",
    "sfx-game-enemy-spell", "sfx-game-hero-exit", "sfx-game-item-found", "sfx-game-level-failed",
    "sfx-game-level-success", "sfx-game-search", "sfx-game-search-area", "sfx-game-spawn-enemy",
    "sfx-game-steps-fly1", "sfx-game-steps-hum1", "sfx-game-steps-hum2", "sfx-game-steps-hum3", "sfx-game-steps-hum4",
    "sfx-game-steps-hum5", "sfx-game-steps-hum6", "sfx-game-steps-hum7", "sfx-game-steps-monster1",
    "sfx-game-toast", "sfx-game-trap-disarm",
    "sfx-spell-buff1", "sfx-spell-buff2", "sfx-spell-buff3", "sfx-spell-buff4", "sfx-spell-buff5", "sfx-spell-buff6",
    "sfx-spell-buff7", "sfx-spell-burn1", "sfx-spell-fireball", "sfx-spell-summon1", "sfx-spell-swoosh1",
    "sfx-spell-swoosh3", "sfx-spell-warcry1", "sfx-spell-warcry2", "sfx-std-coins",
]

SFX = {"page": page_turn, "click": click}


def write_ogg(samples, path, quality):
    peak = max(1e-6, max(abs(s) for s in samples))
    gain = min(1.0, 0.9 / peak)
    with tempfile.NamedTemporaryFile(suffix=".wav", delete=False) as tmp:
        wav_path = tmp.name
    try:
        with wave.open(wav_path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * gain)) * 32767)) for s in samples))
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "-o", path, wav_path], check=True)
    finally:
        os.remove(wav_path)


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    sfx_dir = os.path.join(assets, "Sounds", "Sfx")
    os.makedirs(sfx_dir, exist_ok=True)
    for seed, (name, make) in enumerate(sorted(SFX.items())):
        write_ogg(make(seed), os.path.join(sfx_dir, name + ".ogg"), 0)
    for name in EFFECTS:
        write_ogg(effect(name), os.path.join(sfx_dir, name + ".ogg"), 0)


if __name__ == "__main__":
    main()
