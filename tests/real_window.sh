#!/usr/bin/env bash
# Runs the real program in a real window under Xvfb and looks at a screenshot:
# the main window must be mapped at its client size and show its clock face.
set -euo pipefail
bin=$1
out=${2:-$(mktemp -d)}
# The real window needs the X server, not the offscreen platform of the unit tests.
unset QT_QPA_PLATFORM
# faketime preloads itself before the sanitizer runtime of a sanitized build.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
command -v xvfb-run >/dev/null || { echo "xvfb-run missing"; exit 1; }
cd "$(dirname "$bin")"
timeout 240 xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  SDL_AUDIODRIVER=dummy FAKETIME_DONT_FAKE_MONOTONIC=1 faketime "'"$(date +%F)"' 08:15:00" "'"$bin"'" &
  pid=$!
  for i in $(seq 1 60); do
    xwininfo -name "TALVENOR SUBWAY - DRANZEL" >/dev/null 2>&1 && break
    sleep 0.25
  done
  sleep 2
  xwininfo -name "TALVENOR SUBWAY - DRANZEL" > "'"$out"'/window.txt"
  import -window root "'"$out"'/screen.png"
  kill -9 $pid 2>/dev/null; wait $pid 2>/dev/null || true
'
grep -q "Width: 986" "$out/window.txt"
grep -q "Height: 357" "$out/window.txt"
x=$(sed -n 's/.*Absolute upper-left X: *//p' "$out/window.txt")
y=$(sed -n 's/.*Absolute upper-left Y: *//p' "$out/window.txt")
# The clock face at (436, 216) is light; the black window background is not.
mean=$(convert "$out/screen.png" -crop "60x60+$((x + 462))+$((y + 242))" -colorspace Gray -format "%[fx:mean]" info:)
echo "window at $x,$y; clock face brightness $mean; screenshot $out/screen.png"
awk -v m="$mean" 'BEGIN { exit !(m > 0.6) }'
