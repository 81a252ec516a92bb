#!/usr/bin/env bash
# The real window and the scenario runner's render agree after the start-up: real
# pointer clicks drive pump-display under a virtual X server through both setup pages,
# the save, forced pumping on and off and the function menu; at each stop a screenshot of
# the window is compared with the runner's render of the same presses (the tolerance is
# same_picture's, in lib.bash). The start-up pictures are on a clock and are compared by
# parity_startup.sh.
#
# The run screen's clock and, while forced pumping blinks, its F5 legend change with real
# time, so those rectangles are left out of the comparison on the run screen.
set -euo pipefail
DISPLAY_BIN=$1
SCENARIO_BIN=$2
. "$(dirname "$0")/lib.bash"
OUT=${PARITY_OUT:-$PWD/parity}
rm -rf "$OUT"; mkdir -p "$OUT"
trap stop_all EXIT
start_x

SCN="$OUT/parity.scn"
echo "start" > "$SCN"
STOPS=()

# stop NAME TITLE [mask...]: screenshot of the window, and a render at the same point.
stop() {
  local name=$1 expected=$2; shift 2
  wait_title "$expected" 3
  # Let the paint that follows the change of title land before the screenshot.
  sleep 0.15
  import -window "$WID" "png24:$OUT/$name-window.png"
  # Past the start-up only a press turns the page: a change here is a fault.
  [ "$(title)" = "$expected" ] || { echo "$name: the screen changed during the screenshot"; exit 1; }
  echo "render $OUT/$name-render.png" >> "$SCN"
  STOPS+=("$name|$*")
}
press() {  # press KEY...: real clicks, and the same presses in the scenario
  local k
  for k in "$@"; do click_key "$k"; echo "press F$k" >> "$SCN"; done
}

"$DISPLAY_BIN" >/dev/null 2>&1 &
APP_PID=$!
find_window
CLOCK="312,174 420,226"
LEGEND5="614,398 667,443"

wait_title Form9 10
echo "wait 2500ms" >> "$SCN"; stop form9 Form9
press 6 6 5;       stop form9-row3 Form9
press 2;           stop form10 Form10
press 6 6 6 6 6 6 6 6 4; stop form10-digits Form10
press 1;           stop run Form3 "$CLOCK"
press 5;           stop run-prompt Form3 "$CLOCK"
press 1;           stop run-forced Form3 "$CLOCK" "$LEGEND5"
press 5 1;         stop run-stopped Form3 "$CLOCK"
press 6;           stop menu Form4
press 5 5;         stop menu-item4 Form4

"$SCENARIO_BIN" "$SCN" > "$OUT/scenario.out" || { cat "$OUT/scenario.out"; exit 1; }

failed=0
for s in "${STOPS[@]}"; do
  name=${s%%|*}
  same_picture "$name" "$OUT/$name-window.png" "$OUT/$name-render.png" ${s#*|} || failed=1
done
exit $failed
