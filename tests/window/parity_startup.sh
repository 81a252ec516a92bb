#!/usr/bin/env bash
# The start-up pictures in the real window and the scenario runner's render agree: the
# picture of the first second and the boot message of the next, each screenshot
# compared with a render of the same moment (same_picture, in lib.bash).
#
# Both pictures are on a clock: on a loaded machine, or in a sanitizer build, one can be
# gone before its screenshot is taken or change while it is taken. The program is then
# started again, a few times; a picture that no start let us take is reported as
# skipped, never as passed.
set -euo pipefail
DISPLAY_BIN=$1
SCENARIO_BIN=$2
. "$(dirname "$0")/lib.bash"
OUT=${PARITY_STARTUP_OUT:-$PWD/parity-startup}
rm -rf "$OUT"; mkdir -p "$OUT"
trap stop_all EXIT
start_x

printf 'start\nrender %s\nwait 1500ms\nrender %s\n' "$OUT/form1-render.png" "$OUT/form2-render.png" >"$OUT/startup.scn"
"$SCENARIO_BIN" "$OUT/startup.scn" >"$OUT/scenario.out" || { cat "$OUT/scenario.out"; exit 1; }

# shoot NAME TITLE: a screenshot of the window while it shows TITLE, the picture the
# title stands for. Fails where the title had gone by, or went while the shot was taken.
shoot() {
  # Let the paint that follows the change of title land before the screenshot.
  sleep 0.15
  import -window "$WID" "png24:$OUT/$1-window.png" || { echo "$1: no screenshot"; exit 1; }
  [ "$(title)" = "$2" ]
}

# Where the start-up is, once it has left $1 (or after 5 s, when it is stuck there).
past() {
  local deadline=$(( $(now_ms) + 5000 ))
  while [ "$(title)" = "$1" ] && [ "$(now_ms)" -lt "$deadline" ]; do sleep 0.01; done
  title
}

form1= form2=
for attempt in 1 2 3 4 5; do
  "$DISPLAY_BIN" >/dev/null 2>&1 &
  APP_PID=$!
  find_window
  now=$(title)
  case $now in
    Form1) [ -n "$form1" ] || { shoot form1 Form1 && form1=$attempt; } || true
           now=$(past Form1) ;;
    Form2|Form9) ;;  # the window came up late
    *) echo "the start-up showed $now first"; exit 1 ;;
  esac
  case $now in
    Form2) [ -n "$form2" ] || { shoot form2 Form2 && form2=$attempt; } || true ;;
    Form9) ;;
    Form1) echo "the start-up picture stayed over 5 s"; exit 1 ;;
    *) echo "the start-up went from Form1 to $now"; exit 1 ;;
  esac
  stop_app
  [ -n "$form1" ] && [ -n "$form2" ] && break
done

failed=0 missed=0
for name in form1 form2; do
  if [ -z "${!name}" ]; then
    echo "$name: skipped, the picture was gone before its screenshot in each of $attempt starts"
    missed=1
  else
    same_picture "$name" "$OUT/$name-window.png" "$OUT/$name-render.png" || failed=1
  fi
done
[ "$failed" = 0 ] || exit 1
[ "$missed" = 0 ] || exit "$SKIPPED"
