# The real program under a virtual X display at a fixed local time: helpers
# sourced by the real-program tests and the benchmarks' scripts, and by the
# scripts they run inside the display.

XWINDOW_HELPERS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/$(basename "${BASH_SOURCE[0]}")
# The library itself, not the faketime wrapper: a killed wrapper leaves its
# shared memory behind, and a later wrapper with the same pid fails.
FAKELIB=${FAKELIB:-$(ls /usr/lib/*/faketime/libfaketime.so.1 2> /dev/null | head -n 1)}

# start_virtual_display SCREENS: starts an X server with the given -screen
# options on a free display that the server picks itself, and returns once
# the display answers, with DISPLAY set and the server's pid in XVFB_PID.
# The server never resets: a default one resets when its last client leaves
# and cuts off every connection still in its handshake, which a program
# that starts while a probe exits would meet.
start_virtual_display() {
  local number
  XVFB_DIR=$(mktemp -d)
  # shellcheck disable=SC2086 # the -screen options are words of their own
  Xvfb -displayfd 3 -noreset -nolisten tcp $1 3> "$XVFB_DIR/display" > "$XVFB_DIR/log" 2>&1 &
  XVFB_PID=$!
  # The server writes its display number once it listens (or ends).
  display_written() {
    number=$(sed -n '1s/^\([0-9][0-9]*\)$/\1/p' "$XVFB_DIR/display")
    [ -n "$number" ] || ! running "$XVFB_PID"
  }
  display_answers() { DISPLAY=:$number xwininfo -root > /dev/null 2>&1; }
  if ! poll 60 display_written || [ -z "$number" ] || ! poll 60 display_answers; then
    echo "the virtual display did not start:" >&2
    cat "$XVFB_DIR/log" >&2
    stop_virtual_display
    return 1
  fi
  export DISPLAY=:$number
}

# stop_virtual_display: ends the server that start_virtual_display started.
stop_virtual_display() {
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2> /dev/null || true
    wait "$XVFB_PID" 2> /dev/null || true
  fi
  if [ -n "${XVFB_DIR:-}" ]; then rm -rf "$XVFB_DIR"; fi
  XVFB_PID="" XVFB_DIR=""
}

# in_virtual_display SECONDS SCREENS SCRIPT [ARGS...]: runs the bash script
# (its arguments from $1) with these helpers under a fresh virtual display
# with the given -screen options, for at most SECONDS; returns the script's
# status. The real window needs the X server, not the offscreen platform of
# the unit tests.
in_virtual_display() {
  local seconds=$1 screens=$2 script=$3 status=0
  shift 3
  start_virtual_display "$screens" || return 1
  timeout "$seconds" env -u QT_QPA_PLATFORM FAKELIB="$FAKELIB" \
    bash -c "source '$XWINDOW_HELPERS'; $script" bash "$@" || status=$?
  stop_virtual_display
  return $status
}

# start_at "YYYY-MM-DD HH:MM:SS" PROGRAM: starts the program in the background
# (its pid in $!) with the local time running from then on; the monotonic
# clock and the sound device stay real and silent.
start_at() {
  SDL_AUDIODRIVER=dummy FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD=$FAKELIB FAKETIME="@$1" "$2" &
}

# running PID: true while the process runs; a child that has ended and not
# yet been waited for does not.
running() {
  local state
  state=$(ps -o stat= -p "$1" 2> /dev/null) || return 1
  [[ $state != Z* ]]
}

# window_id TITLE: the id of the window named TITLE; nothing while there is none.
window_id() {
  xwininfo -name "$1" 2> /dev/null | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p'
}

# visible_windows TITLE: the ids of the mapped windows named exactly TITLE,
# one a line.
visible_windows() {
  xdotool search --onlyvisible --name "^$1\$" 2> /dev/null || true
}

# press WINDOW KEY: gives the window the keyboard focus and presses the key
# (an X key name: Return, Escape...), as a user answering a box would.
press() {
  xdotool windowfocus --sync "$1" key "$2"
}

# area_mean IMAGE WxH+X+Y: the mean grey of the area, from 0 (black) to 1 (white).
area_mean() {
  convert "$1" -crop "$2" -colorspace Gray -format "%[fx:mean]" info:
}

# above LIMIT NUMBER: true when the number is greater than the limit.
above() {
  awk -v n="$2" -v l="$1" 'BEGIN { exit !(n + 0 > l) }'
}

# poll SECONDS COMMAND...: runs the command every tenth of a second until it
# succeeds; fails once SECONDS have passed without.
poll() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}
