"""The art of the home screens, which is drawn on boards.

A board is a file of art/home that holds several drawings, each a <symbol> whose viewBox is its extent in points.
They, and whatever `drawing` wraps, may refer to everything in art/home/kit.svg.
"""

import re
from functools import cache

from bake import svg

SYMBOL = re.compile(r'<symbol id="([^"]+)" viewBox="([^"]+)">(.*?)</symbol>', re.DOTALL)


class Board:
    def __init__(self, name):
        self._source = svg.include(f"home/{name}.svg")
        self._definitions = SYMBOL.sub("", self._source)

    def frames(self):
        """Each symbol's drawing, under its id with ".png"."""
        frames = {}
        for name, box, content in SYMBOL.findall(self._source):
            left, top, width, height = map(float, box.split())
            frames[f"{name}.png"] = self.drawing(width, height, svg.place(-left, -top, content))
        return frames

    def drawing(self, width, height, *content):
        """A further drawing that may use this board's definitions."""
        return drawing(width, height, self._definitions, *content)


def drawing(width, height, *content):
    return svg.document(width, height, _kit(), *content)


def centred(width, height, *content):
    """A drawing whose origin is its middle."""
    return drawing(width, height, svg.place(width / 2, height / 2, *content))


def use(name, x=0, y=0, scale=1, rotate=0, **attributes):
    return svg.place(x, y, svg.tag("use", href=f"#{name}"), scale=scale, rotate=rotate, **attributes)


def add_frames(plan, sheet, frames):
    for name, frame in frames.items():
        plan.frame(sheet, name, frame)


@cache
def _kit():
    suits = (svg.path(outline, id=name, transform="scale(.2)") for name, outline in svg.SUITS.items())
    return svg.include("home/kit.svg") + svg.tag("defs", *suits)
