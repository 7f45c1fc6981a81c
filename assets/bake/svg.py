"""Small pieces of SVG. Lengths are points, and y runs down."""

import re
from html import escape

from bake import ART, fonts

# Each suit fills a box of 100 about the origin.
SUITS = {
    "spade": "M0-50C10-32 45-15 45 12C45 35 16 41 4 23C5 35 9 44 17 50H-17C-9 44-5 35-4 23"
    "C-16 41-45 35-45 12C-45-15-10-32 0-50Z",
    "heart": "M0 48C-10 28-48 6-48-21C-48-51-9-55 0-25C9-55 48-51 48-21C48 6 10 28 0 48Z",
    "diamond": "M0-52Q17-23 41 0Q17 23 0 52Q-17 23-41 0Q-17-23 0-52Z",
    "club": "M-13-8A23 23 0 1 1 13-8A23 23 0 1 1 4 20C5 34 9 44 17 50H-17C-9 44-5 34-4 20A23 23 0 1 1-13-8Z",
}

# Text is laid out this much larger and scaled back, as the renderer spaces small letters unevenly.
TEXT_OVERSAMPLING = 20
ANCHORS = {"start": 0, "middle": 0.5, "end": 1}


def document(width, height, *content):
    return tag("svg", *content, xmlns="http://www.w3.org/2000/svg", width=width, height=height)


def tag(name, *children, **attributes):
    """An element. `stroke_width=1` becomes stroke-width="1", and an attribute of None is left out."""
    listed = "".join(
        f' {key.rstrip("_").replace("_", "-")}="{round(value, 4) if isinstance(value, float) else value}"'
        for key, value in attributes.items()
        if value is not None
    )
    return f"<{name}{listed}>{''.join(children)}</{name}>"


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def place(x, y, *children, scale=1, rotate=0, **attributes):
    return group(
        *children, transform=f"translate({x:g} {y:g}) rotate({rotate:g}) scale({scale:g})", **attributes
    )


def rect(x, y, width, height, radius=0, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, **attributes)


def circle(x, y, radius, **attributes):
    return tag("circle", cx=x, cy=y, r=radius, **attributes)


def ellipse(x, y, radius_x, radius_y, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, **attributes)


def path(outline, **attributes):
    return tag("path", d=outline, **attributes)


def suit(name, x, y, size, rotate=0, **attributes):
    """A suit's sign, `size` tall, about (x, y)."""
    return place(x, y, path(SUITS[name], **attributes), scale=size / 100, rotate=rotate)


def text(
    words, x, y, size, face=fonts.CONDENSED, anchor="middle", outline=None, spacing=0, fit=None, **attributes
):
    """One line whose capitals are centred on `y`, narrowed where it is wider than `fit`.

    `outline` is a colour and how far it reaches beyond the letters.
    """
    large = TEXT_OVERSAMPLING
    narrowing = 1
    if fit and (width := face.width(words, size) + spacing * len(words)) > fit:
        # The renderer misplaces the anchor of narrowed text, so such a line is set from its start.
        narrowing = fit / width
        x, anchor = x - fit * ANCHORS[anchor], "start"
    passes = [tag("text", escape(words))]
    if outline:
        colour, reach = outline
        stroke = {"stroke": colour, "stroke_width": 2 * reach * large, "stroke_linejoin": "round"}
        passes.insert(0, tag("text", escape(words), fill=colour, **stroke))
    return group(
        *passes,
        transform=f"translate({x:g} {y + size * fonts.CAP_HEIGHT / 2:g}) scale({narrowing / large:g} {1 / large:g})",
        font_family=face.family,
        font_weight=face.weight,
        font_size=size * large,
        letter_spacing=spacing * large,
        text_anchor=anchor,
        **attributes,
    )


def linear(name, *stops, **attributes):
    """A gradient for `url(#name)`, from top to bottom unless told otherwise.

    A stop is a colour, (offset, colour) or (offset, colour, opacity); bare colours are spread evenly.
    """
    return tag("linearGradient", *_stops(stops), id=name, **{"x2": 0, "y2": 1, **attributes})


def radial(name, *stops, **attributes):
    return tag("radialGradient", *_stops(stops), id=name, **attributes)


def _stops(stops):
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def shadow(name, spread=1, drop=1, opacity=0.5, colour="#000"):
    """A filter for `url(#name)` that lays a soft shadow under a shape; without a drop, a glow."""
    return _filter(
        name,
        tag("feGaussianBlur", in_="SourceAlpha", stdDeviation=spread),
        tag("feOffset", dy=drop, result="shape"),
        tag("feFlood", flood_color=colour, flood_opacity=opacity),
        tag("feComposite", in2="shape", operator="in"),
        tag("feMerge", tag("feMergeNode"), tag("feMergeNode", in_="SourceGraphic")),
    )


def blur(name, spread):
    return _filter(name, tag("feGaussianBlur", stdDeviation=spread))


def _filter(name, *steps):
    region = {"x": "-50%", "y": "-50%", "width": "200%", "height": "200%"}
    return tag("filter", *steps, id=name, color_interpolation_filters="sRGB", **region)


def clip(name, *shapes):
    return tag("clipPath", *shapes, id=name)


def include(name):
    """What lies inside the root element of a file under art/, for use in a larger drawing."""
    return re.search(r"<svg[^>]*>(.*)</svg>", (ART / name).read_text(encoding="utf-8"), re.DOTALL)[1]


def around(count, *children):
    """The children repeated at even angles about the origin."""
    return "".join(place(0, 0, *children, rotate=360 * step / count) for step in range(count))
