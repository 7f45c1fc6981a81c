"""Packs frames (a dictionary from name to PNG) into one picture, and writes what describes it."""

import json
import plistlib

from PIL import Image

from bake import BakeError, raster

MARGIN = 8
LONGEST_SIDE = 2048
# Sides are multiples of this, so that every mipmap that is ever shown halves exactly.
GRID = 64


def picture(frames):
    size, rects = _pack(frames)
    sheet = Image.new("RGBA", size)
    for name, (x, y, _, _) in rects.items():
        sheet.paste(_with_margin(raster.decode(frames[name]).convert("RGBA")), (x - MARGIN, y - MARGIN))
    return raster.encode(sheet)


def frame_list(image, frames):
    _, rects = _pack(frames)
    return plistlib.dumps(
        {"image": image, "frames": {name: " ".join(map(str, rect)) for name, rect in rects.items()}}
    )


def font_description(header, metrics, frames):
    _, rects = _pack(frames)
    glyphs = {character: {"rect": rects[character], **metrics[character]} for character in metrics}
    return json.dumps({**header, "glyphs": glyphs}, ensure_ascii=False).encode()


def _pack(frames):
    """The smallest sheet that holds the frames, and each one's (x, y, width, height) on it."""
    sizes = {name: raster.decode(png).size for name, png in frames.items()}
    sheets = []
    for width in range(GRID, LONGEST_SIDE + 1, GRID):
        rects = _place(sizes, width, LONGEST_SIDE)
        if rects is not None:
            bottom = max((y + height + MARGIN for _, y, _, height in rects.values()), default=GRID)
            sheets.append(((width, -(-bottom // GRID) * GRID), rects))
    if not sheets:
        raise BakeError(f"the frames do not fit {LONGEST_SIDE} x {LONGEST_SIDE} pixels; move some to another sheet")
    return min(sheets, key=lambda sheet: (sheet[0][0] * sheet[0][1], max(sheet[0])))


def _place(sizes, sheet_width, sheet_height):
    """Drops each frame, tallest first, to the lowest place on a skyline of margin-wide columns."""
    skyline = [0] * (sheet_width // MARGIN)
    rects = {}
    for name, (width, height) in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0], item[0])):
        columns, rows = (-(-length // MARGIN) + 2 for length in (width, height))
        starts = [x for x in range(len(skyline) - columns + 1) if x == 0 or skyline[x] != skyline[x - 1]]
        if not starts:
            return None
        row, column = min((max(skyline[x : x + columns]), x) for x in starts)
        if (row + rows) * MARGIN > sheet_height:
            return None
        skyline[column : column + columns] = [row + rows] * columns
        rects[name] = (column + 1) * MARGIN, (row + 1) * MARGIN, width, height
    return rects


def _with_margin(image):
    """The image with its outermost pixels repeated all round it."""
    for _ in range(2):
        width, height = image.size
        wider = Image.new("RGBA", (width + 2 * MARGIN, height))
        wider.paste(image, (MARGIN, 0))
        for source, target in (0, 0), (width - 1, width + MARGIN):
            wider.paste(
                image.crop((source, 0, source + 1, height)).resize((MARGIN, height), Image.NEAREST),
                (target, 0),
            )
        image = wider.transpose(Image.TRANSPOSE)
    return image
