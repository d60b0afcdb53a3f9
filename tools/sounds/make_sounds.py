#!/usr/bin/env python3
"""Makes the game's music loops and sound effects: small synthesised tracks, encoded with oggenc (vorbis-tools).

    tools/sounds/make_sounds.py [assets folder]

Each track is a few bars of a chord progression in its own mood (menu, dungeon, combat, boss), built so that
its end meets its start and it loops without a click. Mono, 22050 Hz, low Vorbis quality: small files.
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

# Semitones above A2 (110 Hz) of each chord's root, and the chord's kind.
MINOR, MAJOR = (0, 3, 7), (0, 4, 7)

# name: (beats per minute, progression, mood)
MUSIC = {
    "main-menu": (72, [(0, MINOR), (8, MAJOR), (3, MAJOR), (10, MAJOR)], "calm"),
    "end-quest": (80, [(3, MAJOR), (10, MAJOR), (5, MAJOR), (3, MAJOR)], "calm"),
    "game-normal-loop1": (64, [(0, MINOR), (5, MINOR), (0, MINOR), (7, MAJOR)], "dungeon"),
    "game-normal-loop2": (60, [(2, MINOR), (10, MAJOR), (7, MINOR), (2, MINOR)], "dungeon"),
    "game-normal-loop3": (68, [(5, MINOR), (0, MINOR), (3, MAJOR), (5, MINOR)], "dungeon"),
    "game-combat-loop1": (120, [(0, MINOR), (0, MINOR), (8, MAJOR), (7, MAJOR)], "combat"),
    "game-combat-loop2": (126, [(2, MINOR), (5, MINOR), (2, MINOR), (9, MAJOR)], "combat"),
    "game-combat-loop3": (116, [(4, MINOR), (0, MAJOR), (2, MAJOR), (4, MINOR)], "combat"),
    "game-combat-loop4": (132, [(0, MINOR), (3, MAJOR), (5, MINOR), (7, MAJOR)], "combat"),
    "game-boss1": (100, [(0, MINOR), (1, MAJOR), (0, MINOR), (6, MINOR)], "boss"),
    "game-boss2": (96, [(5, MINOR), (6, MAJOR), (5, MINOR), (11, MINOR)], "boss"),
    "game-boss3": (104, [(3, MINOR), (4, MAJOR), (3, MINOR), (9, MINOR)], "boss"),
    "game-boss4": (92, [(7, MINOR), (8, MAJOR), (7, MINOR), (1, MINOR)], "boss"),
    "game-boss5": (108, [(10, MINOR), (11, MAJOR), (10, MINOR), (4, MINOR)], "boss"),
}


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


def noise(buf, start, length, volume, rng, decay=30.0):
    n0 = int(start * RATE)
    for i in range(int(length * RATE)):
        if n0 + i >= len(buf):
            break
        buf[n0 + i] += volume * rng.uniform(-1, 1) * math.exp(-decay * i / RATE)


def kick(buf, start, volume):
    n0 = int(start * RATE)
    for i in range(int(0.25 * RATE)):
        if n0 + i >= len(buf):
            break
        t = i / RATE
        buf[n0 + i] += volume * math.sin(2 * math.pi * (50 + 70 * math.exp(-25 * t)) * t) * math.exp(-12 * t)


def music(bpm, progression, mood, seed):
    rng = random.Random(seed)
    beat = 60.0 / bpm
    bar = 4 * beat
    buf = [0.0] * int(bar * len(progression) * RATE)
    for b, (root, chord) in enumerate(progression):
        t0 = b * bar
        # Pad: the chord held over the bar (it ends inside the loop, so the loop point is silent).
        for interval in chord:
            tone(buf, t0, bar, freq(root + interval), 0.10, attack=0.3, release=0.6)
        tone(buf, t0, bar, freq(root, -1), 0.16 if mood == "boss" else 0.10, harmonics=(1.0, 0.5), release=0.5)
        if mood in ("calm", "dungeon"):
            # A slow arpeggio over the chord.
            for k in range(4 if mood == "calm" else 2):
                step = bar / (4 if mood == "calm" else 2)
                note = chord[rng.randrange(len(chord))]
                tone(buf, t0 + k * step, step, freq(root + note, 1), 0.07, harmonics=(1.0, 0.2), release=step * 0.8)
        else:
            # Drums on every beat, a driving bass in eighths.
            for k in range(4):
                kick(buf, t0 + k * beat, 0.45 if mood == "boss" else 0.35)
                noise(buf, t0 + k * beat + beat / 2, 0.08, 0.12, rng)
            for k in range(8):
                tone(buf, t0 + k * beat / 2, beat / 2, freq(root, -1 if k % 2 else 0), 0.09, harmonics=(1.0, 0.6, 0.3),
                     attack=0.005, release=0.08)
    return buf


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
    music_dir = os.path.join(assets, "Sounds", "Music")
    sfx_dir = os.path.join(assets, "Sounds", "Sfx")
    os.makedirs(music_dir, exist_ok=True)
    os.makedirs(sfx_dir, exist_ok=True)
    for seed, (name, (bpm, progression, mood)) in enumerate(sorted(MUSIC.items())):
        write_ogg(music(bpm, progression, mood, seed), os.path.join(music_dir, name + ".ogg"), -1)
    for seed, (name, make) in enumerate(sorted(SFX.items())):
        write_ogg(make(seed), os.path.join(sfx_dir, name + ".ogg"), 0)


if __name__ == "__main__":
    main()
