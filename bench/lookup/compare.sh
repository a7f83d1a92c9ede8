#!/usr/bin/env bash
# ParsePlate and LookupPlate per plate, side by side with an earlier
# revision: builds that revision's benchmark once (build-baseline/, from
# `git archive`), then runs both benchmarks in turn, RUNS times each,
# alternating, and prints the median time per plate of each and their ratio.
#   bench/lookup/compare.sh [REVISION] [RUNS]   (defaults: 28e854b, 9)
#   KORVALIN_LOOKUP_BASELINE=path/to/benchmark   a baseline built elsewhere, instead of REVISION's
set -euo pipefail
cd "$(dirname "$0")/../.."
revision=${1:-28e854b}
runs=${2:-9}
current=${KORVALIN_LOOKUP_BENCHMARK:-build/bench/korvalin_lookup_benchmark}
[ -x "$current" ] || { echo "build first: cmake --build build --target korvalin_lookup_benchmark" >&2; exit 1; }

baseline_program=${KORVALIN_LOOKUP_BASELINE:-}
if [ -z "$baseline_program" ]; then
  baseline=build-baseline/$revision
  # The target's name at that revision: korvalin_lookup_benchmark, earlier lookup_benchmark.
  baseline_program=$(ls "$baseline"/build/bench/{korvalin_lookup_benchmark,lookup_benchmark} 2> /dev/null | head -1 || true)
  if [ -z "$baseline_program" ]; then
    rm -rf "$baseline" && mkdir -p "$baseline/src"
    git archive "$revision" | tar -x -C "$baseline/src"
    cmake -S "$baseline/src" -B "$baseline/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DKORVALIN_BUILD_TESTS=OFF -DKORVALIN_BUILD_BENCHMARKS=ON > /dev/null
    cmake --build "$baseline/build" --target korvalin_lookup_benchmark 2> /dev/null ||
      cmake --build "$baseline/build" --target lookup_benchmark
    baseline_program=$(ls "$baseline"/build/bench/{korvalin_lookup_benchmark,lookup_benchmark} 2> /dev/null | head -1)
  fi
  revision_name=$revision
else
  revision_name=baseline
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for i in $(seq "$runs"); do
  for side in baseline current; do
    program=$current
    [ "$side" = baseline ] && program=$baseline_program
    "$program" --benchmark_filter='^BM_(ParsePlate|LookupPlate)$' --benchmark_min_time=0.5 \
      --benchmark_format=json > "$work/$side-$i.json" 2> /dev/null
  done
done
python3 - "$work" "$runs" "$revision_name" <<'PY'
import json, statistics, sys
work, runs, revision = sys.argv[1], int(sys.argv[2]), sys.argv[3]
def times(side, name):
    return [next(b["cpu_time"] for b in json.load(open(f"{work}/{side}-{i}.json"))["benchmarks"] if b["name"] == name)
            for i in range(1, runs + 1)]
for name in ("BM_ParsePlate", "BM_LookupPlate"):
    base, now = statistics.median(times("baseline", name)), statistics.median(times("current", name))
    print(f"{name[3:]:12} {revision}: {base:7.1f} ns  now: {now:7.1f} ns  now/{revision}: {now / base:5.2f}"
          f"  (medians of {runs})")
PY
