"""From SVG, measured in points, to pixels."""

import io
import subprocess
from pathlib import Path

from PIL import Image

from bake import PIXELS_PER_POINT, BakeError


def render(source):
    """The PNG of an SVG file or text."""
    text = source.read_bytes() if isinstance(source, Path) else source.encode()
    result = subprocess.run(["rsvg-convert", f"--zoom={PIXELS_PER_POINT}"], input=text, capture_output=True)
    if result.returncode != 0:
        raise BakeError(f"{result.stderr.decode().strip()} in {str(source)[:200]}")
    return result.stdout


def to_jpeg(png):
    return encode(decode(png).convert("RGB"), "JPEG", quality=93, subsampling=0)


def decode(png):
    return Image.open(io.BytesIO(png))


def encode(image, kind="PNG", **options):
    buffer = io.BytesIO()
    image.save(buffer, kind, **options)
    return buffer.getvalue()
