#!/usr/bin/env bash
# What pump-display says on start, and that it still starts: the help and a wrong
# option, an unusable password setting (named, never with its value, and never
# blocking the start) and fonts this machine lacks (named with their package); and that
# the password screen asks for the setting's code.
set -euo pipefail
DISPLAY_BIN=$(realpath "$1")
. "$(dirname "$0")/lib.bash"
make_work

# The help needs no display. A wrong option or an argument is refused with one line that
# quotes it: escaped, so that no byte of it drives the terminal, and cut after 60
# characters, a control byte or a character of several bytes counting as one.
a60=$(printf 'a%.0s' $(seq 1 60))
o58=$(printf 'o%.0s' $(seq 1 58))
refused() { echo "pump-display: $1. See --help."; }
# argument, exit code, stderr (the help: nothing on stderr, the usage on stdout)
options=(
  --help 0 ''
  --help-all 0 ''
  --frobnicate 2 "$(refused 'unknown option "--frobnicate"')"
  extra 2 "$(refused 'unexpected argument "extra"')"
  $'--x\e[31m' 2 "$(refused 'unknown option "--x\x1B[31m"')"
  $'stray\a' 2 "$(refused 'unexpected argument "stray\x07"')"
  $'a\tb\r\nc' 2 "$(refused 'unexpected argument "a\tb\r\nc"')"
  $'stray\xff-\xe5\xae' 2 "$(refused 'unexpected argument "stray\xFF-\xE5\xAE"')"
  stray-宋体 2 "$(refused 'unexpected argument "stray-宋体"')"
  "$a60" 2 "$(refused "unexpected argument \"$a60\"")"
  "${a60}a" 2 "$(refused "unexpected argument \"$a60...\"")"
  "--${o58}oo" 2 "$(refused "unknown option \"--$o58...\"")"
  "${a60%a}"$'\e[31m' 2 "$(refused "unexpected argument \"${a60%a}\\x1B...\"")"
  "${a60%a}宋体" 2 "$(refused "unexpected argument \"${a60%a}宋...\"")"
  # A backslash is shown as \\ and a quote as \", so that neither reads as part of an
  # escape; a C1 control is escaped too.
  'stray\x01' 2 "$(refused 'unexpected argument "stray\\x01"')"
  $'stray\xc2\x9b[31m' 2 "$(refused 'unexpected argument "stray\xC2\x9B[31m"')"
  'say"no"' 2 "$(refused 'unexpected argument "say\"no\""')"
  "${a60%a}"'\x' 2 "$(refused "unexpected argument \"${a60%a}\\\\...\"")"
)
start_x
for ((i = 0; i < ${#options[@]}; i += 3)); do
  arg=${options[i]} want_rc=${options[i + 1]} want_err=${options[i + 2]}
  shown=$(printf '%q' "$arg")
  rc=0
  if [ "$want_rc" = 0 ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY "$DISPLAY_BIN" "$arg" >"$work/out" 2>"$work/err" || rc=$?
    [ "$rc" = 0 ] && head -n 1 "$work/out" | grep -q '^Usage: pump-display' && [ ! -s "$work/err" ] \
      || fail "$shown: exit $rc, $(cat "$work/out" "$work/err")"
    continue
  fi
  "$DISPLAY_BIN" "$arg" >"$work/out" 2>"$work/err" || rc=$?
  got=$(printf '%q' "$(cat "$work/err")")
  [ "$rc" = "$want_rc" ] && [ ! -s "$work/out" ] || fail "$shown: exit $rc, stdout $(cat "$work/out"), stderr $got"
  ! tr -d '\n' <"$work/err" | LC_ALL=C grep -q '[[:cntrl:]]' || fail "$shown: a raw control byte on stderr: $got"
  iconv -f UTF-8 -t UTF-8 "$work/err" >/dev/null 2>&1 || fail "$shown: stderr is not UTF-8: $got"
  printf '%s\n' "$want_err" | cmp -s - "$work/err" || fail "$shown: stderr $got, not $(printf '%q' "$want_err")"
done

# A help that cannot be written is no help given: it says so and fails.
rc=0
env -u DISPLAY -u WAYLAND_DISPLAY "$DISPLAY_BIN" --help >/dev/full 2>"$work/err" || rc=$?
[ "$rc" = 3 ] && printf 'pump-display: cannot write the help to standard output\n' | cmp -s - "$work/err" \
  || fail "--help >/dev/full: exit $rc, stderr $(cat "$work/err")"

# Starts the window with the given environment, waits for it, and keeps its stderr.
start_app() {
  env "$@" "$DISPLAY_BIN" >"$work/out" 2>"$work/err" &
  APP_PID=$!
  find_window || fail "with $*: $(cat "$work/err")"
}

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

# The window asks for the setting's code. From the start, by real clicks: the setup
# pages, their save, the function menu and its password item.
to_password_screen() {
  wait_title Form9 10
  click_key 2; wait_title Form10 5
  click_key 1; wait_title Form3 5
  click_key 6; wait_title Form4 5
  click_key 5; click_key 6; wait_title Form8 5
}
# enter_code DIGITS: a fresh entry, each digit stepped up from 0, or for 7 to 9 down
# across the wrap to 9, then compared.
enter_code() {
  local i d
  click_key 6
  for ((i = 0; i < 8; i++)); do
    [ "$i" = 0 ] || click_key 3
    d=${1:i:1}
    if [ "$d" -le 6 ]; then repeat_key 4 "$d"; else repeat_key 5 $((10 - d)); fi
  done
  click_key 6
}
repeat_key() { local n; for ((n = 0; n < $2; n++)); do click_key "$1"; done; }
# A refused code keeps the password screen, whose F1 goes back to the function menu; on
# the parameter menu, had the code opened it, F1 goes to the run screen.
refuses_code() {
  enter_code "$1"
  click_key 1
  wait_title Form4 5 || fail "$2: the code $1 did not keep the password screen"
}
opens_code() {
  enter_code "$1"
  wait_title Form15 5 || fail "$2: the code $1 did not open the parameter menu"
}

# An unusable file: not even the panel's default opens the parameter menu.
rm "$conf"
printf 'password=2605317\n' >"$conf"
start_app XDG_CONFIG_HOME="$work/config"
to_password_screen
refuses_code 26053174 "an unusable setting"
stop_app
# A good file: its code replaces the default, and is not reported.
printf 'password=00000001\n' >"$conf"
start_app XDG_CONFIG_HOME="$work/config"
to_password_screen
refuses_code 26053174 "password=00000001"
click_key 5; click_key 6; wait_title Form8 5
opens_code 00000001 "password=00000001"
stop_app
[ ! -s "$work/err" ] || fail "a good setting was reported: $(cat "$work/err")"
# No file: the default applies.
start_app XDG_CONFIG_HOME="$work/no-config"
to_password_screen
opens_code 26053174 "no settings file"
stop_app
[ ! -s "$work/err" ] || fail "a missing setting was reported: $(cat "$work/err")"

# A relative XDG_CONFIG_HOME is ignored: the file under $HOME/.config is read, wherever
# the program was started.
home_conf="$work/home/.config/pump-display/pump-display.conf"
mkdir -p "$(dirname "$home_conf")"
printf 'password=1\n' >"$home_conf"
start_app -C "$work" XDG_CONFIG_HOME=config HOME="$work/home"
stop_app
[ "$(wc -l <"$work/err")" = 1 ] && grep -qF "the password setting $home_conf is unusable" "$work/err" \
  || fail "relative XDG_CONFIG_HOME: $(cat "$work/err")"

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
