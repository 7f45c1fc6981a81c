#!/usr/bin/env bash
# Starts the game that was built beside this script.

# Java decodes arguments and paths by the locale, and garbles them in one that is not UTF-8 or not installed.
if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then
  export LANGUAGE=${LANGUAGE:-${LC_ALL:-${LC_MESSAGES:-${LANG:-}}}} LC_ALL=C.UTF-8
fi

# The game's diagnostics on standard output are only for someone who has asked for a log.
case " $* " in
  *" --help "* | *" --log"[=\ ]*) ;;
  *) exec >/dev/null ;;
esac

# A small VM that starts quickly. -Xrs leaves Ctrl-C and SIGTERM to the game, which saves before it ends, and
# -Xss gives the engine's thread the stack that graphics drivers expect of a main thread.
exec java -Xshare:auto -XX:+UseSerialGC -XX:TieredStopAtLevel=1 -Xms8m -Xmx64m -XX:-UsePerfData -Xrs -Xss8m \
  -XX:+DisplayVMOutputToStderr -jar "${0%/*}/lib/host.jar" "$@"
