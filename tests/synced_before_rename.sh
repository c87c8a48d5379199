#!/usr/bin/env bash
# tests/synced_before_rename.sh FOLDER COMMAND [ARGS...]: runs the command
# in an empty working directory under strace and checks that every file it
# renamed into a folder named FOLDER (as the command names the path; not into
# a scratch folder of the network tool) reached the disk first: an fsync or
# fdatasync of that file came before its rename. After a power cut the target
# is then the old file or the whole new one, never an empty one.
set -uo pipefail
folder=${1:?usage: synced_before_rename.sh FOLDER COMMAND [ARGS...]}
shift
command -v strace > /dev/null || { echo "strace missing (scripts/install-deps installs it)"; exit 1; }
# The leak checker of a sanitized build does not work under ptrace.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log=$work/strace.log
mkdir "$work/cwd" && cd "$work/cwd" || exit 1
# One log per thread, so that no call is split by another thread's; each
# file here is synced and renamed by one thread.
strace -ff -y -s 4096 -o "$log" -e trace=fsync,fdatasync,rename,renameat,renameat2,linkat,close "$@" > /dev/null ||
  { echo "the command failed"; exit 1; }
awk -v folder="$folder" '
  # A file made without a name gets one by a link of its descriptor:
  # linkat(AT_FDCWD</dir>, "/proc/self/fd/5", AT_FDCWD</dir>, "/path/name", AT_SYMLINK_FOLLOW) = 0
  FNR == 1 { delete named; delete synced }
  /^linkat\(.*"\/proc\/self\/fd\/[0-9]+"/ && / = 0$/ {
    split($0, q, "\""); fd = q[2]; sub(/.*\//, "", fd); named[fd] = q[4]; next
  }
  /^close\([0-9]+/ { fd = $1; sub(/^close\(/, "", fd); sub(/[^0-9].*/, "", fd); delete named[fd]; next }
  # fsync(5</path/of/file>) = 0
  /^(fsync|fdatasync)\([0-9]+</ && / = 0$/ {
    fd = $1; sub(/^[a-z]*\(/, "", fd); sub(/<.*/, "", fd)
    if (fd in named) synced[named[fd]] = 1
    p = $0; sub(/^[^<]*</, "", p); sub(/>(\(deleted\))?\) = 0$/, "", p); synced[p] = 1; next
  }
  # rename("from", "to") = 0, renameat2(AT_FDCWD<...>, "from", AT_FDCWD<...>, "to", 0) = 0
  /^rename(at2?)?\(/ && / = 0$/ {
    n = split($0, q, "\"")
    from = q[2]; to = q[4]
    if (index(to, folder "/") != 1 && index(to, "/" folder "/") == 0) next
    if (to ~ /\/\.make_network-/) next
    ++renamed
    if (!(from in synced)) { print "renamed without a sync first: " from " -> " to; ++bad }
  }
  END {
    if (!renamed) { print "nothing was renamed into " folder; exit 1 }
    print renamed " files renamed into place, " (bad + 0) " of them without a sync"
    exit bad > 0
  }' "$log".*
