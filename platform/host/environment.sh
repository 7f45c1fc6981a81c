# The process's settings that the game is measured with: read by the game's script, and by whatever measures the
# game as it runs.

# One heap for all threads: the engine's thread is not the process's first, and a heap of its own would grow a
# page at a time, by a system call each.
export GLIBC_TUNABLES=glibc.malloc.arena_max=1${GLIBC_TUNABLES:+:$GLIBC_TUNABLES}
