#!/usr/bin/env bash
# The real program read through AT-SPI, as a screen reader reads it: a private X server and
# a private D-Bus session with its own accessibility bus, so nothing of the developer's
# desktop is touched or needed. A second argument names another check than atspi_check.py.
set -euo pipefail
exe="$1"
here="$(cd "$(dirname "$0")" && pwd)"
check="${2:-$here/atspi_check.py}"
source "$here/../../support/private-display.sh"
work=$(mktemp -d)
trap 'kill "${PRIVATE_DISPLAY_PID:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
start_private_display "$work"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
dbus-run-session -- /usr/bin/python3 "$check" "$exe"
