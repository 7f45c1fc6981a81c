"""Signals are numpy arrays of samples at RATE; times are in seconds, frequencies in hertz."""

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def hertz(note):
    """The frequency of a note written like "C4", "F#3" or "Bb5"."""
    semitone = SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def sine(frequency, t):
    return np.sin(2 * np.pi * frequency * t)


def ring(modes, t):
    """A struck body: modes are (frequency, amplitude, decay time). Inaudible ones would alias."""
    return sum(gain * sine(f, t) * np.exp(-t / decay) for f, gain, decay in modes if f < 16000)


def soften(signal, attack=0.001, release=0.01):
    """Fades both ends, so that the signal starts and stops without a click."""
    t = np.arange(len(signal)) / RATE
    edges = np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)
    return signal * np.sin(edges * np.pi / 2) ** 2


def band(signal, low, high):
    """Keeps the band between two frequencies, with slopes of 12 dB an octave."""
    f = np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1e-3)
    response = ((1 + (low / f) ** 4) * (1 + (f / high) ** 4)) ** -0.5
    return np.fft.irfft(np.fft.rfft(signal) * response, len(signal))


def noise(rng, seconds, low, high):
    """Noise of unit power in a band."""
    hiss = band(rng.standard_normal(samples(seconds)), low, high)
    return hiss / hiss.std()


def mix(events):
    """Adds up (start time, signal) pairs."""
    placed = [(samples(start), signal) for start, signal in events]
    total = np.zeros(max(start + len(signal) for start, signal in placed))
    for start, signal in placed:
        total[start : start + len(signal)] += signal
    return total


def wrap(signal, seconds):
    """Makes a loop of that length: whatever rings past its end sounds over its beginning."""
    length = samples(seconds)
    return np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)


def reverberate(signal, rng, seconds, wet):
    """Plays the signal in a soft room whose echo dies away, by 60 dB, in that time."""
    room = noise(rng, seconds, 200, 3500) * 10 ** (-3 * timeline(seconds) / seconds)
    room = soften(room, attack=0.03)
    room *= wet / np.linalg.norm(room)
    room[0] = 1
    length = len(signal) + len(room)
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(room, size))[:length]


def trim(signal):
    """Cuts the tail where it has fallen 54 dB below the peak, and starts from a moment of silence."""
    audible = np.flatnonzero(np.abs(signal) > 0.002 * np.abs(signal).max())
    return np.pad(soften(signal[: audible[-1] + samples(0.01)]), (samples(0.004), 0))


def loudness(signal):
    """The power of the loudest tenth of a second, in dB of full scale; channels are columns."""
    window = samples(0.1)
    power = (signal**2).reshape(len(signal), -1).mean(axis=1)
    energy = np.cumsum(np.pad(power, window))
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def level(signal, decibels):
    """Brings the signal to a loudness, but keeps half of full scale free for other sounds."""
    gain = 10 ** ((decibels - loudness(signal)) / 20)
    return signal * min(gain, 0.5 / np.abs(signal).max())
