#!/usr/bin/python3
"""Writes data/Music/golem_louder.mp3: a 134-second adventure loop in A minor at 100 beats a minute
(56 bars: intro, theme, theme raised, a calm turn to C major, the second theme in full, the first
theme again over heavier drums, and a breakdown building back into the intro), with bass, pads, a
lead, percussion and a room. It plays for the whole game, so it is long and changes often enough not
to tire, and it sits under the effects. Every note and the room wrap around the loop's end, so the
track's ends meet without a seam. Mixed to about -16 LUFS with peaks under -1.5 dBFS, stereo 44.1 kHz.
Needs Debian's python3-numpy, python3-scipy and python3-soundfile."""

import numpy as np
from scipy import signal

from sound_synth import RATE, bandpass, db, highpass, lowpass, noise, rng_for, sweep, times, write_mp3

BEAT = 0.6
BAR = 4 * BEAT
# Eight bars each, in this order.
SECTIONS = ["intro", "theme", "climb", "calm", "second", "reprise", "breakdown"]
BARS = 8 * len(SECTIONS)
LENGTH = int(round(BARS * BAR * RATE))
TARGET_LUFS = -16.0
PEAK_DB = -1.5

# One chord a bar, eight bars repeated: the bass note and the pad's voicing (MIDI notes).
CHORDS = [(45, (64, 69, 72)), (41, (65, 69, 72)), (48, (64, 67, 72)), (43, (62, 67, 71)),
          (45, (64, 69, 72)), (41, (65, 69, 72)), (50, (62, 65, 69)), (40, (64, 68, 71))]
# The turn to the relative major, ending on E so that the theme's A minor follows.
CHORDS_MAJOR = [(48, (64, 67, 72)), (45, (64, 69, 72)), (41, (65, 69, 72)), (43, (62, 67, 71)),
                (48, (64, 67, 72)), (40, (64, 67, 71)), (41, (65, 69, 72)), (40, (64, 68, 71))]
# (beat, length in beats, note) per bar.
THEME = [
    [(0, 1.5, 76), (1.5, 0.5, 74), (2, 1, 72), (3, 1, 69)],
    [(0, 1, 72), (1, 1, 77), (2, 1.5, 76), (3.5, 0.5, 74)],
    [(0, 1.5, 72), (1.5, 0.5, 71), (2, 1, 72), (3, 1, 67)],
    [(0, 1, 71), (1, 1, 74), (2, 2, 79)],
    [(0, 1.5, 81), (1.5, 0.5, 79), (2, 1, 76), (3, 1, 72)],
    [(0, 1, 77), (1, 0.5, 76), (1.5, 0.5, 74), (2, 2, 72)],
    [(0, 1, 74), (1, 1, 77), (2, 1, 76), (3, 1, 74)],
    [(0, 2, 71), (2, 1, 68), (3, 1, 64)],
]
SECOND = [
    [(0, 1, 72), (1, 1, 76), (2, 2, 79)],
    [(0, 1.5, 81), (1.5, 0.5, 79), (2, 2, 76)],
    [(0, 1, 77), (1, 1, 76), (2, 1, 74), (3, 1, 72)],
    [(0, 3, 74), (3, 1, 71)],
    [(0, 1, 72), (1, 1, 76), (2, 1.5, 79), (3.5, 0.5, 81)],
    [(0, 2, 83), (2, 1, 79), (3, 1, 76)],
    [(0, 1, 77), (1, 1, 81), (2, 1, 79), (3, 1, 77)],
    [(0, 2, 76), (2, 1, 74), (3, 1, 71)],
]
CLIMB = [
    [(0, 0.5, 76), (0.5, 0.5, 77), (1, 0.5, 79), (1.5, 0.5, 81), (2, 2, 84)],
    [(0, 1, 84), (1, 1, 81), (2, 1.5, 77), (3.5, 0.5, 79)],
    [(0, 1, 81), (1, 1, 77), (2, 1, 74), (3, 1, 77)],
    [(0, 1.5, 76), (1.5, 0.5, 74), (2, 1, 71), (3, 1, 68)],
]


def hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


class Track:
    """A stereo loop that instruments are mixed into; whatever runs past the end continues at the start."""

    def __init__(self):
        self.frames = np.zeros((LENGTH, 2))

    def add(self, sound, at_seconds, pan=0.0, gain=1.0):
        start = int(round(at_seconds * RATE)) % LENGTH
        indices = (start + np.arange(len(sound))) % LENGTH
        angle = (pan + 1.0) * np.pi / 4.0
        np.add.at(self.frames[:, 0], indices, sound * gain * np.cos(angle))
        np.add.at(self.frames[:, 1], indices, sound * gain * np.sin(angle))


def envelope(seconds, attack, release):
    t = times(seconds)
    return np.minimum(t / attack, 1.0) * np.clip((seconds - t) / release, 0.0, 1.0)


def raw_saw(frequency, seconds, phase=0.0):
    return 2.0 * ((frequency * times(seconds) + phase) % 1.0) - 1.0


def pad(rng, note, seconds):
    voices = sum(raw_saw(hz(note) * cents, seconds, rng.uniform()) for cents in (0.994, 1.0, 1.006))
    return lowpass(voices, 1100.0) * envelope(seconds, 0.35, 0.5) / 3.0


def bass(note, seconds):
    f = hz(note)
    tone = lowpass(raw_saw(f, seconds), 380.0) + 0.6 * np.sin(2.0 * np.pi * f * times(seconds))
    return tone * np.exp(-times(seconds) / 0.25) * envelope(seconds, 0.004, 0.03)


def lead(note, seconds):
    t = times(seconds)
    vibrato = 1.0 + 0.006 * np.sin(2.0 * np.pi * 5.5 * t) * np.clip((t - 0.25) / 0.3, 0.0, 1.0)
    phase = 2.0 * np.pi * np.cumsum(np.full(len(t), hz(note)) * vibrato) / RATE
    tone = np.sin(phase) + 0.35 * np.sin(2.0 * phase) + 0.15 * np.sin(3.0 * phase) + 0.05 * np.sin(5.0 * phase)
    return tone * envelope(seconds, 0.03, 0.12) * (0.8 + 0.2 * np.exp(-t / 0.2))


def kick(rng):
    body = np.sin(2.0 * np.pi * np.cumsum(sweep(130.0, 42.0, 0.4)) / RATE) * np.exp(-times(0.4) / 0.12)
    return body + lowpass(noise(rng, 0.4), 2000.0) * np.exp(-times(0.4) / 0.004) * 0.3


def snare(rng):
    rattle = bandpass(noise(rng, 0.25), 1200.0, 6000.0) * np.exp(-times(0.25) / 0.06)
    return rattle * 0.6 + np.sin(2.0 * np.pi * 185.0 * times(0.25)) * np.exp(-times(0.25) / 0.04)


def hat(rng):
    return highpass(noise(rng, 0.08), 7000.0) * np.exp(-times(0.08) / 0.018)


def taiko(rng):
    body = np.sin(2.0 * np.pi * np.cumsum(sweep(95.0, 60.0, 0.7)) / RATE) * np.exp(-times(0.7) / 0.22)
    return body + lowpass(noise(rng, 0.7), 500.0) * np.exp(-times(0.7) / 0.03) * 0.5


def phrase_of(section, bar_in_section):
    """The lead's notes for a bar, the octave they are lifted by, its level and whether a lower voice
    doubles it; None where the lead rests."""
    if section in ("theme", "reprise"):
        return THEME[bar_in_section], 0, 0.28, section == "reprise"
    if section == "climb":
        if bar_in_section < 4:
            return CLIMB[bar_in_section], 12, 0.28, True
        return THEME[bar_in_section], 0, 0.28, False
    if section == "calm":
        return SECOND[bar_in_section], 0, 0.18, False
    if section == "second":
        return SECOND[bar_in_section], 12, 0.24, True
    if section == "breakdown" and bar_in_section % 2 == 0:
        return THEME[bar_in_section], 0, 0.2, False
    return None


def drum_hits(section, bar_in_section, last_bar):
    """(sound, sixteenth, level) for a bar."""
    groove = [("kick", s, 1.0) for s in (0, 6, 8, 11)] + [("snare", s, 0.7) for s in (4, 12)]
    groove += [("hat", s, 0.35 if s % 4 == 0 else 0.2) for s in range(0, 16, 2)]
    if section == "intro":
        return [("kick", 0, 0.8), ("kick", 8, 0.8)] + [("hat", s, 0.25) for s in range(0, 16, 2)]
    if section in ("theme", "second"):
        return groove
    if section == "climb":
        return groove + ([("taiko", 13, 0.8), ("taiko", 14, 0.9), ("taiko", 15, 1.0)] if bar_in_section % 2 == 1 else [])
    if section == "reprise":
        return groove + [("taiko", 0, 0.7), ("taiko", 10, 0.5)] + [("hat", s, 0.15) for s in range(1, 16, 2)]
    if section == "calm":
        return [("taiko", 0, 0.6)] + [("hat", s, 0.15) for s in range(4, 16, 8)]
    if bar_in_section < 4:
        return [("taiko", 0, 0.9), ("taiko", 10, 0.6)]
    hits = [("kick", s, 0.9) for s in (0, 4, 8, 12)] + [("hat", s, 0.2) for s in range(0, 16, 2)]
    if last_bar:
        hits += [("snare", s, 0.3 + 0.05 * (s - 8)) for s in range(8, 16)]
    return hits


def compose(rng):
    harmony, melody, drums = Track(), Track(), Track()
    sounds = {"kick": kick(rng), "snare": snare(rng), "hat": hat(rng), "taiko": taiko(rng)}
    step = BEAT / 4.0
    for bar in range(BARS):
        section = SECTIONS[bar // 8]
        bar_in_section = bar % 8
        start = bar * BAR
        major = section in ("calm", "second")
        root, voicing = (CHORDS_MAJOR if major else CHORDS)[bar_in_section]
        for note in voicing:
            harmony.add(pad(rng, note, BAR + 0.4), start, pan=rng.uniform(-0.5, 0.5), gain=0.16)
        # The calm part's bass walks in quarters; everywhere else it drives in eighths.
        notes = 4 if section == "calm" else 8
        for index in range(notes):
            accent = 1.0 if index % 2 == 0 else 0.7
            length = BAR / notes
            harmony.add(bass(root, length), start + index * length, gain=0.45 * accent)

        lead_part = phrase_of(section, bar_in_section)
        if lead_part is not None:
            phrase, lift, level, doubled = lead_part
            for beat, length, note in phrase:
                melody.add(lead(note + lift, length * BEAT + 0.1), start + beat * BEAT, pan=0.15, gain=level)
                if doubled:
                    melody.add(lead(note + lift - 12, length * BEAT + 0.1), start + beat * BEAT, pan=-0.2, gain=level * 0.6)

        for name, at, level in drum_hits(section, bar_in_section, bar == BARS - 1):
            pan = {"hat": 0.35, "snare": -0.1, "taiko": -0.25}.get(name, 0.0)
            drums.add(sounds[name], start + at * step, pan=pan, gain=level * 0.6)

    echo = delayed(melody.frames, 0.75 * BEAT) * 0.3
    dry = harmony.frames + melody.frames + echo + drums.frames
    return dry + room(rng, harmony.frames + melody.frames + echo + drums.frames * 0.4) * 0.25


def delayed(frames, seconds):
    return np.roll(frames, int(round(seconds * RATE)), axis=0)


def room(rng, frames):
    """A reverb tail made by circular convolution, so the tail of the loop's end rings into its start."""
    seconds = 1.6
    tail = np.exp(-times(seconds) / 0.35)
    result = np.zeros_like(frames)
    for channel in range(2):
        response = np.zeros(LENGTH)
        response[: len(tail)] = lowpass(noise(rng, seconds), 5000.0) * tail * 0.02
        result[:, channel] = np.fft.irfft(np.fft.rfft(frames[:, channel]) * np.fft.rfft(response), LENGTH)
    return result


def k_weighting():
    # The two filters of ITU-R BS.1770, designed for RATE.
    gain, q, centre = 3.99984385397, 0.7071752369554193, 1681.9744509555319
    a = 10.0 ** (gain / 40.0)
    w = 2.0 * np.pi * centre / RATE
    alpha = np.sin(w) / (2.0 * q)
    shelf_b = [a * ((a + 1) + (a - 1) * np.cos(w) + 2 * np.sqrt(a) * alpha), -2 * a * ((a - 1) + (a + 1) * np.cos(w)),
               a * ((a + 1) + (a - 1) * np.cos(w) - 2 * np.sqrt(a) * alpha)]
    shelf_a = [(a + 1) - (a - 1) * np.cos(w) + 2 * np.sqrt(a) * alpha, 2 * ((a - 1) - (a + 1) * np.cos(w)),
               (a + 1) - (a - 1) * np.cos(w) - 2 * np.sqrt(a) * alpha]
    q, centre = 0.5003270373253953, 38.13547087613982
    w = 2.0 * np.pi * centre / RATE
    alpha = np.sin(w) / (2.0 * q)
    high_b, high_a = [1.0, -2.0, 1.0], [1 + alpha, -2 * np.cos(w), 1 - alpha]
    return (shelf_b, shelf_a), (high_b, high_a)


def loudness(frames):
    """Integrated loudness in LUFS, gated as BS.1770 says."""
    weighted = frames
    for b, a in k_weighting():
        weighted = signal.lfilter(b, a, weighted, axis=0)
    block, hop = int(0.4 * RATE), int(0.1 * RATE)
    power = np.array([np.sum(np.mean(weighted[i:i + block] ** 2, axis=0))
                      for i in range(0, len(weighted) - block + 1, hop)])
    level = lambda p: -0.691 + 10.0 * np.log10(p)
    kept = power[level(power) > -70.0]
    kept = kept[level(kept) > level(np.mean(kept)) - 10.0]
    return level(np.mean(kept))


def limit(frames, ceiling):
    """Soft knee above half the ceiling, so only the drum peaks are touched."""
    knee = ceiling * 0.5
    magnitude = np.abs(frames)
    over = magnitude > knee
    squashed = knee + (ceiling - knee) * np.tanh((magnitude - knee) / (ceiling - knee))
    return np.where(over, np.sign(frames) * squashed, frames)


def master(frames):
    frames = frames - frames.mean(axis=0)
    for _ in range(4):
        frames = limit(frames * db(TARGET_LUFS - loudness(frames)), db(PEAK_DB))
    return frames


def main():
    frames = master(compose(rng_for("Music/golem_louder.mp3")))
    print(f"{loudness(frames):.1f} LUFS, peak {20 * np.log10(np.max(np.abs(frames))):.1f} dBFS")
    write_mp3("Music/golem_louder.mp3", frames)


if __name__ == "__main__":
    main()
