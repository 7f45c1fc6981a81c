"""Runs the jobs whose results are not in the cache, and brings the asset root up to date."""

import fcntl
import os
from concurrent.futures import FIRST_COMPLETED, ProcessPoolExecutor, wait

from bake import BakeError

LOCK = "lock"


def bake(files, root, cache):
    """Makes `root` hold exactly `files` (a path's bytes or job). Returns how many had to be written."""
    cache.mkdir(parents=True, exist_ok=True)
    with open(cache / LOCK, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        jobs = _jobs_by_key(files)
        _run({key: entry for key, entry in jobs.items() if not (cache / key).exists()}, cache)

        _remove_others(cache, {LOCK, *jobs})
        _remove_others(root, files)
        written = 0
        for name, content in files.items():
            data = content if isinstance(content, bytes) else (cache / content.key).read_bytes()
            written += _write_if_changed(root / name, data)
        return written


def _jobs_by_key(files):
    """Every job, with the name of a file that needs it."""
    jobs = {}
    pending = [(content, name) for name, content in files.items() if not isinstance(content, bytes)]
    while pending:
        job, name = pending.pop()
        if job.key not in jobs:
            jobs[job.key] = job, name
            pending += [(dependency, name) for dependency in job.dependencies]
    return jobs


def _run(waiting, cache):
    if not waiting:
        return
    unfinished, running = set(waiting), {}
    with ProcessPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        while unfinished:
            for key, (job, name) in list(waiting.items()):
                if unfinished.isdisjoint(dependency.key for dependency in job.dependencies):
                    arguments = job.arguments_with(lambda done: (cache / done.key).read_bytes())
                    running[pool.submit(job.function, *arguments)] = key, name
                    del waiting[key]
            for future in wait(running, return_when=FIRST_COMPLETED).done:
                key, name = running.pop(future)
                if error := future.exception():
                    pool.shutdown(cancel_futures=True)
                    raise BakeError(f"{name}: {error}") if isinstance(error, BakeError) else error
                _write_if_changed(cache / key, future.result())
                unfinished.remove(key)


def _write_if_changed(path, data):
    if path.is_file() and path.read_bytes() == data:
        return False
    # An interrupted bake must not leave half a file under a name that counts as done.
    partial = path.with_name(path.name + ".partial")
    path.parent.mkdir(parents=True, exist_ok=True)
    partial.write_bytes(data)
    partial.replace(path)
    return True


def _remove_others(folder, names):
    for path in sorted(folder.rglob("*"), reverse=True):
        if not path.is_dir():
            if path.relative_to(folder).as_posix() not in names:
                path.unlink()
        elif not any(path.iterdir()):
            path.rmdir()
