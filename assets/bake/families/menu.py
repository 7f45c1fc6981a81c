"""The main menu: its room, its buttons, and the word on the play button."""

from bake import board, fonts, svg

# A picture with words carries its language's digit in front of its name.
PLAY_WORDS = [("common_vi", 0, "CHƠI NGAY"), ("common_en", 1, "PLAY NOW")]


def declare(plan):
    plan.picture("BG_menu.jpg", board.Board("room").frames()["room.png"])
    board.add_frames(plan, "preload_3", board.Board("menu").frames())
    for sheet, digit, words in PLAY_WORDS:
        lettering = svg.text(words, 0, 0, 22, fonts.BLACK, outline=("#0a4029", 1.3), fit=100, fill="#fffaea")
        plan.frame(sheet, f"{digit}playnow.png", board.centred(112, 36, svg.group(lettering, filter="url(#shadow)")))
