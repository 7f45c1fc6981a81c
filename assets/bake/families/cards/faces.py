"""Card faces. A covered card shows only its left 16 points, so the rank and the suit stand there."""

from bake import palette, svg
from bake.families.cards.blank import HEIGHT, WIDTH, outline, printed

INDEX_X = 8.6
OLD_GOLD = "#c79a3a"

COURTS = {"J": "jack", "Q": "queen", "K": "king"}
HAIR = {"heart": "#e3a83b", "diamond": "#b8541f", "club": "#7a4a2a", "spade": "#3a2c33"}

# For each rank, the rows of the outer columns and of the middle one, from 0 at the top to 1.
PIP_ROWS = {
    "7": ((0, 0.5, 1), (0.25,)),
    "8": ((0, 0.5, 1), (0.25, 0.75)),
    "9": ((0, 1 / 3, 2 / 3, 1), (0.5,)),
    "10": ((0, 1 / 3, 2 / 3, 1), (1 / 6, 5 / 6)),
}


def face(style, rank, suit):
    ink = style.inks[suit]
    picture = _court(style, rank, suit) if rank in COURTS else PIPS[style.pips](rank, suit, ink, style.paper)
    index_ink = style.paper if style.trim == "banner" else ink
    return printed(
        style.paper,
        svg.clip("card", outline(0.5)),
        svg.group(TRIMS[style.trim](ink), picture, clip_path="url(#card)"),
        svg.text(rank, INDEX_X, 9.6, 15, style.typeface, fit=12.8, fill=index_ink),
        svg.suit(suit, INDEX_X, 23, 11, fill=index_ink),
    )


def _court(style, rank, suit):
    robe = style.robes[suit]
    colours = (
        f".robe {{ fill: {robe} }} .lining {{ fill: {palette.darker(robe, 0.45)} }} .hair {{ fill: {HAIR[suit]} }}"
        ".gilt { fill: url(#gilt) } .inked { stroke: #3a2a24; stroke-width: 1; stroke-linejoin: round }"
    )
    figure = svg.include(f"people/{COURTS[rank]}.svg") + svg.suit(suit, 50, 111, 15, fill=palette.AMOUNT)
    return svg.group(
        svg.tag("style", colours),
        svg.include("people/parts.svg"),
        svg.clip("margin", outline(1.8)),
        svg.group(svg.place(9.3, 6.6, figure, scale=0.335), clip_path="url(#margin)"),
    )


def _sweep(ink):
    return svg.path(f"M{WIDTH} 8C20 14 24 38 0 40V{HEIGHT}H{WIDTH}Z", fill=ink, opacity=0.13)


def _rays(ink):
    fan = svg.place(25, 36, svg.around(20, svg.path("M0 0L-3-50H3Z")), fill=ink, opacity=0.08)
    return fan + outline(1.1, fill="none", stroke=OLD_GOLD, stroke_width=0.6)


def _border(_ink):
    return outline(1.5, fill="none", stroke=OLD_GOLD, stroke_width=0.55)


def _banner(ink):
    flag = svg.path("M0 0H16V36L8.3 31.500L0 36Z", fill=ink, stroke=palette.GOLD, stroke_width=0.7)
    return outline(1.8, fill="none", stroke=OLD_GOLD, stroke_width=0.5) + flag


def _counted(rank, suit, ink, paper):
    if rank == "A":
        return _engraved(rank, suit, ink, paper)
    outer, middle = PIP_ROWS[rank]
    places = [(x, row) for x in (20.6, 31.8) for row in outer] + [(26.2, row) for row in middle]
    return "".join(
        svg.suit(suit, x, 8.5 + 35 * row, 6.8, rotate=180 * (row > 0.5), fill=ink) for x, row in places
    )


def _large(_rank, suit, ink, _paper):
    shine = svg.linear("shine", palette.lighter(ink, 0.25), ink)
    return shine + svg.suit(suit, 24.6, 37.5, 22, fill="url(#shine)")


def _engraved(_rank, suit, ink, paper):
    return svg.suit(suit, 24.6, 36.5, 22, fill=ink) + svg.suit(
        suit, 24.6, 36.3, 15.5, fill="none", stroke=paper, stroke_width=4.5
    )


def _blossom(_rank, suit, ink, paper):
    petals = svg.around(12, svg.path("M-2.6-8Q-2.8-10.5 0-12Q2.8-10.5 2.6-8Z", fill=OLD_GOLD))
    heart = svg.circle(0, 0, 8.8, fill=ink, stroke=paper, stroke_width=0.6)
    fret = svg.path(
        "M26 3.2H34.8V12M31 7H32.8V5.2H29V9H32.8", fill="none", stroke=OLD_GOLD, stroke_width=0.55
    )
    corners = fret + svg.place(WIDTH, HEIGHT, fret, rotate=180)
    return corners + svg.place(24.2, 36.5, petals, heart, svg.suit(suit, 0, 0, 11.5, fill=paper), scale=0.94)


def _shield(_rank, suit, ink, _paper):
    shield = svg.path("M-8-9H8V1Q8 9 0 13Q-8 9-8 1Z", fill=ink, stroke=OLD_GOLD, stroke_width=0.9)
    crown = svg.path("M-5.5-10.500L-7-17L-3-14L0-19L3-14L7-17L5.5-10.500Z", fill=OLD_GOLD)
    return svg.place(26, 32, shield, crown, svg.suit(suit, 0, 0.3, 11.5, fill="url(#gilt)"))


TRIMS = {"plain": lambda _ink: "", "sweep": _sweep, "rays": _rays, "border": _border, "banner": _banner}
PIPS = {"counted": _counted, "large": _large, "engraved": _engraved, "blossom": _blossom, "shield": _shield}
