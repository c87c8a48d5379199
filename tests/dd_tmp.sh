#!/usr/bin/env bash
# tests/damaged_dictionary.sh PROGRAM [OUT_DIR]: the real program under a
# virtual display with a damaged names' dictionary beside its database, once
# with random bytes and once with every 97th byte from offset 64 flipped.
# The station runs with announcements on (MeCab's own readings), one message
# box names the dictionary and no other box stacks up while it is open (a
# door step, a minute step and an arrival with its announcement pass behind
# it; a train to 霜月原, whose name damaged MeCab crashes on, arrives at 08:20),
# and once the box is answered and the program closed, the settings
# still have announcements on, in Japanese.
set -uo pipefail
bin=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
sample=$(dirname "$bin")
out=${2:-$(mktemp -d)}
mkdir -p "$out"
out=$(cd "$out" && pwd)
source "$(dirname "$0")/xwindow.sh"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
for tool in xvfb-run xdotool xwininfo import iconv; do
  command -v "$tool" > /dev/null || { echo "$tool missing"; exit 1; }
done
[ -n "$FAKELIB" ] || { echo "libfaketime missing"; exit 1; }
[ -s "$sample/Velkaro.dic.sha256" ] || { echo "no dictionary digest in $sample"; exit 1; }

work=$(mktemp -d "$sample/../damaged-dictionary.XXXXXX")
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL ($case): $*"; status=1; }
cp1=$(printf '暁線' | iconv -f UTF-8 -t CP932)
cp2=$(printf '鈴音坂' | iconv -f UTF-8 -t CP932)

for case in random flipped; do
  dir=$work/$case
  mkdir -p "$dir"
  # The program folder (the settings are found beside the executable) is the working directory too.
  ln "$bin" "$dir/Velkaro" 2> /dev/null || cp "$bin" "$dir/Velkaro"
  for d in Form Sound Train; do ln -s "$sample/$d" "$dir/$d"; done
  cp "$sample/Velkaro.db" "$sample/Velkaro.dic.sha256" "$dir/"
  if [ "$case" = random ]; then
    head -c 5000 /dev/urandom > "$dir/Velkaro.dic"
  else
    python3 - "$sample/Velkaro.dic" "$dir/Velkaro.dic" << 'PY'
import sys
b = bytearray(open(sys.argv[1], 'rb').read())
for i in range(64, len(b), 97):
    b[i] ^= 0x5A
open(sys.argv[2], 'wb').write(b)
PY
  fi
  printf '[SET]\r\nNOW_ROSEN=%s\r\nNOW_EKI=%s\r\nS01=1\r\nS02=1\r\nVOICE=0\r\nLANGUAGE_J=1\r\nLANGUAGE_E=0\r\n' \
    "$cp1" "$cp2" > "$dir/Velkaro.ini"
  in_virtual_display 120 "-screen 0 1280x1024x24" '
    dir=$1 out=$2 case=$3 app="ﾄﾞﾗﾝｾﾞﾙII" title="TALVENOR SUBWAY - DRANZEL"
    cd "$dir"
    start_at "$4 08:19:42" ./Velkaro 2> "$out/$case.stderr"
    pid=$!
    # The boxes: windows titled with the application title that have a class
    # (not the application'"'"'s own hidden 1x1 window).
    box_ids() { LC_ALL=C.UTF-8 xwininfo -root -tree 2> /dev/null | grep -F "\"$app\": (\"" | awk "{ print \$1 }"; }
    boxes() { box_ids | grep -c . ; }
    box_shown() { ! kill -0 "$pid" 2> /dev/null || [ "$(boxes)" -ge 1 ]; }
    poll 60 box_shown || { echo "no message box within 60 s" > "$out/$case.result"; kill -9 $pid; exit 0; }
    # Behind the box the station runs on: second 56 (doors), the minute step
    # and its arrivals with their announcements, read without the dictionary.
    sleep 25
    if ! kill -0 "$pid" 2> /dev/null; then
      wait "$pid"; echo "the program ended (status $?) while its box was open" > "$out/$case.result"; exit 0
    fi
    import -window root "$out/$case.png"
    LC_ALL=C.UTF-8 xwininfo -root -tree > "$out/$case.tree"
    n=$(boxes)
    wid=$(box_ids | head -n 1)
    xdotool windowfocus --sync "$wid" key Return 2> /dev/null
    gone() { [ "$(boxes)" = 0 ]; }
    poll 20 gone || { echo "the box did not close" > "$out/$case.result"; kill -9 $pid; exit 0; }
    kill -TERM "$pid"
    ended() { ! kill -0 "$pid" 2> /dev/null; }
    poll 30 ended || { echo "the program did not close on TERM" > "$out/$case.result"; gdb -p $pid -batch -ex "thread apply all bt" > "$out/$case.gdb" 2>&1; kill -9 $pid; exit 0; }
    wait "$pid"
    echo "boxes $n status $?" > "$out/$case.result"
  ' "$dir" "$out" "$case" "$(date +%F)"
  result=$(cat "$out/$case.result" 2> /dev/null || echo "no result")
  echo "$case: $result; screenshot $out/$case.png"
  [ "$result" = "boxes 1 status 0" ] || fail "$result"
  ini=$(tr -d '\r' < "$dir/Velkaro.ini")
  for key in S02=1 LANGUAGE_J=1; do
    grep -qx "$key" <<< "$ini" || fail "the settings lost $key: $(tr '\n' ' ' <<< "$ini")"
  done
done
exit $status
