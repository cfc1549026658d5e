#!/usr/bin/env bash
# The inside of session.sh, in its D-Bus session: the window manager, speech-dispatcher,
# Orca, then the command.
set -uo pipefail
work="$GEOMOVIES_READER_WORK"
# None of them outlives the session: speech-dispatcher would, as it waits for clients.
started=()
trap 'kill "${started[@]}" 2>/dev/null; wait 2>/dev/null' EXIT
openbox >/dev/null 2>&1 &
started+=($!)
speech-dispatcher --run-single --timeout 0 --config-dir "$work/speechd" \
  --communication-method unix_socket --socket-path "$work/speechd.sock" >"$work/speechd.out" 2>&1 &
started+=($!)
for _ in $(seq 100); do [ -S "$work/speechd.sock" ] && break; sleep 0.1; done
# Readers tell toolkits that they listen through this setting.
gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true 2>/dev/null || true
# Orca starts only where no other Orca of the user runs, and --replace would kill every one
# of them, the developer's own reader too: a test does not, it steps aside (ctest's skip).
# The tests that run Orca take one lock, so that they never meet.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "An Orca of this user runs already: a second would not start, and --replace would stop it. Skipped." >&2
  exit 77
fi
orca --user-prefs "$work/orca" --debug-file "$work/orca.debug" >"$work/orca.out" 2>&1 &
started+=($!)
for _ in $(seq 300); do grep -q . "$GEOMOVIES_SPEECH_LOG" && break; sleep 0.1; done
if ! grep -q . "$GEOMOVIES_SPEECH_LOG"; then
  echo "Orca did not speak: $(tail -n 5 "$work/orca.out")" >&2
  exit 1
fi
"$@"
status=$?
# Kept for a look when a run failed.
if [ $status -ne 0 ] && [ -n "${GEOMOVIES_READER_KEEP:-}" ]; then
  mkdir -p "$GEOMOVIES_READER_KEEP" && cp "$work"/orca.debug "$GEOMOVIES_SPEECH_LOG" "$GEOMOVIES_READER_KEEP"/
fi
exit $status
