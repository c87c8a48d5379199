#!/usr/bin/env bash
# Runs the real program in a real window under Xvfb and looks at a screenshot:
# the main window must be mapped at its client size and show its clock face.
# The title bars read the captions alone, as the window system reports them;
# the application's title names the window class.
set -euo pipefail
bin=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
out=${2:-$(mktemp -d)}
source "$(dirname "$0")/xwindow.sh"
# libfaketime is preloaded before the sanitizer runtime of a sanitized build.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
command -v Xvfb >/dev/null || { echo "Xvfb missing"; exit 1; }
[ -n "$FAKELIB" ] || { echo "libfaketime missing"; exit 1; }
cd "$(dirname "$bin")"
# Room for a sanitized build on a loaded machine: a passing run ends as soon
# as the clock face shows.
in_virtual_display 150 "-screen 0 1280x1024x24" '
  bin=$1 out=$2 title="TALVENOR SUBWAY - DRANZEL"
  start_at "$3 08:15:00" "$bin"
  pid=$!
  # Mapped and painted: the window alone is grabbed until its clock face is light.
  clock_shown() {
    local wid
    running "$pid" || { echo "the program ended early"; return 0; }
    wid=$(window_id "$title")
    [ -n "$wid" ] && import -window "$wid" "$out/window.png" 2> /dev/null &&
      above 0.6 "$(area_mean "$out/window.png" 60x60+462+242)"
  }
  poll 120 clock_shown || echo "the clock face did not show within 120 s"
  xwininfo -name "$title" > "$out/window.txt"
  LC_ALL=C.UTF-8 xwininfo -root -tree > "$out/tree.txt"
  for id in $(sed -n "s/^ *\(0x[0-9a-f]*\) \".*/\1/p" "$out/tree.txt"); do
    echo "window $id"; LC_ALL=C.UTF-8 xprop -id "$id" _NET_WM_NAME WM_NAME
  done > "$out/titles.txt"
  import -window root "$out/screen.png"
  kill -9 $pid 2>/dev/null; wait $pid 2>/dev/null || true
' "$bin" "$out" "$(date +%F)"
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
mean=$(area_mean "$out/screen.png" "60x60+$((x + 462))+$((y + 242))")
echo "window at $x,$y; clock face brightness $mean; screenshot $out/screen.png"
above 0.6 "$mean"
