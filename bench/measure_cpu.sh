#!/usr/bin/env bash
# Processor time of the real program under Xvfb, at the busiest station of
# the sample network, and the time to its first shown window.
#
#   bench/measure_cpu.sh [BUILD_DIR]
#
# The station's four tracks get the timetable of track 1, so that four
# trains come in together (the sample network itself never runs more than
# two at once at one station). Reports:
#   first_window: milliseconds from the program's start until its main window
#                 is mapped, median of STARTS starts (at the busy minute);
#   idle:         share of one core at 02:30 (no train moving) over IDLE_SPAN
#                 seconds, then the threads the program creates in the next
#                 THREAD_SPAN seconds (counted with strace when it is there);
#   four:         share of one core over SPAN seconds from second 0 of the
#                 minute at which the four trains arrive;
#   difference:   four minus idle;
#   after:        share of one core over AFTER_SPAN seconds from 08:08:30,
#                 when the trains have left and their sounds have ended
#                 (STILL=0 skips it).
set -eu
source "$(dirname "$0")/../tests/xwindow.sh"
BUILD=$(cd "${1:-build}" && pwd)
LINE=暁線
STATION=銀河広場
BUSY="2026-12-17 08:05:50"   # track 1 has an arrival at 08:06 (departure 08:07)
QUIET="2026-12-17 02:30:00"
WARMUP=10
SPAN=${SPAN:-30}
IDLE_SPAN=${IDLE_SPAN:-60}
THREAD_SPAN=${THREAD_SPAN:-30}
STARTS=${STARTS:-5}
AFTER_SPAN=${AFTER_SPAN:-60}
STILL=${STILL:-1}
TITLE="TALVENOR SUBWAY - DRANZEL"

WORK=$(mktemp -d)
PROG_PID=""
stop_program() {
    [ -n "$PROG_PID" ] && { kill "$PROG_PID" 2>/dev/null || true; wait "$PROG_PID" 2>/dev/null || true; }
    PROG_PID=""
}
cleanup() {
    stop_program
    stop_virtual_display
    rm -rf "$WORK"
}
trap cleanup EXIT

"$BUILD/tools/make_network" "$WORK" "$WORK/Velkaro.db" >/dev/null 2>&1
cp "$BUILD/bin/Velkaro" "$WORK/"
sqlite3 "$WORK/Velkaro.db" "UPDATE Station SET ZIKOKU2 = ZIKOKU1, ZIKOKU3 = ZIKOKU1, ZIKOKU4 = ZIKOKU1
                            WHERE ROSEN_J = '$LINE' AND EKI_J = '$STATION'"
printf '[SET]\r\nNOW_ROSEN=%s\r\nNOW_EKI=%s\r\nS01=1\r\nS02=1\r\n' "$LINE" "$STATION" |
    iconv -f UTF-8 -t CP932 > "$WORK/Velkaro.ini"
cp "$WORK/Velkaro.ini" "$WORK/settings"

start_virtual_display "-screen 0 1280x1024x24"
export SDL_AUDIODRIVER=dummy
unset QT_QPA_PLATFORM

cd "$WORK"
# libfaketime preloaded directly, so that the pid is the program's own.
start_program() { # $1: the local time the program starts at
    cp settings Velkaro.ini
    LD_PRELOAD=$FAKELIB FAKETIME="@$1" ./Velkaro >/dev/null 2>&1 &
    PROG_PID=$!
}
now_ms() { date +%s%3N; }
ticks() {
    running "$PROG_PID" || { echo "the program ended early" >&2; exit 1; }
    awk '{ print $14 + $15 }' "/proc/$PROG_PID/stat"
}
HZ=$(getconf CLK_TCK)
share() { # $1 ticks over $2 seconds -> percent of one core
    awk -v t="$1" -v hz="$HZ" -v s="$2" 'BEGIN { printf "%.2f", 100 * t / hz / s }'
}

# Time to the first shown window.
times=""
for _ in $(seq "$STARTS"); do
    t0=$(now_ms)
    start_program "$BUSY"
    until xwininfo -name "$TITLE" 2>/dev/null | grep -q "Map State: IsViewable"; do
        running "$PROG_PID" || { echo "the program ended before its window showed"; exit 1; }
        sleep 0.01
    done
    times="$times $(( $(now_ms) - t0 ))"
    stop_program
done
median=$(echo "$times" | tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
echo "first_window: median ${median} ms of $STARTS starts (${times# })"

# Idle: no train moves at 02:30.
start_program "$QUIET"
sleep "$WARMUP"
T0=$(ticks); sleep "$IDLE_SPAN"; T1=$(ticks)
IDLE=$(share $((T1 - T0)) "$IDLE_SPAN")
if command -v strace >/dev/null; then
    strace -f -qq -e trace=clone,clone3 -o "$WORK/clones" -p "$PROG_PID" 2>/dev/null &
    TRACE_PID=$!
    sleep "$THREAD_SPAN"
    kill -INT "$TRACE_PID" 2>/dev/null || true; wait "$TRACE_PID" 2>/dev/null || true
    THREADS=$(grep -cE '= [1-9][0-9]*$' "$WORK/clones" || true)
else
    THREADS="unknown (strace missing)"
fi
stop_program
echo "idle: cpu_share_of_one_core=${IDLE}% over ${IDLE_SPAN} s; threads created in the next ${THREAD_SPAN} s: ${THREADS}"

# Four trains arriving together.
start_program "$BUSY"
sleep "$WARMUP"
T0=$(ticks); sleep "$SPAN"; T1=$(ticks)
[ -n "${SHOT:-}" ] && import -window root "$SHOT" 2>/dev/null || true
FOUR=$(share $((T1 - T0)) "$SPAN")
AFTER=""
if [ "$STILL" = 1 ]; then
    WAIT=$((160 - WARMUP - SPAN)) # the program started at 08:05:50
    [ "$WAIT" -gt 0 ] && sleep "$WAIT"
    T0=$(ticks); sleep "$AFTER_SPAN"; T1=$(ticks)
    AFTER=$(share $((T1 - T0)) "$AFTER_SPAN")
fi
stop_program
echo "four: cpu_share_of_one_core=${FOUR}% over ${SPAN} s"
echo "difference: $(awk -v a="$FOUR" -v b="$IDLE" 'BEGIN { printf "%.2f", a - b }') points of one core"
if [ -n "$AFTER" ]; then
    echo "after: cpu_share_of_one_core=${AFTER}% over ${AFTER_SPAN} s once the trains have left"
fi
