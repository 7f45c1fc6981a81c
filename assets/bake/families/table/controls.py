"""The table's buttons, and the tutorial's bubbles and arrows."""

from bake import palette, svg

OPERATION_SIZE = 60, 29
OPERATION_COLOURS = {
    "green": palette.GREEN,
    "amber": palette.mix(palette.AMBER, "#e08a00", 0.5),
    "red": palette.RED,
}
DISABLED = "#2b3846"
BUBBLE = "#101a24"

# Icons are drawn about the origin, in `currentColor`.
STROKED = {"fill": "none", "stroke": "currentColor", "stroke_linecap": "round", "stroke_linejoin": "round"}
BACK = svg.path("M2-6L-4 0L2 6", stroke_width=2.6, **STROKED)
GEAR = svg.circle(0, 0, 4.3, stroke_width=3.2, **STROKED) + svg.around(
    8, svg.rect(-1.5, -7.8, 3, 3.2, 0.7, fill="currentColor")
)
REPLAY = svg.path("M5.2 2A5.5 5.5 0 1 1 3.4-4.3", stroke_width=2.1, **STROKED) + svg.path(
    "M6.8-7L6.8-.8L.8-1.800Z", fill="currentColor"
)


def declare(plan):
    for suffix, pressed in ("", False), ("_pressed", True):
        for name, colour in OPERATION_COLOURS.items():
            plan.frame(
                "preload_1", f"table_button_{name}{suffix}.png", button(*OPERATION_SIZE, colour, pressed)
            )
        replay_icon = svg.place(17, 16, REPLAY, color=palette.IVORY)
        plan.frame(
            "preload_1", f"table_replay{suffix}.png", button(100, 34, palette.GREEN, pressed, replay_icon)
        )
        plan.frame("preload_2", f"table_back{suffix}.png", round_button(BACK, pressed))
        plan.frame("preload_2", f"table_settings{suffix}.png", round_button(GEAR, pressed))
    plan.frame("preload_1", "table_button_disabled.png", button(*OPERATION_SIZE, DISABLED, pressed=True))
    plan.frame("preload_1", "hint_bubble.png", bubble())
    plan.frame("preload_1", "hint_tail.png", tail())
    plan.frame("preload_1", "hint_arrow.png", arrow())
    plan.frame("preload_1", "hint_next.png", next_page())
    plan.frame("preload_1", "hint_frame.png", focus_frame())


def button(width, height, colour, pressed, icon=""):
    """A key that stands on a darker base, and sinks into it when pressed."""
    top, lift = (1.4, 1) if pressed else (0.6, 2.4)
    shades = (
        (palette.darker(colour, 0.3), palette.darker(colour, 0.18))
        if pressed
        else (colour, palette.darker(colour, 0.28))
    )
    key = (0.7, top, width - 1.4, height - top - lift, 6.4)
    return svg.document(
        width,
        height,
        svg.linear("key", *shades),
        svg.linear(
            "edge",
            (0, palette.lighter(colour, 0.6), 0.3 if pressed else 0.95),
            (1, palette.lighter(colour, 0.2), 0.25),
        ),
        svg.linear("gloss", (0, "#fff", 0 if pressed else 0.2), (1, "#fff", 0)),
        svg.rect(0, top - 0.6, width, height - top + 0.6, 7, fill=palette.darker(colour, 0.62)),
        svg.rect(*key, fill="url(#key)", stroke="url(#edge)", stroke_width=0.6),
        svg.rect(2, top + 1.1, width - 4, height * 0.42, 5.2, fill="url(#gloss)"),
        icon,
    )


def round_button(icon, pressed):
    shades = reversed(palette.ROOM) if pressed else (palette.lighter(palette.ROOM[0], 0.08), palette.ROOM[1])
    return svg.document(
        32,
        32,
        svg.linear("face", *shades),
        svg.linear("rim", *palette.GILT),
        svg.shadow("shadow", 0.6, 0.5),
        svg.circle(
            16, 16, 13.8, fill="url(#face)", stroke="url(#rim)", stroke_width=1.2, filter="url(#shadow)"
        ),
        svg.place(16, 16, icon, scale=0.9 if pressed else 1, color=palette.AMOUNT),
    )


def bubble():
    return svg.document(40, 40, svg.rect(0.5, 0.5, 39, 39, 8, fill=BUBBLE, stroke=palette.GOLD))


def tail():
    """Points down. Its top two points overlap the bubble and hide the border there."""
    return svg.document(
        16,
        10,
        svg.path("M1 0H15V1.500L8 9L1 1.500Z", fill=BUBBLE),
        svg.path("M0 1.500H1L8 9L15 1.500H16", fill="none", stroke=palette.GOLD, stroke_linejoin="round"),
    )


def arrow():
    shape = svg.path(
        "M8.5 3H15.500V13H21L12 24L3 13H8.500Z",
        fill="url(#gilt)",
        stroke="#5a3a0c",
        stroke_width=0.8,
        stroke_linejoin="round",
        filter="url(#shadow)",
    )
    return svg.document(24, 28, svg.linear("gilt", *palette.GILT), svg.shadow("shadow", 0.8, 0.8), shape)


def next_page():
    return svg.document(
        12, 10, svg.path("M2 2L5 5L2 8M7 2L10 5L7 8", stroke_width=1.5, color=palette.AMOUNT, **STROKED)
    )


def focus_frame():
    frame = svg.rect(
        5, 5, 30, 30, 6, fill="none", stroke=palette.AMOUNT, stroke_width=1.5, filter="url(#glow)"
    )
    return svg.document(40, 40, svg.shadow("glow", 1.6, 0, 1, palette.AMOUNT), frame)
