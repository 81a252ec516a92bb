#!/usr/bin/env bash
# The real window's start-up under a virtual X server: its title goes from Form1 to
# Form2 to Form9 with time, and real clicks meanwhile change nothing.
#
# The clicks are on every soft key but F2, the one key that turns the first setup page:
# the program may take a click after its clock has moved on to another picture, so
# wherever one lands the titles must still follow the clock alone. The clicks end a few
# clicks into Form2, so that Form9 has to come on its timer alone after a click.
#
# The program's clock starts after its launch and before its window appears: a title is
# never seen before its time counted from the launch, and, but for the slack a loaded
# machine needs, not after its time counted from the window. A start that cannot check
# the keys (the window came up after Form1, or no click went out while Form1 or Form2
# showed) or that was later than the slack is repeated. Late in every start fails;
# otherwise, when no start could check the keys, the test is skipped.
set -euo pipefail
DISPLAY_BIN=$1
. "$(dirname "$0")/lib.bash"
work=$(mktemp -d)
trap 'stop_clicks; stop_all; rm -rf "$work"' EXIT
# How late past its time a picture may still be seen on a loaded machine, in ms.
LATE=800
start_x

CLICKER=
stop_clicks() {
  [ -n "$CLICKER" ] || return 0
  touch "$work/stop"; wait "$CLICKER" 2>/dev/null || true; CLICKER=
}

# One start with clicks all through it. Exits on a fault; sets RESULT to ok, to late (a
# picture stayed past its time, which a loaded machine can cause), or to unchecked, and
# WHY.
one_start() {
  rm -f "$work/stop" "$work/clicks"; touch "$work/clicks"
  local t0 tw b a t i
  t0=$(now_ms)
  "$DISPLAY_BIN" >"$work/out" 2>&1 &
  APP_PID=$!
  find_window
  tw=$(now_ms)
  b=$tw; t=$(title); a=$(now_ms)
  if [ "$t" != Form1 ]; then
    # Within a second of the launch the program's clock cannot have left Form1.
    [ $(( a - t0 )) -ge 1000 ] || fail "first title: $t, $(( a - t0 )) ms after the launch"
    RESULT=unchecked WHY="the window came up $(( tw - t0 )) ms after the launch, on $t"
    stop_app; return 0
  fi
  ( on2=0
    while [ ! -e "$work/stop" ]; do
      for k in 1 3 4 5 6; do
        click_key "$k"; now_ms >>"$work/clicks"
        case $(title) in
          Form1|"") ;;
          Form2) on2=$((on2 + 1)); [ "$on2" -lt 3 ] || exit 0 ;;
          *) exit 0 ;;
        esac
      done
    done ) &
  CLICKER=$!

  # Each title seen: when it was first seen at the latest, and when last seen at the
  # earliest (the start of the reading that still gave it).
  local names=(Form1) firsts=("$a") lasts=("$b")
  while [ "$t" != Form9 ]; do
    [ $(( a - tw )) -lt 10000 ] || fail "titles after 10 s: ${names[*]}"
    b=$(now_ms); t=$(title); a=$(now_ms)
    [ -n "$t" ] || continue
    i=$(( ${#names[@]} - 1 ))
    if [ "$t" = "${names[i]}" ]; then lasts[i]=$b; else names+=("$t"); firsts+=("$a"); lasts+=("$b"); fi
  done
  stop_clicks
  # Clicks still on their way land on Form9, and turn nothing either.
  keeps_title Form9 1 || fail "a click turned the first setup page"
  stop_app
  [ ! -s "$work/out" ] || fail "console output: $(cat "$work/out")"

  case "${names[*]}" in
    "Form1 Form2 Form9"|"Form1 Form9") ;;
    *) fail "titles: ${names[*]}" ;;
  esac
  local n=${#names[@]}
  local form2=$(( firsts[1] - t0 )) form9=$(( firsts[n - 1] - t0 ))
  [ "$form9" -ge 1950 ] || fail "Form9 at $form9 ms after the launch"
  [ "$n" = 2 ] || [ "$form2" -ge 950 ] || fail "Form2 at $form2 ms after the launch"
  local left1=$(( lasts[0] - tw )) left2=$(( lasts[n - 2] - tw ))
  if [ "$left1" -gt $(( 1000 + LATE )) ] || [ "$left2" -gt $(( 2000 + LATE )) ]; then
    RESULT=late WHY="after the window came, Form1 was still seen at $left1 ms, Form2 at $left2 ms"
    return 0
  fi
  if [ "$n" = 2 ]; then
    RESULT=unchecked WHY="Form2 was not seen"
    return 0
  fi
  local on1=0 on2=0 c
  while read -r c; do
    if [ "$c" -lt "${lasts[0]}" ]; then on1=$((on1 + 1)); fi
    if [ "$c" -gt "${firsts[1]}" ] && [ "$c" -lt "${lasts[1]}" ]; then on2=$((on2 + 1)); fi
  done <"$work/clicks"
  if [ "$on1" = 0 ] || [ "$on2" = 0 ]; then
    RESULT=unchecked WHY="clicks sent while Form1 showed: $on1, while Form2 showed: $on2"
    return 0
  fi
  RESULT=ok
  echo "start-up ok: Form2 at ${form2} ms, Form9 at ${form9} ms after the launch, Form1 last seen" \
    "$left1 ms and Form2 $left2 ms after the window came; $on1 clicks on Form1, $on2 on Form2"
}

late=0
for attempt in 1 2 3; do
  one_start
  [ "$RESULT" = ok ] && exit 0
  echo "start $attempt: $RESULT, $WHY"
  [ "$RESULT" = late ] && late=$((late + 1))
done
# Late in every start is the program's fault, not the machine's.
[ "$late" -lt 3 ] || { echo "the start-up pictures stayed too long in each start"; exit 1; }
echo "skipped: no start could check the keys during the start-up"
exit "$SKIPPED"
