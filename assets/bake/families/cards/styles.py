"""What sets one card style apart from the next."""

from typing import NamedTuple

from bake import fonts, palette


class Style(NamedTuple):
    paper: str
    # By suit: the colour of the rank and the signs, and of a court figure's robe.
    inks: dict
    robes: dict
    typeface: fonts.Face
    # Names in faces.TRIMS, faces.PIPS and backs.PATTERNS.
    trim: str
    pips: str
    pattern: str
    back_colour: str


def _two_colours(red, black):
    return {"heart": red, "diamond": red, "club": black, "spade": black}


FOUR_COLOURS = {"heart": "#d62839", "diamond": "#1c64d1", "club": "#12854a", "spade": "#232733"}

STYLES = [
    Style(
        paper=palette.IVORY,
        inks=_two_colours(palette.RED_SUIT, palette.BLACK_SUIT),
        robes=_two_colours(palette.RED_SUIT, "#28497f"),
        typeface=fonts.CONDENSED,
        trim="plain",
        pips="counted",
        pattern="lattice",
        back_colour="#b3202b",
    ),
    Style(
        paper="#ffffff",
        inks=FOUR_COLOURS,
        robes=FOUR_COLOURS | {"spade": "#3d4459"},
        typeface=fonts.BLACK,
        trim="sweep",
        pips="large",
        pattern="waves",
        back_colour="#1c55a8",
    ),
    Style(
        paper="#2c3145",
        inks=_two_colours("#ff7a73", "#f7e3ae"),
        robes=_two_colours("#c9403f", "#59628a"),
        typeface=fonts.CONDENSED,
        trim="rays",
        pips="engraved",
        pattern="sunburst",
        back_colour="#161925",
    ),
    Style(
        paper="#f6e8c4",
        inks=_two_colours("#b92b1c", "#123f35"),
        robes=_two_colours("#c8452a", "#17795c"),
        typeface=fonts.BOLD,
        trim="border",
        pips="blossom",
        pattern="lotus",
        back_colour="#0f6652",
    ),
    Style(
        paper="#fdf9ff",
        inks=_two_colours("#c2184b", "#2d1b5e"),
        robes=_two_colours("#c2184b", "#5636a8"),
        typeface=fonts.CONDENSED,
        trim="banner",
        pips="shield",
        pattern="crown",
        back_colour="#4a2691",
    ),
]
