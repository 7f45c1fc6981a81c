"""The logo: a turning chip before a fan of cards, over the game's name, along which a light runs."""

from bake import board
from bake.keys import keys, scale_keys

# The pieces are drawn for a node at scale 0.2, and every length below is in their points.
ENLARGEMENT = 5
DURATION = 4
SKINS = ("en", "vi")

EMBLEM = (0, 35)
WORD = (0, -21)
FAN_PIVOT = (0, -9)
FAN_RADIUS = 48
CARDS = {"card_club": -50, "card_spade": 50, "card_diamond": -27, "card_heart": 27}
# Where each glint lies, and when it is brightest.
GLINTS = [((-108, -5), 0.5), ((-22, -5), 0.9), ((42, -6), 1.3), ((109, -37), 1.7), ((14, 50), 2.7)]
UNLIT = {"additive": True, "opacity": 0}


def declare(plan):
    plan.skeleton("logo_brusk", skeleton(), board.Board("logo").frames())


def skeleton():
    glints = [f"glint_{index}" for index in range(len(GLINTS))]
    bones = [
        {"name": "root"},
        bone("aura", EMBLEM, scale=[2.2, 1.3]),
        *(bone(card, FAN_PIVOT, rotation=angle) for card, angle in CARDS.items()),
        bone("emblem", EMBLEM),
        bone("emblem_spade", EMBLEM),
        bone("tagline", (0, -49)),
        bone("word", WORD),
        bone("word_glow", WORD),
        bone("poker", (0, 10)),
        *(bone(name, position) for name, (position, _) in zip(glints, GLINTS)),
    ]
    names = [entry["name"] for entry in bones[1:]]
    lights = {"aura", "word_glow", *glints}

    shared = {name: attachment(name) for name in names if name != "tagline"}
    shared |= {card: attachment(card, (0, FAN_RADIUS)) for card in CARDS}
    shared |= {name: attachment("glint") for name in glints}
    return {
        "bones": bones,
        "slots": [{"name": name, "bone": name, **(UNLIT if name in lights else {})} for name in names],
        "skins": {"default": shared, **{skin: {"tagline": attachment(f"tagline_{skin}")} for skin in SKINS}},
        "animations": {"light": light(glints)},
    }


def light(glints):
    # The chip has eight spots, so a quarter turn loops without a jump.
    bones = {
        "emblem": {"rotation": keys((0, 0), (DURATION, 90), ease="linear")},
        "emblem_spade": {"scale": swell([1, 1], [1.1, 1.1])},
        **{card: {"rotation": swell(0, angle * 0.12)} for card, angle in CARDS.items()},
    }
    slots = {
        "aura": {"opacity": swell(0.3, 0.65)},
        "word_glow": {"opacity": keys((0.2, 0), (1.1, 0.4), (2.2, 0))},
    }
    for name, (_, peak) in zip(glints, GLINTS):
        start, end = peak - 0.4, peak + 0.4
        slots[name] = {"opacity": keys((start, 0), (peak, 1), (end, 0))}
        bones[name] = {
            "scale": scale_keys((start, 0.2), (peak, 1), (end, 0.2)),
            "rotation": keys((start, -45), (end, 45), ease="linear"),
        }
    return {"duration": DURATION, "bones": bones, "slots": slots}


def bone(name, position, **pose):
    return {"name": name, "parent": "root", "position": enlarged(position), **pose}


def attachment(frame, position=(0, 0)):
    return {"frame": f"{frame}.png", "position": enlarged(position), "scale": enlarged((1, 1))}


def enlarged(pair):
    return [ENLARGEMENT * length for length in pair]


def swell(rest, peak):
    return keys((0, rest), (DURATION / 2, peak), (DURATION, rest))
