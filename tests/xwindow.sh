# The real program under a virtual X display at a fixed local time: helpers
# sourced by tests/real_window.sh and tests/screenshots.sh, and by the scripts
# they run inside the display.

XWINDOW_HELPERS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/$(basename "${BASH_SOURCE[0]}")
# The library itself, not the faketime wrapper: a killed wrapper leaves its
# shared memory behind, and a later wrapper with the same pid fails.
FAKELIB=${FAKELIB:-$(ls /usr/lib/*/faketime/libfaketime.so.1 2> /dev/null | head -n 1)}

# in_virtual_display SECONDS SCREENS SCRIPT [ARGS...]: runs the bash script
# (its arguments from $1) with these helpers under a fresh virtual display
# with the given -screen options, for at most SECONDS. The real window needs
# the X server, not the offscreen platform of the unit tests.
in_virtual_display() {
  local seconds=$1 screens=$2 script=$3
  shift 3
  timeout "$seconds" env -u QT_QPA_PLATFORM FAKELIB="$FAKELIB" \
    xvfb-run -a -s "$screens" bash -c "source '$XWINDOW_HELPERS'; $script" bash "$@"
}

# start_at "YYYY-MM-DD HH:MM:SS" PROGRAM: starts the program in the background
# (its pid in $!) with the local time running from then on; the monotonic
# clock and the sound device stay real and silent.
start_at() {
  SDL_AUDIODRIVER=dummy FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD=$FAKELIB FAKETIME="@$1" "$2" &
}

# window_id TITLE: the id of the window named TITLE; nothing while there is none.
window_id() {
  xwininfo -name "$1" 2> /dev/null | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p'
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
