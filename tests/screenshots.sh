#!/usr/bin/env bash
# Starts the real program under a virtual display once for a station of each
# platform layout, at a service hour, and takes a screenshot of the screen.
# Usage: tests/screenshots.sh BUILD_DIR OUT_DIR
set -euo pipefail
for tool in xvfb-run faketime import sqlite3 iconv; do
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

status=0
i=0
while IFS='|' read -r home rosen eki; do
  i=$((i + 1))
  printf '[SET]\r\nNOW_ROSEN=%s\r\nNOW_EKI=%s\r\nS01=0\r\nS02=0\r\n' "$rosen" "$eki" | iconv -f UTF-8 -t CP932 > "$prog/Velkaro.ini"
  shot="$out/layout$i.png"
  echo "$home $rosen $eki -> $shot"
  (cd "$prog" && env -u QT_QPA_PLATFORM FAKETIME_DONT_FAKE_MONOTONIC=1 SDL_AUDIODRIVER=dummy faketime '2026-12-17 08:04:50' \
     xvfb-run -a -s "-screen 0 1280x1024x24" sh -c \
     './Velkaro & pid=$!; sleep 8; import -window root "$0"; kill $pid; wait $pid 2>/dev/null || true' "$shot") || status=1
  [ -s "$shot" ] || { echo "no screenshot for $home" >&2; status=1; }
done <<< "$stations"
exit $status
