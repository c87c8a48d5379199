#!/usr/bin/env bash
# tests/real_program.sh PROGRAM CASE [OUT_DIR]: the real program under a
# virtual display, started as a user starts it, in one of these cases:
#   not_a_database  Velkaro.db holds text: the error box shows and stays while
#                   a door step and a minute step come due, and the program
#                   ends once it is answered, leaving the settings alone;
#   missing_engine  no speech engine: its first box stays while a door step
#                   and a minute step come due with nothing behind it, the
#                   confirmation shows Qt's buttons in Japanese, and the
#                   station then loads;
#   signals         SIGTERM, SIGINT and SIGHUP end the program and save the
#                   settings in every state: the load's error box (the table
#                   Train dropped, held over a door step first), the boxes of
#                   a start (a missing engine, a database that is none) and
#                   the running station.
# Screenshots of the boxes go to OUT_DIR.
set -euo pipefail
bin=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
case=$2
out=${3:-$(mktemp -d)}
mkdir -p "$out"
out=$(cd "$out" && pwd)
for tool in Xvfb xdotool import convert sqlite3 iconv; do
  command -v "$tool" > /dev/null || { echo "$tool is missing: no real-program test" >&2; exit 77; }
done
source "$(dirname "$0")/xwindow.sh"
[ -n "$FAKELIB" ] || { echo "libfaketime is missing: no real-program test" >&2; exit 77; }
# libfaketime is preloaded before the sanitizer runtime of a sanitized build;
# a sanitizer report ends the program with a failure.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}halt_on_error=1:print_stacktrace=1"
[ -f "$(dirname "$bin")/Velkaro.db" ] || { echo "no sample network beside $bin" >&2; exit 1; }

# A program folder of its own (the settings live beside the executable).
work=$(mktemp -d "$(dirname "$bin")/../real-program.XXXXXX")
trap 'rm -rf "$work"' EXIT
ln "$bin" "$work/Velkaro" 2> /dev/null || cp "$bin" "$work/Velkaro"
for f in Form Train Sound; do ln -s "$(dirname "$bin")/$f" "$work/$f"; done
mkdir "$work/no-speech-data" "$work/desktop"
# The desktop's opener, as Qt finds it: it notes what it was asked to open.
printf '#!/bin/sh\necho "$*" >> "%s/opened"\n' "$work" > "$work/desktop/xdg-open"
chmod +x "$work/desktop/xdg-open"
export PATH="$work/desktop:$PATH"
cd "$work"
# not_opened: nothing was opened with the desktop (the confirmation was not
# answered Yes).
not_opened() {
  [ ! -e opened ] || { echo "FAIL: opened with the desktop: $(cat opened)"; exit 1; }
}
settings() { printf "[SET]\r\n$1" | iconv -f UTF-8 -t CP932 > Velkaro.ini; }
read_settings() { iconv -f CP932 -t UTF-8 < Velkaro.ini | tr -d '\r'; }
sample_database() { cp "$(dirname "$bin")/Velkaro.db" Velkaro.db; }

# Inside the virtual display: one program at a time, pid in $pid.
inside() {
  set -u
  box_title="ﾄﾞﾗﾝｾﾞﾙII" main_title="TALVENOR SUBWAY - DRANZEL"
  pid="" launched=0 errors=/dev/null
  trap '[ -z "$pid" ] || kill -9 "$pid" 2> /dev/null || true' EXIT
  fail() {
    echo "FAIL ($step): $*"
    exit 1
  }
  now() { date +%s.%N; }
  # start TIME [ENV=VALUE...]: the program from TIME on.
  start() {
    local at=$1
    shift
    if [ $# -gt 0 ]; then
      local "$@"
      export "${@%%=*}"
    fi
    launched=$(now) started_at=$at errors=stderr.$step
    start_at "$at" ./Velkaro 2> "$errors"
    pid=$!
  }
  elapsed() { awk -v n="$(now)" -v l="$launched" 'BEGIN { print n - l }'; }
  boxes() { visible_windows "$box_title" | grep -c . || true; }
  box() { visible_windows "$box_title" | tail -n 1; }
  box_shown() {
    running "$pid" || fail "the program ended before its box showed: $(tail -n 3 "$errors")"
    [ "$(boxes)" -ge 1 ]
  }
  # hold_over_steps: keeps the box open until the program's clock has passed
  # a second 56 (the doors of tracks 2 and 4 start, a door step 150 ms later)
  # and the next second 0 (the minute step); the box must stay the only one.
  hold_over_steps() {
    local from sec until
    from=$(elapsed)
    sec=${started_at##*:}
    until=$(awk -v e="$from" -v s="$sec" 'BEGIN {
      t = e + ((56 - (s + e)) % 60 + 60) % 60   # the next second 56
      t += 4                                    # the next second 0
      print t + 1.5 }')
    held() {
      running "$pid" || fail "the program ended while its box was open: $(tail -n 3 "$errors")"
      [ "$(boxes)" -le 1 ] || fail "another box came up over the first"
      awk -v e="$(elapsed)" -v u="$until" 'BEGIN { exit !(e >= u) }'
    }
    poll 90 held || fail "the hold did not end"
  }
  ended() { ! running "$pid"; }
  # ends_cleanly: the program ends by itself, with status 0.
  ends_cleanly() {
    local status=0
    poll 120 ended || fail "the program did not end: $(tail -n 3 "$errors")"
    wait "$pid" || status=$?
    pid=""
    [ "$status" = 0 ] || fail "the program ended with status $status: $(tail -n 5 "$errors")"
  }
  clock_shown() {
    local wid
    running "$pid" || fail "the program ended early: $(tail -n 3 "$errors")"
    wid=$(visible_windows "$main_title" | tail -n 1)
    [ -n "$wid" ] && [ "$(boxes)" = 0 ] && import -window "$wid" main.png 2> /dev/null &&
      above 0.6 "$(area_mean main.png 60x60+462+242)"
  }
  # dark_columns IMAGE: the columns of the bottom 40 px (the button row, right
  # of the icon) that hold dark text.
  dark_columns() {
    convert "$1" -gravity SouthEast -crop 240x40+0+0 +repage -colorspace Gray -threshold 35% -negate \
      -scale 240x1! -threshold 0 -format "%[fx:round(mean*w)]" info:
  }
}

# in_display SCRIPT [ARGS...]: runs the script inside with OUT_DIR as $1 and
# the arguments after it.
in_display() {
  local script=$1
  shift
  in_virtual_display 600 "-screen 0 1280x1024x24" "$(declare -f inside); inside; $script" "$out" "$@"
}

case $case in
not_a_database)
  echo "not a database" > Velkaro.db
  settings 'NOW_ROSEN=暁線\r\nNOW_EKI=銀河広場\r\nS01=0\r\n'
  cp Velkaro.ini settings.before
  in_display '
    step=box; start "2026-12-17 08:04:45"
    poll 120 box_shown || fail "no error box"
    [ -z "$(visible_windows "$main_title")" ] || fail "the main window showed"
    import -window "$(box)" "$1/not_a_database.png"
    hold_over_steps
    step=answer; press "$(box)" Return
    ends_cleanly'
  cmp -s Velkaro.ini settings.before || { echo "FAIL: the settings changed"; read_settings; exit 1; }
  ;;
missing_engine)
  sample_database
  settings 'NOW_ROSEN=暁線\r\nNOW_EKI=銀河広場\r\n'
  in_display '
    step=first; start "2026-12-17 08:04:45" ESPEAK_DATA_PATH="$PWD/no-speech-data"
    poll 120 box_shown || fail "no box for the missing engine"
    hold_over_steps
    first=$(box)
    press "$first" Return
    step=confirmation
    confirmation_shown() { box_shown && [ "$(box)" != "$first" ]; }
    poll 60 confirmation_shown || fail "no confirmation"
    shot="$1/missing_engine_confirmation.png"
    import -window "$(box)" "$shot"
    columns=$(dark_columns "$shot")
    # Yes and No in English ink about 31 columns; はい(Y) and いいえ(N) about 61.
    above 45 "$columns" || fail "the buttons are not in Japanese ($columns columns of text): $shot"
    press "$(box)" Escape
    step=station; poll 120 clock_shown || fail "the station did not show"
    kill -TERM "$pid"
    ends_cleanly'
  not_opened
  read_settings | grep -qx "NOW_EKI=銀河広場" || { echo "FAIL: the station was not kept"; read_settings; exit 1; }
  read_settings | grep -qx "S02=0" || { echo "FAIL: announcements were not saved off"; read_settings; exit 1; }
  ;;
signals)
  # state signal: each start begins from these settings, and the signal
  # must leave them written by the close (LANGUAGE_J added, the rest kept).
  for state in load_error:TERM load_error:INT load_error:HUP missing_engine:TERM not_a_database:INT running:HUP; do
    sig=${state#*:} state=${state%:*}
    sample_database
    settings 'NOW_ROSEN=暁線\r\nNOW_EKI=銀河広場\r\nS01=0\r\n'
    cp Velkaro.ini settings.before
    extra=()
    case $state in
    load_error) sqlite3 Velkaro.db "DROP TABLE Train" ;;
    not_a_database) echo "not a database" > Velkaro.db ;;
    missing_engine) extra=(ESPEAK_DATA_PATH="$PWD/no-speech-data") ;;
    esac
    echo "$state: SIG$sig"
    in_display '
      step=$2:$3; start "2026-12-17 08:04:45" ${4:+"$4"}
      if [ "$2" = running ]; then
        poll 120 clock_shown || fail "the station did not show"
      else
        poll 120 box_shown || fail "no box"
      fi
      if [ "$2:$3" = load_error:TERM ]; then
        hold_over_steps
        import -window "$(box)" "$1/load_error.png"
      fi
      kill -"$3" "$pid"
      ends_cleanly' "$state" "$sig" "${extra[@]}"
    not_opened
    if [ "$state" = not_a_database ]; then
      cmp -s Velkaro.ini settings.before || { echo "FAIL: the settings changed"; read_settings; exit 1; }
    else
      for line in NOW_ROSEN=暁線 NOW_EKI=銀河広場 S01=0; do
        read_settings | grep -qx "$line" || { echo "FAIL: $line was not kept"; read_settings; exit 1; }
      done
      read_settings | grep -q "^LANGUAGE_J=" || { echo "FAIL: the settings were not written"; read_settings; exit 1; }
    fi
  done
  ;;
*)
  echo "unknown case $case" >&2
  exit 2
  ;;
esac
echo "$case: ok (screenshots in $out)"
