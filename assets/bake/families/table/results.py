"""The ribbon that tells who won and who lost. It comes to rest above the cards, which stay readable."""

import math

from bake import fonts, palette, svg
from bake.keys import keys, scale_keys

WORDS = {"win": "WINNER", "thang": "THẮNG", "lose": "LOST", "thua": "THUA"}
WINNING_SKINS = "win", "thang"
SPARKS = [f"spark_{number}" for number in range(10)]

REST_HEIGHT = 37
WIN_REST_SCALE, LOSE_REST_SCALE = 0.7, 0.52


def declare(plan):
    drawings = {"rays": rays(), "crown": crown(), "spark": spark()}
    skins = {"default": {}}
    for skin, word in WORDS.items():
        won = skin in WINNING_SKINS
        drawings[skin] = ribbon(
            word, *((palette.RED_SUIT, palette.GILT[:3]) if won else ("#46556a", ("#ffffff", "#b9c4d4")))
        )
        skins[skin] = {"ribbon": {"frame": skin}}
        if won:
            skins[skin] |= {"rays": {"frame": "rays"}, "crown": {"frame": "crown"}}
            skins[skin] |= {name: {"frame": "spark"} for name in SPARKS}
    document = {
        "bones": [
            {"name": "root"},
            {"name": "rays", "parent": "root"},
            {"name": "ribbon", "parent": "root"},
            {"name": "crown", "parent": "ribbon", "position": [0, 21]},
            *({"name": name, "parent": "root"} for name in SPARKS),
        ],
        "slots": [
            {"name": "rays", "bone": "rays", "opacity": 0, "additive": True},
            {"name": "crown", "bone": "crown"},
            {"name": "ribbon", "bone": "ribbon"},
            *({"name": name, "bone": name, "opacity": 0, "additive": True} for name in SPARKS),
        ],
        "skins": skins,
        "animations": {"win": win(), "lose": lose()},
    }
    plan.skeleton("result", document, drawings)


def win():
    bones = {
        "ribbon": {
            "scale": scale_keys(
                (0, 0, "out"), (0.25, 1.08), (0.4, 0.9), (0.52, 0.96), (1.1, 0.96), (1.5, WIN_REST_SCALE)
            ),
            "position": keys((1.1, [0, 0]), (1.5, [0, REST_HEIGHT])),
        },
        "crown": {
            "position": keys((0.25, [0, -14], "out"), (0.5, [0, 9], "in"), (0.7, [0, 0])),
            "rotation": keys((0.5, -14), (0.75, 9), (0.95, -4), (1.1, 0)),
        },
        "rays": {
            "scale": scale_keys((0, 0.2, "out"), (0.5, 1.2), (2.4, 0.7)),
            "rotation": keys((0, 0), (2.4, 100), ease="linear"),
            "position": keys((1.1, [0, 0]), (1.5, [0, REST_HEIGHT])),
        },
    }
    slots = {
        "rays": {"opacity": keys((0, 0), (0.2, 1), (1.5, 0.8), (2.4, 0))},
        "crown": {"opacity": keys((0.25, 0), (0.35, 1))},
    }
    for number, name in enumerate(SPARKS):
        angle = 2 * math.pi * (number + 0.3) / len(SPARKS)
        start, reach = 0.12 + 0.07 * (number % 3), 1 - 0.25 * (number % 2)
        target = [round(64 * reach * math.cos(angle), 1), round(44 * reach * math.sin(angle), 1)]
        bones[name] = {
            "position": keys((start, [0, 0], "out"), (start + 0.9, target)),
            "rotation": keys((start, 0, "linear"), (start + 1.1, 180)),
            "scale": scale_keys((start, 0.3), (start + 0.4, reach), (start + 1.1, 0.2)),
        }
        slots[name] = {"opacity": keys((start, 0), (start + 0.1, 1), (start + 0.7, 1), (start + 1.1, 0))}
    return {"duration": 2.4, "bones": bones, "slots": slots}


def lose():
    rest = REST_HEIGHT - 3
    ribbon_keys = {
        "scale": scale_keys((0, 0.7), (0.35, LOSE_REST_SCALE)),
        "position": keys(
            (0, [0, rest + 22], "in"), (0.35, [0, rest], "out"), (0.48, [0, rest + 4], "in"), (0.6, [0, rest])
        ),
        "rotation": keys((0.3, 0), (0.55, 9), (0.85, -5), (1.1, 2), (1.3, 0)),
    }
    return {
        "duration": 1.3,
        "bones": {"ribbon": ribbon_keys},
        "slots": {"ribbon": {"opacity": keys((0, 0), (0.2, 1))}},
    }


def ribbon(word, cloth, metal):
    end = svg.path(
        "M-58-7H-38V16H-58L-51 4.500Z", fill=palette.darker(cloth, 0.3), stroke=metal[-1], stroke_width=0.8
    )
    end += svg.path("M-45 12L-38 16V12Z", fill=palette.darker(cloth, 0.7))
    band = svg.rect(-45, -14, 90, 26, 2, fill="url(#cloth)", stroke="url(#metal)", stroke_width=1.3)
    # Vietnamese stacks two marks above a capital, so its words are set smaller and lower.
    size, y = (17, -1) if word.isascii() else (15, 1.6)
    letters = svg.text(
        word,
        0,
        y,
        size,
        fonts.BLACK,
        outline=(palette.darker(cloth, 0.6), 1),
        spacing=0.8,
        fit=78,
        fill="url(#metal)",
    )
    return svg.document(
        124,
        40,
        svg.linear("cloth", palette.lighter(cloth, 0.12), palette.darker(cloth, 0.28)),
        svg.linear("metal", *metal),
        svg.shadow("shadow", 1, 1, 0.55),
        svg.place(62, 20, end, svg.group(end, transform="scale(-1 1)"), band, letters, filter="url(#shadow)"),
    )


def crown():
    edged = {"fill": "url(#gilt)", "stroke": "#6b4410", "stroke_width": 0.6, "stroke_linejoin": "round"}
    return svg.document(
        34,
        22,
        svg.linear("gilt", *palette.GILT),
        svg.path("M6 20L3 7L11 12.500L17 3.500L23 12.500L31 7L28 20Z", **edged),
        *(svg.circle(x, y, 2, **edged) for x, y in ((3, 6.5), (17, 3), (31, 6.5))),
        svg.suit("diamond", 17, 13.5, 6, fill=palette.RED_SUIT),
    )


def rays():
    fade = svg.radial(
        "fade",
        (0, "#fff3c4", 0.95),
        (0.5, palette.AMOUNT, 0.5),
        (1, palette.AMOUNT, 0),
        cx=0,
        cy=0,
        r=50,
        gradientUnits="userSpaceOnUse",
    )
    beams = svg.around(14, svg.path("M0 0L-6-50H6Z")) + svg.circle(0, 0, 50, opacity=0.35)
    return svg.document(100, 100, fade, svg.place(50, 50, beams, fill="url(#fade)"))


def spark():
    star = svg.path(
        "M8 1Q8.8 7.2 15 8Q8.8 8.8 8 15Q7.2 8.8 1 8Q7.2 7.2 8 1Z", fill="#fff8dc", filter="url(#glow)"
    )
    return svg.document(16, 16, svg.shadow("glow", 1.2, 0, 1, palette.AMOUNT), star)
