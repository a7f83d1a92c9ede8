#!/usr/bin/env bash
# Load benchmark of korvalin-sunucu beside the machine's HTTP ceiling: nginx
# serving a static file of the same size as the answer, in the same run.
#  1. wrk (-t2 -c64 -d30s) on /api/v1/plaka?q=..., after a warm-up, for both;
#  2. the same while 64 slow keep-alive clients (a request every 4 s each)
#     are connected, for both;
#  3. for each kind of hostile client (bench/hostile_clients.py: 2,000 idle
#     connections, 300 heads sent a byte a second, 64 slow keep-alive
#     clients, 8 endless chunked bodies), a good client's worst, median and
#     99th-percentile wait over 100 requests, for both;
#  4. the server's memory: after the warm-up, after the first run, and its
#     peak (VmHWM) after all the hostile clients.
# Prints requests per second, latency percentiles, the rates as fractions of
# nginx's, and the waits. Fails when the server errs, answers anything but
# 2xx under load, reaches under half of nginx's rate, grows over 20 % in
# memory across the first run, or fails a good client under attack.
#   bench/sunucu-load.sh [SECONDS] [PLATE]     (defaults: 30, "34 GMA 12")
# Only loopback addresses are used.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
plate=${2:-34 GMA 12}
source scripts/deps.sh
korvalin_install_deps bench
server_bin=${KORVALIN_SUNUCU:-$PWD/build/bin/korvalin-sunucu}
[ -x "$server_bin" ] || { echo "build first: scripts/test or cmake --build build" >&2; exit 1; }

work=$(mktemp -d)
server=
nginx_started=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  [ -n "$nginx_started" ] && nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" -s quit 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

"$server_bin" --port 0 >"$work/server.out" &
server=$!
for _ in $(seq 50); do grep -q 'http://' "$work/server.out" && break; sleep 0.1; done
base=$(grep -o 'http://[^ ]*/' "$work/server.out")
query="api/v1/plaka?q=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1]))' "$plate")"
curl -sf "$base$query" >"$work/answer.json"
size=$(stat -c %s "$work/answer.json")

# nginx on a free loopback port, serving a file of the same size.
mkdir -p "$work/nginx/html/api/v1" "$work/nginx/logs"
cp "$work/answer.json" "$work/nginx/html/api/v1/plaka.json"
nginx_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
cat >"$work/nginx/nginx.conf" <<CONF
worker_processes auto;
worker_rlimit_nofile 20000;
pid $work/nginx/nginx.pid;
error_log $work/nginx/logs/error.log;
events { worker_connections 8192; }
http {
  access_log off;
  default_type application/json;
  server {
    listen 127.0.0.1:$nginx_port;
    root $work/nginx/html;
  }
}
CONF
chmod 755 "$work"  # nginx's workers run as another user
chmod -R a+rX "$work/nginx"
nginx -p "$work/nginx" -c "$work/nginx/nginx.conf"
nginx_started=yes
nginx_url="http://127.0.0.1:$nginx_port/api/v1/plaka.json"
curl -sf "$nginx_url" | cmp -s - "$work/answer.json" || { echo "nginx does not serve the same bytes" >&2; exit 1; }

rss_kib() { ps -o rss= -p "$server" | tr -d ' '; }
run_wrk() {  # run_wrk NAME URL SECONDS
  wrk -t2 -c64 -d"$3s" --latency "$2" >"$work/$1.wrk"
}
summary() {  # the figures of one wrk run on one line
  awk -v name="$1" '
    /Requests\/sec/ { rps = $2 }
    /^ +50%/ { p50 = $2 } /^ +75%/ { p75 = $2 } /^ +90%/ { p90 = $2 } /^ +99%/ { p99 = $2 }
    /Socket errors/ { errors = $0 } /Non-2xx/ { non2xx = $NF }
    END { printf "%-16s %10s req/s   p50 %8s  p75 %8s  p90 %8s  p99 %8s   non-2xx %s  %s\n",
          name, rps, p50, p75, p90, p99, (non2xx == "" ? 0 : non2xx), errors }' "$work/$2.wrk"
}

echo "answer: $size bytes ($plate); wrk -t2 -c64 -d${seconds}s on $(nproc) cores"
run_wrk warmup "$base$query" 5
rss_warm=$(rss_kib)
run_wrk server "$base$query" "$seconds"
rss_after=$(rss_kib)
run_wrk nginx "$nginx_url" "$seconds"

# The same beside 64 slow keep-alive clients.
server_port=$(sed -E 's#.*:([0-9]+)/#\1#' <<<"$base")
hostile=bench/hostile_clients.py
python3 "$hostile" "$server_port" "/$query" keepalive --hold "$((seconds + 2))" &
slow=$!
sleep 2
run_wrk server-slow "$base$query" "$seconds"
wait "$slow"
python3 "$hostile" "$nginx_port" /api/v1/plaka.json keepalive --hold "$((seconds + 2))" &
slow=$!
sleep 2
run_wrk nginx-slow "$nginx_url" "$seconds"
wait "$slow"

summary korvalin-sunucu server
summary nginx nginx
summary "korvalin (slow)" server-slow
summary "nginx (slow)" nginx-slow
rps() { awk '/Requests\/sec/ { print $2 }' "$work/$1.wrk"; }
echo "memory (RSS): $rss_warm KiB after warm-up, $rss_after KiB after the run"

# A good client's wait beside each kind of hostile client.
echo
printf '%-10s %-16s %9s %9s %9s %7s\n' kind server "worst ms" "median" p99 failed
: >"$work/waits"
for kind in idle slowloris keepalive chunked; do
  for target in "korvalin-sunucu $server_port /$query" "nginx $nginx_port /api/v1/plaka.json"; do
    read -r name port path <<<"$target"
    line=$(python3 "$hostile" "$port" "$path" "$kind")
    echo "$name $line" >>"$work/waits"
    python3 -c 'import json, sys; w = json.loads(sys.argv[3]); print("%-10s %-16s %9.1f %9.1f %9.1f %7d" % (sys.argv[1], sys.argv[2], w["worst_ms"], w["median_ms"], w["p99_ms"], w["failed"]))' \
      "$kind" "$name" "$line"
  done
done
peak=$(awk '/VmHWM/ { print $2 }' "/proc/$server/status")
echo "korvalin-sunucu peak memory (VmHWM) after the hostile clients: $peak KiB"

python3 - "$(rps server)" "$(rps nginx)" "$(rps server-slow)" "$(rps nginx-slow)" "$rss_warm" "$rss_after" <<'PY'
import sys
server, nginx, server_slow, nginx_slow, warm, after = map(float, sys.argv[1:])
growth = (after - warm) / warm
print(f"rate: {server / nginx:.2f} of nginx's; with slow clients: {server_slow / nginx:.2f} of nginx's plain rate, "
      f"{server_slow / nginx_slow:.2f} of nginx's beside the same clients; memory: {growth * 100:+.1f} % (at most +20 %)")
sys.exit(0 if server / nginx >= 0.5 and growth <= 0.2 else 1)
PY
if grep -q -e 'Socket errors' -e 'Non-2xx' "$work/server.wrk"; then
  echo "korvalin-sunucu: socket errors or non-2xx answers" >&2
  exit 1
fi
if grep '^korvalin-sunucu' "$work/waits" | grep -qv '"failed": 0'; then
  echo "korvalin-sunucu: a good client failed beside hostile clients" >&2
  exit 1
fi
