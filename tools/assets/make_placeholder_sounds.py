#!/usr/bin/env python3
"""Writes the short placeholder clips under assets/Sound/ (run once; the files are committed)."""
import math
import os
import struct
import wave

RATE = 8000
ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Sound")


def write(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)  # 8-bit unsigned keeps the clips small
        w.setframerate(RATE)
        w.writeframes(bytes(max(0, min(255, int(128 + 110 * s))) for s in samples))


def tone(freq, seconds, decay):
    n = int(RATE * seconds)
    return [math.sin(2 * math.pi * freq * i / RATE) * math.exp(-decay * i / RATE) for i in range(n)]


def melody(notes, beat):
    out = []
    for f in notes:
        out += tone(f, beat, 3.0) if f else [0.0] * int(RATE * beat)
    return out


write(os.path.join(ROOT, "effct", "btnClick.wav"), tone(1200, 0.06, 60))
write(os.path.join(ROOT, "effct", "sfx_25.wav"), [a * 0.7 + b * 0.3 for a, b in zip(tone(220, 0.25, 12), tone(330, 0.25, 12))])
# Title music and the dorm music: a few bars that loop cleanly.
write(os.path.join(ROOT, "music", "m_2.wav"), melody([523, 659, 784, 659, 587, 698, 880, 698], 0.375))
write(os.path.join(ROOT, "music", "bgm_dorm.wav"), melody([392, 494, 587, 494, 440, 523, 659, 0], 0.375))
# The other scenes' music, one short loop each: lessons, nights, home, exams, study, the hot-pot
# restaurant, the trip, the bank and the shops.
SCENES = {
    "bgm_class": [523, 587, 659, 587, 523, 494, 440, 494],
    "bgm_night": [330, 392, 440, 392, 330, 294, 262, 0],
    "bgm_home": [392, 440, 523, 440, 392, 349, 330, 349],
    "bgm_exam": [440, 440, 523, 440, 415, 415, 494, 0],
    "bgm_study": [349, 440, 523, 440, 392, 494, 587, 494],
    "bgm_hotpot": [587, 698, 784, 698, 880, 784, 698, 587],
    "bgm_trip": [392, 523, 659, 784, 659, 523, 587, 0],
    "bgm_bank": [262, 330, 392, 523, 392, 330, 294, 0],
    "bgm_shop": [659, 784, 880, 784, 659, 587, 523, 587],
}
for name, notes in SCENES.items():
    write(os.path.join(ROOT, "music", name + ".wav"), melody(notes, 0.375))
