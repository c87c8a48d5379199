#!/usr/bin/env bash
# tests/sample_network_kept.sh MAKE_NETWORK: the network tool, run again over a
# program folder, keeps what the user changed there: a replaced database or
# sound survives (and is named), a missing picture comes back, a file still as
# the tool wrote it is refreshed, and --replace writes the whole sample again.
set -uo pipefail
tool=${1:?usage: sample_network_kept.sh MAKE_NETWORK}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin=$work/bin
status=0
fail() { echo "FAIL: $*"; status=1; }
run() { "$tool" "$@" "$bin" "$bin/Velkaro.db" 2>"$work/said" || { cat "$work/said"; fail "the tool failed"; }; }
same() { cmp -s "$1" "$2" || fail "$3"; }
holds() { printf '%s' "$2" | cmp -s - "$1" || fail "$3"; }

run
[ -s "$bin/SampleNetwork.sha256" ] || fail "no manifest"
cp -a "$bin" "$work/sample"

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
done

# A changed file that the manifest does not know (a folder from before it) is kept too.
rm "$bin/SampleNetwork.sha256"
printf 'my tile' > "$bin/Form/Tile01.png"
run
holds "$bin/Form/Tile01.png" 'my tile' "a changed file without a record is lost"
same "$bin/Form/RouteMap.png" "$work/sample/Form/RouteMap.png" "an unchanged file without a record differs"

run --replace
grep -q kept "$work/said" && fail "--replace named kept files"
diff -r -x SampleNetwork.sha256 "$work/sample" "$bin" >/dev/null || fail "--replace did not write the whole sample"
same "$bin/SampleNetwork.sha256" "$work/sample/SampleNetwork.sha256" "--replace did not record the whole sample"
[ -z "$(ls -A "$bin" | grep '^\.')" ] || fail "scratch folders left in the program folder"
exit $status
