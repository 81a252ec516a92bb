#!/usr/bin/env bash
# What pump-display says on start, and that it still starts: the help and a wrong
# option, an unusable password setting (named, never with its value, and never
# blocking the start), and fonts this machine lacks (named with their package).
set -euo pipefail
DISPLAY_BIN=$(realpath "$1")
. "$(dirname "$0")/lib.bash"
work=$(mktemp -d)
trap 'stop_all; rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

# --help needs no display; a wrong option or an argument is refused with one line.
rc=0; env -u DISPLAY -u WAYLAND_DISPLAY "$DISPLAY_BIN" --help >"$work/out" 2>"$work/err" || rc=$?
[ "$rc" = 0 ] && head -n 1 "$work/out" | grep -q '^Usage: pump-display' && [ ! -s "$work/err" ] \
  || fail "--help: exit $rc, $(cat "$work/out" "$work/err")"

start_x
for args in "--frobnicate" "extra"; do
  rc=0; "$DISPLAY_BIN" $args >"$work/out" 2>"$work/err" || rc=$?
  [ "$rc" = 2 ] && [ "$(wc -l <"$work/err")" = 1 ] && grep -q '^pump-display: .*See --help\.$' "$work/err" \
    || fail "$args: exit $rc, $(cat "$work/err")"
done

# Starts the window with the given environment, waits for it, and keeps its stderr.
start_app() {
  env "$@" "$DISPLAY_BIN" >"$work/out" 2>"$work/err" &
  APP_PID=$!
  find_window
}
stop_app() { kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=; }

# An unusable settings file: one line naming the file and why, the window still opens.
conf="$work/config/pump-display/pump-display.conf"
mkdir -p "$(dirname "$conf")"
check_setting() {
  start_app XDG_CONFIG_HOME="$work/config"
  stop_app
  [ "$(wc -l <"$work/err")" = 1 ] && grep -qF "pump-display: the password setting $conf is unusable: $1" "$work/err" \
    || fail "setting ($1): $(cat "$work/err")"
  ! grep -q 12345678 "$work/err" || fail "the value was shown: $(cat "$work/err")"
}
mkfifo "$conf"
check_setting "it is not a regular file"
rm "$conf"
printf '12345678=password\n' >"$conf"
check_setting 'line 1 has a key other than password'
printf '[General] password=12345678\n' >"$conf"
check_setting 'line 1 opens a section other than [General]'
rm "$conf"
ln -s "$work/moved.conf" "$conf"
check_setting "the symbolic link $conf points to nothing"
rm "$conf"
printf 'password=12345678\n' >"$conf"
start_app XDG_CONFIG_HOME="$work/config"
stop_app
[ ! -s "$work/err" ] || fail "a good setting was reported: $(cat "$work/err")"

# A relative XDG_CONFIG_HOME is ignored: the file under $HOME/.config is read, wherever
# the program was started.
home_conf="$work/home/.config/pump-display/pump-display.conf"
mkdir -p "$(dirname "$home_conf")"
printf 'password=1\n' >"$home_conf"
start_app -C "$work" XDG_CONFIG_HOME=config HOME="$work/home"
stop_app
[ "$(wc -l <"$work/err")" = 1 ] && grep -qF "the password setting $home_conf is unusable" "$work/err" \
  || fail "relative XDG_CONFIG_HOME: $(cat "$work/err")"

# No HOME, and an account without a password-database entry: there is no home folder, so
# the pages lock and say why. Needs root to take on such an account.
nobody_uid=54321
while getent passwd "$nobody_uid" >/dev/null; do nobody_uid=$((nobody_uid + 1)); done
as_nobody=(setpriv --reuid="$nobody_uid" --regid="$nobody_uid" --clear-groups)
if [ "$(id -u)" = 0 ] && "${as_nobody[@]}" "$DISPLAY_BIN" --help >/dev/null 2>&1; then
  runtime=$(mktemp -d)
  chown "$nobody_uid" "$runtime"
  env -u HOME -u XDG_CONFIG_HOME XDG_RUNTIME_DIR="$runtime" "${as_nobody[@]}" "$DISPLAY_BIN" >"$work/out" 2>"$work/err" &
  APP_PID=$!
  find_window
  stop_app
  rm -rf "$runtime"
  [ "$(wc -l <"$work/err")" = 1 ] && grep -qF "pump-display: the password setting cannot be found: HOME is unset or empty" "$work/err" \
    || fail "no home folder: $(cat "$work/err")"
else
  echo "skipped the account without a home folder: needs root, and a build the account can run"
fi

# Fonts: none at all, then only Latin ones.
mkdir -p "$work/fccache"
fc_conf() {
  printf '<?xml version="1.0"?>\n<fontconfig>%s<cachedir>%s</cachedir></fontconfig>\n' "$1" "$work/fccache" >"$work/fonts.conf"
}
fc_conf ""
start_app FONTCONFIG_FILE="$work/fonts.conf"
stop_app
for line in \
  'font family "AR PL UMing CN" (for "宋体") not found; install the Debian package fonts-arphic-uming.' \
  'font family "Liberation Serif" (for "Times New Roman") not found; install the Debian package fonts-liberation.' \
  'font family "Liberation Sans" (for "MS Sans Serif") not found; install the Debian package fonts-liberation.'; do
  grep -qxF "pump-display: $line" "$work/err" || fail "no font line: $line; got: $(cat "$work/err")"
done
latin=$(fc-list -f '%{file}\n' 'Liberation Sans' | head -n 1)
fc_conf "<dir>$(dirname "$latin")</dir>"
start_app FONTCONFIG_FILE="$work/fonts.conf"
stop_app
[ "$(grep -c '^pump-display: ' "$work/err")" = 1 ] && grep -qF '"AR PL UMing CN" (for "宋体")' "$work/err" \
  || fail "Latin fonts only: $(cat "$work/err")"
echo "startup messages ok"
