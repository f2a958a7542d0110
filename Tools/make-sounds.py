#!/usr/bin/python3
"""Writes every sound effect listed in data/sounds.txt (the music has its own script): mono 16-bit
WAV at 44.1 kHz, peaks at -1 dBFS, one-shots under 2 s with short fades, the two loops seamless.
Seeded, so a re-run writes the same bytes. Needs Debian's python3-numpy, python3-scipy and
python3-soundfile."""

import sys

import numpy as np

from sound_synth import (RATE, bandpass, brown, decay, densify, fade, highpass, lowpass, mix, noise, peak_normalise,
                         place, read_list, resonator, rng_for, saw, sine, sweep, swell, times, write_wav)


# --- shared recipes ---

def stone_step(rng, pitch):
    thump = sine(sweep(pitch * 1.6, pitch, 0.35)) * decay(0.35, 0.06)
    body = lowpass(noise(rng, 0.35), 500.0) * decay(0.35, 0.035) * 3.0
    grit = bandpass(noise(rng, 0.35), 1800.0, 5000.0) * decay(0.35, 0.018) * 0.5
    crunch = np.zeros(int(0.35 * RATE))
    for _ in range(12):
        place(crunch, bandpass(noise(rng, 0.012), 2000.0, 6000.0) * decay(0.012, 0.003), rng.uniform(0.0, 0.08))
    return mix(thump, body, grit, crunch * 0.3)


def grinding(rng, seconds, low, high, rumble):
    grind = bandpass(brown(rng, seconds), low, high, order=2)
    jitter = lowpass(np.abs(noise(rng, seconds)), 30.0) + 0.3
    crackle = np.zeros(len(grind))
    for at in rng.uniform(0.0, seconds - 0.02, int(seconds * 60)):
        place(crackle, bandpass(noise(rng, 0.01), 1500.0, 4000.0) * decay(0.01, 0.002), at)
    grind = grind / np.max(np.abs(grind)) * jitter / np.max(jitter)
    low_end = lowpass(brown(rng, seconds), 120.0)
    return mix(grind, crackle * 0.25, low_end / np.max(np.abs(low_end)) * rumble)


def whoosh(rng, seconds, start, end, peak_at, q=3.0):
    air = resonator(noise(rng, seconds), sweep(start, end, seconds), q)
    return air * swell(seconds, peak_at, 2.5)


def modes(rng, seconds, frequencies, time_constants, amplitudes):
    return mix(*[a * sine(f * rng.uniform(0.99, 1.01), seconds) * decay(seconds, tc, 0.0005)
                 for f, tc, a in zip(frequencies, time_constants, amplitudes)])


def click(rng, seconds=0.01, low=2000.0, high=9000.0):
    return bandpass(noise(rng, seconds), low, high) * decay(seconds, seconds / 4, 0.0002)


def voice(rng, pitch_contour, formants, rasp=0.3, vibrato=0.0):
    """A growling voice: a buzz through vowel resonances, with breath noise."""
    seconds = len(pitch_contour) / RATE
    wobble = 1.0 + vibrato * sine(7.0, seconds) + 0.03 * lowpass(noise(rng, seconds), 20.0)
    buzz = saw(pitch_contour * wobble, seconds, harmonics=60) + rasp * noise(rng, seconds) * 0.2
    shaped = mix(*[resonator(buzz, f, 6.0) * gain for f, gain in formants])
    return shaped


def chime(frequency, seconds, time_constant):
    partials = [(1.0, 1.0), (2.0, 0.35), (3.0, 0.12), (4.16, 0.08)]
    return mix(*[a * sine(frequency * k, seconds) * decay(seconds, time_constant / k ** 0.5, 0.001) for k, a in partials])


# --- the sounds ---

def walk(rng):
    return stone_step(rng, 55.0)


def walk_2(rng):
    return stone_step(rng, 62.0)


def stone_dragging(rng):
    return grinding(rng, 1.1, 250.0, 1400.0, 0.4) * swell(1.1, 0.15, 0.7)


def jet(rng):
    hiss = highpass(noise(rng, 0.6), 700.0) * decay(0.6, 0.12, 0.01)
    puff = whoosh(rng, 0.6, 2500.0, 500.0, 0.08, 1.5)
    return mix(hiss, puff * 0.8)


def heavy(rng):
    air = whoosh(rng, 0.45, 200.0, 900.0, 0.6, 2.0)
    thud = sine(sweep(90.0, 40.0, 0.5)) * decay(0.5, 0.12) + lowpass(noise(rng, 0.5), 300.0) * decay(0.5, 0.05) * 2.0
    return place(np.concatenate([air, np.zeros(int(0.55 * RATE))]), thud * 1.5, 0.42)


def sword_whoosh_2(rng):
    return whoosh(rng, 0.32, 900.0, 3800.0, 0.55, 4.0)


def sword_whoosh(rng):
    return whoosh(rng, 0.36, 3200.0, 700.0, 0.45, 4.0)


def fireball(rng):
    seconds = 0.9
    roar = lowpass(brown(rng, seconds), 900.0) * (1.0 + 0.6 * lowpass(noise(rng, seconds), 25.0))
    crackle = np.zeros(int(seconds * RATE))
    for at in rng.uniform(0.0, seconds - 0.02, 50):
        place(crackle, click(rng, 0.006, 3000.0, 10000.0), at)
    whomp = whoosh(rng, seconds, 300.0, 1600.0, 0.12, 1.5)
    return mix(roar / np.max(np.abs(roar)), crackle * 0.15, whomp * 0.3) * decay(seconds, 0.3, 0.03)


def boom(rng):
    seconds = 1.6
    sub = sine(sweep(70.0, 30.0, seconds)) * decay(seconds, 0.35, 0.003)
    blast = noise(rng, seconds) * decay(seconds, 0.25, 0.002)
    # The blast darkens as it dies away.
    blast = mix(lowpass(blast, 3000.0) * decay(seconds, 0.08, 0.001), lowpass(blast, 400.0) * 2.0)
    return mix(sub * 0.9, blast / np.max(np.abs(blast)))


def hit_stone(rng):
    knock = modes(rng, 0.35, [310.0, 740.0, 1290.0, 2210.0], [0.05, 0.035, 0.025, 0.015], [1.0, 0.7, 0.5, 0.3])
    return mix(knock, click(rng, 0.015, 1500.0, 6000.0) * 2.0)


def rock_breaks(rng):
    seconds = 1.3
    rubble = np.zeros(int(seconds * RATE))
    for at in np.sort(rng.exponential(0.22, 70)):
        if at < seconds - 0.15:
            pebble = modes(rng, 0.12, rng.uniform(400.0, 2500.0, 3), [0.02, 0.015, 0.01], [1.0, 0.6, 0.4])
            place(rubble, pebble * rng.uniform(0.2, 1.0) * np.exp(-at / 0.5), at)
    crack = lowpass(noise(rng, seconds), 700.0) * decay(seconds, 0.12, 0.001) * 3.0
    return mix(rubble, crack)


def sword_hitting(rng):
    thud = sine(sweep(140.0, 60.0, 0.3)) * decay(0.3, 0.05)
    squelch = bandpass(noise(rng, 0.3), 250.0, 1200.0) * decay(0.3, 0.07, 0.003)
    squelch *= 0.6 + 0.4 * sine(sweep(60.0, 20.0, 0.3))
    return mix(thud * 1.4, squelch * 1.5, click(rng, 0.008, 1000.0, 4000.0))


def monster_grunt(index):
    def grunt(rng):
        seconds = [0.45, 0.55, 0.4, 0.65][index]
        start, end = [(120.0, 85.0), (95.0, 70.0), (140.0, 110.0), (105.0, 65.0)][index]
        vowels = [[(550.0, 1.0), (900.0, 0.6), (2400.0, 0.15)],
                  [(450.0, 1.0), (800.0, 0.5), (2300.0, 0.1)],
                  [(650.0, 1.0), (1100.0, 0.5), (2500.0, 0.15)],
                  [(400.0, 1.0), (750.0, 0.6), (2200.0, 0.1)]][index]
        body = voice(rng, sweep(start, end, seconds), vowels, rasp=1.5)
        return body * swell(seconds, 0.2, 0.8)
    return grunt


def gibberish(rng):
    seconds = 0.8
    out = np.zeros(int(seconds * RATE))
    at = 0.0
    while at < seconds - 0.08:
        length = rng.uniform(0.03, 0.06)
        pitch = rng.uniform(600.0, 1300.0)
        syllable = voice(rng, sweep(pitch, pitch * rng.uniform(0.8, 1.3), length),
                         [(rng.uniform(1200.0, 2200.0), 1.0), (rng.uniform(2800.0, 3600.0), 0.5)], rasp=0.5)
        place(out, syllable * swell(length, 0.3, 1.0), at)
        at += length + rng.uniform(0.005, 0.03)
    return out


def flying_small(rng):
    contour = np.concatenate([sweep(1800.0, 2700.0, 0.12), sweep(2700.0, 2000.0, 0.18)])
    squeak = sine(contour * (1.0 + 0.02 * sine(35.0, 0.3))) + 0.3 * sine(contour * 2.0)
    return squeak * swell(0.3, 0.3, 1.2)


def flying_spot(rng):
    seconds = 0.7
    contour = np.concatenate([sweep(900.0, 1500.0, 0.15), sweep(1500.0, 1250.0, seconds - 0.15)])
    shriek = voice(rng, contour, [(2200.0, 1.0), (3500.0, 0.7)], rasp=2.0, vibrato=0.03)
    return shriek * swell(seconds, 0.15, 0.7)


def flapping(rng):
    out = np.zeros(int(0.4 * RATE))
    for at, gain in [(0.0, 1.0), (0.17, 0.7)]:
        beat = lowpass(noise(rng, 0.16), 900.0) * swell(0.16, 0.35, 1.5)
        place(out, mix(beat, sine(sweep(120.0, 70.0, 0.16)) * swell(0.16, 0.3, 1.5) * 0.1) * gain, at)
    return out


def enemy_step(rng):
    thump = sine(sweep(95.0, 55.0, 0.22)) * decay(0.22, 0.04, 0.004)
    return mix(thump, lowpass(noise(rng, 0.22), 250.0) * decay(0.22, 0.02) * 1.2)


def heavy_hit(rng):
    seconds = 0.7
    slam = sine(sweep(110.0, 38.0, seconds)) * decay(seconds, 0.15, 0.001)
    body = lowpass(noise(rng, seconds), 1200.0) * decay(seconds, 0.06, 0.0005) * 3.0
    crack = click(rng, 0.02, 1500.0, 7000.0) * 2.0
    debris = lowpass(brown(rng, seconds), 300.0) * decay(seconds, 0.2, 0.01)
    return mix(slam * 1.5, body, crack, debris / np.max(np.abs(debris)) * 0.5)


def biting(rng):
    seconds = 0.45
    growl = voice(rng, sweep(90.0, 70.0, seconds), [(500.0, 1.0), (1000.0, 0.5)], rasp=2.0) * swell(seconds, 0.2, 1.0)
    snaps = np.zeros(int(seconds * RATE))
    for at in (0.06, 0.21):
        teeth = modes(rng, 0.05, [1800.0, 3100.0, 4700.0], [0.006, 0.004, 0.003], [1.0, 0.7, 0.5])
        place(snaps, mix(teeth, click(rng, 0.01, 2500.0, 9000.0) * 2.0), at)
    return mix(growl / np.max(np.abs(growl)) * 0.5, snaps / np.max(np.abs(snaps)))


def walking_die(variant):
    def die(rng):
        seconds = [1.3, 1.1][variant]
        start, end = [(115.0, 55.0), (100.0, 45.0)][variant]
        vowels = [[(600.0, 1.0), (950.0, 0.5), (2400.0, 0.1)], [(480.0, 1.0), (820.0, 0.6), (2300.0, 0.1)]][variant]
        groan = voice(rng, sweep(start, end, seconds), vowels, rasp=1.2, vibrato=0.02)
        return groan * swell(seconds, 0.12, 0.6)
    return die


def flying_die(variant):
    def die(rng):
        seconds = [0.8, 0.65][variant]
        start, end = [(1700.0, 380.0), (2100.0, 520.0)][variant]
        shriek = voice(rng, sweep(start, end, seconds), [(2000.0, 1.0), (3200.0, 0.6), (900.0, 0.4)], rasp=1.5,
                       vibrato=0.05)
        return shriek * swell(seconds, 0.08, 0.7)
    return die


def wood_break(rng):
    seconds = 0.8
    out = np.zeros(int(seconds * RATE))
    for at in np.sort(rng.exponential(0.08, 25)):
        if at < seconds - 0.1:
            splinter = modes(rng, 0.08, rng.uniform(180.0, 900.0, 3), [0.015, 0.01, 0.008], [1.0, 0.6, 0.4])
            place(out, mix(splinter, click(rng, 0.006, 1500.0, 6000.0)) * rng.uniform(0.3, 1.0), at)
    crack = mix(modes(rng, 0.3, [220.0, 410.0, 650.0], [0.04, 0.03, 0.02], [1.0, 0.7, 0.5]),
                click(rng, 0.02, 800.0, 5000.0) * 2.0)
    return place(out, crack * 2.0, 0.0)


def crystal_break(rng):
    seconds = 1.4
    out = np.zeros(int(seconds * RATE))
    for at in np.sort(rng.exponential(0.09, 40)):
        if at < seconds - 0.5:
            shard = modes(rng, 0.5, rng.uniform(2500.0, 9000.0, 3), rng.uniform(0.05, 0.25, 3), [1.0, 0.6, 0.4])
            place(out, shard * rng.uniform(0.2, 1.0), at)
    burst = highpass(noise(rng, 0.15), 3000.0) * decay(0.15, 0.03, 0.0005)
    ring = modes(rng, seconds, [3520.0, 5270.0, 7900.0], [0.4, 0.3, 0.2], [1.0, 0.6, 0.4])
    return mix(out / np.max(np.abs(out)), burst * 0.8, ring * 0.4)


def pickup(rng):
    out = np.zeros(int(0.55 * RATE))
    place(out, chime(1318.5, 0.45, 0.12), 0.0)
    place(out, chime(1975.5, 0.45, 0.15), 0.07)
    return out


def health_pickup(rng):
    out = np.zeros(int(1.0 * RATE))
    for i, frequency in enumerate([523.25, 659.25, 783.99, 1046.5]):
        place(out, chime(frequency, 0.55, 0.2 + 0.05 * i) * (0.8 + 0.1 * i), 0.08 * i)
    shimmer = sine(sweep(1046.5, 2093.0, 0.9)) * swell(0.9, 0.6, 2.0) * 0.15
    return place(out, shimmer, 0.05)


def gate(rng):
    seconds = 1.8
    drag = grinding(rng, seconds, 120.0, 700.0, 1.0) * swell(seconds, 0.2, 0.5)
    stop = mix(sine(sweep(70.0, 45.0, 0.3)) * decay(0.3, 0.07), lowpass(noise(rng, 0.3), 400.0) * decay(0.3, 0.04))
    return place(drag, stop * 0.8, seconds - 0.32)


def switch(rng):
    seconds = 0.9
    snap = mix(click(rng, 0.008, 2000.0, 8000.0), modes(rng, 0.05, [1900.0, 3300.0], [0.006, 0.004], [1.0, 0.5]))
    hum_pitch = sweep(150.0, 220.0, seconds - 0.04)
    hum = (sine(hum_pitch) + 0.5 * sine(hum_pitch * 2.0) + 0.25 * sine(hum_pitch * 3.0))
    hum *= swell(seconds - 0.04, 0.4, 1.0) * (1.0 + 0.2 * sine(9.0, seconds - 0.04))
    return place(np.concatenate([snap, np.zeros(int(seconds * RATE) - len(snap))]), hum * 0.35, 0.04)


def currency_gate_hit(rng):
    clank = modes(rng, 0.9, [523.0, 1371.0, 2463.0, 3907.0, 5170.0], [0.3, 0.18, 0.1, 0.06, 0.04],
                  [1.0, 0.8, 0.6, 0.4, 0.3])
    return mix(clank, click(rng, 0.01, 3000.0, 10000.0) * 1.5)


def currency_gate_rumble(rng):
    seconds = 1.6
    rumble = lowpass(brown(rng, seconds), 160.0, order=4)
    rumble = rumble / np.max(np.abs(rumble))
    drone = sine(sweep(48.0, 40.0, seconds)) + 0.4 * sine(sweep(96.0, 80.0, seconds))
    return mix(rumble, drone * 0.6) * swell(seconds, 0.3, 0.8)


def drain_liquid(rng):
    seconds = 1.5
    out = np.zeros(int(seconds * RATE))
    for at in np.sort(rng.uniform(0.0, seconds - 0.1, 28)):
        length = rng.uniform(0.02, 0.06)
        base = rng.uniform(250.0, 700.0)
        place(out, sine(sweep(base, base * 2.2, length)) * decay(length, length / 3, 0.002) * rng.uniform(0.4, 1.0), at)
    slosh = lowpass(noise(rng, seconds), 350.0) * (0.5 + 0.5 * np.abs(sine(3.0, seconds)))
    return mix(out, slosh * 0.8) * swell(seconds, 0.1, 0.5)


def looped(frequency, seconds):
    """The nearest frequency that fits a whole number of cycles in the loop."""
    return round(frequency * seconds) / seconds


def portal(rng):
    seconds = 1.8
    t = times(seconds)
    chord = sum(a * np.sin(2.0 * np.pi * looped(f, seconds) * t) for f, a in
                [(110.0, 1.0), (165.0, 0.6), (220.0, 0.5), (277.0, 0.25), (330.0, 0.2), (440.0, 0.1)])
    pulse = 0.75 + 0.25 * np.sin(2.0 * np.pi * looped(1.1, seconds) * t)
    # Noise shaped in the frequency domain wraps around, so the loop has no seam.
    spectrum = np.fft.rfft(noise(rng, seconds))
    frequencies = np.fft.rfftfreq(len(t), 1.0 / RATE)
    spectrum *= np.exp(-((frequencies - 900.0) / 400.0) ** 2)
    shimmer = np.fft.irfft(spectrum, len(t))
    shimmer *= 0.5 + 0.5 * np.sin(2.0 * np.pi * looped(2.2, seconds) * t)
    return chord * pulse + shimmer / np.max(np.abs(shimmer)) * 0.3


def dialogue(rng):
    seconds = 0.3
    out = np.zeros(int(seconds * RATE))
    for at, pitch in [(0.0, 620.0), (0.1, 780.0), (0.2, 700.0)]:
        length = 0.045
        blip = (sine(pitch, length) + 0.3 * sine(pitch * 2.0, length)) * swell(length, 0.15, 1.5)
        place(out, blip, at)
    return out


SOUNDS = {
    "Sound/Walk.wav": walk,
    "Sound/Walk_2.wav": walk_2,
    "Sound/Stone_dragging.wav": stone_dragging,
    "Sound/Jet-2.wav": jet,
    "Sound/Heavy.wav": heavy,
    "Sound/Sword-Whoosh_2.wav": sword_whoosh_2,
    "Sound/Sword-Whoosh.wav": sword_whoosh,
    "Sound/Fireball.wav": fireball,
    "Sound/Boom.wav": boom,
    "Sound/Hit_stone-2.wav": hit_stone,
    "Sound/Rock-Breaks-2.wav": rock_breaks,
    "Sound/Sword_Hitting.wav": sword_hitting,
    "Sound/Monster_grunt_1.wav": monster_grunt(0),
    "Sound/Monster_grunt_2.wav": monster_grunt(1),
    "Sound/Monster_grunt_3.wav": monster_grunt(2),
    "Sound/Monster_grunt_4.wav": monster_grunt(3),
    "Sound/Gibberish.wav": gibberish,
    "Sound/Flying_Small.wav": flying_small,
    "Sound/Flying_Spot.wav": flying_spot,
    "Sound/Flapping.wav": flapping,
    "Sound/Enemy_Step-2.wav": enemy_step,
    "Sound/Heavy-Hit.wav": heavy_hit,
    "Sound/Biting.wav": biting,
    "Sound/Walking_Die.wav": walking_die(0),
    "Sound/Walking_Die_2.wav": walking_die(1),
    "Sound/Flying_die.wav": flying_die(0),
    "Sound/Flying_die_2.wav": flying_die(1),
    "Sound/Wood-Break.wav": wood_break,
    "Sound/Crystal-break.wav": crystal_break,
    "Sound/Pickup_01.wav": pickup,
    "Sound/Health_Pickup.wav": health_pickup,
    "Sound/Gate.wav": gate,
    "Sound/Switch.wav": switch,
    "Sound/Currency_Gate_Hit.wav": currency_gate_hit,
    "Sound/Currency_Gate_Rumble.wav": currency_gate_rumble,
    "Sound/Drain_liquid.wav": drain_liquid,
    "Sound/Portal.wav": portal,
    "SoundEffects/UI/Dialogue.wav": dialogue,
}

# Loops must not fade; the dialogue sits under the music; enemy strikes are played above full volume.
LOOPS = {"Sound/Portal.wav", "SoundEffects/UI/Dialogue.wav"}
PEAK_DB = {"SoundEffects/UI/Dialogue.wav": -12.0}
LOUDNESS_DB = {"Sound/Heavy-Hit.wav": -6.0, "Sound/Biting.wav": -7.0}


def finish(path, x):
    x = highpass(x, 25.0) if path not in LOOPS else x - x.mean()
    x = densify(x, LOUDNESS_DB.get(path, -14.0))
    if path not in LOOPS:
        x = fade(x)
    return peak_normalise(x, PEAK_DB.get(path, -1.0))


def main():
    listed = [path for path in read_list("sounds.txt") if path.endswith(".wav")]
    if sorted(listed) != sorted(SOUNDS):
        sys.exit("data/sounds.txt and this script name different sounds: "
                 + ", ".join(sorted(set(listed) ^ set(SOUNDS))))
    for path, make in SOUNDS.items():
        write_wav(path, finish(path, make(rng_for(path))))
        print(path)


if __name__ == "__main__":
    main()
