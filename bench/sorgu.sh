#!/usr/bin/env bash
# Whole-process benchmark of the command-line query in its three output
# forms over generated plates, side by side with an awk program that only
# splits and copies the same lines. Prints the median of each, the ratios
# (TSV to awk, JSON to TSV, the human form to TSV) and the peak memory of
# each form over ten times as many plates.
#   bench/sorgu.sh [PLATES] [RUNS]     (defaults: 1000000 plates, 10 runs)
#   KORVALIN_SORGU=path/to/korvalin-sorgu bench/sorgu.sh   (default build/bin/korvalin-sorgu)
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-1000000}
runs=${2:-10}
sorgu=${KORVALIN_SORGU:-build/bin/korvalin-sorgu}
[ -x "$sorgu" ] || { echo "build first: scripts/test or cmake --build build" >&2; exit 1; }
command -v hyperfine > /dev/null || { echo "needs hyperfine (apt-get install hyperfine)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 bench/make_plates.py "$count" > "$work/plates.txt"

plates="$work/plates.txt"
awk_program='{print $0 "\t" $1 "\t" $2}'
hyperfine --warmup 2 --runs "$runs" --export-json "$work/times.json" \
  --command-name awk --command-name tsv --command-name json --command-name human \
  "awk '$awk_program' < $plates > /dev/null" \
  "$sorgu --tsv < $plates > /dev/null" \
  "$sorgu --json < $plates > /dev/null" \
  "$sorgu < $plates > /dev/null" > /dev/null
python3 - "$work/times.json" "$count" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
median = {name: r["median"] for name, r in results.items()}
for name in ("awk", "tsv", "json", "human"):
    print(f"{name:6} {median[name]*1000:8.1f} ms  median of {len(results[name]['times'])} over {sys.argv[2]} plates")
print(f"tsv/awk    {median['tsv']/median['awk']:6.2f}")
print(f"json/tsv   {median['json']/median['tsv']:6.2f}")
print(f"human/tsv  {median['human']/median['tsv']:6.2f}")
PY

big=$((count * 10))
python3 bench/make_plates.py "$big" > "$work/big.txt"
for form in --tsv --json ""; do
  peak=$( { /usr/bin/time -f "%M" "$sorgu" $form < "$work/big.txt" > /dev/null; } 2>&1 | tail -1)
  echo "peak memory ${form:-(human)}: $((peak / 1024)) MB for $big plates"
done
