# Every option of the build, in one place, each with its line of documentation. The folders
# that use an option read it from here; none declares its own.

# The arithmetic. AUTO takes the hardware backend where long double has a 64-bit significand.
set(GEOMOVIES_EXTENDED AUTO CACHE STRING "Extended arithmetic backend: AUTO, HARDWARE or MPFR")
set_property(CACHE GEOMOVIES_EXTENDED PROPERTY STRINGS AUTO HARDWARE MPFR)

# What the tree builds beside the program.
option(GEOMOVIES_TESTS "Build the tests" ON)
option(GEOMOVIES_BENCH "Build the benchmarks (the target benchmarks, which scripts/bench builds)" ON)
option(GEOMOVIES_FUZZ "Build the fuzz targets (needs clang's libFuzzer)" OFF)
option(GEOMOVIES_DESKTOP_DATA "Build the desktop entry, metadata and manual page (help2man)" ON)
option(GEOMOVIES_NATIVE_WEB_BACKEND "Also build the browser's backend natively, on its headless page, for the tests"
       ${GEOMOVIES_TESTS})
option(GEOMOVIES_WEB_TESTS "Test the browser build's site in build-web/ in Chromium, Firefox ESR and WebKitGTK" OFF)
set(GEOMOVIES_FUZZ_SECONDS 3 CACHE STRING "How long each fuzz target runs in the tests")

# How it is compiled.
option(GEOMOVIES_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(GEOMOVIES_PACKAGING "Build with the flags dpkg-buildflags gives, for a distribution's package" OFF)
# Off by default: a package takes the shared ones, which the distribution's security updates
# reach, and its checker (lintian: embedded-library) refuses copies of them in a program.
option(GEOMOVIES_STATIC_NUMERIC_LIBS
       "Link GMP, MPFR and giflib in from their static archives (their -dev packages hold them), so that the dynamic linker neither loads nor relocates them at every start; not for a package"
       OFF)
set(GEOMOVIES_MAINTAINER "GeoMovies developers <maintainers@geomovies.org>" CACHE STRING
    "The package's maintainer: a name and an address")

# The label font, whose glyphs the picture carries, and its license, which goes with it.
set(GEOMOVIES_LABEL_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf CACHE FILEPATH "The label font")
set(GEOMOVIES_LABEL_FONT_LICENSE /usr/share/doc/fonts-dejavu-core/copyright CACHE FILEPATH "The label font's license")

# The page.
set(GEOMOVIES_SITE_URL "" CACHE STRING
    "The address of the published page, as https://example.org/geomovies/, for Copy Link to This Moment; none: no entry")
set(GEOMOVIES_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the browser build makes the static site")
set(GEOMOVIES_ICON_DIR "" CACHE PATH "Where make_icons wrote the program's icons, for the site")
set(GEOMOVIES_WASM_DEPS "" CACHE PATH "Where GMP and MPFR for WebAssembly are installed (scripts/web builds them)")
set(GEOMOVIES_WASM_GIFLIB "" CACHE PATH "Where giflib for WebAssembly is installed (scripts/web builds it)")
set(GEOMOVIES_HARDWARE_TRACE "" CACHE FILEPATH
    "The hardware arithmetic's walk, recorded by extended_trace, which the browser build's numeric tests compare with")
