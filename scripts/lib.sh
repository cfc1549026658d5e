# Shared by the commands in this folder: install what is missing, configure and build.
# shellcheck shell=bash
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# How many jobs a build or a test run takes: every core, unless GEOMOVIES_JOBS says fewer
# (several trees built side by side on one machine).
JOBS="${GEOMOVIES_JOBS:-$(nproc)}"

source "$ROOT/scripts/packages.sh"
source "$ROOT/scripts/wasm-deps.sh"

# How a tree for the program alone is configured: no tests, benchmarks or desktop files.
PROGRAM_ONLY=(-DGEOMOVIES_TESTS=OFF -DGEOMOVIES_BENCH=OFF -DGEOMOVIES_DESKTOP_DATA=OFF)

# missing_packages LIST...: the packages of those lists (PROGRAM, PACKAGING, TESTING) that
# are not installed.
missing_packages() {
  local list p
  for list in "$@"; do
    local -n packages="PACKAGES_$list"
    for p in "${packages[@]}"; do
      dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
    done
  done
}

# ensure_packages LIST...: installs what those lists name and is missing, as root; otherwise
# prints the one line that would.
ensure_packages() {
  local missing
  missing=$(missing_packages "$@" | xargs)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing
  else
    echo "Some packages are missing. Install them with:"
    echo "  sudo apt-get install -y $missing"
    exit 1
  fi
}

# configure_when_changed DIR OPTIONS CONFIGURE...: runs the configure command when DIR has
# no tree yet or OPTIONS differ from those it was configured with.
configure_when_changed() {
  local dir="$1" wanted="$2 CC=${CC:-} CXX=${CXX:-}"
  shift 2
  local stamp="$dir/.configured-with"
  [ -f "$dir/CMakeCache.txt" ] && [ "$(cat "$stamp" 2>/dev/null)" = "$wanted" ] && return 0
  (cd "$ROOT" && "$@" >/dev/null)
  echo "$wanted" >"$stamp"
}

# build_in DIR [cmake options...] [-- build options...]: configures DIR when it is new or
# its options changed, then builds incrementally; a tree that is up to date costs nothing.
build_in() {
  local dir="$1"
  shift
  local configure=() build=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do configure+=("$1"); shift; done
  [ $# -gt 0 ] && shift && build=("$@")
  local generator=()
  [ -f "$ROOT/$dir/CMakeCache.txt" ] || ! command -v ninja >/dev/null || generator=(-G Ninja)
  configure_when_changed "$ROOT/$dir" "${configure[*]}" cmake -S "$ROOT" -B "$ROOT/$dir" "${generator[@]}" "${configure[@]}"
  cmake --build "$ROOT/$dir" --parallel "$JOBS" "${build[@]}"
}

# The trees that CMakePresets.json names, by preset: what scripts/test builds, and what a
# developer's IDE builds the same way.
declare -A PRESET_TREES=([desktop]=build [sanitized]=build-asan [browser]=build-wasm)

# configure_preset PRESET [cmake options...]: the preset's tree, configured when new or its
# options changed.
configure_preset() {
  local preset="$1"
  shift
  # The browser's preset takes the WebAssembly libraries' folders from the environment.
  configure_when_changed "$ROOT/${PRESET_TREES[$preset]}" \
    "--preset $preset $* ${GEOMOVIES_WASM_DEPS:-} ${GEOMOVIES_WASM_GIFLIB:-}" cmake --preset "$preset" "$@"
}

# build_preset PRESET [cmake options...]: the preset's tree, configured when new or its
# options changed, then built incrementally.
build_preset() {
  configure_preset "$@"
  cmake --build "$ROOT/${PRESET_TREES[$1]}" --parallel "$JOBS"
}

# build_web [cmake options...]: the browser build, built in build-wasm/, makes the static
# site build-web/ and nothing else there: GMP and MPFR for WebAssembly from the cache (built
# there once), the icons from the desktop's icon maker in build-run/, then the program.
build_web() {
  # Debian's Emscripten finds its JavaScript modules there when the machine's Node.js is not Debian's.
  export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
  build_wasm_deps
  build_in build-run "${PROGRAM_ONLY[@]}" -- --target icons >/dev/null
  GEOMOVIES_WASM_DEPS="$WASM_DEPS_PREFIX" GEOMOVIES_WASM_GIFLIB="$WASM_GIFLIB_PREFIX" build_preset browser "$@"
}
