#!/usr/bin/env bash
# LookupPlate per plate, side by side with an earlier revision: builds that
# revision's lookup_benchmark once (build-baseline/, from `git archive`),
# then runs both benchmarks in turn, RUNS times each, alternating, and prints
# the median time per plate of each and their ratio.
#   bench/lookup/compare.sh [REVISION] [RUNS]   (defaults: 28e854b, 9)
set -euo pipefail
cd "$(dirname "$0")/../.."
revision=${1:-28e854b}
runs=${2:-9}
current=${KORVALIN_LOOKUP_BENCHMARK:-build/bench/korvalin_lookup_benchmark}
[ -x "$current" ] || { echo "build first: cmake --build build --target korvalin_lookup_benchmark" >&2; exit 1; }

baseline=build-baseline/$revision
if [ ! -x "$baseline/build/bench/lookup_benchmark" ]; then
  rm -rf "$baseline" && mkdir -p "$baseline/src"
  git archive "$revision" | tar -x -C "$baseline/src"
  cmake -S "$baseline/src" -B "$baseline/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKORVALIN_BUILD_TESTS=OFF -DKORVALIN_BUILD_BENCHMARKS=ON > /dev/null
  cmake --build "$baseline/build" --target lookup_benchmark
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for i in $(seq "$runs"); do
  for side in baseline current; do
    program=$current
    [ "$side" = baseline ] && program=$baseline/build/bench/lookup_benchmark
    "$program" --benchmark_filter='^BM_LookupPlate$' --benchmark_min_time=0.5 \
      --benchmark_format=json > "$work/$side-$i.json" 2> /dev/null
  done
done
python3 - "$work" "$runs" "$revision" <<'PY'
import json, statistics, sys
work, runs, revision = sys.argv[1], int(sys.argv[2]), sys.argv[3]
def times(side):
    return [json.load(open(f"{work}/{side}-{i}.json"))["benchmarks"][0]["cpu_time"] for i in range(1, runs + 1)]
base, now = statistics.median(times("baseline")), statistics.median(times("current"))
print(f"LookupPlate at {revision}: {base:7.1f} ns per plate (median of {runs})")
print(f"LookupPlate now:        {now:7.1f} ns per plate (median of {runs})")
print(f"now / {revision}:       {now / base:7.2f}")
PY
