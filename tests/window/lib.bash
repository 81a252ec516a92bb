# Helpers for the real-window tests: a private X server and the window of pump-display.

# The exit code by which a test tells ctest that a check could not run (SKIP_RETURN_CODE).
SKIPPED=77

fail() { echo "$*"; exit 1; }

# A scratch folder in $work, removed on exit with the X server and the program.
make_work() {
  work=$(mktemp -d)
  trap 'stop_all; rm -rf "$work"' EXIT
}

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

start_x() {
  local n= fd
  # A desktop session has a private runtime directory; give the program one too.
  export XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
  # The server picks a free display number itself and writes it once it takes
  # connections: other builds may be running their window tests at the same time, and a
  # number chosen here from the lock files could be taken by one of them meanwhile.
  # Without -noreset the server resets whenever its last client goes (each xdotool
  # call, each program that ends) and drops a client that connects meanwhile: on a
  # loaded machine a program then fails to start with "could not connect to display".
  fd="$XDG_RUNTIME_DIR/display"
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$fd" >/dev/null 2>&1 &
  XVFB_PID=$!
  local complete=$'^([0-9]+)\n[.]$'  # the number and its line end: written in full
  for _ in $(seq 1 200); do
    n=$(cat "$fd" 2>/dev/null; echo .)
    if [[ "$n" =~ $complete ]]; then
      export DISPLAY=":${BASH_REMATCH[1]}"
      xdpyinfo >/dev/null 2>&1 && return 0
    fi
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  echo "Xvfb did not start"; return 1
}

stop_all() {
  [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
  [ -n "${XDG_RUNTIME_DIR:-}" ] && rm -rf "$XDG_RUNTIME_DIR"
  wait 2>/dev/null || true
}

# Ends the program started as $APP_PID and waits for it.
stop_app() { kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=; }

# Waits until a window of the program exists; sets WID. A sanitizer build takes a few
# seconds to open it.
find_window() {
  local deadline=$(( $(now_ms) + 15000 ))
  while [ "$(now_ms)" -lt "$deadline" ]; do
    WID=$(xdotool search --pid "$APP_PID" --onlyvisible --name '^Form[0-9]+$' 2>/dev/null | head -n 1 || true)
    [ -n "$WID" ] && return 0
    sleep 0.01
  done
  echo "no window appeared"; return 1
}

title() { xdotool getwindowname "$WID" 2>/dev/null || true; }

# Waits up to $2 seconds for the title $1.
wait_title() {
  local deadline=$(( $(date +%s%N) + ${2:-3} * 1000000000 ))
  while [ "$(date +%s%N)" -lt "$deadline" ]; do
    [ "$(title)" = "$1" ] && return 0
    sleep 0.01
  done
  echo "expected title $1, got $(title)"; return 1
}

# Fails if the title leaves $1 within $2 seconds: for clicks that must change nothing,
# taken by the program some time after they were sent.
keeps_title() {
  local deadline=$(( $(date +%s%N) + ${2:-1} * 1000000000 ))
  while [ "$(date +%s%N)" -lt "$deadline" ]; do
    [ "$(title)" = "$1" ] || { echo "the title went from $1 to $(title)"; return 1; }
    sleep 0.01
  done
}

# A real pointer click on soft key $1 (1..6), at the centre of its button.
click_key() {
  local ys=(0 2300 3240 4150 5120 6060 6990)
  local x=$(( (10440 + 327) / 15 )) y=$(( (${ys[$1]} + 325) / 15 ))
  xdotool mousemove --window "$WID" "$x" "$y" click 1
  sleep 0.05
}

# same_picture NAME WINDOW RENDER [x0,y0 x1,y1]...: whether a screenshot of the window
# matches the scenario runner's render, outside the given rectangles. A pixel counts as
# equal when no channel differs by more than 12 %, and up to 0.2 % of the pixels may
# differ (anti-aliasing). Keeps the pictures of a mismatch, with a picture of the
# difference, beside the screenshot.
same_picture() {
  local name=$1 w=$2 r=$3; shift 3
  local base=${w%-window.png}
  local cw="$base-window-cmp.png" cr="$base-render-cmp.png" diff="$base-diff.png"
  local draw=() wsize rsize count rc limit=$(( 859 * 633 / 500 ))
  while [ $# -ge 2 ]; do draw+=(-draw "rectangle $1 $2"); shift 2; done
  convert "$w" -alpha off -fill black "${draw[@]}" "$cw"
  convert "$r" -alpha off -fill black "${draw[@]}" "$cr"
  wsize=$(identify -format '%wx%h' "$cw"); rsize=$(identify -format '%wx%h' "$cr")
  if [ "$wsize" != "$rsize" ]; then
    echo "$name: window $wsize, render $rsize"; return 1
  fi
  # The count comes on stderr (newer versions add its share in brackets); exit 1 only says
  # that the pictures differ. Anything but a count, or exit 2, means there was no
  # comparison.
  local num='[0-9]+([.][0-9]+)?([eE][+]?[0-9]+)?'
  local answer="^($num)( [(]$num[)])?\$"
  rc=0; count=$(compare -metric AE -fuzz 12% "$cw" "$cr" "$diff" 2>&1) || rc=$?
  if [ "$rc" -gt 1 ] || ! [[ "$count" =~ $answer ]]; then
    echo "$name: the pictures could not be compared (compare exit $rc): $count"; return 1
  fi
  count=${BASH_REMATCH[1]}
  if awk -v n="$count" -v l="$limit" 'BEGIN { exit !(n + 0 > l) }'; then
    echo "$name: $count pixels differ (limit $limit); see $w, $r and $diff"; return 1
  fi
  echo "$name: $count pixels differ"
  rm -f "$cw" "$cr" "$diff"
}
