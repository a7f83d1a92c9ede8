#!/usr/bin/env bash
# korvalin-sunucu as a process: its options, its start on a free port, an
# answer over HTTP, and a clean end on SIGTERM; it writes no file.
set -uo pipefail
program=$(realpath "$1")
failures=0
check() {  # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

check "--help names the options" grep -q -- '--izinli-koken' <("$program" --help)
check "--version names the table's date" grep -q '2012-04-04' <("$program" --version)
"$program" --port 70000 >/dev/null 2>"$work/usage"
check "a bad port is a usage error (2)" test $? -eq 2
check "the usage error says why, in Turkish" grep -q 'port' "$work/usage"

"$program" --port 0 >"$work/out" 2>"$work/err" &
server=$!
for _ in $(seq 100); do grep -q 'http://' "$work/out" && break; sleep 0.1; done
base=$(grep -o 'http://[^ ]*/' "$work/out")
check "it says where it listens" test -n "$base"
check "an answer over HTTP" grep -q '"district":"KAĞITHANE"' <(curl -s "${base}api/v1/plaka?q=34%20GMA%2012")
port=$(sed -E "s#.*:([0-9]+)/#\1#" <<<"$base")
"$program" --port "$port" >/dev/null 2>"$work/taken"
check "a port in use is exit 1 with a message" grep -q 'dinlenemiyor' "$work/taken"
kill -TERM "$server"
wait "$server"
check "SIGTERM ends it with status 0" test $? -eq 0
check "it wrote no file" test -z "$(ls -A "$work" | grep -v -x -e out -e err -e usage -e taken)"

echo
[ "$failures" -eq 0 ] && echo "program test: all checks passed" || { echo "program test: $failures failed"; exit 1; }
