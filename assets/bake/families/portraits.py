"""The players' six portraits."""

from bake import palette, svg

SIZE = 45

# Each sitter with the colour of the wall behind.
SITTERS = [
    ("gambler", "#e0953c"),
    ("hostess", "#3fb5a3"),
    ("professor", "#4a86cf"),
    ("singer", "#e06c8a"),
    ("rookie", "#8f72d9"),
    ("heiress", "#6fb35c"),
]


def declare(plan):
    for number, (sitter, wall) in enumerate(SITTERS):
        plan.frame("preload_2", f"avatar_{number}.png", portrait(sitter, wall))


def portrait(sitter, wall):
    middle = SIZE / 2
    figure = svg.place(-2.25, -0.6, svg.include(f"people/{sitter}.svg"), scale=0.495)
    return svg.document(
        SIZE,
        SIZE,
        svg.include("people/parts.svg"),
        svg.radial("wall", palette.lighter(wall, 0.45), wall, palette.darker(wall, 0.35), cy=0.4, r=0.65),
        svg.linear("rim", *palette.GILT),
        svg.clip("inside", svg.circle(middle, middle, middle - 1)),
        svg.circle(middle, middle, middle - 1, fill="url(#wall)"),
        svg.group(figure, clip_path="url(#inside)"),
        svg.circle(
            middle, middle, middle - 1.7, fill="none", stroke="#000", stroke_opacity=0.35, stroke_width=0.8
        ),
        svg.circle(middle, middle, middle - 0.85, fill="none", stroke="url(#rim)", stroke_width=1.5),
    )
