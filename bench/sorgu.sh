#!/usr/bin/env bash
# Whole-process benchmark of the command-line query: korvalin-sorgu --tsv over
# generated plates, side by side with an awk program that only splits and
# copies the same lines. Prints both times, the ratio and peak memory.
#   bench/sorgu.sh [PLATES] [RUNS]     (defaults: 1000000 plates, 10 runs)
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-1000000}
runs=${2:-10}
sorgu=build/bin/korvalin-sorgu
[ -x "$sorgu" ] || { echo "build first: scripts/test or cmake --build build" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 bench/make_plates.py "$count" > "$work/plates.txt"

awk_cmd="awk '{print \$0 \"\\t\" \$1 \"\\t\" \$2}' < $work/plates.txt > /dev/null"
sorgu_cmd="$sorgu --tsv < $work/plates.txt > /dev/null"

if command -v hyperfine > /dev/null; then
  hyperfine --warmup 2 --runs "$runs" --export-json "$work/times.json" "$awk_cmd" "$sorgu_cmd" > /dev/null
  python3 - "$work/times.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
awk, sorgu = r[0]["mean"], r[1]["mean"]
print(f"awk:            {awk*1000:8.1f} ms (mean of {len(r[0]['times'])})")
print(f"korvalin-sorgu: {sorgu*1000:8.1f} ms (mean of {len(r[1]['times'])})")
print(f"ratio:          {sorgu/awk:8.2f}")
PY
else
  best() { local b=999999; for _ in $(seq "$runs"); do
      local s e; s=$(date +%s%N); sh -c "$1"; e=$(date +%s%N)
      local t=$(( (e - s) / 1000000 )); [ "$t" -lt "$b" ] && b=$t; done; echo "$b"; }
  a=$(best "$awk_cmd"); k=$(best "$sorgu_cmd")
  echo "awk:            $a ms (best of $runs)"
  echo "korvalin-sorgu: $k ms (best of $runs)"
  python3 -c "print(f'ratio:          {$k/$a:8.2f}')"
fi
peak=$( { /usr/bin/time -f "%M" sh -c "$sorgu_cmd"; } 2>&1 | tail -1)
echo "korvalin-sorgu peak memory: ${peak} KB for $count plates"
half=$( { python3 bench/make_plates.py $((count / 10)) | /usr/bin/time -f "%M" "$sorgu" --tsv > /dev/null; } 2>&1 | tail -1)
echo "korvalin-sorgu peak memory: ${half} KB for $((count / 10)) plates"
