"""Everything on the table's screen but the cards and the portraits."""

from bake.families.table import chips, controls, furniture, pointer, results, titles


def declare(plan):
    for part in chips, controls, furniture, pointer, results, titles:
        part.declare(plan)
