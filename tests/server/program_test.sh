#!/usr/bin/env bash
# korvalin-sunucu as a process: its options, its start on a free port, an
# answer over HTTP, SIGHUP ignored, a stop in order on SIGTERM with answers
# due, a refusal to start with too few descriptors; as a tool server (--mcp), its
# end on SIGTERM while it waits for input and its exit when it cannot write
# an answer; it writes no file.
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
check "--version names the table's date" grep -q 'tablo tarihi 04.04.2012' <("$program" --version)
# Its own texts in the user's language: English where the locale asks for
# it, and otherwise (Turkish, C, a language it does not speak) the same
# bytes as with no locale at all.
in_locale() {  # in_locale LANG [LANGUAGE] -- ARGS...: the program's output and errors
  local lang=$1 language=$2
  shift 3
  env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$lang" ${language:+LANGUAGE=$language} "$program" "$@" 2>&1
}
check "--help in English under en_US" grep -q '^Usage: korvalin-sunucu \[--adres ADDRESS\]' <(in_locale en_US.UTF-8 '' -- --help)
check "--version in English under en_US" \
  grep -qx 'korvalin-sunucu [0-9.]* (Version [0-9.]*), table dated 04.04.2012' <(in_locale en_US.UTF-8 '' -- --version)
check "a usage error in English under LANGUAGE=en" \
  grep -q '^korvalin-sunucu: --port needs a number from 0 to 65535: 70000$' <(in_locale tr_TR.UTF-8 en -- --port 70000)
for lang in tr_TR.UTF-8 C de_DE.UTF-8; do
  for args in --help --version "--port 70000"; do
    # shellcheck disable=SC2086 # the arguments are meant to be split
    check "$args under $lang as with no locale" \
      cmp -s <(in_locale "$lang" '' -- $args) <(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE -u LANG "$program" $args 2>&1)
  done
done
check "--version in Turkish" \
  grep -qx 'korvalin-sunucu [0-9.]* (Versiyon [0-9.]*), tablo tarihi 04.04.2012' <(in_locale tr_TR.UTF-8 '' -- --version)

"$program" --port 70000 >/dev/null 2>"$work/usage"
check "a bad port is a usage error (2)" test $? -eq 2
check "the usage error says why, in Turkish" grep -q 'port' "$work/usage"
"$program" --hizmet >/dev/null 2>"$work/service"
check "--hizmet, a Windows service, is refused here (2)" test $? -eq 2
check "... saying that systemd starts it" grep -q "yalnız Windows'ta: Linux'ta sunucuyu systemd başlatır" "$work/service"

"$program" --port 0 >"$work/out" 2>"$work/err" &
server=$!
for _ in $(seq 100); do grep -q 'http://' "$work/out" && break; sleep 0.1; done
base=$(grep -o 'http://[^ ]*/' "$work/out")
check "it says where it listens" test -n "$base"
check "an answer over HTTP" grep -q '"district":"KAĞITHANE"' <(curl -s "${base}api/v1/plaka?q=34%20GMA%2012")
port=$(sed -E "s#.*:([0-9]+)/#\1#" <<<"$base")
"$program" --port "$port" >/dev/null 2>"$work/taken"
check "a port in use is exit 1 with a message that says why" grep -q 'dinlenemiyor: adres kullanımda' "$work/taken"
# The access log: a JSON line a request on standard error, naming the route
# and not the plate.
sleep 0.2
check "the access log names the route, not the plate" \
  grep -q '"method":"GET","route":"/api/v1/plaka","status":200' "$work/err"
check "... and never the plate asked" test -z "$(grep 'GMA' "$work/err")"
check "without --olcumler there is no /metrics" test "$(curl -s -o /dev/null -w '%{http_code}' "${base}metrics")" = 404
kill -HUP "$server"
sleep 0.2
check "SIGHUP leaves it serving" grep -q '"status":"ok"' <(curl -s "${base}saglik")

# 900 requests pipelined on one connection (17 MB of answers, more than the
# system's socket buffers hold), SIGTERM at once: every answer arrives, the
# last says close, and the server ends with status 0.
python3 - "$port" "$server" >"$work/drain" <<'PY'
import os, signal, socket, sys
port, pid = int(sys.argv[1]), int(sys.argv[2])
client = socket.create_connection(("127.0.0.1", port))
client.sendall(b"GET /api/v1/openapi.json HTTP/1.1\r\nHost: x\r\n\r\n" * 900)
os.kill(pid, signal.SIGTERM)
data = b""
while chunk := client.recv(1 << 20):
    data += chunk
last = data.rfind(b"HTTP/1.1 200")
print(data.count(b"HTTP/1.1 200"), data.count(b"Connection: close"), data.find(b"Connection: close", last) > last)
PY
wait "$server"
check "SIGTERM ends it with status 0" test $? -eq 0
check "... after every answer due, the last saying close" test "$(cat "$work/drain")" = "900 1 True"

# Metrics, when asked for, in a form Prometheus's own checker accepts.
"$program" --port 0 --olcumler --erisim-kaydi kapali >"$work/metrics-out" 2>"$work/metrics-err" &
watched=$!
for _ in $(seq 100); do grep -q 'http://' "$work/metrics-out" && break; sleep 0.1; done
metrics_base=$(grep -o 'http://[^ ]*/' "$work/metrics-out")
curl -s "${metrics_base}api/v1/plaka?q=34%20GMA%2012" "${metrics_base}yok" >/dev/null
curl -s "${metrics_base}metrics" >"$work/metrics"
check "--olcumler: /metrics counts the requests" grep -q 'korvalin_http_requests_total{route="/api/v1/plaka",status="200"} 1' "$work/metrics"
check "... and promtool finds nothing to say" sh -c "promtool check metrics <'$work/metrics' >'$work/promtool' 2>&1 && ! test -s '$work/promtool'"
check "--erisim-kaydi kapali: no log line" test ! -s "$work/metrics-err"
kill -TERM "$watched"
wait "$watched"

# Under systemd (Type=notify): READY=1 once it listens, STOPPING=1 when a
# stop begins, through the socket named in NOTIFY_SOCKET.
python3 - "$program" "$work/notify" >"$work/notified" <<'PY'
import os, signal, socket, subprocess, sys
program, path = sys.argv[1], sys.argv[2]
manager = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
manager.bind(path)
manager.settimeout(10)
server = subprocess.Popen([program, "--port", "0"], env=dict(os.environ, NOTIFY_SOCKET=path),
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
ready = manager.recv(256).decode()
listening = "dinliyor" in server.stdout.readline()
server.send_signal(signal.SIGTERM)
stopping = manager.recv(256).decode()
print(ready.splitlines()[0], listening, stopping.splitlines()[0], server.wait())
PY
check "a service manager hears READY=1 once it listens, STOPPING=1 on SIGTERM" \
  test "$(cat "$work/notified")" = "READY=1 True STOPPING=1 0"

# Threads: one for each processor it may use, the watcher of stop requests
# and the access log's writer.
if [ "$(nproc)" -ge 2 ]; then
  taskset -c 0,1 "$program" --port 0 >"$work/pinned" &
  pinned=$!
  for _ in $(seq 100); do grep -q 'http://' "$work/pinned" && break; sleep 0.1; done
  check "under taskset -c 0,1: two threads serve" test "$(ls /proc/$pinned/task | wc -l)" -eq 4
  kill -TERM "$pinned"
  wait "$pinned"
fi

# Too few descriptors to serve anyone: it says so and does not start.
(ulimit -n 16 && exec "$program" --port 0) >"$work/few-out" 2>"$work/few-err"
check "too few open files: exit 1, never a claim to listen" test $? -eq 1 -a ! -s "$work/few-out"
check "... with a line that says why" grep -q 'açık dosya sınırı çok düşük (16)' "$work/few-err"

# The tool server waiting on an open input: SIGTERM must end it, not wait for
# the input to close. The input is a FIFO held open here, outside $work.
fifo_dir=$(mktemp -d)
trap 'rm -rf "$work" "$fifo_dir"' EXIT
mkfifo "$fifo_dir/in"
"$program" --mcp <"$fifo_dir/in" >"$work/mcp-out" 2>"$work/mcp-err" &
mcp=$!
exec {feed}>"$fifo_dir/in"
echo '{"jsonrpc":"2.0","id":1,"method":"ping"}' >&"$feed"
for _ in $(seq 100); do grep -q '"id":1' "$work/mcp-out" && break; sleep 0.1; done
check "--mcp answers while its input stays open" grep -q '"result":{}' "$work/mcp-out"
kill -TERM "$mcp"
for _ in $(seq 50); do kill -0 "$mcp" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$mcp" 2>/dev/null; then
  check "--mcp ends on SIGTERM while waiting for input" false
  kill -KILL "$mcp"
else
  check "--mcp ends on SIGTERM while waiting for input" true
fi
wait "$mcp" 2>/dev/null
exec {feed}>&-

# An answer that cannot be written: exit 1 and one line saying so.
echo '{"jsonrpc":"2.0","id":1,"method":"ping"}' | "$program" --mcp >/dev/full 2>"$work/full"
check "--mcp exits 1 when its answer cannot be written" test $? -eq 1
check "... with one line on stderr saying so" test "$(wc -l <"$work/full")" -eq 1 -a -n "$(grep 'yazılamadı' "$work/full")"

check "it wrote no file" test -z "$(ls -A "$work" | grep -v -x -e out -e err -e usage -e service -e taken -e drain -e notify -e notified -e pinned -e metrics -e metrics-out -e metrics-err -e promtool -e few-out -e few-err -e mcp-out -e mcp-err -e full)"

echo
[ "$failures" -eq 0 ] && echo "program test: all checks passed" || { echo "program test: $failures failed"; exit 1; }
