"""Bakes every family of assets into an asset root."""

import argparse
import importlib
import pkgutil
import sys
from pathlib import Path

# Imports are written from assets/, not from this script's folder.
sys.path[0] = str(Path(__file__).resolve().parent.parent)

from bake import BakeError, families, oven
from bake.plan import Plan


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", type=Path, required=True, help="the asset root to fill")
    parser.add_argument("--cache", type=Path, required=True, help="where results are kept between bakes")
    options = parser.parse_args()

    try:
        plan = Plan()
        for family in pkgutil.iter_modules(families.__path__):
            importlib.import_module(f"{families.__name__}.{family.name}").declare(plan)
        files = plan.files()
        written = oven.bake(files, options.root, options.cache)
    except BakeError as error:
        sys.exit(f"bake: {error}")
    if written:
        print(f"Baked {written} of {len(files)} files")


if __name__ == "__main__":
    main()
