# A private X server for a test, on a display number it picks itself, so that nothing of the
# developer's desktop is touched or needed. Source this file, then:
#   start_private_display FOLDER [SCREEN]
# sets DISPLAY and PRIVATE_DISPLAY_PID (the server, for the caller's trap to end).
# shellcheck shell=bash
start_private_display() {
  local folder="$1" screen="${2:-1024x768x24}"
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$folder/display" 2>/dev/null &
  PRIVATE_DISPLAY_PID=$!
  for _ in $(seq 200); do [ -s "$folder/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$folder/display")"
}
