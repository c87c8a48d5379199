#!/usr/bin/env bash
# Starts the real program under a virtual display once for a station of each
# platform layout, at a service hour, waits until the station shows and takes
# a screenshot of the screen. Each picture must show the track view (not the
# black loading panel) and no colour-key magenta anywhere in the main window.
# Usage: tests/screenshots.sh BUILD_DIR OUT_DIR
set -euo pipefail
for tool in Xvfb import convert xwininfo sqlite3 iconv; do
  command -v "$tool" > /dev/null || { echo "$tool is missing: no screenshots" >&2; exit 77; }
done
source "$(dirname "$0")/xwindow.sh"
[ -n "$FAKELIB" ] || { echo "libfaketime is missing: no screenshots" >&2; exit 77; }
build=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
out=$(cd "$out" && pwd)
[ -f "$build/bin/Velkaro.db" ] || QT_QPA_PLATFORM=offscreen "$build/tools/make_network" "$build/bin" "$build/bin/Velkaro.db"

# In the build folder: the program finds its settings beside its executable,
# so each folder gets a hard link of it (a symbolic one would lead back to bin).
work=$(mktemp -d "$build/screenshots-run.XXXXXX")
trap 'rm -rf "$work"' EXIT

# layout code -> a station of the sample network with it (line, station)
stations=$(sqlite3 -separator '|' "$build/bin/Velkaro.db" \
  "SELECT HOME, ROSEN_J, EKI_J FROM Station WHERE rowid IN (SELECT MIN(rowid) FROM Station GROUP BY HOME) ORDER BY HOME")
count=$(grep -c . <<< "$stations")

# Runs inside the virtual display, on screen $1 of it, in program folder $1:
# starts the program, waits (at most 150 s) until the main window is mapped
# and its track view is painted, saves the window's picture as $2 and checks
# it. Writes "ok" or the fault to the file "result".
shoot() {
  local i=$1 shot=$2 title="TALVENOR SUBWAY - DRANZEL" wid="" mean="" spread magenta pid
  export DISPLAY=${DISPLAY%.*}.$i
  cd "$i" || return 1
  start_at "2026-12-17 08:04:50" ./Velkaro
  pid=$!
  # Mapped: a cheap query; then the window alone is grabbed until the track
  # view (962x110 at 12,56) turns from the black loading panel to grey.
  track_view_shown() {
    running "$pid" || return 0
    [ -n "$wid" ] || wid=$(window_id "$title")
    [ -n "$wid" ] && import -window "$wid" "$shot" 2> /dev/null &&
      mean=$(area_mean "$shot" 962x110+12+56) && above 0.15 "$mean"
  }
  if ! poll 150 track_view_shown; then
    echo "the track view did not show within 150 s (mean ${mean:-none})" > result
    kill "$pid"; return 0
  fi
  running "$pid" || { echo "the program ended early" > result; return 0; }
  kill "$pid"; wait "$pid" 2> /dev/null || true
  # The track view is no flat fill: platforms, rails and the floor caption show.
  spread=$(convert "$shot" -crop 962x110+12+56 -colorspace Gray -format "%[fx:standard_deviation]" info:)
  if ! above 0.05 "$spread"; then echo "the track view is blank (spread $spread)" > result; return 0; fi
  # Colour-key magenta never reaches the screen.
  magenta=$(convert "$shot" -fill black +opaque '#FF00FF' -fill white -opaque '#FF00FF' \
    -colorspace Gray -format "%[fx:round(mean*w*h)]" info:)
  if [ "$magenta" != 0 ]; then echo "$magenta magenta pixels in the main window" > result; return 0; fi
  echo ok > result
}

# One program folder and one screen of the virtual display per layout: the
# programs start side by side.
screens=""
i=0
while IFS='|' read -r home rosen eki; do
  mkdir "$work/$i"
  cp "$build/bin/Velkaro.db" "$work/$i/"
  ln "$build/bin/Velkaro" "$work/$i/Velkaro" 2> /dev/null || cp "$build/bin/Velkaro" "$work/$i/"
  for f in Form Train Sound; do ln -s "$build/bin/$f" "$work/$i/$f"; done
  printf '[SET]\r\nNOW_ROSEN=%s\r\nNOW_EKI=%s\r\nS01=0\r\nS02=0\r\n' "$rosen" "$eki" | iconv -f UTF-8 -t CP932 > "$work/$i/Velkaro.ini"
  rm -f "$out/layout$((i + 1)).png"
  screens="$screens -screen $i 1280x1024x24"
  i=$((i + 1))
done <<< "$stations"

(cd "$work" && in_virtual_display 200 "$screens" "$(declare -f shoot)"'
     for i in $(seq 0 $(($1 - 1))); do shoot "$i" "$2/layout$((i + 1)).png" & done
     wait' "$count" "$out") || true

status=0
i=0
while IFS='|' read -r home rosen eki; do
  shot="$out/layout$((i + 1)).png"
  result=$(cat "$work/$i/result" 2> /dev/null || echo "no result")
  echo "$home $rosen $eki -> $shot: $result"
  [ "$result" = ok ] || status=1
  i=$((i + 1))
done <<< "$stations"
exit $status
