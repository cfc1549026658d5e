#!/usr/bin/env bash
# A real screen reader for a test: Orca on a private X server (with openbox, for focus),
# in a private D-Bus session with its own accessibility bus, speaking through
# speech-dispatcher's generic module into a text file: one line for each utterance, no
# audio device. Nothing of the developer's desktop is touched or needed.
#
#   session.sh COMMAND ARGS...
# runs COMMAND once Orca speaks, with GEOMOVIES_SPEECH_LOG naming the file and DISPLAY
# its X server, and exits with COMMAND's status; with 77 (a skip) where an Orca of the user
# runs already.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../private-display.sh"
work=$(mktemp -d)
trap 'kill "${PRIVATE_DISPLAY_PID:-}" 2>/dev/null || true; [ -n "${GEOMOVIES_READER_KEEP:-}" ] || rm -rf "$work"' EXIT
start_private_display "$work" 1280x1024x24

# speech-dispatcher's own folders: its configuration, with the one module that writes.
mkdir -p "$work/speechd/modules" "$work/orca" "$work/run" "$work/config"
chmod 700 "$work/run"
export GEOMOVIES_SPEECH_LOG="$work/speech.log"
: >"$GEOMOVIES_SPEECH_LOG"
cat >"$work/speechd/speechd.conf" <<CONF
LogLevel 3
LogDir "$work"
AddModule "log" "sd_generic" "log.conf"
DefaultModule log
# The module opens an audio output though it writes only text: libao's, which needs no
# sound server.
AudioOutputMethod "libao"
CONF
# An utterance on one line, however long and whatever it holds: the module would cut it at
# each sentence, so it is cut only at a character that no utterance holds.
cat >"$work/speechd/modules/log.conf" <<CONF
GenericExecuteSynth "printf '%s' \\'\$DATA\\' | tr '\\\\n' ' ' >>$GEOMOVIES_SPEECH_LOG; echo >>$GEOMOVIES_SPEECH_LOG"
GenericMaxChunkLength 100000
GenericDelimiters "^"
AddVoice "en" "MALE1" "log"
GenericLanguage "en" "en" "utf-8"
CONF

unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
export XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config" HOME="$work"
export SPEECHD_ADDRESS="unix_socket:$work/speechd.sock"
export GEOMOVIES_READER_WORK="$work"
dbus-run-session -- bash "$here/inside.sh" "$@"
