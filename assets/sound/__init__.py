"""The synthesiser that makes every effect and both pieces of music."""
