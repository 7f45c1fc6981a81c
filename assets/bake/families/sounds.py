"""The effects and the music, which sound/ synthesises."""

import zlib

import numpy as np

from bake.job import Job
from sound import cues, mp3, music


def _generator(name):
    return np.random.default_rng(zlib.crc32(name.encode()))


def effect(name):
    return mp3.encode(cues.EFFECTS[name](_generator(name)))


def track(name):
    return mp3.encode_loop(music.render(music.TRACKS[name], _generator(name)))


def declare(plan):
    for make, names in ((track, music.TRACKS), (effect, cues.EFFECTS)):
        for name in names:
            plan.file(f"audio/{name}.mp3", Job(make, name))
