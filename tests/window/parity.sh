#!/usr/bin/env bash
# The real window and the scenario runner's render agree: real pointer clicks drive
# pump-display under a virtual X server through the start-up, both setup pages, the
# save, forced pumping on and off and the function menu; at each stop a screenshot of the
# window is compared with the runner's render of the same presses.
#
# Tolerance: a pixel counts as equal when no channel differs by more than 12 %, and up
# to 0.2 % of the pixels may differ (anti-aliasing). The run screen's clock and, while
# forced pumping blinks, its F5 legend change with real time, so those rectangles are
# left out of the comparison on the run screen.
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
  [ "$name" = form1 ] || sleep 0.15
  import -window "$WID" "png24:$OUT/$name-window.png"
  if [ "$(title)" != "$expected" ]; then
    # Only the start-up picture is on a clock: on a slow machine its second can be over
    # before the screenshot is taken, and then there is nothing to compare.
    [ "$name" = form1 ] || { echo "$name: the screen changed during the screenshot"; exit 1; }
    echo "$name: skipped, the start-up picture was gone before the screenshot"
    return 0
  fi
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

stop form1 Form1
echo "wait 1500ms" >> "$SCN"; stop form2 Form2
echo "wait 1000ms" >> "$SCN"; stop form9 Form9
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
  name=${s%%|*}; masks=${s#*|}
  w="$OUT/$name-window.png"; r="$OUT/$name-render.png"
  cw="$OUT/$name-window-cmp.png"; cr="$OUT/$name-render-cmp.png"
  draw=()
  # masks come in pairs "x0,y0 x1,y1"
  set -- $masks
  while [ $# -ge 2 ]; do draw+=(-draw "rectangle $1 $2"); shift 2; done
  convert "$w" -alpha off -fill black "${draw[@]}" "$cw"
  convert "$r" -alpha off -fill black "${draw[@]}" "$cr"
  wsize=$(identify -format '%wx%h' "$cw"); rsize=$(identify -format '%wx%h' "$cr")
  if [ "$wsize" != "$rsize" ]; then
    echo "$name: window $wsize, render $rsize"; failed=1; continue
  fi
  diff=$(compare -metric AE -fuzz 12% "$cw" "$cr" "$OUT/$name-diff.png" 2>&1 || true)
  diff=${diff%% *}
  limit=$(( 859 * 633 / 500 ))
  if [ "${diff%.*}" -gt "$limit" ]; then
    echo "$name: $diff pixels differ (limit $limit); see $w, $r and $OUT/$name-diff.png"; failed=1
  else
    echo "$name: $diff pixels differ"
    rm -f "$cw" "$cr" "$OUT/$name-diff.png"
  fi
done
exit $failed
