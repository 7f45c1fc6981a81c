"""The fourteen chips, seen from a little above."""

import math

from bake import palette, svg

WIDTH, HEIGHT = 25, 24
RADIUS = 11.6
FORESHORTENING = 0.84
# As far as the table lifts each chip of a stack above the one below.
THICKNESS = 1.5
SPOTS = 6

WHITE = "#f7f4ec"

# Value, caption, the colour of the clay and of the spots on its edge.
CHIPS = [
    (1, "1", "#e9e6de", "#2b62b8"),
    (2, "2", "#f0c52e", "#5a3a12"),
    (5, "5", "#d2303a", WHITE),
    (10, "10", "#2869cf", WHITE),
    (10**2, "100", "#272b35", WHITE),
    (10**3, "1K", "#ee8420", WHITE),
    (10**4, "10K", "#8445c9", WHITE),
    (10**5, "100K", "#55b53c", WHITE),
    (10**6, "1M", "#ea5f9f", WHITE),
    (10**7, "10M", "#22b8cf", WHITE),
    (10**8, "100M", "#80502b", palette.AMOUNT),
    (10**9, "1B", "#7d1430", palette.AMOUNT),
    (10**10, "10B", "#1a2466", palette.AMOUNT),
    (10**11, "100B", "#d6a73c", "#1a1d24"),
]


def declare(plan):
    for value, caption, clay, spots in CHIPS:
        plan.frame("preload_2", f"{value}.png", chip(caption, clay, spots))


def chip(caption, clay, spots):
    def at_depth(depth, *content, **attributes):
        transform = f"translate({WIDTH / 2} {10.4 + depth:g}) scale(1 {FORESHORTENING})"
        return svg.group(*content, transform=transform, **attributes)

    disc = _disc(clay, spots)
    side = _disc(palette.darker(clay, 0.3), palette.darker(spots, 0.2))
    return svg.document(
        WIDTH,
        HEIGHT,
        svg.blur("soft", 0.45),
        svg.linear("sheen", (0, "#fff", 0.25), (0.5, "#fff", 0), (1, "#000", 0.12)),
        at_depth(THICKNESS + 0.8, svg.circle(0, 0, RADIUS, opacity=0.45, filter="url(#soft)")),
        at_depth(THICKNESS + 0.25, svg.circle(0, 0, RADIUS, fill=palette.darker(clay, 0.7))),
        *(at_depth(THICKNESS * step / 3, side) for step in (3, 2, 1)),
        at_depth(
            0,
            disc,
            svg.circle(
                0, 0, RADIUS - 0.15, fill="url(#sheen)", stroke="#fff", stroke_opacity=0.3, stroke_width=0.3
            ),
            svg.circle(0, 0, 8.1, fill=palette.darker(clay, 0.3)),
            svg.circle(0, 0, 7.5, fill=palette.IVORY),
        ),
        svg.text(
            caption,
            WIDTH / 2,
            10.4,
            (10.5, 9.5, 8, 7)[len(caption) - 1],
            fit=12.6,
            fill=palette.darker(clay, 0.6),
        ),
    )


def _disc(clay, spots):
    band = 2.8
    radius = RADIUS - band / 2
    pitch = 2 * math.pi * radius / SPOTS
    dashes = {"stroke_dasharray": f"{pitch * 0.36:.3f} {pitch * 0.64:.3f}", "stroke_dashoffset": pitch * 0.68}
    return svg.circle(0, 0, RADIUS, fill=clay) + svg.circle(
        0, 0, radius, fill="none", stroke=spots, stroke_width=band, **dashes
    )
