#!/usr/bin/env bash
# Whole-process benchmark of the command-line query in its three output
# forms over generated plates, side by side with an awk program that only
# splits and copies the same lines. Prints the median of each, the ratios
# (TSV to awk, JSON to TSV, the human form to TSV) and the peak memory of
# each form over ten times as many plates.
#   bench/sorgu.sh [PLATES] [RUNS]     (defaults: 1000000 plates, 10 runs)
#   KORVALIN_SORGU=path/to/korvalin-sorgu bench/sorgu.sh   (default build/bin/korvalin-sorgu)
#   KORVALIN_SORGU_BASELINE=path/to/korvalin-sorgu   another build, run in the same
#     hyperfine run beside this one (its forms named base-tsv, base-json,
#     base-human), with the ratios of this build to it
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
commands=(--command-name awk "awk '$awk_program' < $plates > /dev/null")
baseline=${KORVALIN_SORGU_BASELINE:-}
for side in "" ${baseline:+base-}; do
  program=$sorgu
  [ -n "$side" ] && program=$baseline
  commands+=(--command-name "${side}tsv" "$program --tsv < $plates > /dev/null"
             --command-name "${side}json" "$program --json < $plates > /dev/null"
             --command-name "${side}human" "$program < $plates > /dev/null")
done
hyperfine --warmup 2 --runs "$runs" --export-json "$work/times.json" "${commands[@]}" > /dev/null
python3 - "$work/times.json" "$count" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
median = {name: r["median"] for name, r in results.items()}
# Processor time (user + system, means): on a shared machine the wall time
# follows the load, which changes between one command's runs and the next.
cpu = {name: r["user"] + r["system"] for name, r in results.items()}
for name in median:
    print(f"{name:10} {median[name]*1000:8.1f} ms  median of {len(results[name]['times'])} over {sys.argv[2]} plates"
          f"  (processor {cpu[name]*1000:6.1f} ms)")
for side in ("", "base-"):
    if side + "tsv" not in median:
        continue
    print(f"{side}tsv/awk    {median[side + 'tsv']/median['awk']:6.2f}")
    print(f"{side}json/tsv   {median[side + 'json']/median[side + 'tsv']:6.2f}"
          f"  (processor {cpu[side + 'json']/cpu[side + 'tsv']:5.2f})")
    print(f"{side}human/tsv  {median[side + 'human']/median[side + 'tsv']:6.2f}")
if "base-tsv" in median:
    for form in ("tsv", "json", "human"):
        print(f"{form}/base-{form}  {median[form]/median['base-' + form]:6.2f}"
              f"  (processor {cpu[form]/cpu['base-' + form]:5.2f})")
PY

[ -n "${KORVALIN_SORGU_NO_MEMORY:-}" ] && exit 0
big=$((count * 10))
python3 bench/make_plates.py "$big" > "$work/big.txt"
for form in --tsv --json ""; do
  peak=$( { /usr/bin/time -f "%M" "$sorgu" $form < "$work/big.txt" > /dev/null; } 2>&1 | tail -1)
  echo "peak memory ${form:-(human)}: $((peak / 1024)) MB for $big plates"
done
