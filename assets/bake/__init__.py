"""Turns the sources in assets/ into the files that the game loads."""

from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent
ART = SOURCES / "art"

PIXELS_PER_POINT = 4


class BakeError(Exception):
    """A fault in the sources, described for whoever has to mend it."""
