#!/usr/bin/env python3
"""Misbehaving servers against the remote configuration fetch and the picture
downloads: each case runs the whole game headless against a local server on
127.0.0.1 that answers badly (slow, never closes, drip-feeds, oversized with
and without a length, garbage, redirects to other schemes, a redirect loop).
Every run must reach the main menu within the game's own timeouts, keep the
last good remote values, name the address in one log line, stay under the
memory cap and quit cleanly.

Usage: misbehaving_servers.py SINO DATA_FILES [--sanitized]
(--sanitized: the build carries address sanitizing, whose shadow memory
makes the memory cap meaningless; it is not checked then.)
"""
import concurrent.futures
import json
import os
import shutil
import socket
import socketserver
import subprocess
import sys
import tempfile
import threading
import time

SINO, DATA_FILES = sys.argv[1], sys.argv[2]
SANITIZED = "--sanitized" in sys.argv[3:]
# The game gives a transfer 10 s in all; a run may take that once, plus its
# start and a margin for a loaded machine.
SECONDS_PER_RUN = 30
MEMORY_CAP_KIB = 200 * 1024
HUGE = 100 << 20

GOOD_DOCUMENT = json.dumps({
    "version": "1.0.0",
    "frecuenciaAnuncios": 12,
    "urlUpdate": "https://sino.example/store",
}).encode()


def send(sock, data):
    try:
        sock.sendall(data)
        return True
    except OSError:
        return False


def endless(sock, head, piece=b"a" * 65536, limit=None):
    """Sends HEAD, then PIECE again and again (up to LIMIT bytes) until the
    game hangs up."""
    if not send(sock, head):
        return
    sent = 0
    while limit is None or sent < limit:
        if not send(sock, piece):
            return
        sent += len(piece)


def drip(sock, head, gap=0.5):
    if not send(sock, head):
        return
    while send(sock, b"a"):
        time.sleep(gap)


def hold(sock, head=b""):
    """Sends HEAD and keeps the connection open, silent, until the game
    hangs up."""
    if head and not send(sock, head):
        return
    sock.settimeout(1)
    while True:
        try:
            if sock.recv(4096) == b"":
                return
        except socket.timeout:
            continue
        except OSError:
            return


def redirect(sock, where):
    send(sock, b"HTTP/1.1 302 Found\r\nLocation: " + where.encode() + b"\r\nContent-Length: 0\r\n\r\n")


def slow_answer(sock):
    time.sleep(40)
    send(sock, b"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}")


OK_NO_LENGTH = b"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n"

# What the server does for each case, by the last piece of the path.
BEHAVIOURS = {
    "slow": slow_answer,
    "silent": lambda s: hold(s),
    "never-closes": lambda s: hold(s, b"HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n{\"version\": "),
    "drip-feed": lambda s: drip(s, OK_NO_LENGTH + b"{\"version\": \""),
    "drip-headers": lambda s: drip(s, b"HTTP/1.1 200 OK\r\nX-Slow: "),
    "oversized-length": lambda s: endless(
        s, b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\n{\"version\": \"" % HUGE, limit=HUGE),
    "oversized-close": lambda s: endless(s, OK_NO_LENGTH + b"{\"version\": \"", limit=HUGE),
    "oversized-chunked": lambda s: endless(
        s, b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
        piece=b"10000\r\n" + b"a" * 65536 + b"\r\n"),
    "huge-header": lambda s: endless(s, b"HTTP/1.1 200 OK\r\nX-Big: ", limit=HUGE),
    "garbage": lambda s: send(s, os.urandom(4096)),
    "garbage-body": lambda s: send(s, b"HTTP/1.1 200 OK\r\nContent-Length: 4096\r\n\r\n" + os.urandom(4096)),
    "hang-up": lambda s: None,
    "redirect-file": lambda s: redirect(s, "file:///etc/passwd"),
    "redirect-ftp": lambda s: redirect(s, "ftp://127.0.0.1/x"),
    "redirect-loop": lambda s: redirect(s, "/remote/redirect-loop"),
    "redirect-picture-loop": lambda s: redirect(s, "/picture/redirect-picture-loop"),
}
REMOTE_CASES = [c for c in BEHAVIOURS if c != "redirect-picture-loop"]
PICTURE_CASES = [c for c in BEHAVIOURS if c not in ("redirect-loop",)]


class Handler(socketserver.BaseRequestHandler):
    def handle(self):
        sock = self.request
        request = b""
        sock.settimeout(5)
        try:
            while b"\r\n\r\n" not in request and len(request) < 65536:
                chunk = sock.recv(4096)
                if not chunk:
                    return
                request += chunk
        except OSError:
            return
        sock.settimeout(None)
        path = request.split(b" ", 2)[1].decode(errors="replace") if request.count(b" ") >= 2 else "/"
        name = path.rstrip("/").rsplit("/", 1)[-1]
        if name == "good":
            send(sock, b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\n" % len(GOOD_DOCUMENT) + GOOD_DOCUMENT)
            return
        behaviour = BEHAVIOURS.get(name)
        if behaviour:
            behaviour(sock)
        else:
            send(sock, b"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n")


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


def run_game(data, remote, script, folder):
    """Runs the game once; returns (status, seconds, peak KiB, output)."""
    script_file = os.path.join(folder, "script.sino")
    with open(script_file, "w") as f:
        f.write(script)
    out_file = os.path.join(folder, "out")
    start = time.monotonic()
    with open(out_file, "w") as out:
        process = subprocess.Popen(
            [SINO, "--headless", "--script", script_file, "--data-dir", data, "--seed", "1", "--online",
             "--remote", remote], stdout=out, stderr=subprocess.STDOUT)
        deadline = start + SECONDS_PER_RUN * 2
        while True:
            pid, status, usage = os.wait4(process.pid, os.WNOHANG)
            if pid:
                break
            if time.monotonic() > deadline:
                process.kill()
                pid, status, usage = os.wait4(process.pid, 0)
                break
            time.sleep(0.05)
    seconds = time.monotonic() - start
    with open(out_file, errors="replace") as f:
        output = f.read()
    return os.waitstatus_to_exitcode(status), seconds, usage.ru_maxrss, output


MENU = "set-store POLITICA int 1\nadvance 5.1\nexpect screen pantallaMenu\n"


def main():
    server = Server(("127.0.0.1", 0), Handler)
    port = server.server_address[1]
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = f"http://127.0.0.1:{port}"
    root = tempfile.mkdtemp(prefix="sino_servers_")
    try:
        # A device that fetched good values once: every bad answer later must
        # leave them in use.
        seeded = os.path.join(root, "seeded")
        status, _, _, output = run_game(
            seeded, f"{base}/remote/good",
            MENU + "expect field RemoteConfigMain.frecuenciaAnuncios 12\n", root)
        if status != 0:
            print("the run against the good server failed:\n" + output)
            return 1

        runs = []
        for case in REMOTE_CASES:
            runs.append(("remote " + case, f"{base}/remote/{case}", MENU +
                         "expect field RemoteConfigMain.updateValues true\n"
                         "expect field RemoteConfigMain.frecuenciaAnuncios 12\n",
                         f"{base}/remote/{case}"))
        for case in PICTURE_CASES:
            url = f"{base}/picture/{case}"
            document = os.path.join(root, f"cross_{case}.json")
            cross = {"crossItems": [{"game": "One", "urlIcon": url, "urlPlayStore": "https://sino.example/one"}]}
            with open(document, "w") as f:
                json.dump({"version": "1.0.0", "cross_promotion": json.dumps(cross)}, f)
            runs.append(("picture " + case, document, MENU +
                         "press /Canvas/Menu/Buttons/MoreGames\nadvance 1\n"
                         "expect field MoreGames.IconImage.picture placeholder\n"
                         "press /Canvas/MoreGamesPopup/Card/Close\nadvance 0.5\nexpect screen pantallaMenu\n",
                         url))

        def one(run):
            name, remote, script, address = run
            folder = os.path.join(root, name.replace(" ", "_"))
            os.makedirs(folder)
            data = os.path.join(folder, "data")
            shutil.copytree(seeded, data)
            status, seconds, peak, output = run_game(data, remote, script, folder)
            faults = []
            if status != 0:
                faults.append(f"exit status {status}")
            if seconds > SECONDS_PER_RUN:
                faults.append(f"took {seconds:.1f} s (at most {SECONDS_PER_RUN})")
            if not SANITIZED and peak > MEMORY_CAP_KIB:
                faults.append(f"peak memory {peak // 1024} MiB (at most {MEMORY_CAP_KIB // 1024})")
            if not any(address in line for line in output.splitlines()):
                faults.append("no log line names " + address)
            return name, seconds, peak, faults, output

        failed = 0
        workers = min(8, os.cpu_count() or 1)
        with concurrent.futures.ThreadPoolExecutor(workers) as pool:
            for name, seconds, peak, faults, output in pool.map(one, runs):
                print(f"{name}: {seconds:.1f} s, {peak // 1024} MiB" + ("" if not faults else " FAILED: " +
                                                                          "; ".join(faults)))
                if faults:
                    failed += 1
                    print(output)
        return 1 if failed else 0
    finally:
        server.shutdown()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
