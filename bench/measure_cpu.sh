#!/bin/sh
# Share of one core that the real program uses while trains move, under Xvfb.
#
#   bench/measure_cpu.sh [BUILD_DIR] [four|timetable]
#
# Generates the sample network into a temporary program folder, opens the
# busiest station at a busy minute (faketime) and samples the program's CPU
# time from /proc over 30 s, from second 0 of the arrival minute on.
#   four:      the station's four tracks get the timetable of track 1, so four
#              trains come in together (the sample network itself never runs
#              more than two at once at one station);
#   timetable: the station as it is.
set -eu
BUILD=${1:-build}
MODE=${2:-four}
LINE=暁線
STATION=銀河広場
START="2026-12-17 08:05:50"   # track 1 has an arrival at 08:06 (departure 08:07)
WARMUP=10
SPAN=30

WORK=$(mktemp -d)
XVFB_PID=""
PROG_PID=""
cleanup() {
    [ -n "$PROG_PID" ] && kill "$PROG_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

"$BUILD/tools/make_network" "$WORK" "$WORK/Velkaro.db" >/dev/null 2>&1
cp "$BUILD/bin/Velkaro" "$WORK/"
if [ "$MODE" = four ]; then
    sqlite3 "$WORK/Velkaro.db" "UPDATE Station SET ZIKOKU2 = ZIKOKU1, ZIKOKU3 = ZIKOKU1, ZIKOKU4 = ZIKOKU1
                                WHERE ROSEN_J = '$LINE' AND EKI_J = '$STATION'"
fi
printf '[SET]\r\nNOW_ROSEN=%s\r\nNOW_EKI=%s\r\nS01=1\r\nS02=1\r\n' "$LINE" "$STATION" |
    iconv -f UTF-8 -t CP932 > "$WORK/Velkaro.ini"

DISPLAY_NO=:$(( 90 + $$ % 100 ))
Xvfb "$DISPLAY_NO" -screen 0 1280x1024x24 >/dev/null 2>&1 &
XVFB_PID=$!
sleep 1

cd "$WORK"
# libfaketime preloaded directly, so that the pid is the program's own.
FAKELIB=$(ls /usr/lib/*/faketime/libfaketime.so.1 | head -n 1)
DISPLAY=$DISPLAY_NO SDL_AUDIODRIVER=dummy LD_PRELOAD=$FAKELIB FAKETIME="@$START" ./Velkaro >/dev/null 2>&1 &
PROG_PID=$!
sleep "$WARMUP"
echo "measuring $(cat /proc/$PROG_PID/comm) (pid $PROG_PID)"

ticks() { awk '{ print $14 + $15 }' "/proc/$PROG_PID/stat"; }
HZ=$(getconf CLK_TCK)
T0=$(ticks)
sleep "$SPAN"
T1=$(ticks)
[ -n "${SHOT:-}" ] && DISPLAY=$DISPLAY_NO import -window root "$SHOT" 2>/dev/null || true
echo "mode=$MODE cpu_share_of_one_core=$(echo "scale=1; 100 * ($T1 - $T0) / $HZ / $SPAN" | bc)%"
