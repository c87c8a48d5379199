#!/usr/bin/env bash
# Starts the real program under a virtual display once for a station of each
# platform layout, at a service hour, waits until the station shows and takes
# a screenshot of the screen. Each picture must show the track view (not the
# black loading panel) and no colour-key magenta anywhere in the main window.
# Usage: tests/screenshots.sh BUILD_DIR OUT_DIR
set -euo pipefail
for tool in xvfb-run faketime import convert xwininfo sqlite3 iconv; do
  command -v "$tool" > /dev/null || { echo "$tool is missing: no screenshots" >&2; exit 77; }
done
build=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
out=$(cd "$out" && pwd)
[ -f "$build/bin/Velkaro.db" ] || QT_QPA_PLATFORM=offscreen "$build/tools/make_network" "$build/bin" "$build/bin/Velkaro.db"

prog=$(mktemp -d)
trap 'rm -rf "$prog"' EXIT
cp -r "$build/bin/Velkaro" "$build/bin/Velkaro.db" "$build/bin/Form" "$build/bin/Train" "$build/bin/Sound" "$prog/"

# layout code -> a station of the sample network with it (line, station)
stations=$(sqlite3 -separator '|' "$prog/Velkaro.db" \
  "SELECT HOME, ROSEN_J, EKI_J FROM Station WHERE rowid IN (SELECT MIN(rowid) FROM Station GROUP BY HOME) ORDER BY HOME")

# Runs inside the virtual display: starts the program, polls (at most 20 s)
# until the main window is mapped and its track view is painted, then takes
# the screenshot. Writes the window's origin to $2.
shoot() {
  local shot=$1 origin=$2 title="TALVENOR SUBWAY - DRANZEL" x y mean
  ./Velkaro & local pid=$!
  for _ in $(seq 1 80); do
    sleep 0.25
    kill -0 "$pid" 2> /dev/null || { echo "the program ended early" >&2; return 1; }
    xwininfo -name "$title" > "$origin.win" 2> /dev/null || continue
    x=$(sed -n 's/.*Absolute upper-left X: *//p' "$origin.win")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' "$origin.win")
    import -window root "$shot"
    # The track view (962x110 at 12,56) is grey; the loading panel is black.
    mean=$(convert "$shot" -crop "962x110+$((x + 12))+$((y + 56))" -colorspace Gray -format "%[fx:mean]" info:)
    if awk -v m="$mean" 'BEGIN { exit !(m > 0.15) }'; then
      echo "$x $y" > "$origin"
      break
    fi
  done
  kill "$pid"; wait "$pid" 2> /dev/null || true
  [ -s "$origin" ] || { echo "the track view did not show within 20 s" >&2; return 1; }
}

status=0
i=0
while IFS='|' read -r home rosen eki; do
  i=$((i + 1))
  printf '[SET]\r\nNOW_ROSEN=%s\r\nNOW_EKI=%s\r\nS01=0\r\nS02=0\r\n' "$rosen" "$eki" | iconv -f UTF-8 -t CP932 > "$prog/Velkaro.ini"
  shot="$out/layout$i.png"
  origin="$prog/origin$i"
  rm -f "$shot" "$origin"
  echo "$home $rosen $eki -> $shot"
  (cd "$prog" && timeout 40 env -u QT_QPA_PLATFORM FAKETIME_DONT_FAKE_MONOTONIC=1 SDL_AUDIODRIVER=dummy \
     faketime '2026-12-17 08:04:50' xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$(declare -f shoot)"'; shoot "$0" "$1"' "$shot" "$origin") ||
    { echo "no screenshot for $home" >&2; status=1; continue; }
  read -r x y < "$origin"
  # The track view is no flat fill: platforms, rails and the floor caption show.
  spread=$(convert "$shot" -crop "962x110+$((x + 12))+$((y + 56))" -colorspace Gray -format "%[fx:standard_deviation]" info:)
  awk -v s="$spread" 'BEGIN { exit !(s + 0 > 0.05) }' || { echo "$home: the track view is blank (spread $spread)" >&2; status=1; }
  # Colour-key magenta never reaches the screen.
  magenta=$(convert "$shot" -crop "986x357+$x+$y" +repage -fill black +opaque '#FF00FF' -fill white -opaque '#FF00FF' \
    -colorspace Gray -format "%[fx:round(mean*w*h)]" info:)
  [ "$magenta" = 0 ] || { echo "$home: $magenta magenta pixels in the main window" >&2; status=1; }
done <<< "$stations"
exit $status
