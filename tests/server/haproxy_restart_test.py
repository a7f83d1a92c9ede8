#!/usr/bin/python3
"""Restarts behind a load balancer lose nothing: three korvalin-sunucu on
loopback ports behind Debian's HAProxy, which checks each on /saglik, and wrk
against HAProxy. While wrk runs, each server in turn is stopped with SIGTERM,
waited for, started again on its port, and waited for until HAProxy counts
it up again. Passes when wrk saw no socket error (connect, read, write,
timeout) and no answer other than 2xx, every server ended with status 0, and
HAProxy had to retry no request: each server's lame duck time (its health
saying 503 while it still serves) let HAProxy see it go before it stopped
taking connections, so the retries configured below are a net that caught
nothing. Prints the requests, the failures, the latency and each restart's
times.

  haproxy_restart_test.py PROGRAM [SECONDS]      (default: 12 seconds of load)
"""
import os
import re
import select
import signal
import socket
import subprocess
import sys
import tempfile
import time

PROGRAM = os.path.realpath(sys.argv[1])
SECONDS = int(sys.argv[2]) if len(sys.argv) > 2 else 12
HERE = os.path.dirname(os.path.realpath(__file__))
PLATE_PATH = "/api/v1/plaka?q=34%20GMA%2012"
# Five health checks' time: HAProxy below sees a 503 within one.
LAME_DUCK_MS = 1000

# What an operator would put in front of several servers: health checks on
# /saglik every 200 ms, down at the first failure (a stopping server answers
# 503), up again after two good ones. A request that could not reach a
# server, or that a server closed on without a word, or that timed out, is
# tried again on another server (every retry is a redispatch): the API's
# requests are lookups, so replaying one is harmless. HAProxy keeps
# connections to the servers alive and shares idle ones between clients
# (http-reuse safe, its default). Only anomalies are logged (retries,
# redispatches, errors).
HAPROXY_CONFIG = """\
global
  maxconn 2048
  stats socket {work}/haproxy.sock mode 600 level admin
  log stderr format raw local0 info

defaults
  mode http
  log global
  option httplog
  option dontlog-normal
  timeout connect 1s
  timeout client 30s
  timeout server 5s
  timeout check 1s
  retries 3
  option redispatch 1
  retry-on conn-failure empty-response response-timeout
  http-reuse safe

frontend korvalin
  bind 127.0.0.1:{port}
  default_backend korvalin_sunucu

backend korvalin_sunucu
  balance roundrobin
  option httpchk GET /saglik
  http-check expect status 200
  default-server check inter 200ms fall 1 rise 2
{servers}
"""


def fail(message):
    print("FAIL " + message, flush=True)
    sys.exit(1)


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Server:
    """One korvalin-sunucu, started again on the same port after each stop."""

    def __init__(self, name, work):
        self.name = name
        self.work = work
        self.port = 0
        self.process = None
        self.runs = 0

    def start(self):
        self.runs += 1
        stderr = open(os.path.join(self.work, f"{self.name}-{self.runs}.err"), "w")
        # Behind a proxy every client has the proxy's address: no cap per
        # address.
        self.process = subprocess.Popen(
            [PROGRAM, "--port", str(self.port), "--adres-basina", "0", "--kapanis-bekleme", str(LAME_DUCK_MS),
             "--erisim-kaydi", "kapali"],
            stdout=subprocess.PIPE, stderr=stderr, text=True)
        stderr.close()
        ready, _, _ = select.select([self.process.stdout], [], [], 10)
        line = self.process.stdout.readline() if ready else ""
        match = re.search(r"http://127\.0\.0\.1:(\d+)/", line)
        if not match:
            self.process.kill()
            self.process.wait()
            with open(stderr.name) as said:
                fail(f"{self.name} did not start on port {self.port}: {line!r} {said.read()!r}")
        self.port = int(match.group(1))

    def stop(self, haproxy):
        """SIGTERM, then its exit status (negative: the signal that ended it,
        SIGKILL when it outlived 15 s), the seconds it took to exit, and
        those HAProxy took to see it down."""
        began = time.monotonic()
        self.process.send_signal(signal.SIGTERM)
        seen_down = None
        while self.process.poll() is None and time.monotonic() < began + 15:
            if seen_down is None and self.name not in haproxy.up():
                seen_down = time.monotonic() - began
            time.sleep(0.01)
        if self.process.poll() is None:
            self.process.kill()
        status = self.process.wait()
        exited = time.monotonic() - began
        self.process.stdout.close()
        # Started again once HAProxy has seen it gone, as a restart that
        # takes longer than a health check would be seen.
        if seen_down is None:
            if not haproxy.wait_for(lambda up: self.name not in up):
                fail(f"HAProxy never saw {self.name} down")
            seen_down = time.monotonic() - began
        return status, exited, seen_down


class HAProxy:
    def __init__(self, work, servers):
        self.work = work
        self.port = free_port()
        lines = "\n".join(f"  server {s.name} 127.0.0.1:{s.port}" for s in servers)
        config = os.path.join(work, "haproxy.cfg")
        with open(config, "w") as out:
            out.write(HAPROXY_CONFIG.format(work=work, port=self.port, servers=lines))
        check = subprocess.run(["haproxy", "-c", "-q", "-f", config], capture_output=True, text=True)
        if check.returncode != 0:
            fail("HAProxy refuses the configuration: " + check.stdout + check.stderr)
        self.log = open(os.path.join(work, "haproxy.log"), "w")
        # -db: in the foreground, as this process's child.
        self.process = subprocess.Popen(["haproxy", "-db", "-f", config], stdout=self.log, stderr=self.log)

    def ask(self, command):
        deadline = time.monotonic() + 5
        while True:
            try:
                with socket.socket(socket.AF_UNIX) as client:
                    client.connect(os.path.join(self.work, "haproxy.sock"))
                    client.sendall(command.encode() + b"\n")
                    answer = b""
                    while chunk := client.recv(65536):
                        answer += chunk
                    return answer.decode()
            except (FileNotFoundError, ConnectionRefusedError):
                if self.process.poll() is not None:
                    with open(self.log.name) as said:
                        fail("HAProxy ended: " + said.read())
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.05)

    def up(self):
        """The servers HAProxy sends requests to (those whose state is running)."""
        lines = self.ask("show servers state korvalin_sunucu").splitlines()
        header = next(line for line in lines if line.startswith("#")).lstrip("# ").split()
        name, state = header.index("srv_name"), header.index("srv_op_state")
        return {fields[name] for fields in (line.split() for line in lines[2:] if line.strip())
                if fields[state] == "2"}

    def wait_for(self, wanted, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if wanted(self.up()):
                return True
            time.sleep(0.02)
        return False

    def backend_counters(self):
        """The backend's retries, redispatches and errors from its statistics."""
        lines = self.ask("show stat").splitlines()
        header = lines[0].lstrip("# ").split(",")
        for line in lines[1:]:
            fields = dict(zip(header, line.split(",")))
            if fields.get("pxname") == "korvalin_sunucu" and fields.get("svname") == "BACKEND":
                return {key: fields[key] for key in ("wretr", "wredis", "econ", "eresp")}
        return {}

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)
        self.log.close()


def main():
    for tool in ("haproxy", "wrk"):
        if subprocess.run(["sh", "-c", f"command -v {tool}"], capture_output=True).returncode != 0:
            fail(f"{tool} is not installed (scripts/deps.sh installs it with the test packages)")
    work = tempfile.mkdtemp(prefix="korvalin-haproxy-")
    servers = [Server(f"s{i}", work) for i in (1, 2, 3)]
    haproxy = None
    load = None
    try:
        for server in servers:
            server.start()
        haproxy = HAProxy(work, servers)
        if not haproxy.wait_for(lambda up: len(up) == len(servers)):
            fail("HAProxy never saw the three servers up: " + haproxy.ask("show servers state"))

        load = subprocess.Popen(
            ["wrk", "-t2", "-c32", f"-d{SECONDS}s", "--latency", "-s", os.path.join(HERE, "restart_count.lua"),
             f"http://127.0.0.1:{haproxy.port}{PLATE_PATH}"],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        began = time.monotonic()
        time.sleep(2)  # the load under way before the first stop

        statuses = {}
        for server in servers:
            status, exited, seen_down = server.stop(haproxy)
            statuses[server.name] = status
            started = time.monotonic()
            server.start()
            if not haproxy.wait_for(lambda up: server.name in up):
                fail(f"HAProxy never saw {server.name} up again")
            print(f"{server.name}: SIGTERM; down in HAProxy after {seen_down:.2f} s, exited with status {status} "
                  f"after {exited:.2f} s; started again, up in HAProxy {time.monotonic() - started:.2f} s later",
                  flush=True)
        restarts_done = time.monotonic() - began

        output, _ = load.communicate(timeout=SECONDS + 30)
        print(output, end="", flush=True)
        counters = haproxy.backend_counters()
        print(f"HAProxy: retries {counters.get('wretr')}, redispatches {counters.get('wredis')}, "
              f"connection errors {counters.get('econ')}, response errors {counters.get('eresp')}")
        with open(haproxy.log.name) as log:
            anomalies = [line for line in log if "GET " in line]
        if anomalies:
            print(f"HAProxy logged {len(anomalies)} requests out of the ordinary, the first:")
            for line in anomalies[:10]:
                print("  " + line.rstrip())
        retried = int(counters.get("wretr") or 0) + int(counters.get("wredis") or 0)

        match = re.search(r"restart-test requests=(\d+) non2xx=(\d+) connect=(\d+) read=(\d+) write=(\d+) "
                          r"timeout=(\d+) p50_ms=([\d.]+) p99_ms=([\d.]+) max_ms=([\d.]+)", output)
        if not match:
            fail("wrk printed no summary")
        requests, non2xx, connect, read, write, timeout = map(int, match.groups()[:6])
        p50, p99, worst = map(float, match.groups()[6:])
        errors = connect + read + write + timeout
        print(f"requests {requests}, failures {errors + non2xx} (socket errors {errors}: connect {connect}, "
              f"read {read}, write {write}, timeout {timeout}; not 2xx {non2xx}), "
              f"latency p50 {p50:.2f} ms, p99 {p99:.2f} ms, max {worst:.2f} ms; "
              f"the three restarts took {restarts_done - 2:.2f} s of the {SECONDS} s", flush=True)

        failures = []
        if restarts_done > SECONDS:
            failures.append("the restarts outlasted the load")
        if requests == 0:
            failures.append("no request was answered")
        if errors or non2xx:
            failures.append("requests failed")
        if retried:
            failures.append("HAProxy had to retry requests: a server stopped taking connections before HAProxy "
                            "saw its health say 503")
        for name, status in statuses.items():
            if status != 0:
                with open(os.path.join(work, f"{name}-1.err")) as said:
                    failures.append(f"{name} ended with status {status}, saying {said.read()[-2000:]!r}")
        if failures:
            fail("; ".join(failures))
        print("ok   three restarts behind HAProxy under load, no request lost")
    finally:
        if load and load.poll() is None:
            load.kill()
            load.wait()
        for server in servers:
            if server.process and server.process.poll() is None:
                server.process.kill()
                server.process.wait()
        if haproxy:
            haproxy.stop()
        subprocess.run(["rm", "-rf", work])


if __name__ == "__main__":
    main()
