"""The piece of card that faces and backs are printed on."""

from bake import palette, svg

WIDTH, HEIGHT = 38, 52
CORNER = 3.4


def outline(inset=0, **attributes):
    radius = max(CORNER - inset * 0.7, 0.8)
    return svg.rect(inset, inset, WIDTH - 2 * inset, HEIGHT - 2 * inset, radius, **attributes)


def printed(paper, *content):
    """The dark edge is what parts a card from the one that it lies on."""
    return svg.group(
        svg.linear("paper", paper, palette.darker(paper, 0.07), x2=0.6),
        svg.linear("gilt", *palette.GILT[:3]),
        outline(fill="#0b1118", opacity=0.55),
        outline(0.5, fill="url(#paper)"),
        *content,
    )
