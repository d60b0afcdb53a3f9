#!/usr/bin/env python3
"""Composes the game's fourteen music tracks as scores (MIDI, written with mido) and renders them with fluidsynth
and the General MIDI sound font into looping OGG files (oggenc). scripts/install-asset-tools installs the tools.

    /usr/bin/python3 art/music/compose.py [--scores-only] [--only NAME]

Each track is a piece of sections (A, B, ...) over chord progressions in its own key, mode, tempo and band: calm
for the menu and the quest end, sparse and dark in the dungeon, driving in combat, heavy for bosses. The last bar
of a piece leads back to its first. A seamless loop: the piece is rendered once with the seconds that ring on past
its end (reverb, long notes), and that tail is mixed onto its start, which is what a player looping the file
hears. The file begins some 30 ms before the first downbeat, so no note starts at its wrap point.
"""
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

import mido

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SCORES = os.path.join(HERE, "scores")
OUT = os.path.join(ROOT, "assets", "Sounds", "Music")
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 22050
TPB = 480  # ticks per beat
TAIL_SECONDS = 8  # what may ring on past the end: reverb, long notes
LEAD_IN_SECONDS = (0.015, 0.045)  # shorter than the shortest note of any tempo: no note starts at the wrap point

SCALES = {"minor": [0, 2, 3, 5, 7, 8, 10], "harmonic": [0, 2, 3, 5, 7, 8, 11], "dorian": [0, 2, 3, 5, 7, 9, 10],
          "major": [0, 2, 4, 5, 7, 9, 11], "phrygian": [0, 1, 3, 5, 7, 8, 10]}

# General MIDI programs of each mood's band.
BANDS = {
    "calm": dict(pad=48, arp=46, lead=73, lead2=68, bass=42, perc=47),
    "triumph": dict(pad=48, arp=46, lead=61, lead2=60, bass=58, perc=47),
    "dungeon": dict(pad=52, arp=46, lead=71, lead2=8, bass=43, perc=14),
    "combat": dict(pad=49, arp=48, lead=60, lead2=56, bass=43, perc=47),
    "boss": dict(pad=52, arp=48, lead=61, lead2=57, bass=43, perc=47),
}

# name: tempo (bpm, so a beat is a whole number of samples), tonic (MIDI note), scale, mood, form, the sections'
# chord progressions (scale degrees, one per bar; 8 bars a section), seed of the melodies.
TRACKS = {
    "main-menu": (72, 50, "minor", "calm", "AABA", {"A": [0, 5, 3, 4, 0, 5, 6, 4], "B": [5, 2, 3, 0, 5, 6, 3, 4]}, 11),
    "end-quest": (84, 48, "major", "triumph", "ABAC",
                  {"A": [0, 3, 4, 0, 5, 3, 1, 4], "B": [5, 3, 0, 4, 5, 3, 1, 4], "C": [3, 4, 2, 5, 3, 4, 3, 4]}, 12),
    "game-normal-loop1": (63, 45, "minor", "dungeon", "ABA",
                          {"A": [0, 0, 5, 5, 3, 3, 4, 4], "B": [5, 5, 2, 2, 3, 3, 4, 4]}, 21),
    "game-normal-loop2": (70, 50, "dorian", "dungeon", "ABAC",
                          {"A": [0, 3, 0, 3, 6, 5, 6, 4], "B": [2, 3, 0, 0, 2, 3, 4, 4], "C": [5, 6, 0, 0, 5, 6, 4, 4]},
                          22),
    "game-normal-loop3": (60, 47, "phrygian", "dungeon", "ABA",
                          {"A": [0, 1, 0, 1, 5, 6, 0, 6], "B": [3, 3, 1, 1, 5, 5, 6, 6]}, 23),
    "game-combat-loop1": (126, 45, "harmonic", "combat", "AABACB",
                          {"A": [0, 0, 5, 4, 0, 0, 5, 4], "B": [5, 3, 0, 4, 5, 3, 1, 4], "C": [3, 3, 4, 4, 5, 5, 4, 4]},
                          31),
    "game-combat-loop2": (135, 50, "minor", "combat", "AABAB",
                          {"A": [0, 6, 5, 6, 0, 6, 5, 4], "B": [3, 4, 5, 5, 3, 4, 6, 4]}, 32),
    "game-combat-loop3": (120, 52, "dorian", "combat", "ABABC",
                          {"A": [0, 3, 0, 3, 0, 3, 6, 4], "B": [5, 6, 0, 0, 5, 6, 4, 4], "C": [3, 3, 0, 0, 1, 1, 4, 4]},
                          33),
    "game-combat-loop4": (140, 43, "harmonic", "combat", "AABBA",
                          {"A": [0, 5, 0, 4, 0, 5, 1, 4], "B": [3, 0, 5, 4, 3, 0, 1, 4]}, 34),
    "game-boss1": (100, 40, "harmonic", "boss", "ABAC",
                   {"A": [0, 0, 1, 0, 0, 0, 1, 4], "B": [5, 5, 3, 4, 5, 5, 1, 4], "C": [3, 3, 1, 1, 5, 5, 4, 4]}, 41),
    "game-boss2": (105, 45, "phrygian", "boss", "AABA",
                   {"A": [0, 1, 0, 6, 0, 1, 5, 1], "B": [3, 1, 3, 1, 5, 6, 5, 1]}, 42),
    "game-boss3": (98, 42, "harmonic", "boss", "ABAB",
                   {"A": [0, 5, 1, 4, 0, 5, 1, 4], "B": [3, 3, 0, 0, 5, 5, 4, 4]}, 43),
    "game-boss4": (108, 38, "minor", "boss", "ABAC",
                   {"A": [0, 0, 6, 6, 5, 5, 4, 4], "B": [0, 5, 6, 4, 0, 5, 6, 4], "C": [3, 4, 5, 5, 3, 4, 6, 6]}, 44),
    "game-boss5": (90, 41, "phrygian", "boss", "ABAB",
                   {"A": [0, 1, 0, 1, 3, 1, 0, 1], "B": [5, 6, 5, 1, 3, 6, 5, 1]}, 45),
}


class Score:
    """Notes per part, in beats; written as one MIDI track per part."""

    def __init__(self, bpm):
        self.bpm = bpm
        self.parts = {}

    def note(self, part, beat, length, pitch, velocity):
        self.parts.setdefault(part, []).append((beat, length, int(pitch), max(1, min(127, int(velocity)))))

    def write(self, path, programs, beats):
        mid = mido.MidiFile(ticks_per_beat=TPB)
        meta = mido.MidiTrack()
        meta.append(mido.MetaMessage("set_tempo", tempo=round(60_000_000 / self.bpm), time=0))
        meta.append(mido.MetaMessage("time_signature", numerator=4, denominator=4, time=0))
        meta.append(mido.MetaMessage("end_of_track", time=round(beats * TPB)))
        mid.tracks.append(meta)
        channel = 0
        for part, notes in self.parts.items():
            ch = 9 if part == "drums" else channel
            if part != "drums":
                channel += 1 + (channel == 8)
            track = mido.MidiTrack()
            program, volume, reverb = programs[part]
            if ch != 9:
                track.append(mido.Message("program_change", channel=ch, program=program, time=0))
            track.append(mido.Message("control_change", channel=ch, control=7, value=volume, time=0))
            track.append(mido.Message("control_change", channel=ch, control=91, value=reverb, time=0))
            events = []
            for beat, length, pitch, vel in notes:
                on, off = round(beat * TPB), round((beat + length) * TPB) - 1
                events += [(on, 1, pitch, vel), (off, 0, pitch, 0)]
            now = 0
            for tick, is_on, pitch, vel in sorted(events):
                kind = "note_on" if is_on else "note_off"
                track.append(mido.Message(kind, channel=ch, note=pitch, velocity=vel, time=tick - now))
                now = tick
            mid.tracks.append(track)
        mid.save(path)


def chord_tones(tonic, scale, degree, seventh=False):
    steps = [degree, degree + 2, degree + 4] + ([degree + 6] if seventh else [])
    return [tonic + 12 * (s // 7) + SCALES[scale][s % 7] for s in steps]


def scale_pitch(tonic, scale, step):
    return tonic + 12 * (step // 7) + SCALES[scale][step % 7]


# Rhythms of a two-bar melodic phrase (beats), per mood.
RHYTHMS = {
    "calm": [[1.5, 0.5, 1, 1, 2, 2], [1, 1, 1, 1, 3, 1], [2, 1, 1, 1.5, 0.5, 2], [0.5, 0.5, 1, 2, 1, 1, 2]],
    "triumph": [[1, 0.5, 0.5, 2, 1, 1, 2], [1.5, 0.5, 1, 1, 3, 1], [0.5, 0.5, 1, 1, 1, 2, 2]],
    "dungeon": [[3, 1, 4], [2, 2, 1, 3], [4, 1, 1, 2], [1, 3, 2, 2]],
    "combat": [[0.5, 0.5, 1, 0.5, 0.5, 1, 2, 1, 1], [1, 0.5, 0.5, 1, 1, 1.5, 0.5, 2], [0.75, 0.75, 0.5, 1, 1, 2, 2]],
    "boss": [[2, 1, 1, 2, 2], [1, 1, 2, 3, 1], [1.5, 0.5, 2, 1, 1, 2], [3, 1, 3, 1]],
}


def melody(score, part, rnd, start, chords, tonic, scale, mood, velocity, octave, rhythm, contour):
    """A section's melody: one two-bar motif (rhythm and contour) laid over each pair of bars, moved so it starts
    on a tone of the bar's chord; the section's last phrase ends long on the chord's root."""
    base = 7 * octave
    for phrase in range(len(chords) // 2):
        degree = chords[phrase * 2]
        first = base + degree + rnd.choice([0, 2, 4 if mood != "dungeon" else 0])
        beat = start + phrase * 8
        steps = contour if phrase % 2 == 0 else [c + rnd.choice([-1, 0, 0, 1]) for c in contour]
        last = phrase == len(chords) // 2 - 1
        for i, (length, step) in enumerate(zip(rhythm, steps)):
            s = first + step
            bar_degree = chords[phrase * 2 + (1 if beat - (start + phrase * 8) >= 4 else 0)]
            if last and i == len(rhythm) - 1:
                s = base + bar_degree + (7 if bar_degree < 3 else 0)
            if mood == "dungeon" and rnd.random() < 0.25 and i > 0:
                beat += length  # a rest: the dungeon's tunes leave room
                continue
            accent = 1.0 if (beat - start) % 4 == 0 else 0.85
            score.note(part, beat, length * (0.95 if mood != "combat" else 0.8), scale_pitch(tonic, scale, s),
                       velocity * accent + rnd.randint(-5, 5))
            beat += length


def accompany(score, rnd, start, chords, tonic, scale, mood, bpm, section, intensity):
    for bar, degree in enumerate(chords):
        b = start + bar * 4
        tones = chord_tones(tonic, scale, degree, seventh=(mood in ("calm", "dungeon") and bar % 2 == 1))
        root = tonic + SCALES[scale][degree % 7] - 12
        if mood in ("calm", "triumph"):
            for p in tones:
                score.note("pad", b, 4, p + 12, 52 + 6 * intensity)
            pattern = [0, 1, 2, 1, 3 if len(tones) > 3 else 2, 1, 2, 1]
            for i, k in enumerate(pattern):
                score.note("arp", b + i * 0.5, 0.9, tones[k] + (12 if i >= 4 else 0), 58 + rnd.randint(-6, 6))
            score.note("bass", b, 4 if mood == "calm" else 2, root, 70)
            if mood == "triumph":
                score.note("bass", b + 2, 2, root + 7, 64)
                if bar % 2 == 0:
                    score.note("perc", b, 1, tonic - 24, 70)
            elif bar == 0:
                score.note("perc", b, 2, tonic - 24, 50)
        elif mood == "dungeon":
            for p in tones[:3]:
                score.note("pad", b, 4, p, 44 + 4 * intensity)
            score.note("bass", b, 4, root - 12 if root - 12 >= 28 else root, 72)
            for i in range(4):
                if rnd.random() < 0.55:
                    score.note("arp", b + i + rnd.choice([0, 0.5]), 1.5, rnd.choice(tones) + 12, 40 + rnd.randint(0, 14))
            if bar == 0:
                score.note("perc", b, 4, tonic + 12, 58)
            if bar % 2 == 0:
                score.note("drums", b, 1, 35, 52)
        elif mood == "combat":
            for p in tones:
                score.note("pad", b, 4, p, 50 + 5 * intensity)
            for i in range(8):
                p = root + 12 + (7 if i % 4 == 3 else 0) + (12 if i % 2 else 0)
                score.note("arp", b + i * 0.5, 0.3, p, 74 + (10 if i % 2 == 0 else 0))
            score.note("bass", b, 1.5, root, 84)
            score.note("bass", b + 2, 1.5, root, 78)
            score.note("perc", b, 0.5, tonic - 12 + (0 if degree in (0, 5) else 7) - 12, 88)
            score.note("perc", b + 2.5, 0.5, tonic - 24, 70)
            for beat_in, drum, vel in ((0, 36, 100), (1, 38, 78), (1.5, 36, 70), (2, 36, 96), (3, 38, 84), (3.5, 38, 60)):
                score.note("drums", b + beat_in, 0.25, drum, vel)
            for i in range(8):
                score.note("drums", b + i * 0.5, 0.25, 42, 48 + (12 if i % 2 == 0 else 0))
            if bar == 0:
                score.note("drums", b, 2, 49, 96)
        else:  # boss
            for p in tones:
                score.note("pad", b, 4, p, 62 + 5 * intensity)
            for i in range(8):
                p = root + 12 + (1 if i == 7 and bar % 2 == 1 else 0)
                score.note("arp", b + i * 0.5, 0.4, p, 82 if i % 2 == 0 else 70)
            score.note("bass", b, 4, root, 92)
            for beat_in, drum, vel in ((0, 35, 110), (0.5, 35, 80), (2, 35, 104), (1, 41, 84), (3, 43, 90), (3.5, 41, 80)):
                score.note("drums", b + beat_in, 0.25, drum, vel)
            score.note("perc", b, 0.5, tonic - 12, 100)
            score.note("perc", b + 2, 0.5, tonic - 12 + 7, 84)
            if bar % 4 == 0:
                score.note("drums", b, 4, 52 if bar == 0 else 49, 90)
            if bar == len(chords) - 1:
                for i in range(8):  # a timpani roll into the next section
                    score.note("perc", b + 2 + i * 0.25, 0.25, tonic - 12, 60 + i * 6)


def compose(name):
    bpm, tonic, scale, mood, form, sections, seed = TRACKS[name]
    rnd = random.Random(seed)
    score = Score(bpm)
    motifs = {}
    for key in sections:
        rhythm = rnd.choice(RHYTHMS[mood])
        contour, step = [], 0
        for _ in rhythm:
            contour.append(step)
            step = max(-3, min(5, step + rnd.choice([-2, -1, -1, 1, 1, 2, 0])))
        motifs[key] = (rhythm, contour)
    octave = {"calm": 1, "triumph": 1, "dungeon": 0, "combat": 1, "boss": 1}[mood]
    seen = set()
    for i, key in enumerate(form):
        start = i * 32
        chords = sections[key]
        again = key in seen
        seen.add(key)
        intensity = 1 + (i == len(form) - 2) + again
        accompany(score, rnd, start, chords, tonic, scale, mood, bpm, key, intensity)
        lead = "lead2" if (key == "B" or (again and mood in ("calm", "dungeon"))) else "lead"
        melody(score, lead, rnd, start, chords, tonic, scale, mood, 88 if mood in ("combat", "boss") else 76,
               octave + (1 if lead == "lead2" and mood == "dungeon" else 0), *motifs[key])
        if again and mood in ("combat", "boss", "triumph"):
            melody(score, "lead2", rnd, start, chords, tonic, scale, mood, 70, octave - 1, *motifs[key])
    band = BANDS[mood]
    programs = {part: (band.get(part, 0), 100 if part in ("lead", "lead2") else 88,
                       70 if mood in ("calm", "dungeon") else 45) for part in score.parts}
    return score, programs, len(form) * 32


def render(name, score, programs, beats):
    """The score rendered once with what rings on past its end; that tail is mixed back onto the start, as it
    sounds when the game plays the file again. Mono, peak at -1 dB, then encoded."""
    with tempfile.TemporaryDirectory() as tmp:
        mid, wav_in, wav_out = (os.path.join(tmp, n) for n in ("score.mid", "in.wav", "out.wav"))
        tail_beats = round(TAIL_SECONDS * score.bpm / 60)
        score.write(mid, programs, beats + tail_beats)
        subprocess.run(["fluidsynth", "-n", "-i", "-q", "-C", "0", "-R", "1", "-g", "0.5", "-r", str(RATE),
                        "-F", wav_in, SOUND_FONT, mid], check=True, stdout=subprocess.DEVNULL)
        with wave.open(wav_in) as w:
            channels, frames = w.getnchannels(), w.readframes(w.getnframes())
        data = struct.unpack("<%dh" % (len(frames) // 2), frames)
        mono = [(data[i] + data[i + 1]) / 2 for i in range(0, len(data), 2)] if channels == 2 else list(data)
        loop = round(beats * 60 * RATE / score.bpm)
        kept = mono[:loop]
        for i, x in enumerate(mono[loop:]):
            kept[i % loop] += x
        # The file starts a moment before the first downbeat, where no note begins, at the quietest step there.
        window = range(loop - round(LEAD_IN_SECONDS[1] * RATE), loop - round(LEAD_IN_SECONDS[0] * RATE))
        cut = min(window, key=lambda k: abs(kept[k] - kept[k - 1]))
        kept = kept[cut:] + kept[:cut]
        gain = 0.89 * 32767 / max(1, max(abs(x) for x in kept))
        samples = [int(max(-32767, min(32767, x * gain))) for x in kept]
        with wave.open(wav_out, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(struct.pack("<%dh" % len(samples), *samples))
        os.makedirs(OUT, exist_ok=True)
        subprocess.run(["oggenc", "-Q", "-q", "3", "-o", os.path.join(OUT, name + ".ogg"), wav_out], check=True)
        steps = sorted(abs(samples[i + 1] - samples[i]) for i in range(len(samples) - 1))
        print("%-20s %5.1f s  wrap step %5d  median step %5d" % (
            name, loop / RATE, abs(samples[0] - samples[-1]), steps[len(steps) // 2]))


def main(argv):
    only = argv[argv.index("--only") + 1] if "--only" in argv else None
    os.makedirs(SCORES, exist_ok=True)
    for name in TRACKS:
        if only and name != only:
            continue
        score, programs, beats = compose(name)
        score.write(os.path.join(SCORES, name + ".mid"), programs, beats)
        if "--scores-only" not in argv:
            render(name, score, programs, beats)


if __name__ == "__main__":
    main(sys.argv[1:])
