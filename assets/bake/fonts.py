"""Debian's Roboto faces."""

from functools import cache
from pathlib import Path
from typing import NamedTuple

from PIL import ImageFont

FOLDER = Path("/usr/share/fonts/truetype/roboto/unhinted")
MEASURING_SIZE = 1000

# The height of a capital or a digit, as a share of the font size.
CAP_HEIGHT = 0.711


class Face(NamedTuple):
    family: str
    weight: int
    file: Path

    def width(self, words, size):
        """How far the pen moves."""
        return _open(self.file).getlength(words) * size / MEASURING_SIZE


REGULAR = Face("Roboto", 400, FOLDER / "RobotoTTF/Roboto-Regular.ttf")
BOLD = Face("Roboto", 700, FOLDER / "RobotoTTF/Roboto-Bold.ttf")
BLACK = Face("Roboto", 900, FOLDER / "RobotoTTF/Roboto-Black.ttf")
CONDENSED = Face("Roboto Condensed", 700, FOLDER / "RobotoCondensed-Bold.ttf")


@cache
def _open(file):
    return ImageFont.truetype(str(file), MEASURING_SIZE)
