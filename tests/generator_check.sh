#!/usr/bin/env bash
# tests/generator_check.sh PROGRAM GENERATOR_LIB NAMES_HEADER: fails when the
# program holds code of the sample-network generator. The program takes only
# the network's names; the generator's symbols are those its library defines
# in namespace network, less the members of the types the names header
# declares (Line, Station, ...), which both sides use.
set -uo pipefail
usage="usage: generator_check.sh PROGRAM GENERATOR_LIB NAMES_HEADER"
program=${1:?$usage} generator=${2:?$usage} header=${3:?$usage}

# Defined symbols in namespace network, demangled, without clone suffixes.
defined() {
  nm -C --defined-only "$1" | sed -nE 's/^[0-9a-f]* +[A-Za-z] (network::.*)$/\1/p' |
    sed -E 's/ \[clone [^]]*\]//g' | sort -u
}
program_syms=$(defined "$program") || exit 1
generator_syms=$(defined "$generator") || exit 1
[ -n "$generator_syms" ] || { echo "no symbols in $generator"; exit 1; }

shared_types=$(sed -nE 's/^(struct|class) ([A-Za-z_][A-Za-z0-9_]*).*/\2/p' "$header" | paste -sd'|')
[ -n "$shared_types" ] || { echo "no types in $header"; exit 1; }
generator_only=$(grep -vE "^network::($shared_types)::" <<<"$generator_syms")

hits=$(comm -12 <(echo "$generator_only") <(echo "$program_syms"))
if [ -n "$hits" ]; then
  echo "The program holds code of the network generator:"
  echo "$hits"
  exit 1
fi
echo "program holds no generator code"
