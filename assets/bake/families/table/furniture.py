"""The room, the table, and the plates and rings that lie on it."""

from bake import fonts, palette, svg
from bake.families.table.titles import PLATE_HEIGHT, PLATE_WIDTH

TABLE_WIDTH, TABLE_HEIGHT = 512, 256
# Room for the table's shadow.
TABLE_MARGIN = 12
TABLE_CORNER = 104
RAIL_WIDTH = 13


def declare(plan):
    plan.picture("table_room.jpg", room())
    plan.picture("table_felt.png", table())
    frames = {
        "table_emblem.png": emblem(),
        "table_seat_plate.png": plate(60, 25, 6),
        "table_pot_plate.png": plate(84, 32, 9, opacity=0.5),
        "bg_text.png": plate(PLATE_WIDTH, PLATE_HEIGHT, PLATE_HEIGHT / 2),
        "table_turn_glow.png": turn_glow(),
        # The table tints both clock pictures. The first lies behind the portrait, the second over it.
        "boder_0.png": clock_ring(),
        "boder_1.png": svg.document(45, 45, svg.circle(22.5, 22.5, 21, fill="#fff", opacity=0.45)),
    }
    for name, drawing in frames.items():
        plan.frame("preload_1", name, drawing)


def room():
    """The top left quarter, which the table mirrors into the other three."""
    width, height = 512, 256
    weave = svg.path(
        "M12 0L24 12L12 24L0 12Z", fill="none", stroke="#7fa3c9", stroke_opacity=0.1, stroke_width=0.5
    )
    motif = svg.place(12, 12, svg.around(4, svg.suit("spade", 0, -2.7, 4.4)), fill=palette.GOLD, opacity=0.09)
    return svg.document(
        width // 2,
        height // 2,
        svg.tag(
            "pattern", weave, motif, id="carpet", width=24, height=24, x=4, y=8, patternUnits="userSpaceOnUse"
        ),
        svg.radial("lamp", (0.35, palette.ROOM[1], 0), (1, palette.ROOM[1], 0.92), r=0.68),
        svg.rect(0, 0, width, height, fill=palette.lighter(palette.ROOM[0], 0.03)),
        svg.rect(0, 0, width, height, fill="url(#carpet)"),
        svg.rect(0, 0, width, height, fill="url(#lamp)"),
    )


def table():
    """Its middle has only lines that run along it and soft light, so it can be stretched to any width."""

    def ring(inset, **attributes):
        edge = TABLE_MARGIN + inset
        return svg.rect(
            edge, edge, TABLE_WIDTH - 2 * edge, TABLE_HEIGHT - 2 * edge, TABLE_CORNER - inset, **attributes
        )

    def line(inset, colour, width, opacity=1, **attributes):
        return ring(inset, fill="none", stroke=colour, stroke_width=width, opacity=opacity, **attributes)

    light, dark = palette.FELT
    return svg.document(
        TABLE_WIDTH,
        TABLE_HEIGHT,
        svg.linear(
            "wood", palette.lighter(palette.RAIL[0], 0.06), palette.RAIL[0], palette.mix(*palette.RAIL, 0.5)
        ),
        svg.linear("brass", *palette.GILT[1:], palette.GILT[1]),
        svg.radial(
            "felt",
            (0, palette.lighter(light, 0.04)),
            (0.45, palette.mix(light, dark, 0.2)),
            (1, dark),
            r=0.62,
            cy=0.46,
        ),
        svg.blur("wide", 3.5),
        svg.blur("narrow", 1.1),
        _speckle("grain", "0.012 0.7", 1.1, -0.4),
        _speckle("nap", "1.3", 0.3, -0.09),
        svg.clip("top", ring(0)),
        svg.clip("cloth", ring(RAIL_WIDTH)),
        svg.place(0, 3, ring(-1, opacity=0.8, filter="url(#wide)")),
        ring(0, fill="url(#wood)"),
        svg.group(
            ring(0, filter="url(#grain)"),
            line(0, "#140903", 4, 0.8, filter="url(#narrow)"),
            svg.place(0, -1, line(RAIL_WIDTH / 2 - 0.5, "#ffd2a0", 2.2, 0.3, filter="url(#narrow)")),
            line(RAIL_WIDTH - 1, "#140903", 2.5, 0.7, filter="url(#narrow)"),
            clip_path="url(#top)",
        ),
        ring(RAIL_WIDTH, fill="url(#felt)"),
        svg.group(
            ring(RAIL_WIDTH, filter="url(#nap)"),
            svg.place(0, 2, line(RAIL_WIDTH - 1, "#01150f", 8, 0.7, filter="url(#wide)")),
            clip_path="url(#cloth)",
        ),
        line(RAIL_WIDTH, "url(#brass)", 1.3),
        line(RAIL_WIDTH + 9, palette.GOLD, 0.6, 0.3),
        line(RAIL_WIDTH + 11, palette.GOLD, 0.3, 0.2),
    )


def _speckle(name, frequency, gain, bias):
    """A filter that turns a shape's box into black noise."""
    noise = svg.tag("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=2, seed=7)
    shade = svg.tag("feColorMatrix", values=f"{'0 ' * 15}{gain} 0 0 0 {bias}")
    return svg.tag(
        "filter", noise, shade, id=name, x=0, y=0, width=1, height=1, color_interpolation_filters="sRGB"
    )


def emblem():
    """The house's mark, printed on the felt."""
    suits = [svg.suit(name, 28.5 + 9 * index, 6, 6.5) for index, name in enumerate(svg.SUITS)]
    rules = svg.path("M4 6H21M63 6H80", stroke=palette.GOLD, stroke_width=0.5)
    name = svg.text("VELMORA", 43, 18, 12.5, fonts.BLACK, spacing=2.4)
    return svg.document(84, 26, svg.group(*suits, rules, name, fill=palette.GOLD, opacity=0.3))


def plate(width, height, corner, opacity=1):
    return svg.document(
        width,
        height,
        svg.linear("glass", palette.PANEL, "#070b10"),
        svg.linear("edge", (0, palette.GOLD, 0.9), (1, palette.GOLD, 0.4)),
        svg.rect(
            0.4,
            0.4,
            width - 0.8,
            height - 0.8,
            corner - 0.4,
            fill="url(#glass)",
            fill_opacity=opacity,
            stroke="url(#edge)",
            stroke_width=0.7,
        ),
    )


def clock_ring():
    """Shaded like a tube, which takes the glare out of the pure colours that it is tinted with."""
    tube = svg.radial(
        "tube",
        (0.85, "#8c8c8c"),
        (0.92, "#fff"),
        (1, "#707070"),
        cx=27,
        cy=27,
        r=26,
        gradientUnits="userSpaceOnUse",
    )
    return svg.document(
        54, 54, tube, svg.circle(27, 27, 24.1, fill="none", stroke="url(#tube)", stroke_width=3.8)
    )


def turn_glow():
    glow = svg.radial(
        "glow",
        (0.6, "#fff0b8", 0.95),
        (0.76, palette.AMOUNT, 0.42),
        (0.88, palette.AMOUNT, 0.12),
        (1, palette.AMOUNT, 0),
    )
    return svg.document(68, 68, glow, svg.circle(34, 34, 34, fill="url(#glow)"))
