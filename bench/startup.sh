#!/usr/bin/env bash
# Start-up cost of Korvalin on a real X server (Xvfb, no window manager):
# wall time from the process's start to its main window mapped, and peak
# memory half a second later, against a bare borderless Qt window of the same
# size. The two run in alternating pairs after a warm-up. Prints the medians
# and the ratios (goal: 1.1 or less for both).
#   bench/startup.sh [runs]      pairs to run, default 20
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
build=build

cmake -S . -B "$build" -DKORVALIN_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target korvalin_startup_main_window korvalin_startup_bare_window >/dev/null
programs=("$build/bench/korvalin_startup_main_window" "$build/bench/korvalin_startup_bare_window")
results=$(mktemp -d)

# A display of its own, so that no other window is in the way.
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$results"' EXIT
export DISPLAY=$display
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# One run: appends "milliseconds kilobytes" to the program's result file.
# The program was started at `start` and prints when it was mapped.
measure() {
  local program=$1 out=$2 start report
  start=$EPOCHREALTIME
  report=$(timeout 10 "$program" 2>/dev/null)
  awk -v s="$start" -v r="$report" 'BEGIN { split(r, f, " "); printf "%.2f %d\n", f[1] / 1000 - s * 1000, f[2] }' >>"$out"
}

for _ in 1 2 3; do for p in "${programs[@]}"; do measure "$p" /dev/null; done; done  # warm the caches
for ((i = 0; i < runs; i++)); do
  for p in "${programs[@]}"; do measure "$p" "$results/$(basename "$p")"; done
done

median() {  # column of a result file
  sort -n -k"$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
k=$results/korvalin_startup_main_window
b=$results/korvalin_startup_bare_window
k_ms=$(median "$k" 1); k_kb=$(median "$k" 2)
b_ms=$(median "$b" 1); b_kb=$(median "$b" 2)

printf '%-28s %18s %14s\n' "median of $runs pairs" "time to mapped (ms)" "peak RSS (KiB)"
printf '%-28s %18s %14s\n' "Korvalin main window" "$k_ms" "$k_kb"
printf '%-28s %18s %14s\n' "bare Qt window" "$b_ms" "$b_kb"
awk -v km="$k_ms" -v bm="$b_ms" -v kk="$k_kb" -v bk="$b_kb" \
  'BEGIN { printf "%-28s %18.2f %14.2f\n", "ratio (goal <= 1.1)", km / bm, kk / bk }'
