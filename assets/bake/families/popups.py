"""The popups' bodies, buttons and small parts."""

from bake import board, palette, svg

# Each button's paint in the kit, and the colour of its edge.
BUTTONS = {
    "green": ("green", "#8fe3b8"),
    "amber": ("amber", "#ffe2a0"),
    "red": ("red", "#ffaaa0"),
    "neutral": ("slate", "#8ea4bc"),
    "off": ("ash", "#5a636e"),
}


def declare(plan):
    board.add_frames(plan, "preload_4", board.Board("popups").frames())
    plan.frame("preload_4", "popup_body.png", body(96, 96))
    plan.frame("preload_6", "popup_wide.png", body(386, 264, lamplight(386, 264)))
    for name, (paint, edge) in BUTTONS.items():
        plan.frame("preload_4", f"button_{name}.png", button(paint, edge))


def body(width, height, *lining):
    """All ornament lies within 28 points of a corner, so the rest may be stretched."""

    def inset(by, radius, **attributes):
        return svg.rect(by, by, width - 2 * by, height - 2 * by, radius, **attributes)

    flourish = svg.path("M6 25V14a8 8 0 0 1 8-8H25", class_="line", stroke=palette.GOLD, stroke_width=1.1)
    corners = (
        svg.group(flourish, transform=f"translate({x} {y}) scale({-1 if x else 1} {-1 if y else 1})")
        for x in (0, width)
        for y in (0, height)
    )
    return board.drawing(
        width,
        height,
        svg.linear("lining", "#1d2c3c", "#111b26"),
        svg.linear("edge", "#f7e0a0", palette.GOLD, "#b8862f"),
        inset(0, 14, fill="#05080c"),
        inset(1.8, 12.4, fill="url(#lining)", stroke="url(#edge)", stroke_width=2),
        *lining,
        inset(6, 8, fill="none", stroke=palette.GOLD, stroke_opacity=0.22, stroke_width=0.5),
        *corners,
    )


def lamplight(width, height):
    light = svg.radial("lamp", (0, "#5f8fb8", 0.28), (1, "#5f8fb8", 0), cy=0, r=0.65)
    return light + svg.rect(3, 3, width - 6, height - 6, 11, fill="url(#lamp)")


def button(paint, edge):
    return board.drawing(
        44,
        30,
        svg.rect(0.5, 2, 43, 28, 8, fill="#000", opacity=0.45),
        svg.rect(0.5, 0.5, 43, 27.5, 7.5, fill=f"url(#{paint})", stroke=edge, stroke_opacity=0.8, stroke_width=0.8),
        svg.rect(2, 2, 40, 11, 5.5, fill="url(#gloss)", opacity=0.7),
    )
