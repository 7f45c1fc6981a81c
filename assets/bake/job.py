"""A unit of work, and the key that tells whether it has been done before."""

import ast
import hashlib
import inspect
from functools import cache, cached_property
from pathlib import Path

from bake import SOURCES, BakeError


class Job:
    """The call `function(*arguments)`, which returns bytes and may run in another process.

    The function is one of a module's own, and its result depends on its arguments alone. These are
    plain data with a faithful `repr`. At any depth of lists, tuples and dictionaries, a `Path`
    counts with its file's content, and a `Job` runs first and is replaced by its result.
    """

    def __init__(self, function, *arguments):
        self.function = function
        self.arguments = arguments

    @cached_property
    def key(self):
        """Changes with the arguments, the function's module, and whatever that imports from assets/."""
        code = _code_digest(Path(inspect.getfile(self.function)))
        return _digest(repr((code, self.function.__qualname__, _map(_identity, self.arguments))).encode())

    @cached_property
    def dependencies(self):
        leaves = []
        _map(leaves.append, self.arguments)
        return [leaf for leaf in leaves if isinstance(leaf, Job)]

    def arguments_with(self, result_of):
        return _map(lambda leaf: result_of(leaf) if isinstance(leaf, Job) else leaf, self.arguments)


def _map(change, value):
    if type(value) is dict:
        return {key: _map(change, item) for key, item in value.items()}
    if type(value) in (list, tuple):
        return type(value)(_map(change, item) for item in value)
    return change(value)


def _identity(leaf):
    if isinstance(leaf, Job):
        return leaf.key
    if isinstance(leaf, Path):
        return _file_digest(leaf)
    if inspect.isfunction(leaf):
        return Job(leaf).key
    return leaf


def _digest(data):
    return hashlib.sha256(data).hexdigest()[:32]


@cache
def _file_digest(path):
    if not path.is_file():
        raise BakeError(f"{path} does not exist")
    return _digest(path.read_bytes())


@cache
def _code_digest(module):
    seen, pending = set(), [module]
    while pending:
        path = pending.pop()
        if path not in seen:
            seen.add(path)
            pending += _imported_files(path)
    return [_file_digest(path) for path in sorted(seen)]


@cache
def _imported_files(module):
    places = []
    for node in ast.parse(module.read_bytes()).body:
        if isinstance(node, ast.Import):
            places += [SOURCES.joinpath(*alias.name.split(".")) for alias in node.names]
        elif isinstance(node, ast.ImportFrom):
            base = module.parents[node.level - 1] if node.level else SOURCES
            package = base.joinpath(*(node.module or "").split("."))
            places += [package] + [package / alias.name for alias in node.names]
    return [
        file
        for place in places
        for file in (place.with_suffix(".py"), place / "__init__.py")
        if file.is_file()
    ]
