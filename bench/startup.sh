#!/usr/bin/env bash
# Start-up cost of Korvalin: wall time from process start to the first painted
# main window, and peak memory, against an empty borderless Qt window of the
# same size. Both run on the offscreen platform, alternating, after a warm-up.
# Prints the medians and the ratios (goal: 1.2 or less for both).
#   bench/startup.sh [runs]      runs per program, default 20
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
build=build

cmake --build "$build" --target korvalin_first_paint korvalin_empty_window_first_paint >/dev/null
export QT_QPA_PLATFORM=offscreen
programs=("$build/bench/korvalin_first_paint" "$build/bench/korvalin_empty_window_first_paint")
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

# One run: appends "milliseconds kilobytes" to the program's result file.
measure() {
  local program=$1 out=$2
  local start=$EPOCHREALTIME
  /usr/bin/time -f "%M" -o "$results/rss" "$program" 2>/dev/null
  local end=$EPOCHREALTIME
  echo "$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.2f", (e - s) * 1000 }') $(cat "$results/rss")" >>"$out"
}

for _ in 1 2 3; do for p in "${programs[@]}"; do timeout 10 "$p" 2>/dev/null; done; done  # warm the caches; a program that never quits stops the script here
for ((i = 0; i < runs; i++)); do
  for p in "${programs[@]}"; do measure "$p" "$results/$(basename "$p")"; done
done

median() {  # column of a result file
  sort -n -k"$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
k_ms=$(median "$results/korvalin_first_paint" 1);      k_kb=$(median "$results/korvalin_first_paint" 2)
e_ms=$(median "$results/korvalin_empty_window_first_paint" 1);  e_kb=$(median "$results/korvalin_empty_window_first_paint" 2)

printf '%-28s %12s %14s\n' "median of $runs runs" "time (ms)" "peak RSS (KiB)"
printf '%-28s %12s %14s\n' "Korvalin main window" "$k_ms" "$k_kb"
printf '%-28s %12s %14s\n' "empty Qt window" "$e_ms" "$e_kb"
awk -v km="$k_ms" -v em="$e_ms" -v kk="$k_kb" -v ek="$e_kb" \
  'BEGIN { printf "%-28s %12.2f %14.2f\n", "ratio (goal <= 1.2)", km / em, kk / ek }'
