"""Two sixteen-bar loops for a small lounge band, written as lead sheets."""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from sound import foley
from sound.dsp import level, mix, reverberate, wrap
from sound.instruments import bass, guitar, piano, vibraphone

LOUDNESS = -23
EIGHTHS = 8

# The bass player's root and fifth, then a voicing that moves by small steps to its neighbours.
CHORDS = {
    "Cmaj9": "C2 G2 E3 G3 B3 D4",
    "C69": "C2 G2 E3 G3 A3 D4",
    "Dm9": "D2 A2 F3 A3 C4 E4",
    "Em7": "E2 B2 E3 G3 B3 D4",
    "E7b9": "E2 B1 F3 G#3 B3 D4",
    "Fmaj7": "F2 C2 F3 A3 C4 E4",
    "G13": "G2 D2 F3 A3 B3 E4",
    "G9sus": "G2 D2 F3 A3 C4 D4",
    "Am9": "A1 E2 G3 B3 C4 E4",
    "A7": "A1 E2 G3 A3 C#4 E4",
    "Bb9": "Bb1 F2 F3 Ab3 C4 D4",
    "Bm7b5": "B1 F2 F3 A3 B3 D4",
}


@dataclass(frozen=True)
class Piece:
    """A bar is eight signs, one to an eighth note: "." holds the last note and "-" rests."""

    tempo: int
    swing: float  # the share of a beat that its first eighth takes
    bars: list  # (chord, melody)
    bass_line: str  # "0" is the root and "1" the fifth
    chord_instrument: Callable
    comping: str  # "x" strikes the chord; this and the patterns below repeat as often as needed
    drums: list  # (drum, gain, pattern)

    def time(self, eighth):
        return (eighth // 2 + eighth % 2 * self.swing) * 60 / self.tempo

    def notes(self, line):
        """Yields (bar, sign, start, duration) for each note of a line repeated over the piece."""
        signs = np.resize(line.split(), EIGHTHS * len(self.bars)).tolist() + ["-"]
        marks = [index for index, sign in enumerate(signs) if sign != "."]
        for first, end in zip(marks, marks[1:]):
            if signs[first] != "-":
                start = self.time(first)
                yield first // EIGHTHS, signs[first], start, round(self.time(end) - start, 3)


BALLAD = Piece(
    tempo=80,
    swing=0.64,
    bars=[
        ("Cmaj9", "E5 . . G5 B4 . D5 ."),
        ("Am9", "C5 . . . . - A4 C5"),
        ("Dm9", "E5 . . F5 A4 . C5 ."),
        ("G13", "B4 . . . . . - -"),
        ("Em7", "G5 . . E5 D5 . B4 ."),
        ("A7", "C#5 . . E5 . . G5 ."),
        ("Dm9", "F5 . E5 D5 . . A4 ."),
        ("G13", "D5 . . . - - E5 G5"),
        ("Fmaj7", "A5 . . . G5 . E5 ."),
        ("Bb9", "F5 . . D5 . . C5 ."),
        ("Em7", "D5 . . E5 G5 . B4 ."),
        ("Am9", "C5 . . . . - B4 C5"),
        ("Dm9", "E5 . D5 . A4 . C5 ."),
        ("G13", "B4 . . G4 A4 . D5 ."),
        ("C69", "C5 . . . . . . ."),
        ("G9sus", "- - - - G4 A4 C5 D5"),
    ],
    bass_line="0 . . . 1 . . .  0 . . 0 1 . . .",
    chord_instrument=piano,
    comping="x . . x . . . -  x . . . . x . .",
    drums=[(foley.brush, 0.05, "- - x - - - x -"), (foley.cymbal, 0.028, "x - x x x - x x")],
)

BOSSA = Piece(
    tempo=104,
    swing=0.5,
    bars=[
        ("Am9", "E5 . . C5 . B4 . A4"),
        ("Am9", ". . . . - A4 C5 E5"),
        ("Dm9", "F5 . . E5 . D5 . A4"),
        ("Dm9", ". . . . - - C5 E5"),
        ("Bm7b5", "D5 . . F5 . . A5 ."),
        ("E7b9", "G#5 . . F5 . E5 . D5"),
        ("Am9", "C5 . . B4 . . A4 ."),
        ("A7", "C#5 . . . - - E5 G5"),
        ("Dm9", "A5 . . F5 . E5 . D5"),
        ("G13", "E5 . . . . - B4 D5"),
        ("Cmaj9", "G5 . . E5 . D5 . B4"),
        ("Fmaj7", "C5 . . . . - A4 C5"),
        ("Bm7b5", "F5 . . D5 . . A4 ."),
        ("E7b9", "G#4 . . B4 . . D5 ."),
        ("Am9", "C5 . B4 A4 . . . ."),
        ("E7b9", ". . - - - G#4 B4 D5"),
    ],
    bass_line="0 . . 0 1 . . 1",
    chord_instrument=guitar,
    comping="x . x . . x . .  - x . x . . x .",
    drums=[(foley.shaker, 0.02, "x"), (foley.rim, 0.09, "x - - x - - x -  - - x - - x - -")],
)


def _perform(piece, rng):
    """Returns each player's (signal, pan), with the small unevenness of real hands."""
    chords = [CHORDS[name].split() for name, _ in piece.bars]

    def player(gain, notes):
        return mix((at + rng.uniform(0, 0.008), gain * rng.uniform(0.8, 1) * note) for at, note in notes)

    tune = piece.notes(" ".join(melody for _, melody in piece.bars))
    melody = ((at, vibraphone(note, seconds)) for _, note, at, seconds in tune)
    low = ((at, bass(chords[bar][int(sign)], seconds)) for bar, sign, at, seconds in piece.notes(piece.bass_line))
    harmony = (
        (at + 0.009 * finger, piece.chord_instrument(note, seconds))
        for bar, _, at, seconds in piece.notes(piece.comping)
        for finger, note in enumerate(chords[bar][2:])
    )
    players = [(player(0.36, melody), 0.3), (player(0.3, low), 0), (player(0.15, harmony), -0.35)]
    for (drum, gain, pattern), pan in zip(piece.drums, (-0.4, 0.5)):
        hits = [drum(rng) for _ in range(5)]
        beats = ((at, hits[rng.integers(len(hits))]) for _, _, at, _ in piece.notes(pattern))
        players.append((player(gain, beats), pan))
    return players


def render(piece, rng):
    """The piece as a stereo loop."""
    seconds = piece.time(EIGHTHS * len(piece.bars))
    players = _perform(piece, rng)

    def channel(side):
        dry = mix((0, signal * np.sqrt(1 + side * pan)) for signal, pan in players)
        return wrap(reverberate(dry, rng, 1.8, 0.3), seconds)

    return level(np.column_stack([channel(-1), channel(+1)]), LOUDNESS)


TRACKS = {"bg_0": BALLAD, "bg_1": BOSSA}
