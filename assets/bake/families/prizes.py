"""Chips, coins and keys in five growing amounts, for gifts, rewards and the shop."""

from bake import board, palette, svg

RED, BLUE, GREEN, BLACK, GOLD = palette.RED_SUIT, "#1f5fb0", palette.GREEN, "#2c323f", palette.AMBER

# The stacks of each pile, from back to front: x, y, how many pieces, and their colour if they are chips.
PILES = [
    [(-5, 5, 3, RED), (8, 10, 1, BLUE)],
    [(-8, 6, 5, RED), (9, 9, 3, BLUE)],
    [(-10, 4, 6, GREEN), (10, 5, 4, RED), (0, 12, 2, BLUE)],
    [(0, 1, 6, BLACK), (-14, 7, 5, GREEN), (14, 7, 4, RED), (0, 12, 2, BLUE)],
    [(-9, 2, 7, BLACK), (9, 2, 6, GOLD), (-16, 10, 4, GREEN), (16, 10, 4, RED), (0, 13, 4, BLUE)],
]
PIECE_HEIGHT = 2.5
KEY_PITCH, KEY_TILT = 10.5, 11


def declare(plan):
    for amount, stacks in enumerate(PILES, 1):
        plan.frame("preload_5", f"chips_{amount}.png", pile("flat-chip", stacks))
        plan.frame("preload_5", f"coins_{amount}.png", pile("flat-coin", stacks, board.use("coin", 13, 10, 0.9)))
        plan.frame("preload_5", f"keys_{amount}.png", keys(amount))


def pile(piece, stacks, *front):
    pieces = (
        board.use(piece, x + 0.5 * (level % 2), y - level * PIECE_HEIGHT, color=colour)
        for x, y, count, colour in stacks
        for level in range(count)
    )
    return board.centred(56, 44, svg.place(0, -1, *pieces, *front, scale=0.97, filter="url(#shadow)"))


def keys(count):
    """A fan of keys, which shrink a little as they grow in number."""
    if count == 1:
        return board.centred(44, 40, board.use("key", rotate=35, filter="url(#shadow)"))
    steps = (index - (count - 1) / 2 for index in range(count))
    fan = (board.use("key", step * KEY_PITCH, step**2, rotate=step * KEY_TILT, filter="url(#shadow)") for step in steps)
    return board.centred(44, 40, svg.place(0, 0, *fan, scale=1.2 - 0.115 * count))
