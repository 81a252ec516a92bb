#!/usr/bin/env bash
# No HOME, and an account without a password-database entry: there is no home folder to
# find the password setting in, so the pages lock and the program says why, and still
# starts. Taking on such an account needs root; elsewhere the test is skipped.
set -euo pipefail
DISPLAY_BIN=$(realpath "$1")
. "$(dirname "$0")/lib.bash"
make_work

nobody_uid=54321
while getent passwd "$nobody_uid" >/dev/null; do nobody_uid=$((nobody_uid + 1)); done
as_nobody=(setpriv --reuid="$nobody_uid" --regid="$nobody_uid" --clear-groups)
if [ "$(id -u)" != 0 ] || ! "${as_nobody[@]}" "$DISPLAY_BIN" --help >/dev/null 2>&1; then
  echo "skipped: needs root, and a build the account can run"
  exit "$SKIPPED"
fi

start_x
runtime=$(mktemp -d)
chown "$nobody_uid" "$runtime"
env -u HOME -u XDG_CONFIG_HOME XDG_RUNTIME_DIR="$runtime" "${as_nobody[@]}" "$DISPLAY_BIN" >"$work/out" 2>"$work/err" &
APP_PID=$!
find_window
stop_app
rm -rf "$runtime"
[ "$(wc -l <"$work/err")" = 1 ] && grep -qF "pump-display: the password setting cannot be found: HOME is unset or empty" "$work/err" \
  || fail "no home folder: $(cat "$work/err")"
echo "no home folder ok"
