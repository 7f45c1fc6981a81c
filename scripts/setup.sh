# Shared by ./play and ./test, which source it from the project's root.

fail() {
  echo "$(basename "$0"): $*" >&2
  exit 1
}

missing_packages() {
  local -a wanted
  mapfile -t wanted < <(grep -v -e '^#' -e '^$' packages.txt)
  # One query for the whole list: a package that dpkg does not know is left out of its answer.
  local -A installed=()
  local status package
  while read -r status package; do
    if [ "$status" = installed ]; then installed[$package]=1; fi
  done < <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null)
  for package in "${wanted[@]}"; do
    [ -n "${installed[$package]:-}" ] || echo "$package"
  done
}

install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: the equivalents of packages.txt must be installed by hand." >&2
    return
  fi
  local missing as_root=()
  mapfile -t missing < <(missing_packages)
  [ ${#missing[@]} -gt 0 ] || return 0

  local by_hand="as root, run: apt-get install ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || fail "packages are missing and there is no sudo; $by_hand"
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
    fail "the missing packages could not be installed; $by_hand"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
  cmake --build --preset "$preset" ${1:+--target "$@"}
}
