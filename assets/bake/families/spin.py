"""The lucky spin strip, in its ordinary colours (1) and those of a jackpot spin (2)."""

import plistlib
import string
from typing import NamedTuple

from bake import board, fonts, palette, svg
from bake.plan import RESOLUTION, Glyph

WINDOW = 244
CELL_WIDTH, CELL_HEIGHT = 132, 60
# The strip sets its pegs this far to each side of its middle.
PEG_TRACK = 0.7 * CELL_WIDTH + 0.5


class Colours(NamedTuple):
    disc: tuple
    cell: tuple


MODES = {
    1: Colours(disc=palette.FELT, cell=("#2f4763", "#142131")),
    2: Colours(disc=("#8a3fb0", "#34124f"), cell=("#d23f3a", "#7a151c")),
}

# From the brief flash at the pointer's tip to the embers that last as long as the spin.
# Each row: colour, particles a second, life, speed, spread of the angle, size.
SPARKS = [
    ("#ffffff", 90, 0.25, 190, 50, 14),
    ("#fff3c4", 50, 0.40, 170, 28, 11),
    ("#ffd060", 36, 0.50, 140, 22, 10),
    ("#ff9a3c", 26, 0.60, 110, 18, 9),
    ("#f2cf7c", 16, 0.70, 70, 30, 8),
]

# Nine digits at font size 4.5 are the widest prize, and fill 111 points of a cell.
DIGIT_SIZE = 31
DIGIT_ADVANCE = 16.4
LINE_HEIGHT = 40


def declare(plan):
    fittings = board.Board("spin").frames()
    plan.frame("lucky_1_2", "spin_border.png", fittings.pop("spin_border.png"))
    plan.frame("lucky_2_2", "spin_no_key.png", fittings.pop("spin_no_key.png"))
    board.add_frames(plan, "lucky_1_1", fittings)
    for mode, colours in MODES.items():
        plan.frame("lucky_2_1", f"background{mode}.png", disc(*colours.disc))
        plan.frame("lucky_2_1", f"background_darken{mode}.png", shade(colours.disc[1]))
        plan.frame("lucky_1_1", f"rect{mode}.png", cell(*colours.cell))

    plan.bitmap_font("number-font-export", {digit: glyph(digit) for digit in string.digits}, 6, LINE_HEIGHT)

    spark = svg.circle(0, 0, 6, fill="url(#halo)") + board.use("sparkle", scale=0.8, fill="#fff")
    plan.picture("spark.png", board.centred(16, 16, spark), "particles")
    for index, row in enumerate(SPARKS):
        plan.file(f"particles/{RESOLUTION}/pt{index}.plist", sparks(*row))


def disc(light, dark):
    radius = WINDOW / 2
    rays = (svg.place(0, 0, svg.path(f"M0 0L-8-{radius}H8z"), rotate=angle) for angle in range(0, 360, 15))
    track = svg.rect(-6, -radius, 12, WINDOW, fill="#0005", stroke=palette.GOLD, stroke_opacity=0.45, stroke_width=0.6)
    face = svg.group(
        svg.circle(0, 0, radius, fill="url(#disc)"),
        svg.group(*rays, fill="#fff", opacity=0.07),
        *(svg.place(side * PEG_TRACK, 0, track) for side in (-1, 1)),
        clip_path="url(#window)",
    )
    window = svg.clip("window", svg.circle(0, 0, radius))
    return board.centred(WINDOW, WINDOW, svg.radial("disc", light, dark), window, face)


def shade(colour):
    """The disc darkened, but clear across its middle: laid over the cells, it bends the strip into a drum."""
    dark = palette.darker(colour, 0.75)
    stops = [(0, 0.92), (0.2, 0.55), (0.37, 0.3), (0.385, 0)]
    stops += [(1 - offset, opacity) for offset, opacity in reversed(stops)]
    paint = svg.linear("shade", *((offset, dark, opacity) for offset, opacity in stops))
    return board.centred(WINDOW, WINDOW, paint, svg.circle(0, 0, WINDOW / 2, fill="url(#shade)"))


def cell(light, dark):
    def inset(by, radius, **attributes):
        return svg.rect(by, by + 1, CELL_WIDTH - 2 * by, CELL_HEIGHT - 2 * by - 2, radius, **attributes)

    return board.drawing(
        CELL_WIDTH,
        CELL_HEIGHT,
        svg.linear("cell", light, dark),
        inset(1, 7, fill="url(#cell)", stroke="url(#brass)", stroke_width=1.8),
        inset(4, 4.5, fill="none", stroke=palette.GOLD, stroke_opacity=0.3, stroke_width=0.5),
        *(board.use("diamond", CELL_WIDTH / 2, y, 0.26, fill=palette.GOLD) for y in (10, CELL_HEIGHT - 10)),
    )


def glyph(digit):
    """Prize labels are anchored at 0.4 of their height, so that is where a digit has its middle."""
    width, height = 22, 30
    figure = svg.text(digit, 0, 0, DIGIT_SIZE, fonts.CONDENSED, outline=("#2a1705", 1.1), fill="url(#figure)")
    paint = svg.linear("figure", (0.2, "#fffbe6"), (0.5, palette.AMOUNT), (0.85, "#dba23c"))
    drawing = board.centred(width, height, paint, svg.group(figure, filter="url(#shadow)"))
    return Glyph(drawing, DIGIT_ADVANCE, ((DIGIT_ADVANCE - width) / 2, 0.6 * LINE_HEIGHT - height / 2))


def sparks(colour, rate, life, speed, spread, size):
    """They fly along the x axis; the strip turns the emitter the way that it runs."""
    settings = {"image": "spark.png", "blend": "add", "rate": rate, "duration": -1, "angle": 0, "angleSpread": spread}
    for key, value in {"life": life, "speed": speed, "startSize": size}.items():
        settings |= {key: value, f"{key}Spread": value * 0.3}
    for channel, value in zip(("Red", "Green", "Blue"), bytes.fromhex(colour[1:])):
        settings |= {f"start{channel}": value / 255, f"end{channel}": value / 255}
    return plistlib.dumps(settings | {"endSize": 2, "spinSpread": 240, "startAlpha": 1, "endAlpha": 0})
