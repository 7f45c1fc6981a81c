"""What the families declare: the asset root's files, and how each is made."""

import json
from pathlib import Path
from typing import NamedTuple

from bake import PIXELS_PER_POINT, BakeError, raster, sheet
from bake.job import Job

RESOLUTION = "resources-ipadhd"

# The game loads these when it starts, so they are written even when they are empty.
FIXED_SHEETS = [
    *(f"preload_{number}" for number in range(1, 7)),
    *("lucky_1_1", "lucky_1_2", "lucky_2_1", "lucky_2_2"),
    *("common_en", "common_vi", "card_title_en", "card_title_vi"),
]
CARD_STYLES = 5
CARD_PACKS = [f"card_{style}_pack_{pack}" for style in range(CARD_STYLES) for pack in (1, 2)]


class Glyph(NamedTuple):
    """In points. The offset leads from the pen, at the top of the line, to the drawing's top left corner."""

    drawing: object
    advance: float
    offset: tuple = (0, 0)


class Plan:
    """A *drawing* is SVG text, the `Path` of an SVG file, or a `Job` that returns a PNG."""

    def __init__(self):
        self._files = {}
        self._sheets = {name: {} for name in FIXED_SHEETS + CARD_PACKS}

    def file(self, path, content):
        """Any file of the root, from bytes, text, a `Path` to copy, or a `Job`."""
        if path in self._files:
            raise BakeError(f"{path} is declared twice")
        if isinstance(content, Path):
            if not content.is_file():
                raise BakeError(f"{content} does not exist")
            content = content.read_bytes()
        self._files[path] = content.encode() if isinstance(content, str) else content

    def frame(self, sheet_name, name, drawing):
        """A frame of one of the sheets that the game loads."""
        if sheet_name not in self._sheets:
            raise BakeError(f"{name}: the game loads no sheet {sheet_name}")
        if any(name in frames for frames in self._sheets.values()):
            raise BakeError(f"the frame {name} is declared twice")
        self._sheets[sheet_name][name] = _png(drawing)

    def picture(self, name, drawing, folder="auto"):
        """A picture in a file of its own, PNG or JPEG as its name says."""
        png = _png(drawing)
        self.file(f"{folder}/{RESOLUTION}/{name}", Job(raster.to_jpeg, png) if name.endswith(".jpg") else png)

    def bitmap_font(self, name, glyphs, size, line_height):
        """`name`.fnt, from a dictionary of each character's `Glyph`. The line's height is in points."""
        frames = {character: _png(glyph.drawing) for character, glyph in glyphs.items()}
        header = {"image": f"{name}.png", "size": size, "lineHeight": _pixels(line_height)}
        metrics = {
            character: {
                "offset": [_pixels(length) for length in glyph.offset],
                "advance": _pixels(glyph.advance),
            }
            for character, glyph in glyphs.items()
        }
        self.picture(f"{name}.png", Job(sheet.picture, frames), "fonts")
        self.file(f"fonts/{RESOLUTION}/{name}.fnt", Job(sheet.font_description, header, metrics, frames))

    def skeleton(self, name, document, drawings):
        """`name`.json and `name`.atlas, from the skeleton as a dictionary and its frames' drawings by name."""
        used = {part["frame"] for skin in document["skins"].values() for part in skin.values()}
        if missing := used - drawings.keys():
            raise BakeError(f"the skeleton {name} has no drawing for {sorted(missing)}")
        self.file(f"spine/{name}.json", json.dumps(document))
        frames = {frame: _png(drawing) for frame, drawing in drawings.items()}
        self._files |= _sheet_files("spine", name, "atlas", frames)

    def files(self):
        """Each path of the root with its bytes or its job."""
        files = dict(self._files)
        for name, frames in self._sheets.items():
            files |= _sheet_files("auto", name, "plist", frames)
        return files


def _sheet_files(folder, name, extension, frames):
    stem = f"{folder}/{RESOLUTION}/{name}"
    return {
        f"{stem}.png": Job(sheet.picture, frames),
        f"{stem}.{extension}": Job(sheet.frame_list, f"{name}.png", frames),
    }


def _png(drawing):
    return drawing if isinstance(drawing, Job) else Job(raster.render, drawing)


def _pixels(points):
    return round(points * PIXELS_PER_POINT)
