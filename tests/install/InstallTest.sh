#!/usr/bin/env bash
# The install tree, the desktop entry, the software-centre metadata, the manual page, the
# Debian package checked by lintian with its license, and the installed program started on
# an X server, its module of "Sound" found where the install put it, and ended with "Exit".
# Usage: InstallTest.sh BUILD MODULE... (the program's modules' paths under the prefix)
set -euo pipefail
build="$1"
modules=("${@:2}")
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

id=io.github.geomovies.GeoMovies
expected=(
  usr/bin/geomovies
  usr/share/applications/$id.desktop
  usr/share/metainfo/$id.metainfo.xml
  usr/share/man/man1/geomovies.1.gz
  usr/share/doc/geomovies/changelog.gz
  usr/share/doc/geomovies/copyright
  usr/share/icons/hicolor/scalable/apps/geomovies.svg
)
for module in "${modules[@]}"; do expected+=("usr/$module"); done
for size in 16 32 48 64 128 256; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/geomovies.png"); done

cmake --install "$build" --prefix "$stage/tree/usr" >/dev/null
for f in "${expected[@]}"; do
  [ -f "$stage/tree/$f" ] || { echo "not installed: $f"; exit 1; }
done
[ -x "$stage/tree/usr/bin/geomovies" ] || { echo "the installed program is not executable"; exit 1; }
desktop-file-validate "$stage/tree/usr/share/applications/$id.desktop"
grep -q "<svg" "$stage/tree/usr/share/icons/hicolor/scalable/apps/geomovies.svg"
# No errors and no warnings; pedantic remarks (upper case in the id) are allowed.
appstreamcli validate --no-net --explain "$stage/tree/usr/share/metainfo/$id.metainfo.xml" >"$stage/appstream" ||
  { cat "$stage/appstream"; echo "the metainfo does not validate"; exit 1; }
if grep -qE '^(E|W):' "$stage/appstream"; then cat "$stage/appstream"; echo "the metainfo has warnings"; exit 1; fi
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$stage/tree/usr/share/metainfo/$id.metainfo.xml"
man -l "$stage/tree/usr/share/man/man1/geomovies.1.gz" 2>/dev/null | grep -q -- "--movies" ||
  { echo "the manual page does not render the options"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$stage/package" >/dev/null
deb=$(ls "$stage"/package/*.deb)
dpkg-deb --contents "$deb" | awk '{print $NF}' | sed 's|^\./||' | grep -v '/$' | sort >"$stage/listed"
printf '%s\n' "${expected[@]}" | sort >"$stage/wanted"
diff -u "$stage/wanted" "$stage/listed" || { echo "the package holds other files than the install tree"; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
echo "package depends on: $depends"
grep -q "libqt6widgets6" <<<"$depends" || { echo "the package does not depend on Qt 6 Widgets"; exit 1; }
grep -q "qt6-translations-l10n" <<<"$depends" || { echo "the package does not depend on Qt's catalogues"; exit 1; }
grep -q "libqt6multimedia6" <<<"$depends" || { echo "the package does not depend on Qt 6 Multimedia, which plays Sound"; exit 1; }
grep -q "libxcb-shm0" <<<"$depends" || { echo "the package does not depend on xcb's shared memory, which the painter hands its pixels through"; exit 1; }
# lintian refuses nothing, and the package carries the license in machine-readable form.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$stage/lintian" 2>&1 ||
  { cat "$stage/lintian"; echo "lintian refuses the package"; exit 1; }
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/geomovies/copyright >"$stage/copyright"
grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" "$stage/copyright"
grep -q "^Copyright: 2026 The GeoMovies developers" "$stage/copyright"
grep -q "^License: Expat" "$stage/copyright" || { echo "the package carries no MIT license"; exit 1; }

# The installed program opens its windows and ends with status 0 on "Exit". The X server
# picks a free display itself, since other tests start theirs at the same time, and never
# resets, so the program is not turned away while a probe's departure resets it.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$stage/display" 2>"$stage/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$stage"' EXIT
for _ in $(seq 200); do
  [ -s "$stage/display" ] && break
  sleep 0.05
done
[ -s "$stage/display" ] || { echo "Xvfb did not start:"; cat "$stage/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n 1 "$stage/display")"
# The installed program finds its module by itself, not where the tests' programs find it.
unset GEOMOVIES_MODULE_DIR
QT_QPA_PLATFORM=xcb "$stage/tree/usr/bin/geomovies" 2>"$stage/said" & pid=$!
for _ in $(seq 200); do
  xdotool search --onlyvisible --name "^Control Panel$" >/dev/null 2>&1 && break
  sleep 0.05
done
sleep 0.3
xdotool mousemove 81 191 click 1   # "Exit", as tests/support/ScreenLayout.h places it
wait $pid
if grep -q "Sound cannot be loaded" "$stage/said"; then cat "$stage/said"; echo "the installed program finds no module of Sound"; exit 1; fi
echo "installed program ended with status 0"
