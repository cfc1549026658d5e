#!/usr/bin/env bash
# Profiles one stretch of the real executable on its own Xvfb with openbox, while a client
# reads the drawing window's picture as fast as it can (bench/read-picture.py):
#
#   bench/profile.sh WHAT TOOL [EXECUTABLE]
#     WHAT  run       one "Movies" run at "max"
#           numbers   the same with the "Numbers" window shown (M)
#           views     the same with all four views shown (1 2 3 4)
#           five      the same with all five, Eigen Lines too (1 2 3 4 E)
#           startup   the start until both windows are mapped, then 2 s at rest
#     TOOL  callgrind instruction counts (valgrind), in callgrind.out.WHAT
#           perf      processor-clock samples (perf record), in perf.WHAT.data
#           none      the program alone, for the shares below
#
# It prints the program's and the X server's processor time over the stretch. The output
# files go to the current directory; read them with callgrind_annotate or perf report.
set -uo pipefail
what=${1:?usage: bench/profile.sh run|numbers|views|five|startup callgrind|perf|none [EXECUTABLE]}
tool=${2:?usage: bench/profile.sh run|numbers|views|five|startup callgrind|perf|none [EXECUTABLE]}
here=$(cd "$(dirname "$0")" && pwd)
exe=${3:-$here/../build/geomovies}
work=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 4 -screen 0 1700x768x24 -nolisten tcp -noreset 4>"$work/display" 2>/dev/null &
server=$!
started+=("$server")
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -1 "$work/display")" QT_QPA_PLATFORM=xcb
openbox >/dev/null 2>&1 &
started+=($!)
sleep 0.5

cpu() { awk '{print $1}' /proc/"$1"/schedstat 2>/dev/null || echo 0; }
case $tool in
callgrind) wrap=(valgrind --tool=callgrind --callgrind-out-file="callgrind.out.$what" --instr-atstart=no) ;;
perf) wrap=(perf record -F 2000 -g -o "perf.$what.data" --) ;;
none) wrap=() ;;
*) echo "bench/profile.sh: no tool $tool" >&2; exit 2 ;;
esac

if [ "$what" = startup ] && [ "$tool" = callgrind ]; then
  wrap=(valgrind --tool=callgrind --callgrind-out-file="callgrind.out.$what")
fi
server0=$(cpu "$server")
"${wrap[@]}" "$exe" >/dev/null 2>&1 &
program=$!
started+=("$program")
for _ in $(seq 600); do xdotool search --onlyvisible --name '^Movies$' >/dev/null 2>&1 && break; sleep 0.1; done
# The process that runs the program (valgrind runs it in its own process, perf in a child).
pid=$(pgrep -P "$program" | head -1)
[ -n "$pid" ] || pid=$program
if [ "$what" = startup ]; then
  sleep 2
else
  drawing=$(xdotool search --onlyvisible --name '^Movies$' | head -1)
  panel=$(xdotool search --onlyvisible --name '^Control Panel$' | head -1)
  python3 "$here/read-picture.py" "$drawing" &
  started+=($!)
  sleep 2
  xdotool mousemove --window "$panel" 43 20 click 1
  [ "$what" = numbers ] && xdotool windowactivate --sync "$panel" key m
  [ "$what" = views ] && xdotool windowactivate --sync "$panel" key 1 2 3 4
  [ "$what" = five ] && xdotool windowactivate --sync "$panel" key 1 2 3 4 e
  sleep 0.5
  [ "$tool" = callgrind ] && callgrind_control -i on "$program" >/dev/null
  program0=$(cpu "$pid")
  server0=$(cpu "$server")
  xdotool mousemove --window "$panel" 43 52 click 1
  sleep 9.15
  [ "$tool" = callgrind ] && callgrind_control -i off "$program" >/dev/null
fi
programNs=$(($(cpu "$pid") - ${program0:-0}))
serverNs=$(($(cpu "$server") - server0))
seconds=${what/startup/2}
[ "$what" = startup ] || seconds=9.15
echo "$what ($tool): program $(awk "BEGIN{printf \"%.3f\", $programNs/1e9}") s, X server $(awk "BEGIN{printf \"%.3f\", $serverNs/1e9}") s of processor time"
[ "$what" = startup ] || echo "  over $seconds s: program $(awk "BEGIN{printf \"%.2f\", 100*$programNs/1e9/$seconds}") %, X server $(awk "BEGIN{printf \"%.2f\", 100*$serverNs/1e9/$seconds}") % of a core"
[ "$tool" = callgrind ] && callgrind_control -d "$program" >/dev/null
kill "$program" 2>/dev/null
wait "$program" 2>/dev/null
