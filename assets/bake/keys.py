"""A short way to write a skeleton's keyframes."""


def keys(*frames, ease="smooth"):
    """Each frame is (time, value), or (time, value, ease) where its way to the next one differs."""
    return [{"time": time, "value": value, "ease": own[0] if own else ease} for time, value, *own in frames]


def scale_keys(*frames, ease="smooth"):
    """The same, with one number for both axes."""
    return keys(*((time, [scale, scale], *own) for time, scale, *own in frames), ease=ease)
