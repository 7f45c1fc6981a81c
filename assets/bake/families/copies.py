"""What reaches the asset root unchanged: layouts, configurations and the two typefaces."""

from bake import SOURCES, fonts

FOLDERS = {"layouts": "design", "configs": "configs"}

# The names under which the game looks its typefaces up.
TYPEFACES = {"MyriadPro-Regular.ttf": fonts.REGULAR, "MyriadPro-BoldCond.ttf": fonts.CONDENSED}


def declare(plan):
    for source, target in FOLDERS.items():
        for file in sorted((SOURCES / source).rglob("*")):
            if file.is_file():
                plan.file(f"{target}/{file.relative_to(SOURCES / source).as_posix()}", file)
    for name, face in TYPEFACES.items():
        plan.file(f"fonts/{name}", face.file)
