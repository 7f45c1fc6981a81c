"""The pointing hand. The skeleton's origin is the spot that it points at."""

from bake import palette, svg
from bake.keys import keys, scale_keys

# From the fingertip to the middle of the hand's picture.
PALM = [4, -17]


def declare(plan):
    document = {
        "bones": [
            {"name": "root"},
            {"name": "ripple", "parent": "root"},
            {"name": "finger", "parent": "root"},
        ],
        "slots": [{"name": "ripple", "bone": "ripple", "opacity": 0}, {"name": "hand", "bone": "finger"}],
        "skins": {"default": {"ripple": {"frame": "ripple"}, "hand": {"frame": "hand", "position": PALM}}},
        "animations": {"tap": tap(), "drag": drag()},
    }
    hand = svg.group(svg.include("table/hand.svg"), filter="url(#shadow)")
    drawings = {
        "hand": svg.document(36, 46, svg.shadow("shadow", 0.9, 0.6), svg.place(3, 3, hand)),
        "ripple": svg.document(
            28,
            28,
            svg.circle(14, 14, 12.5, fill="#fff", fill_opacity=0.2, stroke=palette.GILT[0], stroke_width=1.8),
        ),
    }
    plan.skeleton("hand", document, drawings)


def tap():
    """From above, since the buttons lie along the bottom of the screen. It keeps to a narrow column, which
    is all the room that there is between the titles of two buttons."""
    finger = {
        "position": keys((0, [0, 15], "in"), (0.35, [0, 5]), (0.5, [0, 5]), (1, [0, 15])),
        "rotation": keys((0, 194), (0.35, 190), (1, 194)),
        "scale": scale_keys((0, 1), (0.35, 0.92), (0.5, 0.92), (1, 1)),
    }
    return _touching(1, 0.35, finger)


def drag():
    finger = {
        "position": keys(
            (0, [4, -5]), (0.35, [0, 0]), (0.55, [0, 0]), (1.2, [12, 20]), (1.5, [14, 20]), (1.8, [4, -5])
        ),
        "rotation": keys((0.55, -22), (1.2, -8), (1.8, -22)),
        "scale": scale_keys((0, 0.95), (0.35, 0.8), (1.2, 0.8), (1.5, 0.95)),
    }
    return _touching(1.8, 0.35, finger)


def _touching(duration, contact, finger):
    """An animation of the finger, with a ripple from the moment of contact."""
    gone = contact + 0.55
    return {
        "duration": duration,
        "bones": {"finger": finger, "ripple": {"scale": scale_keys((contact, 0.2, "out"), (gone, 1.1))}},
        "slots": {"ripple": {"opacity": keys((0, 0, "step"), (contact, 1, "in"), (gone, 0))}},
    }
