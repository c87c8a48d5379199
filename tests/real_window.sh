#!/usr/bin/env bash
# Runs the real program in a real window under Xvfb and looks at a screenshot:
# the main window must be mapped at its client size and show its clock face.
# The title bars read the captions alone, as the window system reports them;
# the application's title names the window class.
set -euo pipefail
bin=$1
out=${2:-$(mktemp -d)}
# The real window needs the X server, not the offscreen platform of the unit tests.
unset QT_QPA_PLATFORM
# libfaketime is preloaded before the sanitizer runtime of a sanitized build.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
command -v xvfb-run >/dev/null || { echo "xvfb-run missing"; exit 1; }
# The library itself, not the faketime wrapper: a killed wrapper leaves its
# shared memory behind, and a later wrapper with the same pid fails.
fakelib=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
[ -n "$fakelib" ] || { echo "libfaketime missing"; exit 1; }
cd "$(dirname "$bin")"
timeout 50 xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  SDL_AUDIODRIVER=dummy FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD="'"$fakelib"'" FAKETIME="@'"$(date +%F)"' 08:15:00" "'"$bin"'" &
  pid=$!
  for i in $(seq 1 60); do
    xwininfo -name "TALVENOR SUBWAY - DRANZEL" >/dev/null 2>&1 && break
    sleep 0.25
  done
  sleep 2
  xwininfo -name "TALVENOR SUBWAY - DRANZEL" > "'"$out"'/window.txt"
  LC_ALL=C.UTF-8 xwininfo -root -tree > "'"$out"'/tree.txt"
  for id in $(sed -n "s/^ *\(0x[0-9a-f]*\) \".*/\1/p" "'"$out"'/tree.txt"); do
    echo "window $id"; LC_ALL=C.UTF-8 xprop -id "$id" _NET_WM_NAME WM_NAME
  done > "'"$out"'/titles.txt"
  import -window root "'"$out"'/screen.png"
  kill -9 $pid 2>/dev/null; wait $pid 2>/dev/null || true
'
export LC_ALL=C.UTF-8
title_is() { # the name that window managers show is exactly the caption
  grep -qxF "_NET_WM_NAME(UTF8_STRING) = \"$1\"" "$out/titles.txt" ||
    { echo "no window titled exactly '$1':"; cat "$out/titles.txt"; return 1; }
}
title_is "TALVENOR SUBWAY - DRANZEL"
title_is "◆ TALVENOR SUBWAY MAP"
grep -qxF 'WM_NAME(STRING) = "TALVENOR SUBWAY - DRANZEL"' "$out/titles.txt"
grep -qF '"TALVENOR SUBWAY - DRANZEL": ("Velkaro" "ﾄﾞﾗﾝｾﾞﾙII")' "$out/tree.txt" ||
  { echo "main window class is not the application's title:"; cat "$out/tree.txt"; exit 1; }
grep -q "Width: 986" "$out/window.txt"
grep -q "Height: 357" "$out/window.txt"
x=$(sed -n 's/.*Absolute upper-left X: *//p' "$out/window.txt")
y=$(sed -n 's/.*Absolute upper-left Y: *//p' "$out/window.txt")
# The clock face at (436, 216) is light; the black window background is not.
mean=$(convert "$out/screen.png" -crop "60x60+$((x + 462))+$((y + 242))" -colorspace Gray -format "%[fx:mean]" info:)
echo "window at $x,$y; clock face brightness $mean; screenshot $out/screen.png"
awk -v m="$mean" 'BEGIN { exit !(m > 0.6) }'
