#!/usr/bin/env bash
# tests/layer_check.sh SOURCE_DIR: fails when the layers leak.
# - src/setup, src/operation and src/app include no Qt, SQLite, SDL,
#   espeak-ng or MeCab header (only src/platform and network/ may);
# - no header of src/platform that they reach, directly or through another
#   header, includes one either;
# - src/platform includes nothing from src/setup or src/operation.
set -uo pipefail
src=${1:?usage: layer_check.sh SOURCE_DIR}/src
status=0

outside='^[[:space:]]*#[[:space:]]*include[[:space:]]*(<Q|[<"](sqlite3|SDL|espeak|mecab))'
hits=$(grep -nE "$outside" -r --include='*.cpp' --include='*.h' "$src/setup" "$src/operation" "$src/app")
if [ -n "$hits" ]; then
  echo "Only src/platform may include Qt, SQLite, SDL, espeak-ng or MeCab headers:"
  echo "$hits"
  status=1
fi

# The platform headers the upper layers reach: follow the quoted includes by
# bare name, from the upper layers' files through the platform's headers.
included() { sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*\/)?([^"/]+)".*/\2/p' "$@" | sort -u; }
reached=()
declare -A seen=()
todo=$(included $(find "$src/setup" "$src/operation" "$src/app" -name '*.cpp' -o -name '*.h'))
while [ -n "$todo" ]; do
  next=()
  for name in $todo; do
    [ -n "${seen[$name]:-}" ] && continue
    seen[$name]=1
    [ -f "$src/platform/$name" ] || continue
    reached+=("$src/platform/$name")
    next+=("$src/platform/$name")
  done
  todo=""
  [ ${#next[@]} -gt 0 ] && todo=$(included "${next[@]}")
done
if [ ${#reached[@]} -gt 0 ]; then
  hits=$(grep -nE "$outside" "${reached[@]}")
  if [ -n "$hits" ]; then
    echo "Platform headers that src/setup, src/operation or src/app include show Qt, SQLite, SDL, espeak-ng or MeCab:"
    echo "$hits"
    status=1
  fi
fi

# Headers of the upper layers, by name (includes are by bare name).
names=$(cd "$src" && find setup operation -name '*.h' -printf '%f\n' | sed 's/[.]/[.]/g' | paste -sd'|')
if [ -n "$names" ]; then
  upward="^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]([^>\"]*/)?(setup/|operation/|($names)[>\"])"
  hits=$(grep -nE "$upward" -r --include='*.cpp' --include='*.h' "$src/platform")
  if [ -n "$hits" ]; then
    echo "src/platform includes from src/setup or src/operation:"
    echo "$hits"
    status=1
  fi
fi

[ $status -eq 0 ] && echo "layers ok"
exit $status
