"""What a seat's plate says: its operation, its hand type, or the chips that it won or lost."""

from bake import fonts, palette, svg
from bake.plan import Glyph

PLATE_WIDTH, PLATE_HEIGHT = 74, 18
WIDTH, HEIGHT = PLATE_WIDTH, 16

QUIET, CALL, RAISE, FOLD, ALL_IN = "#bfe0f5", "#7fe6b0", "#ffc95e", "#ff8f88", "#ff9d4d"

# Frame, Vietnamese, English, colour.
TITLES = [
    ("nut_nhuong_to", "Nhường", "Check", QUIET),
    ("nut_to", "Tố", "Bet", RAISE),
    ("nut_to_x2", "Tố x2", "Double", RAISE),
    ("nut_to_12", "Tố 1/2", "Raise ½", RAISE),
    ("nut_to_14", "Tố 1/4", "Raise ¼", RAISE),
    ("nut_to_tat_ca", "Tố tất cả", "Raise pot", RAISE),
    ("nut_theo", "Theo", "Call", CALL),
    ("nut_up_bo", "Úp bỏ", "Fold", FOLD),
    ("nut_choi_xa_lang", "Xả láng", "All in", ALL_IN),
    ("bai_mau_thau", "Mậu thầu", "High card", palette.IVORY),
    ("bai_doi", "Đôi", "Pair", palette.IVORY),
    ("bai_hai_doi", "Hai đôi", "Two pair", palette.IVORY),
    ("bai_sam_co", "Sám cô", "Three of a kind", palette.IVORY),
    ("bai_sanh", "Sảnh", "Straight", palette.AMOUNT),
    ("bai_thung", "Thùng", "Flush", palette.AMOUNT),
    ("bai_cu_lu", "Cù lũ", "Full house", palette.AMOUNT),
    ("bai_tu_quy", "Tứ quý", "Four of a kind", palette.AMOUNT),
    ("bai_thung_pha_sanh", "Thùng phá sảnh", "Straight flush", palette.AMOUNT),
]

NUMBER_CHARACTERS = "0123456789.,+-KMB"
# The table draws the font at a scale of 0.32, standing a quarter of the way up the plate. A line that is
# just as tall as the digits, and half as tall as the plate, is then centred.
NUMBER_LINE_HEIGHT = PLATE_HEIGHT / 2 / 0.32
NUMBER_SIZE = NUMBER_LINE_HEIGHT / fonts.CAP_HEIGHT


def declare(plan):
    for name, vietnamese, english, colour in TITLES:
        plan.frame("card_title_vi", f"0{name}.png", title(vietnamese, colour))
        plan.frame("card_title_en", f"1{name}.png", title(english, colour))
    glyphs = {character: glyph(character) for character in NUMBER_CHARACTERS}
    plan.bitmap_font("number", glyphs, round(NUMBER_SIZE), NUMBER_LINE_HEIGHT)


def title(words, colour):
    return svg.document(
        WIDTH, HEIGHT, svg.text(words, WIDTH / 2, HEIGHT / 2 + 0.2, 11, fit=WIDTH - 11, fill=colour)
    )


def glyph(character):
    advance = fonts.CONDENSED.width(character, NUMBER_SIZE)
    side, above = 2, 7
    height = round(NUMBER_LINE_HEIGHT) + 2 * above
    drawing = svg.document(
        round(advance) + 2 * side,
        height,
        svg.linear("gilt", *palette.GILT[:2], "#f0b94a"),
        svg.text(character, side, height / 2, NUMBER_SIZE, anchor="start", fill="url(#gilt)"),
    )
    return Glyph(drawing, advance, (-side, -above))
