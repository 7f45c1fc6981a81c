"""The band. Each instrument plays one named note for a time; the result is shared, not a copy."""

from functools import cache

import numpy as np

from sound.dsp import RATE, hertz, ring, sine, soften, timeline


def _struck(partials, attack, release):
    """An instrument of decaying partials: (multiple of the pitch, amplitude, decay time)."""

    @cache
    def play(note, seconds):
        modes = [(hertz(note) * ratio, gain, decay) for ratio, gain, decay in partials]
        return soften(ring(modes, timeline(seconds + release)), attack, release)

    return play


marimba = _struck([(1, 1, 0.16), (4, 0.3, 0.04), (9.2, 0.08, 0.012)], 0.002, 0.15)
bell = _struck([(1, 1, 0.4), (2, 0.3, 0.25), (3, 0.1, 0.12), (5.4, 0.06, 0.05)], 0.002, 0.4)
bass = _struck([(1, 1, 0.9), (2, 0.6, 0.5), (3, 0.3, 0.3), (4, 0.14, 0.16), (5, 0.06, 0.1)], 0.01, 0.08)
# A string plucked a fifth of the way along lacks every fifth harmonic.
guitar = _struck([(n, np.sin(n * np.pi / 5) / n**1.5, 0.9 / n**0.8) for n in range(1, 10)], 0.004, 0.1)
_metal_bar = _struck([(1, 1, 1.3), (4, 0.18, 0.25), (10, 0.03, 0.05)], 0.003, 0.3)


@cache
def vibraphone(note, seconds):
    bar = _metal_bar(note, seconds)
    return bar * (0.85 + 0.15 * np.cos(np.arange(len(bar)) * 2 * np.pi * 4.5 / RATE))


@cache
def piano(note, seconds):
    """An electric piano: the tine barks when struck and mellows as it rings."""
    f, t = hertz(note), timeline(seconds + 0.15)
    bark = (0.35 + 1.1 * np.exp(-t / 0.3)) * sine(f, t)
    tone = np.sin(2 * np.pi * f * t + bark) * np.exp(-t / 1.4) + ring([(7 * f, 0.04, 0.06)], t)
    return soften(tone, 0.004, 0.15)


@cache
def horn(note, seconds):
    """Mellow brass: the upper harmonics speak a moment after the lower ones."""
    f, t = hertz(note), timeline(seconds + 0.12)
    brightness = 0.66 * (1 - np.exp(-t / 0.025)) * np.exp(-t / 2.5)
    wavering = t + 1e-4 * np.minimum(t / 0.4, 1) * sine(5.5, t)
    tone = sum(brightness ** (n - 1) * sine(n * f, wavering) for n in range(1, 10))
    return 0.5 * soften(tone * np.exp(-t / 1.2), 0.02, 0.12)
