"""The bake, on a few tiny sources."""

import json
import plistlib
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "assets"))

from bake import BakeError, oven, raster, sheet, svg
from bake.job import Job
from bake.plan import RESOLUTION, Glyph, Plan


def block(width, height, colour="#ff0000"):
    return svg.document(width, height, svg.rect(0, 0, width, height, fill=colour))


def shout(source, diary):
    with open(diary, "a") as file:
        file.write("ran\n")
    return source.read_bytes().upper()


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.root = self.folder / "root"

    def bake(self, files):
        return oven.bake(files, self.root, self.folder / "cache")

    def test_only_changed_work_is_redone_and_the_root_is_kept_exact(self):
        source, diary, output = self.folder / "source", self.folder / "diary", self.root / "a/loud"
        source.write_text("one")
        files = {"a/loud": Job(shout, source, str(diary))}
        self.assertEqual(self.bake(files | {"b/old": b"old"}), 2)
        self.assertEqual(self.bake(files), 0)
        self.assertFalse((self.root / "b").exists())

        output.write_text("damaged")
        self.assertEqual(self.bake(files), 1)
        self.assertEqual((output.read_text(), diary.read_text()), ("ONE", "ran\n"))

        other = self.folder / "other"
        other.write_text("two")
        self.bake({"a/loud": Job(shout, other, str(diary))})
        self.assertEqual(output.read_text(), "TWO")

    def test_every_frame_keeps_its_size_and_a_margin_of_its_own_colour(self):
        plan = Plan()
        blocks = {f"{n}.png": (1 + n * 7 % 23, 1 + n * 5 % 17, (n * 12, 0, 255, 255)) for n in range(20)}
        for name, (width, height, colour) in blocks.items():
            plan.frame("preload_1", name, block(width, height, "#" + bytes(colour[:3]).hex()))
        self.bake(plan.files())

        folder = self.root / "auto" / RESOLUTION
        listed = plistlib.loads((folder / "preload_1.plist").read_bytes())
        picture = raster.decode((folder / listed["image"]).read_bytes())
        for name, (width, height, colour) in blocks.items():
            x, y, w, h = map(int, listed["frames"][name].split())
            self.assertEqual((w, h), (4 * width, 4 * height))
            surround = picture.crop(
                (x - sheet.MARGIN, y - sheet.MARGIN, x + w + sheet.MARGIN, y + h + sheet.MARGIN)
            )
            self.assertEqual(set(surround.getdata()), {colour}, name)

    def test_a_bitmap_font_is_described_in_pixels(self):
        plan = Plan()
        plan.bitmap_font(
            "digits", {"7": Glyph(block(5, 9), advance=4.5, offset=(-1, 2))}, size=6, line_height=10
        )
        self.bake(plan.files())
        glyph = {"rect": [8, 8, 20, 36], "offset": [-4, 8], "advance": 18}
        self.assertEqual(
            json.loads((self.root / "fonts" / RESOLUTION / "digits.fnt").read_text()),
            {"image": "digits.png", "size": 6, "lineHeight": 40, "glyphs": {"7": glyph}},
        )

    def test_faulty_sources_are_reported_by_name(self):
        cases = [
            ("loads no sheet preload_9", [("preload_9", "a.png", block(1, 1))]),
            (
                "a.png is declared twice",
                [("preload_1", "a.png", block(1, 1)), ("preload_2", "a.png", block(1, 1))],
            ),
            ("preload_1.*do not fit", [("preload_1", "a.png", block(511, 1))]),
            ("preload_1.*<svg", [("preload_1", "a.png", "<svg")]),
            ("gone.svg does not exist", [("preload_1", "a.png", self.folder / "gone.svg")]),
        ]
        for message, frames in cases:
            with self.subTest(message), self.assertRaisesRegex(BakeError, message):
                plan = Plan()
                for frame in frames:
                    plan.frame(*frame)
                self.bake(plan.files())


if __name__ == "__main__":
    unittest.main()
