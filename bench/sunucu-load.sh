#!/usr/bin/env bash
# Load benchmark of korvalin-sunucu beside the machine's HTTP ceiling: nginx
# serving a static file of the same size as the answer, in the same run.
# wrk (-t2 -c64 -d30s) on /api/v1/plaka?q=..., after a warm-up; prints
# requests per second, latency percentiles and the server's memory after the
# warm-up and after the run. Fails when the server errs, answers anything but
# 2xx, reaches under half of nginx's rate or grows over 20 % in memory.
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
pid $work/nginx/nginx.pid;
error_log $work/nginx/logs/error.log;
events { worker_connections 1024; }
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

summary korvalin-sunucu server
summary nginx nginx
server_rps=$(awk '/Requests\/sec/ { print $2 }' "$work/server.wrk")
nginx_rps=$(awk '/Requests\/sec/ { print $2 }' "$work/nginx.wrk")
echo "memory (RSS): $rss_warm KiB after warm-up, $rss_after KiB after the run"
python3 - "$server_rps" "$nginx_rps" "$rss_warm" "$rss_after" <<'PY'
import sys
server, nginx, warm, after = map(float, sys.argv[1:])
ratio, growth = server / nginx, (after - warm) / warm
print(f"rate: {ratio:.2f} of nginx's (at least 0.50); memory: {growth * 100:+.1f} % (at most +20 %)")
sys.exit(0 if ratio >= 0.5 and growth <= 0.2 else 1)
PY
if grep -q -e 'Socket errors' -e 'Non-2xx' "$work/server.wrk"; then
  echo "korvalin-sunucu: socket errors or non-2xx answers" >&2
  exit 1
fi
