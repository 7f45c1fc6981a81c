"""Five styles of playing card."""

from bake import svg
from bake.families.cards import backs, faces
from bake.families.cards.blank import HEIGHT, WIDTH, outline
from bake.families.cards.styles import STYLES

SUIT_DIGITS = {"heart": 1, "diamond": 2, "club": 3, "spade": 4}
RANKS = ["7", "8", "9", "10", "J", "Q", "K", "A"]


def declare(plan):
    plan.frame("preload_2", "card_black.png", _card(outline(fill="#000")))
    for number, style in enumerate(STYLES):
        table, previews = f"card_{number}_pack_1", f"card_{number}_pack_2"
        back = backs.back(style)
        for suit, digit in SUIT_DIGITS.items():
            for rank in RANKS:
                name = f"{number}{'1' if rank == 'A' else rank}-{digit}.png"
                plan.frame(table, name, _card(faces.face(style, rank, suit)))
        plan.frame(table, f"{number}back.png", _card(back))
        plan.frame(table, f"{number}poker_cards.png", backs.shoe(back))
        plan.frame(previews, f"back_{number}.png", _card(back))
        plan.frame(previews, f"card_{number}.png", _card(faces.face(style, "K", "heart")))


def _card(content):
    return svg.document(WIDTH, HEIGHT, content)
