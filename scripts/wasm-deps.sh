# GMP, MPFR and giflib for WebAssembly, built once from Debian's source packages and kept
# outside the tree, keyed by their versions, so that a fresh clone on the same machine takes
# them from the cache. Sourced by lib.sh.
# shellcheck shell=bash

WASM_GMP_VERSION=6.2.1
WASM_MPFR_VERSION=4.2.0
WASM_DEPS_CACHE="${GEOMOVIES_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/geomovies}"
WASM_DEPS_PREFIX="$WASM_DEPS_CACHE/wasm-gmp-$WASM_GMP_VERSION-mpfr-$WASM_MPFR_VERSION"
# The desktop's libgif-dev is built from this version: the GIFs must come out the same.
WASM_GIFLIB_VERSION=5.2.1
WASM_GIFLIB_PREFIX="$WASM_DEPS_CACHE/wasm-giflib-$WASM_GIFLIB_VERSION"

# fetch_debian_sources DIR PACKAGE...: apt-get source into DIR with a private deb-src list
# made from the machine's own mirrors, and private state, leaving the machine's lists alone.
fetch_debian_sources() {
  local dir="$1"
  shift
  local apt="$dir/apt"
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/sources.list.d"
  local source
  for source in /etc/apt/sources.list.d/*.sources; do
    [ -f "$source" ] || continue
    sed -e 's/^Types: *deb$/Types: deb-src/' "$source" >"$apt/sources.list.d/$(basename "$source")"
  done
  : >"$apt/sources.list"
  if [ -f /etc/apt/sources.list ]; then
    sed -n -e 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt/sources.list"
  fi
  local options=(-o Dir::State="$apt" -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache"
                 -o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/sources.list.d"
                 -o Debug::NoLocking=1 -o APT::Sandbox::User=root)
  apt-get "${options[@]}" update -qq
  (cd "$dir" && apt-get "${options[@]}" source -qq "$@" >/dev/null)
}

# build_wasm_deps: builds what the cache does not hold yet.
build_wasm_deps() {
  build_wasm_numbers && build_wasm_giflib
}

# build_wasm_numbers: GMP and MPFR into WASM_DEPS_PREFIX.
build_wasm_numbers() {
  if [ -f "$WASM_DEPS_PREFIX/lib/libmpfr.a" ] && [ -f "$WASM_DEPS_PREFIX/lib/libgmp.a" ]; then
    return 0
  fi
  echo "Building GMP $WASM_GMP_VERSION and MPFR $WASM_MPFR_VERSION for WebAssembly into $WASM_DEPS_PREFIX"
  local work
  mkdir -p "$WASM_DEPS_CACHE"
  work="$(mktemp -d "$WASM_DEPS_CACHE/build.XXXXXX")"
  fetch_debian_sources "$work" gmp mpfr4
  local gmp mpfr
  gmp="$(find "$work" -maxdepth 1 -type d -name "gmp-$WASM_GMP_VERSION*" | head -n1)"
  mpfr="$(find "$work" -maxdepth 1 -type d -name "mpfr4-$WASM_MPFR_VERSION*" | head -n1)"
  if [ -z "$gmp" ] || [ -z "$mpfr" ]; then
    echo "The source packages are not GMP $WASM_GMP_VERSION and MPFR $WASM_MPFR_VERSION:" >&2
    ls "$work" >&2
    return 1
  fi
  local staging="$work/prefix" jobs
  jobs="$JOBS"
  # Debian's GMP source has no doc/, but its configure still names doc/Makefile.
  sed -i -e 's| doc/Makefile||' "$gmp/configure"
  sed -i -e 's/^\(SUBDIRS = .*\) doc\b/\1/' "$gmp/Makefile.in"
  (cd "$gmp" && emconfigure ./configure --host=none --disable-assembly --enable-static --disable-shared \
      --disable-cxx --prefix="$staging" CFLAGS=-O2 >"$work/gmp-configure.log" 2>&1 &&
    emmake make -j"$jobs" >"$work/gmp-make.log" 2>&1 && emmake make install >>"$work/gmp-make.log" 2>&1) ||
    { echo "GMP's build failed; its logs are in $work" >&2; return 1; }
  (cd "$mpfr" && emconfigure ./configure --host=none --enable-static --disable-shared --with-gmp="$staging" \
      --prefix="$staging" CFLAGS=-O2 >"$work/mpfr-configure.log" 2>&1 &&
    emmake make -j"$jobs" -C src >"$work/mpfr-make.log" 2>&1 && emmake make -C src install >>"$work/mpfr-make.log" 2>&1) ||
    { echo "MPFR's build failed; its logs are in $work" >&2; return 1; }
  rm -rf "$WASM_DEPS_PREFIX"
  mv "$staging" "$WASM_DEPS_PREFIX"
  rm -rf "$work"
}

# build_wasm_giflib: giflib into WASM_GIFLIB_PREFIX; only the library, whose own makefile
# target needs no configure step.
build_wasm_giflib() {
  [ -f "$WASM_GIFLIB_PREFIX/lib/libgif.a" ] && return 0
  echo "Building giflib $WASM_GIFLIB_VERSION for WebAssembly into $WASM_GIFLIB_PREFIX"
  local work
  mkdir -p "$WASM_DEPS_CACHE"
  work="$(mktemp -d "$WASM_DEPS_CACHE/build.XXXXXX")"
  fetch_debian_sources "$work" giflib
  local gif
  gif="$(find "$work" -maxdepth 1 -type d -name "giflib-$WASM_GIFLIB_VERSION*" | head -n1)"
  if [ -z "$gif" ]; then
    echo "The source package is not giflib $WASM_GIFLIB_VERSION:" >&2
    ls "$work" >&2
    return 1
  fi
  local staging="$work/prefix"
  (cd "$gif" && emmake make -j"$JOBS" libgif.a CC=emcc AR=emar OFLAGS=-O2 >"$work/giflib-make.log" 2>&1) ||
    { echo "giflib's build failed; its log is in $work" >&2; return 1; }
  mkdir -p "$staging/lib" "$staging/include"
  cp "$gif/libgif.a" "$staging/lib/" && cp "$gif/gif_lib.h" "$staging/include/"
  rm -rf "$WASM_GIFLIB_PREFIX"
  mv "$staging" "$WASM_GIFLIB_PREFIX"
  rm -rf "$work"
}
