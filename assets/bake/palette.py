"""A quiet card room at night. A pair runs from light to dark."""

ROOM = ("#22303f", "#0b1118")
PANEL = "#16222e"
FELT = ("#1c8a68", "#0a4536")
RAIL = ("#6b4226", "#35200f")
GOLD = "#e8c170"
AMOUNT = "#f2cf7c"
IVORY = "#fbf8f0"
RED_SUIT = "#c6262e"
BLACK_SUIT = "#1a1d24"
GREEN = "#2fa06f"
AMBER = "#c98f2e"
RED = "#cf4a45"

# The stops of polished gold, from top to bottom.
GILT = ("#fff3c4", "#f2cf7c", "#d9a441", "#a8741f")


def mix(first, second, share):
    """The colour that lies `share` of the way from the first to the second."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def lighter(colour, share):
    return mix(colour, "#ffffff", share)


def darker(colour, share):
    return mix(colour, "#000000", share)
