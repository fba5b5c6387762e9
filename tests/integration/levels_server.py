#!/usr/bin/env python3
"""The level server of the level-download tests: serves a folder on 127.0.0.1 only, on a port
the system picks (its number is the first line on standard output), logs every request path, and on chosen paths answers
with an error status or never answers at all. It stops by itself after --lifetime seconds."""
import argparse
import functools
import http.server
import threading

ap = argparse.ArgumentParser()
ap.add_argument("--dir", required=True)
ap.add_argument("--request-log", required=True)
ap.add_argument("--stall", action="append", default=[], help="a path that is never answered")
ap.add_argument("--status", action="append", default=[], help="PATH=CODE")
ap.add_argument("--lifetime", type=float, default=120)
args = ap.parse_args()
statuses = dict((p, int(c)) for p, c in (s.rsplit("=", 1) for s in args.status))
stopping = threading.Event()
log_lock = threading.Lock()


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        path = self.path.split("?", 1)[0]
        with log_lock, open(args.request_log, "a") as log:
            log.write(path + "\n")
        if path in args.stall:
            stopping.wait(args.lifetime)
            return
        if path in statuses:
            self.send_error(statuses[path])
            return
        super().do_GET()

    def log_message(self, *a):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=args.dir))
server.daemon_threads = True
print(server.server_address[1], flush=True)
timer = threading.Timer(args.lifetime, server.shutdown)
timer.daemon = True
timer.start()
try:
    server.serve_forever()
finally:
    stopping.set()
