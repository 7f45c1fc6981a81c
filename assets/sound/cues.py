"""Every sound effect. The tunes are in C major, the key of the music that plays under them."""

from functools import partial

import numpy as np

from sound import foley
from sound.dsp import level, mix, reverberate, samples, soften, trim, wrap
from sound.instruments import bass, bell, horn, marimba, piano, vibraphone

# Loudness in dB. Clicks and rustles cut through at far less power than notes do.
FOLEY = -25
CUE = -20
FANFARE = -17


def phrase(instrument, steps, pace, hold=0.3):
    """Plays steps like "C4 - E4+G4", one in `pace` seconds: "-" rests and "+" makes a chord.

    The last step is held for `hold`.
    """
    steps = steps.split()
    events = []
    for index, step in enumerate(steps):
        notes = [] if step == "-" else step.split("+")
        seconds = hold if index == len(steps) - 1 else pace
        for note in notes:
            sound = instrument(note, seconds) / len(notes) ** 0.6
            if steps[index + 1 : index + 2] == [step]:
                # Left to ring, the note could cancel its own repetition.
                sound = soften(sound[: samples(pace)], release=pace / 2)
            events.append((index * pace, sound))
    return mix(events)


def _cue(rng, events, decibels=CUE):
    return level(trim(reverberate(mix(events), rng, 0.8, 0.25)), decibels)


def _dry(make, *arguments):
    return lambda rng: level(trim(reverberate(make(rng, *arguments), rng, 0.2, 0.12)), FOLEY)


def _bet(steps, rng):
    return _cue(rng, [(0, phrase(marimba, steps, 0.075))])


def _check(rng):
    """Two knuckles on the rail."""
    return mix([(0, foley.knock(rng, 210, 0.02)), (0.14, 0.85 * foley.knock(rng, 195, 0.022))])


def _fold(rng):
    return _cue(rng, [(0, foley.card_toss(rng)), (0.03, 0.6 * phrase(marimba, "E4 A3", 0.13))], CUE - 2)


def _all_in(rng):
    run = phrase(marimba, "C4 G4 C5 E5 G5 C6 E6", 0.055)
    brass = phrase(horn, "G3+C4+G4+E5", 0, hold=0.5)
    return _cue(rng, [(0, run), (0.33, 1.4 * brass), (0.33, 0.3 * foley.cymbal(rng))], FANFARE)


def _hand(strength, steps, rng):
    """A stronger hand is louder and brings in more of the band on its last note."""
    pace = min(0.13, 0.6 / len(steps.split()))
    last = pace * (len(steps.split()) - 1)
    band = [
        (3, 0.5 * phrase(piano, "E3+G3+C4", 0, hold=0.4)),
        (5, 0.4 * bass("C2", 0.4)),
        (6, 0.7 * phrase(horn, "C4+E4+G4", 0, hold=0.35)),
        (7, 0.25 * foley.cymbal(rng)),
        (8, 0.4 * phrase(bell, "C6 E6 G6 C7", 0.04, hold=0.1)),
    ]
    joined = [(last, sound) for needed, sound in band if strength >= needed]
    tune = phrase(vibraphone, steps, pace, hold=0.25)
    return _cue(rng, [(0, tune), *joined], CUE - 1 + strength / 2)


# The verdict starts together with the winning hand's cue, at a random pitch. It therefore opens
# with unpitched sound and keeps its notes until that cue has finished.
VERDICT_DELAY = 1.0


def _win(rng):
    brass = phrase(horn, "G4 C5 E5 C5+G5 - C5+E5 E4+C5+G5+C6", 0.11, hold=0.7)
    return _cue(rng, [
        (0, 0.05 * foley.swish(rng, VERDICT_DELAY + 0.2, 3500, 9000, peak=0.85)),
        (VERDICT_DELAY, brass),
        (VERDICT_DELAY + 0.66, 0.3 * phrase(bell, "C6 E6 G6 C7", 0.07)),
        (VERDICT_DELAY + 0.66, 0.3 * bass("C3", 0.7)),
    ], FANFARE)


def _lose(rng):
    sigh = phrase(piano, "C4+E4+A4 B3+D4+G#4 A2+A3+C4+E4", 0.28, hold=0.7)
    return _cue(rng, [(0, 0.08 * foley.swish(rng, VERDICT_DELAY, 500, 2500)), (VERDICT_DELAY, sigh)])


def _start(steps, rng):
    return _cue(rng, [(0, 0.6 * foley.riffle(rng, 0.36)), (0.1, 0.6 * phrase(piano, steps, 0.11, hold=0.45))])


def _clock(rng):
    """One second of tick and tock, with the seam in the silence before the tick."""
    beats = [(0.03, foley.knock(rng, 1250, 0.011)), (0.53, foley.knock(rng, 940, 0.013))]
    return level(wrap(mix(beats), 1), FOLEY - 2)


def _spinning(rng):
    """A tick for each cell of an average spin, fading out by the time that the shortest one ends."""
    speed, braking, cell = 710, 100, 60
    moments = (speed - np.sqrt(speed**2 - 2 * braking * cell * np.arange(41))) / braking
    notes = "C5 E5 G5 A5 G5 E5".split()
    ticks = [(at, foley.knock(rng, rng.uniform(1400, 1550), 0.006)) for at in moments]
    tune = [(at, 0.35 * marimba(notes[n % len(notes)], 0.1)) for n, at in enumerate(moments)]
    spin = mix([(0, 0.15 * foley.swish(rng, 1.6, 400, 2200, peak=0.1)), *ticks, *tune])
    return _cue(rng, [(0, soften(spin, release=1.5))], CUE - 2)


def _prize(rng):
    return _cue(rng, [(0, phrase(bell, "G5 C6 E6 G6", 0.08)), (0.2, 0.6 * foley.chips(rng, 6, 0.4))], CUE + 1)


def _big_prize(rng):
    return _cue(rng, [
        (0, phrase(horn, "E4+G4 E4+G4 E4+G4 F4+A4 - G4+B4 - C4+E4+G4+C5", 0.11, hold=0.9)),
        (0.77, 0.4 * phrase(bell, "C6 E6 G6 C7 G6 E6 G6 C7", 0.08)),
        (0.77, 0.25 * foley.cymbal(rng)),
        (0.8, 0.4 * foley.chips(rng, 22, 1.2)),
    ], FANFARE)


# Weakest first: each reaches higher than the one before, and most spell the hand's shape.
HANDS = {
    "groupmauthau": "G4",
    "groupdoi": "C5 C5",
    "groupthu": "C5 C5 - D5 D5",
    "groupsamco": "E5 E5 E5",
    "groupsanh": "C5 D5 E5 F5 G5",
    "groupthung": "G4 C5 E5 G5 E5+A5",
    "groupculu": "G5 G5 G5 - C6 C6",
    "grouptuquy": "G5+D6 - G5+D6 - G5+D6 - G5+E6",
    "groupthungphasanh": "C5 D5 E5 G5 A5 C6 D6 E6 E6+G6",
}

# From the call to the pot-sized raise, each longer or higher than the one before.
BETS = {
    "bettheo": "G4 G4",
    "bettobanggoldcuoc": "G4 C5",
    "bettomotphantu": "G4 C5 D5",
    "bettogapdoi": "C5 C5 E5 E5",
    "bettomotnua": "G4 C5 E5 G5",
    "bettotatca": "G4 C5 E5 G5 G5+C6",
}

# File name, without its extension, to a function from a random generator to the finished signal.
EFFECTS = {
    "button-click": _dry(foley.button),
    "bai_chia": _dry(foley.card_deal),
    "bai_lat": _dry(foley.card_flip),
    "fly_1": _dry(foley.chip),
    "fly_2": _dry(foley.chips, 2, 0.18),
    "fly_3": _dry(foley.chips, 3, 0.24),
    "fly_4": _dry(foley.chips, 5, 0.35),
    "fly_5": _dry(foley.chips, 11, 0.55),
    "fly_first_chips": _dry(foley.chips, 8, 0.3),
    "start_0": partial(_start, "G4 C5 C4+G4+E5"),
    "start_1": partial(_start, "E4 A4 C4+G4+D5"),
    "start_2": partial(_start, "C5 A4 E4+C5+G5"),
    "clock": _clock,
    "betnhuongquyento": _dry(_check),
    "betupbo": _fold,
    **{name: partial(_bet, steps) for name, steps in BETS.items()},
    "betchoixalang": _all_in,
    **{name: partial(_hand, strength, steps) for strength, (name, steps) in enumerate(HANDS.items())},
    "win": _win,
    "lose": _lose,
    "spinning": _spinning,
    "spin_win_1": _prize,
    "spin_win_2": _big_prize,
}
