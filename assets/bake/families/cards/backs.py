"""Card backs, and the shoe that they are dealt from. Patterns are drawn about the card's centre."""

from bake import palette, svg
from bake.families.cards.blank import HEIGHT, WIDTH, outline, printed

GILT = "url(#gilt)"


def back(style):
    colour = style.back_colour
    return printed(
        style.paper,
        svg.radial("ground", palette.lighter(colour, 0.1), palette.darker(colour, 0.25), r=0.75),
        svg.clip("panel", outline(3.4)),
        outline(2.2, fill="url(#ground)"),
        svg.group(svg.place(WIDTH / 2, HEIGHT / 2, PATTERNS[style.pattern](colour)), clip_path="url(#panel)"),
        outline(3.4, fill="none", stroke=palette.GOLD, stroke_width=0.55),
    )


def shoe(card):
    """Hangs from the top of the screen, and hides the cards that wait there for their flight."""
    side = 8
    width, bottom = WIDTH + 2 * side, HEIGHT + 6
    edges = [
        svg.place(side, drop, outline(0.3, fill="#efe9da", stroke="#8d8673", stroke_width=0.3))
        for drop in (2.4, 1.6, 0.8)
    ]
    return svg.document(
        width,
        bottom + 6,
        svg.linear("wood", *reversed(palette.RAIL)),
        svg.linear("dark", (0, "#000", 0.6), (1, "#000", 0)),
        svg.shadow("shadow", 1.4, 1.4, 0.6),
        svg.rect(
            4,
            -8,
            width - 8,
            bottom + 8,
            6,
            fill="url(#wood)",
            stroke=palette.GOLD,
            stroke_width=0.7,
            filter="url(#shadow)",
        ),
        svg.rect(side - 1, -8, WIDTH + 2, bottom + 5.5, 4, fill="#140b05"),
        *edges,
        svg.place(side, -4, outline(0.3, fill="#efe9da")),
        svg.place(side, 0, card),
        svg.rect(4, 0, width - 8, 14, fill="url(#dark)"),
    )


def _tiled(tile, step_x, step_y):
    """The tile all over the card, every second row shifted by half a step."""
    columns, rows = int(WIDTH / step_x / 2) + 1, int(HEIGHT / step_y / 2) + 1
    return "".join(
        svg.place((column + row % 2 / 2) * step_x, row * step_y, tile)
        for row in range(-rows, rows + 1)
        for column in range(-columns, columns + 1)
    )


def _medallion(colour, radius):
    disc = svg.circle(0, 0, radius, fill=palette.darker(colour, 0.35), stroke=GILT, stroke_width=0.8)
    return disc + svg.circle(0, 0, radius - 1.4, fill="none", stroke=palette.GOLD, stroke_width=0.25)


def _lattice(colour):
    tile = svg.path("M0-3.500L2.6 0L0 3.500L-2.6 0Z", fill="none", stroke_width=0.3) + svg.circle(
        0, 0, 0.45, stroke="none"
    )
    net = svg.group(_tiled(tile, 5.2, 3.5), stroke="#ffd9b0", fill="#ffd9b0", opacity=0.55)
    places = (0, -4.1), (4.1, 0), (-4.1, 0), (0, 4.1)
    signs = "".join(svg.suit(name, x, y, 4.8, fill=palette.AMOUNT) for name, (x, y) in zip(svg.SUITS, places))
    return net + _medallion(colour, 9) + signs


def _waves(colour):
    rings = "".join(svg.circle(0, 0, radius) for radius in (4.4, 3, 1.6))
    sea = svg.group(
        _tiled(rings, 8.8, 2.6), fill=colour, stroke=palette.lighter(colour, 0.45), stroke_width=0.35
    )
    point = svg.path("M0-7.200L1.6-1.600L0 0Z", fill="#fff") + svg.path(
        "M0-7.200L-1.6-1.600L0 0Z", fill=palette.GOLD
    )
    return (
        sea
        + _medallion(colour, 9)
        + svg.place(0, 0, svg.around(4, point), rotate=45, scale=0.65)
        + svg.around(4, point)
    )


def _sunburst(colour):
    rays = svg.around(36, svg.path("M0 0L-.5-32H.5Z", fill=palette.GOLD, opacity=0.75))
    lozenge = svg.path("M0-16L11 0L0 16L-11 0Z", fill=colour, stroke=GILT, stroke_width=0.8)
    return rays + lozenge + svg.place(0, 0, lozenge, scale=0.8) + svg.suit("spade", 0, -0.4, 10, fill=GILT)


def _lotus(colour):
    coins = svg.group(
        _tiled(svg.circle(0, 0, 3.5), 7, 3.5), fill="none", stroke="#9fe0c2", stroke_width=0.28, opacity=0.5
    )
    petal = svg.path(
        "M0 0C-4-3.5-3-8 0-11C3-8 4-3.5 0 0Z",
        fill=GILT,
        stroke=palette.darker(colour, 0.35),
        stroke_width=0.45,
    )
    flower = [
        svg.place(0, 4, petal, rotate=angle, scale=1 - abs(angle) / 330) for angle in (-76, 76, -38, 38, 0)
    ]
    water = svg.path("M-4.5 6.200Q0 8 4.5 6.2", fill="none", stroke=palette.GOLD, stroke_width=0.6)
    return coins + _medallion(colour, 11) + "".join(flower) + water


def _crown(colour):
    star = svg.path(
        "M0-2.400Q.3-.3 1.9 0Q.3 .3 0 2.400Q-.3 .3-1.9 0Q-.3-.3 0-2.400Z", fill=palette.GOLD, opacity=0.6
    )
    crown = svg.path(
        "M-5.5 3L-7-3.600L-3-.6L0-5.600L3-.6L7-3.600L5.5 3ZM-5.5 3.800H5.500V5.200H-5.500Z", fill=GILT
    )
    pearls = "".join(svg.circle(x, y, 0.9, fill="#fff") for x, y in ((-7, -4), (0, -6.2), (7, -4)))
    return _tiled(star, 7.6, 4.6) + _medallion(colour, 11) + crown + pearls


PATTERNS = {"lattice": _lattice, "waves": _waves, "sunburst": _sunburst, "lotus": _lotus, "crown": _crown}
