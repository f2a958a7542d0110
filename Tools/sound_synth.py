"""Building blocks shared by the sound and music scripts: oscillators, noise, filters, envelopes and
the writers. Everything takes and returns float64 arrays at RATE."""

import os
import zlib

import numpy as np
import soundfile
from scipy import signal

RATE = 44100
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")


def db(decibels):
    return 10.0 ** (decibels / 20.0)


def rng_for(name):
    # Seeded by name, so each sound comes out the same whatever else the script makes.
    return np.random.default_rng(zlib.crc32(name.encode()))


def times(seconds):
    return np.arange(int(round(seconds * RATE))) / RATE


def sweep(start, end, seconds, curve="exp"):
    """A frequency contour from start to end Hz."""
    t = np.linspace(0.0, 1.0, int(round(seconds * RATE)), endpoint=False)
    if curve == "exp":
        return start * (end / start) ** t
    return start + (end - start) * t


def phase_of(frequency):
    return 2.0 * np.pi * np.cumsum(frequency) / RATE


def sine(frequency, seconds=None):
    if np.isscalar(frequency):
        return np.sin(2.0 * np.pi * frequency * times(seconds))
    return np.sin(phase_of(frequency))


def saw(frequency, seconds=None, harmonics=40):
    """Band-limited sawtooth by additive synthesis (no aliasing at any pitch)."""
    contour = np.full(int(round(seconds * RATE)), float(frequency)) if np.isscalar(frequency) else frequency
    phase = phase_of(contour)
    result = np.zeros_like(phase)
    for k in range(1, harmonics + 1):
        result += np.where(contour * k < RATE * 0.45, np.sin(k * phase) / k, 0.0)
    return result * 0.6


def noise(rng, seconds):
    return rng.standard_normal(int(round(seconds * RATE)))


def brown(rng, seconds):
    walk = np.cumsum(noise(rng, seconds))
    return highpass(walk - walk.mean(), 20.0)


def _sos(kind, cutoff, order):
    return signal.butter(order, cutoff, btype=kind, fs=RATE, output="sos")


def lowpass(x, cutoff, order=2):
    return signal.sosfilt(_sos("lowpass", cutoff, order), x)


def highpass(x, cutoff, order=2):
    return signal.sosfilt(_sos("highpass", cutoff, order), x)


def bandpass(x, low, high, order=2):
    return signal.sosfilt(_sos("bandpass", [low, high], order), x)


def resonator(x, frequency, q):
    """A two-pole resonance whose frequency may follow a contour (sample by sample)."""
    if np.isscalar(frequency):
        w = 2.0 * np.pi * frequency / RATE
        r = np.exp(-w / (2.0 * q))
        return signal.lfilter([1.0 - r], [1.0, -2.0 * r * np.cos(w), r * r], x)
    contour = np.asarray(frequency, dtype=float)
    out = np.zeros_like(x)
    y1 = y2 = 0.0
    for i in range(len(x)):
        w = 2.0 * np.pi * contour[i] / RATE
        r = np.exp(-w / (2.0 * q))
        y = (1.0 - r) * x[i] + 2.0 * r * np.cos(w) * y1 - r * r * y2
        out[i] = y
        y2, y1 = y1, y
    return out


def decay(seconds, time_constant, attack=0.002):
    t = times(seconds)
    return np.minimum(t / attack, 1.0) * np.exp(-t / time_constant)


def swell(seconds, peak_at=0.5, sharpness=2.0):
    """A bell-shaped envelope peaking at the given fraction of its length."""
    t = np.linspace(0.0, 1.0, int(round(seconds * RATE)))
    rise = np.clip(t / peak_at, 0.0, 1.0) ** sharpness
    fall = np.clip((1.0 - t) / (1.0 - peak_at), 0.0, 1.0) ** sharpness
    return np.where(t < peak_at, rise, fall)


def place(buffer, sound, at):
    """Mixes sound into buffer starting at a time in seconds, clipped at the buffer's end."""
    start = int(round(at * RATE))
    end = min(len(buffer), start + len(sound))
    if end > start:
        buffer[start:end] += sound[: end - start]
    return buffer


def mix(*parts):
    length = max(len(part) for part in parts)
    result = np.zeros(length)
    for part in parts:
        result[: len(part)] += part
    return result


def fade(x, fade_in=0.003, fade_out=0.012):
    x = x.copy()
    n_in, n_out = int(fade_in * RATE), int(fade_out * RATE)
    if n_in:
        x[:n_in] *= np.linspace(0.0, 1.0, n_in) ** 2
    if n_out:
        x[-n_out:] *= np.linspace(1.0, 0.0, n_out) ** 2
    return x


def peak_normalise(x, peak_db):
    return x * (db(peak_db) / np.max(np.abs(x)))


def densify(x, target_db, window=0.05):
    """Soft-saturates a sound until its loudest window reaches the target level, so that short hits
    sound as loud as sustained ones at the same peak."""
    x = x / np.max(np.abs(x))
    size = int(window * RATE)
    loudest = lambda y: np.sqrt(np.max(np.convolve(y * y, np.ones(size) / size, mode="valid")))
    drive = 1.0
    while loudest(np.tanh(drive * x) / np.tanh(drive)) < db(target_db) and drive < 8.0:
        drive *= 1.25
    return np.tanh(drive * x) / np.tanh(drive)


def to_pcm16(x):
    return np.clip(np.round(x * 32767.0), -32768, 32767).astype(np.int16)


def write_wav(relative_path, x):
    path = os.path.join(DATA, relative_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    soundfile.write(path, to_pcm16(x), RATE, format="WAV", subtype="PCM_16")
    return path


def write_mp3(relative_path, frames):
    """frames: (n, channels) floats in -1..1."""
    path = os.path.join(DATA, relative_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    soundfile.write(path, frames.astype(np.float32), RATE, format="MP3", subtype="MPEG_LAYER_III")
    return path


def read_list(name):
    """The sounds the game names, one data-relative path a line (the content test reads the same file)."""
    with open(os.path.join(DATA, name), encoding="utf-8") as listing:
        return [line.strip() for line in listing if line.strip() and not line.startswith("#")]
