"""The stake chooser: its title, the five venues in both languages, and the stake buttons."""

from bake import board, fonts, palette, svg

# The sheet of each language, and the digit that ends its pictures' names.
LANGUAGES = [("common_vi", 1), ("common_en", 2)]
TITLES = ("CHỌN GIẢI ĐẤU", "CHOOSE A TOURNAMENT")
VENUES = [
    ("tournament_screen_ThanhPho_", "city", ("Thành Phố", "City")),
    ("tournament_screen_QuocGia_", "nation", ("Quốc Gia", "National")),
    ("tournament_ChauA_", "asia", ("Châu Á", "Asia")),
    ("tournament_screen_ChauUc_", "australia", ("Châu Úc", "Australia")),
    ("tournament_ChauMy_", "americas", ("Châu Mỹ", "Americas")),
]


def declare(plan):
    venues = board.Board("tournaments")
    board.add_frames(plan, "preload_3", venues.frames())
    plan.frame("preload_3", "stake_on.png", stake_button("green", "url(#brass)", palette.RED_SUIT))
    plan.frame("preload_3", "stake_off.png", stake_button("ash", "#6a727c", "#555d68"))
    for language, (sheet, digit) in enumerate(LANGUAGES):
        plan.frame(sheet, f"chongiaidau_{digit}.png", title(TITLES[language]))
        for prefix, scene, names in VENUES:
            plan.frame(sheet, f"{prefix}{digit}.png", panel(venues, scene, names[language]))


def title(words):
    lettering = svg.text(words, 0, 0, 19, fonts.BLACK, outline=("#070c12", 1.6), fit=190, fill="url(#gold)")
    ornament = board.use("diamond", 104, 0, 0.42) + svg.path("M110-.8L130 0 110 .8z")
    ornaments = svg.group(ornament, svg.group(ornament, transform="scale(-1 1)"), fill=palette.GOLD)
    return board.centred(264, 36, svg.group(lettering, ornaments, filter="url(#shadow)"))


def panel(venues, scene, name):
    lettering = svg.text(name, 66, 117.5, 19, fill=palette.AMOUNT)
    picture = svg.group(board.use(scene), board.use("name-plate"), lettering, clip_path="url(#panel)")
    return venues.drawing(132, 136, picture)


def stake_button(paint, rim, chip):
    """Twice as large as it is shown."""
    plate = (
        svg.rect(-43, -14.5, 86, 29, 14.5, fill=rim, filter="url(#shadow)"),
        svg.rect(-41.5, -13, 83, 26, 13, fill=f"url(#{paint})", stroke="#0008", stroke_width=0.5),
        svg.rect(-37, -12, 74, 11, 6, fill="url(#gloss)"),
        board.use("chip", -28.5, 0, 1.05, color=chip, filter="url(#shadow)"),
    )
    return board.centred(184, 68, svg.place(0, 0, *plate, scale=2))
