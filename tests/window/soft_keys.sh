#!/usr/bin/env bash
# The real window under a virtual X server: it opens centred at its fixed size, real
# clicks on the soft keys turn the setup page, and keys without a handler change nothing.
set -euo pipefail
DISPLAY_BIN=$1
. "$(dirname "$0")/lib.bash"
make_work
start_x

"$DISPLAY_BIN" >"$work/out" 2>&1 &
APP_PID=$!
find_window

eval "$(xdotool getwindowgeometry --shell "$WID")"
[ "$WIDTH" = 859 ] && [ "$HEIGHT" = 633 ] || { echo "size ${WIDTH}x${HEIGHT}"; exit 1; }
cx=$(( X + WIDTH / 2 )); cy=$(( Y + HEIGHT / 2 ))
[ $(( cx - 640 )) -ge -3 ] && [ $(( cx - 640 )) -le 3 ] && [ $(( cy - 512 )) -ge -3 ] && [ $(( cy - 512 )) -le 3 ] \
  || { echo "not centred: window at $X,$Y"; exit 1; }

wait_title Form9 10
click_key 2
wait_title Form10 2
click_key 2
wait_title Form9 2
click_key 1
click_key 3
keeps_title Form9 1 || { echo "a key without a handler changed the screen"; exit 1; }
# and the page still turns: F1 and F3 left it as it was.
click_key 2
wait_title Form10 2

[ ! -s "$work/out" ] || { echo "console output:"; cat "$work/out"; exit 1; }
echo "window ok"
