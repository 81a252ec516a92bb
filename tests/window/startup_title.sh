#!/usr/bin/env bash
# The real window under a virtual X server: it opens centred, its title follows the
# start-up from Form1 to Form2 to Form9 with time, clicks during the start-up change
# nothing, and real clicks on the soft keys turn the setup page.
set -euo pipefail
DISPLAY_BIN=$1
. "$(dirname "$0")/lib.bash"
trap stop_all EXIT
start_x

"$DISPLAY_BIN" >"${TMPDIR:-/tmp}/pump-display.out" 2>&1 &
APP_PID=$!
t0=$(date +%s%N)
find_window
[ "$(title)" = "Form1" ] || { echo "first title: $(title)"; exit 1; }

eval "$(xdotool getwindowgeometry --shell "$WID")"
[ "$WIDTH" = 859 ] && [ "$HEIGHT" = 633 ] || { echo "size ${WIDTH}x${HEIGHT}"; exit 1; }
cx=$(( X + WIDTH / 2 )); cy=$(( Y + HEIGHT / 2 ))
[ $(( cx - 640 )) -ge -3 ] && [ $(( cx - 640 )) -le 3 ] && [ $(( cy - 512 )) -ge -3 ] && [ $(( cy - 512 )) -le 3 ] \
  || { echo "not centred: window at $X,$Y"; exit 1; }

# Keys do nothing during the start-up: the pictures still change on their timers alone.
for k in 2 6; do click_key "$k"; done
elapsed=$(( ($(date +%s%N) - t0) / 1000000 ))
[ "$elapsed" -ge 900 ] || [ "$(title)" = "Form1" ] || { echo "a key left the start-up picture: $(title)"; exit 1; }
wait_title Form2 3
t1=$(date +%s%N)
wait_title Form9 3
t2=$(date +%s%N)
ms1=$(( (t1 - t0) / 1000000 )); ms2=$(( (t2 - t0) / 1000000 ))
[ "$ms1" -ge 950 ] && [ "$ms2" -ge 1800 ] && [ "$ms2" -le 3500 ] \
  || { echo "start-up times: Form2 at ${ms1} ms, Form9 at ${ms2} ms"; exit 1; }

click_key 2
wait_title Form10 2
click_key 2
wait_title Form9 2
click_key 1
click_key 3
[ "$(title)" = "Form9" ] || { echo "a key without a handler changed the screen"; exit 1; }

[ ! -s "${TMPDIR:-/tmp}/pump-display.out" ] || { echo "console output:"; cat "${TMPDIR:-/tmp}/pump-display.out"; exit 1; }
echo "window ok: Form2 at ${ms1} ms, Form9 at ${ms2} ms"
