#!/usr/bin/python3
"""Hostile clients against an HTTP server on loopback, and a good client's
wait meanwhile.

  hostile_clients.py PORT PATH KIND [--probes N] [--hold SECONDS]

KIND is one of
  idle       2,000 connections that never send a byte (250 from each of
             127.0.0.2 to 127.0.0.9), opened again when the server closes them
  slowloris  300 connections that send a request head a byte a second
             (150 from each of 127.0.0.2 and 127.0.0.3)
  keepalive  64 clients that ask for PATH every 4 s on one connection each
  chunked    8 clients that send an endless chunked body as fast as they can
  none       no one
While they run, a good client (127.0.0.1) asks for PATH on a new connection
N times (default 100), 20 ms apart, and the script prints one line of JSON:
its worst, median and 99th-percentile wait in milliseconds and how many of its
requests failed; with --hold, the hostile clients then keep on for SECONDS
more and nothing is probed (for driving a load generator beside them).
"""
import argparse
import json
import selectors
import socket
import sys
import threading
import time

HOST = "127.0.0.1"


def connect(port, source):
    sock = socket.socket()
    sock.setblocking(False)
    sock.bind((source, 0))
    try:
        sock.connect((HOST, port))
    except BlockingIOError:
        pass
    return sock


class Attack(threading.Thread):
    """Runs one kind of hostile client until stopped."""

    def __init__(self, kind, port, path):
        super().__init__(daemon=True)
        self.kind, self.port, self.path = kind, port, path
        self.stopping = threading.Event()
        self.selector = selectors.DefaultSelector()
        self.opened = 0

    def run(self):
        if self.kind == "none":
            return
        getattr(self, "run_" + self.kind)()

    def open_many(self, count, per_address, state):
        socks = []
        for i in range(count):
            source = "127.0.0.%d" % (2 + i // per_address)
            try:
                sock = connect(self.port, source)
            except OSError:
                continue
            self.opened += 1
            socks.append(sock)
            self.selector.register(sock, selectors.EVENT_READ, dict(state, source=source))
        return socks

    def reopen(self, key):
        self.selector.unregister(key.fileobj)
        key.fileobj.close()
        try:
            sock = connect(self.port, key.data["source"])
        except OSError:
            return
        self.opened += 1
        data = dict(key.data)
        data["sent"] = 0
        self.selector.register(sock, selectors.EVENT_READ, data)

    def drain(self, timeout):
        """Reads and drops what the server sends; opens again what it closed."""
        for key, _ in self.selector.select(timeout):
            try:
                data = key.fileobj.recv(65536)
            except (BlockingIOError, InterruptedError):
                continue
            except OSError:
                data = b""
            if not data:
                self.reopen(key)

    def run_idle(self):
        self.open_many(2000, 250, {})
        while not self.stopping.is_set():
            self.drain(0.2)

    def run_slowloris(self):
        head = ("GET %s HTTP/1.1\r\nHost: x\r\nX-Yavas: " % self.path).encode() + b"a" * 100000
        self.open_many(300, 150, {"sent": 0})
        while not self.stopping.is_set():
            start = time.monotonic()
            for key in list(self.selector.get_map().values()):
                sent = key.data["sent"]
                try:
                    key.fileobj.send(head[sent:sent + 1])
                    key.data["sent"] = sent + 1
                except (BlockingIOError, InterruptedError):
                    pass
                except OSError:
                    self.reopen(key)
            while time.monotonic() - start < 1 and not self.stopping.is_set():
                self.drain(0.1)

    def run_keepalive(self):
        request = ("GET %s HTTP/1.1\r\nHost: x\r\n\r\n" % self.path).encode()
        socks = self.open_many(64, 64, {})
        time.sleep(0.2)
        while not self.stopping.is_set():
            start = time.monotonic()
            for key in list(self.selector.get_map().values()):
                try:
                    key.fileobj.send(request)
                except OSError:
                    self.reopen(key)
            while time.monotonic() - start < 4 and not self.stopping.is_set():
                self.drain(0.1)
        del socks

    def run_chunked(self):
        head = b"POST /api/v1/plakalar HTTP/1.1\r\nHost: x\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\n\r\n"
        chunk = b"10000\r\n" + (b"34 GMA 12\n" * 6554)[:0x10000] + b"\r\n"
        self.open_many(8, 8, {"sent": 0})
        while not self.stopping.is_set():
            for key in list(self.selector.get_map().values()):
                try:
                    if key.data["sent"] == 0:
                        key.fileobj.send(head)
                        key.data["sent"] = 1
                    key.fileobj.send(chunk)
                except (BlockingIOError, InterruptedError):
                    pass
                except OSError:
                    self.reopen(key)
            self.drain(0)


def ask(port, path, timeout=5.0):
    """One request on a new connection: (milliseconds, status or 0)."""
    start = time.monotonic()
    try:
        with socket.create_connection((HOST, port), timeout=timeout) as sock:
            sock.sendall(("GET %s HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n" % path).encode())
            data = b""
            while True:
                part = sock.recv(65536)
                if not part:
                    break
                data += part
        status = int(data[9:12]) if data.startswith(b"HTTP/1.") else 0
    except OSError:
        status = 0
    return (time.monotonic() - start) * 1000, status


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("port", type=int)
    parser.add_argument("path")
    parser.add_argument("kind", choices=["idle", "slowloris", "keepalive", "chunked", "none"])
    parser.add_argument("--probes", type=int, default=100)
    parser.add_argument("--hold", type=float, default=0)
    args = parser.parse_args()

    attack = Attack(args.kind, args.port, args.path)
    attack.start()
    time.sleep(2)  # the hostile clients are in place
    if args.hold:
        time.sleep(args.hold)
        attack.stopping.set()
        return 0
    waits, failures = [], 0
    for _ in range(args.probes):
        ms, status = ask(args.port, args.path)
        waits.append(ms)
        failures += status != 200
        time.sleep(0.02)
    attack.stopping.set()
    attack.join(2)
    waits.sort()
    print(json.dumps({
        "kind": args.kind,
        "worst_ms": round(waits[-1], 1),
        "median_ms": round(waits[len(waits) // 2], 1),
        "p99_ms": round(waits[min(len(waits) - 1, int(len(waits) * 0.99))], 1),
        "failed": failures,
        "hostile_connections_opened": attack.opened,
    }))
    return 0


if __name__ == "__main__":
    sys.exit(main())
