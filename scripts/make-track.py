#!/usr/bin/env python3
"""Writes the game's background track, assets/sound/bgSound.wav: a calm eight-second loop of
arpeggiated chords over a soft bass, synthesized here so the game ships no recorded audio.

Run it again after changing the tune; the output is the same on every run."""
import math
import os
import struct
import sys
import wave

RATE = 11025          # plenty for soft tones under 1.5 kHz, and keeps the file small
BEAT = 0.5            # seconds (120 beats a minute)
BARS = [              # (bass, arpeggio notes) as MIDI numbers, four beats each
    (48, [60, 64, 67, 72]),  # C
    (45, [57, 60, 64, 69]),  # A minor
    (41, [57, 60, 65, 69]),  # F
    (43, [55, 59, 62, 67]),  # G
]
LENGTH = int(RATE * BEAT * 4 * len(BARS))


def freq(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def add_note(buf, start, midi, seconds, level, decay):
    """Adds a plucked tone; what rings past the end wraps to the start, so the loop is seamless."""
    f = freq(midi)
    n = int(seconds * RATE)
    attack = int(0.01 * RATE)
    for i in range(n):
        t = i / RATE
        env = min(1.0, i / attack) * math.exp(-t / decay)
        s = math.sin(2 * math.pi * f * t) + 0.25 * math.sin(4 * math.pi * f * t)
        buf[(start + i) % LENGTH] += level * env * s


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sound", "bgSound.wav")
    buf = [0.0] * LENGTH
    step = int(RATE * BEAT / 2)  # eighth notes
    order = [0, 1, 2, 3, 2, 1, 2, 1]
    for bar, (bass, notes) in enumerate(BARS):
        bar_start = bar * 8 * step
        add_note(buf, bar_start, bass, BEAT * 4, 0.5, 1.2)
        for k in range(8):
            add_note(buf, bar_start + k * step, notes[order[k]], BEAT * 2, 0.3, 0.35)
    peak = max(abs(s) for s in buf) or 1.0
    scale = 0.45 * 32767 / peak
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(s * scale))) for s in buf))


if __name__ == "__main__":
    main()
