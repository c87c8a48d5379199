#!/usr/bin/env bash
# tests/sample_network_kept.sh MAKE_NETWORK: the network tool, run again over a
# program folder, keeps what the user changed there: a replaced database or
# sound survives (and is named), a missing picture comes back, a file still as
# the tool wrote it is refreshed, and --replace writes the whole sample again.
# It is given relative folders, as ./run gives them, and its record checks
# with sha256sum from the program folder. It says what it wrote and kept, and
# nothing of the dictionary compiler's progress.
set -uo pipefail
tool=$(cd "$(dirname "${1:?usage: sample_network_kept.sh MAKE_NETWORK}")" && pwd)/$(basename "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
bin=bin
status=0
fail() { echo "FAIL: $*"; status=1; }
run() { "$tool" "$@" "$bin" "$bin/Velkaro.db" >"$work/said" 2>&1 || { cat "$work/said"; fail "the tool failed"; }; }
same() { cmp -s "$1" "$2" || fail "$3"; }
holds() { printf '%s' "$2" | cmp -s - "$1" || fail "$3"; }
# The files whose record does not check, one name a line.
unchecked() { (cd "$bin" && sha256sum -c --quiet SampleNetwork.sha256 2>/dev/null | sed -n 's/: FAILED.*//p' | sort); }

# A scratch folder that an interrupted run left behind.
mkdir -p "$bin/.make_network-Xq3Zk9/Form"
printf 'half a picture' > "$bin/.make_network-Xq3Zk9/Form/Logo.png"
run
[ -s "$bin/SampleNetwork.sha256" ] || fail "no manifest"
[ -z "$(ls -A "$bin" | grep '^\.')" ] || fail "a scratch folder left by an interrupted run is still there"
total=$(wc -l < "$bin/SampleNetwork.sha256")
[ "$total" -gt 100 ] || fail "the manifest records only $total files"
grep -qx "make_network: wrote $total of the sample network's $total files in bin" "$work/said" ||
  fail "the first run does not say what it wrote: $(cat "$work/said")"
grep -qE 'emitting|reading|pos-id|done!' "$work/said" && fail "the dictionary compiler's progress is shown"
(cd "$bin" && sha256sum -c --quiet SampleNetwork.sha256) || fail "the record does not check from the program folder"
grep -q '  Velkaro.dic.sha256$' "$bin/SampleNetwork.sha256" || fail "the dictionary's digest is not recorded"
(cd "$bin" && sha256sum -c --quiet Velkaro.dic.sha256) || fail "the dictionary's digest does not check"
cp -a "$bin" "$work/sample"
run
grep -qx "make_network: the sample network in bin is up to date" "$work/said" ||
  fail "a run over the same sample does not say it is up to date: $(cat "$work/said")"

# The user's changes, and a picture as an earlier tool wrote it.
printf 'my sound' > "$bin/Sound/exp.wav"
printf 'my database' > "$bin/Velkaro.db"
rm "$bin/Form/Logo.png"
printf 'earlier tile' > "$bin/Form/Tile00.png"
earlier=$(sha256sum < "$bin/Form/Tile00.png" | cut -d' ' -f1)
sed -i "s|^[0-9a-f]*  Form/Tile00.png\$|$earlier  Form/Tile00.png|" "$bin/SampleNetwork.sha256"

for pass in second third; do
  run
  holds "$bin/Sound/exp.wav" 'my sound' "$pass run: the replaced sound is lost"
  holds "$bin/Velkaro.db" 'my database' "$pass run: the replaced database is lost"
  grep -q 'kept Sound/exp.wav' "$work/said" || fail "$pass run: the kept sound is not named"
  grep -q 'kept Velkaro.db' "$work/said" || fail "$pass run: the kept database is not named"
  [ "$(grep -c kept "$work/said")" = 2 ] || fail "$pass run: named more than the two kept files"
  same "$bin/Form/Logo.png" "$work/sample/Form/Logo.png" "$pass run: the missing picture did not come back"
  same "$bin/Form/Tile00.png" "$work/sample/Form/Tile00.png" "$pass run: the tool's own picture was not refreshed"
  # The record still names what the tool wrote: only the kept files fail its check.
  [ "$(unchecked | tr '\n' ' ')" = "Sound/exp.wav Velkaro.db " ] ||
    fail "$pass run: the files whose record fails are: $(unchecked | tr '\n' ' ')"
done

# Without a manifest (a folder from before it), a changed file is kept and
# named, and every file that is already the sample is recorded as the tool's.
rm "$bin/SampleNetwork.sha256"
printf 'my tile' > "$bin/Form/Tile01.png"
run
holds "$bin/Form/Tile01.png" 'my tile' "a changed file without a record is lost"
same "$bin/Form/RouteMap.png" "$work/sample/Form/RouteMap.png" "an unchanged file without a record differs"
kept=$(grep kept "$work/said" | sed 's/^make_network: kept \([^,]*\),.*/\1/' | sort | tr '\n' ' ')
[ "$kept" = "Form/Tile01.png Sound/exp.wav Velkaro.db " ] || fail "without a record the tool kept: $kept"
[ "$(wc -l < "$bin/SampleNetwork.sha256")" = $((total - 3)) ] ||
  fail "without a record the files already the sample are not all recorded"
(cd "$bin" && sha256sum -c --quiet SampleNetwork.sha256) || fail "the new record does not check"

run --replace
grep -q kept "$work/said" && fail "--replace named kept files"
diff -r -x SampleNetwork.sha256 "$work/sample" "$bin" >/dev/null || fail "--replace did not write the whole sample"
same "$bin/SampleNetwork.sha256" "$work/sample/SampleNetwork.sha256" "--replace did not record the whole sample"
[ -z "$(ls -A "$bin" | grep '^\.')" ] || fail "scratch folders left in the program folder"
exit $status
