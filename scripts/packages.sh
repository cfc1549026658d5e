# The Debian packages each purpose needs, each named in one list only. A command takes the
# lists it needs: ensure_packages PROGRAM TESTING ...
# shellcheck shell=bash

# Building and running the desktop program; Qt's own catalogues for Qt's texts in the
# class's language.
PACKAGES_PROGRAM=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-multimedia-dev libgl-dev libxcb1-dev libxcb-shm0-dev libmpfr-dev libgif-dev
  fonts-dejavu-core libfreetype-dev libharfbuzz-dev qt6-l10n-tools qt6-translations-l10n
)

# The browser build: Emscripten (with its Node.js); GMP's and MPFR's sources come from
# Debian's source packages, fetched with dpkg-dev's help.
PACKAGES_WEB=(
  emscripten xz-utils
)

# The desktop entry, metadata and manual page, and the Debian package with its checks.
PACKAGES_PACKAGING=(
  help2man man-db desktop-file-utils appstream dpkg-dev file lintian
)

# The tests and benchmarks: their libraries, the X server and its tools, a window manager,
# a private accessibility bus, a real screen reader with a speech server (its speech goes
# to a text file), the sanitizers' compiler and valgrind, the style's clang-format, and
# the three browser engines the page is tested in: Chromium, Firefox ESR, and WebKitGTK's
# MiniBrowser with its WebDriver; and poppler's tools, which read a worksheet's PDF back.
PACKAGES_TESTING=(
  libgtest-dev libbenchmark-dev libx11-dev
  xvfb xauth xdotool x11-utils openbox
  python3-pyatspi at-spi2-core dbus orca speech-dispatcher pulseaudio pulseaudio-utils
  valgrind clang libclang-rt-14-dev clang-format
  chromium firefox-esr libwebkit2gtk-4.1-0 webkit2gtk-driver
  poppler-utils
)
