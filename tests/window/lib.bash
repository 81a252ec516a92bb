# Helpers for the real-window tests: a private X server and the window of pump-display.

start_x() {
  local n
  # A desktop session has a private runtime directory; give the program one too.
  export XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
  for n in $(seq 91 140); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || break
  done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  export DISPLAY=":$n"
  for _ in $(seq 1 100); do
    xdpyinfo >/dev/null 2>&1 && return 0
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

# Waits until a window of the program exists; sets WID.
find_window() {
  for _ in $(seq 1 200); do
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

# A real pointer click on soft key $1 (1..6), at the centre of its button.
click_key() {
  local ys=(0 2300 3240 4150 5120 6060 6990)
  local x=$(( (10440 + 327) / 15 )) y=$(( (${ys[$1]} + 325) / 15 ))
  xdotool mousemove --window "$WID" "$x" "$y" click 1
  sleep 0.05
}
