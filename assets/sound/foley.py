"""Things on the table, and the drum kit. Each takes a random generator: no two hits are alike."""

import numpy as np

from sound.dsp import mix, noise, ring, soften, timeline


def burst(rng, low, high, decay, attack=0.0005):
    """Noise that is struck and dies away."""
    seconds = attack + 7 * decay
    return soften(noise(rng, seconds, low, high) * np.exp(-timeline(seconds) / decay), attack, decay)


def swish(rng, seconds, low, high, peak=0.5):
    """Friction that swells until `peak`, a share of its length, and fades."""
    grain = 1 + 0.25 * noise(rng, seconds, 30, 180)
    return soften(noise(rng, seconds, low, high) * grain, seconds * peak, seconds * (1 - peak))


def knock(rng, pitch, decay):
    """A tap on wood."""
    modes = [(pitch, 1, decay), (pitch * 2.3, 0.5, decay * 0.6), (pitch * 3.9, 0.25, decay * 0.35)]
    body = soften(ring(modes, timeline(7 * decay)), 0.0005, decay)
    return mix([(0, body), (0, 0.25 * burst(rng, pitch, pitch * 5, 0.002))])


def card_landing(rng):
    return mix([(0, burst(rng, 900, 5000, 0.006)), (0, 0.6 * burst(rng, 130, 450, 0.016))])


def card_deal(rng):
    """A card snaps off the deck, skims the felt and lands as its flight ends."""
    return mix([
        (0, 0.5 * burst(rng, 2500, 8000, 0.004)),
        (0, 0.4 * swish(rng, 0.09, 2200, 7000, peak=0.3)),
        (0.04, 0.22 * swish(rng, 0.15, 900, 3500)),
        (0.16, 0.7 * card_landing(rng)),
    ])


def card_flip(rng):
    """A corner is lifted, springs free and slaps down."""
    return mix([
        (0, 0.25 * swish(rng, 0.07, 1500, 6000, peak=0.8)),
        (0.055, burst(rng, 1800, 7500, 0.005)),
        (0.1, 0.7 * card_landing(rng)),
    ])


def card_toss(rng):
    """A whole hand is pushed away."""
    cards = [(0.14 + 0.035 * n, 0.4 * 0.7**n * card_landing(rng)) for n in range(3)]
    return mix([(0, 0.25 * swish(rng, 0.26, 700, 3500, peak=0.35)), *cards])


def riffle(rng, seconds):
    """Two halves of the deck run together, ever faster, and are squared."""
    moments = seconds * np.linspace(0, 1, 31) ** 0.8 + rng.uniform(0, 0.004, 31)
    flicks = [(at, rng.uniform(0.4, 0.9) * burst(rng, 1200, 6000, 0.0035)) for at in moments]
    return mix([*flicks, (0, 0.1 * swish(rng, seconds, 1000, 5000)), (seconds + 0.08, card_landing(rng))])


def chip(rng):
    """One clay chip drops on another. Clay hardly rings: a dry clack, then two quick bounces."""
    pitch = rng.uniform(2300, 3000)
    disc = [(1, 1, 0.007), (1.7, 0.8, 0.006), (2.3, 0.5, 0.004), (3.6, 0.25, 0.003)]

    def clack():
        modes = [(pitch * ratio, gain * rng.uniform(0.6, 1), decay) for ratio, gain, decay in disc]
        body = soften(ring(modes, timeline(0.05)), 0.0003)
        return mix([(0, body), (0, 0.4 * burst(rng, 1200, 8000, 0.002))])

    gap = rng.uniform(0.022, 0.036)
    felt = 0.2 * burst(rng, 200, 700, 0.008)
    return mix([(0, clack()), (0, felt), (gap, 0.45 * clack()), (1.6 * gap, 0.2 * clack())])


def chips(rng, count, seconds):
    """A handful of chips falls within that time."""
    moments = (np.arange(count) + rng.uniform(0, 0.6, count)) * seconds / count
    return mix((at - moments[0], rng.uniform(0.55, 1) * chip(rng)) for at in moments)


def button(rng):
    return mix([(0, knock(rng, 900, 0.009)), (0.035, 0.4 * knock(rng, 1300, 0.006))])


def brush(rng):
    return burst(rng, 1200, 5500, 0.06, attack=0.012)


def shaker(rng):
    return swish(rng, 0.09, 4500, 9000, peak=0.25)


def rim(rng):
    return knock(rng, 520, 0.014)


def cymbal(rng):
    modes = [(f, 0.1, rng.uniform(0.1, 0.3)) for f in rng.uniform(3200, 9500, 40)]
    return mix([(0, soften(ring(modes, timeline(1.2)), release=0.4)), (0, 0.5 * burst(rng, 5000, 10000, 0.1))])
