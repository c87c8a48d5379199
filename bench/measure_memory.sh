#!/usr/bin/env bash
# Memory of the real program under Xvfb at the busiest station of the sample
# network, sounds and announcements on, from 07:58 local time.
#
#   bench/measure_memory.sh [BUILD_DIR]
#
# Prints, after each of MINUTES (default "1 5 15 60") minutes of running:
#   VmRSS, RssAnon and RssFile (/proc/PID/status) and PSS (smaps_rollup), in MB;
#   own: the program's own memory, its anonymous pages shared proportionally
#   (Pss_Anon), without the clean file pages the system can drop by itself.
# FOUR=1 gives the four tracks the timetable of track 1, as measure_cpu.sh
# does, so that four trains come in together.
set -eu
source "$(dirname "$0")/../tests/xwindow.sh"
BUILD=$(cd "${1:-build}" && pwd)
LINE=暁線
STATION=銀河広場
START="2026-12-17 07:58:00"
MINUTES=${MINUTES:-1 5 15 60}
FOUR=${FOUR:-0}

WORK=$(mktemp -d)
PROG_PID=""
cleanup() {
    [ -n "$PROG_PID" ] && { kill "$PROG_PID" 2>/dev/null || true; wait "$PROG_PID" 2>/dev/null || true; }
    stop_virtual_display
    rm -rf "$WORK"
}
trap cleanup EXIT

"$BUILD/tools/make_network" "$WORK" "$WORK/Velkaro.db" >/dev/null 2>&1
cp "$BUILD/bin/Velkaro" "$WORK/"
if [ "$FOUR" = 1 ]; then
    sqlite3 "$WORK/Velkaro.db" "UPDATE Station SET ZIKOKU2 = ZIKOKU1, ZIKOKU3 = ZIKOKU1, ZIKOKU4 = ZIKOKU1
                                WHERE ROSEN_J = '$LINE' AND EKI_J = '$STATION'"
fi
printf '[SET]\r\nNOW_ROSEN=%s\r\nNOW_EKI=%s\r\nS01=1\r\nS02=1\r\n' "$LINE" "$STATION" |
    iconv -f UTF-8 -t CP932 > "$WORK/Velkaro.ini"

start_virtual_display "-screen 0 1280x1024x24"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
unset QT_QPA_PLATFORM

cd "$WORK"
# libfaketime preloaded directly, so that the pid is the program's own.
LD_PRELOAD=$FAKELIB FAKETIME="@$START" FAKETIME_DONT_FAKE_MONOTONIC=1 ./Velkaro >/dev/null 2>&1 &
PROG_PID=$!
T0=$(date +%s)

mb() { awk -v k="$1" '$1 == k ":" { printf "%.1f", $2 / 1024 }' "$2"; }
echo "station: $STATION from ${START#* }, sounds and announcements on, four=$FOUR"
for m in $MINUTES; do
    until [ $(( $(date +%s) - T0 )) -ge $(( m * 60 )) ]; do
        running "$PROG_PID" || { echo "the program ended early"; exit 1; }
        sleep 1
    done
    echo "after ${m} min: VmRSS $(mb VmRSS /proc/$PROG_PID/status) MB, PSS $(mb Pss /proc/$PROG_PID/smaps_rollup) MB," \
        "anon $(mb RssAnon /proc/$PROG_PID/status) MB, file $(mb RssFile /proc/$PROG_PID/status) MB," \
        "own $(mb Pss_Anon /proc/$PROG_PID/smaps_rollup) MB"
done
