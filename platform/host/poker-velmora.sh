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

# shellcheck source=environment.sh
. "${0%/*}/lib/environment.sh"

export SDL_VIDEO_X11_WMCLASS=poker-velmora SDL_VIDEO_WAYLAND_WMCLASS=poker-velmora # Otherwise "java".

# The classes of the Java side, read and checked once and kept in a file beside the jar, start some tens of
# milliseconds sooner. The first launch with this jar and this Java writes that file as it ends.
jar=${0%/*}/lib/host.jar
classes=${jar%.jar}.jsa

# The game's library, named to the VM as an agent, is loaded as the VM starts and starts the display and the
# graphics driver while the VM boots, which takes about as long. A library that stands in for the game's has no host
# library beside it, and is not named. The VM writes no class archive while an agent is loaded.
agent=-agentpath:${jar%/*}/libvelmora.so
[ -e "${jar%/*}/libhost.so" ] && [[ " $* " != *" --help "* ]] || agent=

if [ "$classes" -nt "$jar" ] && [ "$classes" -nt "$(readlink -f "$(command -v java)")" ]; then
  sharing=-XX:SharedArchiveFile=$classes
elif [ -w "${jar%/*}" ] && [[ " $* " != *" --help "* ]]; then
  sharing=-XX:ArchiveClassesAtExit=$classes
  agent=
fi

# A small VM that starts quickly. -Xrs leaves Ctrl-C and SIGTERM to the game, which saves before it ends, and
# -Xss gives the engine's thread the stack that graphics drivers expect of a main thread.
exec java ${agent:+"$agent"} -Xshare:auto ${sharing:+"$sharing"} -Xlog:cds*=off -XX:+UseSerialGC \
  -XX:TieredStopAtLevel=1 -Xms8m -Xmx64m -XX:-UsePerfData -Xrs -Xss8m -XX:+DisplayVMOutputToStderr -jar "$jar" "$@"
