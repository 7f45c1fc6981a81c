"""Encodes signals, mono or with channels as columns, through lame."""

import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from sound.dsp import RATE

FRAME = 1152

# Offsets from the start of the LAME tag in the first frame.
TAG_TRIMS = 21  # twelve bits each: the samples to drop at the start, and at the end
TAG_CHECKSUM = 34


def encode(signal):
    # lame needs real files: it goes back to fill in the first frame, which tells decoders how much
    # padding to drop. Without that a loop would have a gap.
    with tempfile.TemporaryDirectory() as folder:
        source, result = Path(folder, "sound.wav"), Path(folder, "sound.mp3")
        with wave.open(str(source), "wb") as wav:
            wav.setparams((signal.size // len(signal), 2, RATE, len(signal), "NONE", ""))
            wav.writeframes(np.round(signal * 32767).astype("<i2").tobytes())
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-V", "2", source, result], check=True)
        return result.read_bytes()


def encode_loop(signal):
    """Encodes a signal whose end runs into its beginning.

    The encoder would hear both ends as jumps out of silence, and smear them into a click. So it is
    given a frame from across the seam on either side, which decoders are then told to drop.
    """
    data = bytearray(encode(np.concatenate([signal[-FRAME:], signal, signal[:FRAME]])))
    tag = data.index(b"LAME")
    trims, checksum = tag + TAG_TRIMS, tag + TAG_CHECKSUM
    widened = int.from_bytes(data[trims : trims + 3], "big") + (FRAME << 12) + FRAME
    data[trims : trims + 3] = widened.to_bytes(3, "big")
    data[checksum : checksum + 2] = _crc16(data[:checksum]).to_bytes(2, "big")
    return bytes(data)


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ (0xA001 if crc & 1 else 0)
    return crc
