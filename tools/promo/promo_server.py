#!/usr/bin/env python3
"""A local server for remote configuration and cross-promotion videos.

Serves a folder on a loopback port only (127.0.0.1), with a remote configuration
document whose "ad_inhouse" list points at two short videos made with the ffmpeg
command-line tool. For a person trying the promotion frame:

    tools/promo/promo_server.py            # then, as it says:
    ./play.sh --remote-config http://127.0.0.1:PORT/remote.json

The tests import it too (PromoServer), for the routes that misbehave on purpose:
  /truncated/NAME  announces the whole file and sends half of it, then hangs up
  /big/N           N bytes of noise (an oversize download)
  /once/NAME       NAME the first time it is asked for, 404 after (a server gone bad)
Every request's path is counted in `hits`.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

VIDEOS = [
    # id, file, ffmpeg source, name
    (1, "skyline.mp4", "testsrc2=size=320x180:rate=30", "SkylineHop"),
    (2, "bars.mp4", "smptehdbars=size=320x180:rate=30", "BarDash"),
]


def make_video(path, source, seconds=2.0):
    """A short silent H.264 video (MPEG-4 part 2 where libx264 is missing)."""
    for codec in (["-c:v", "libx264", "-preset", "ultrafast", "-tune", "fastdecode"], ["-c:v", "mpeg4", "-q:v", "5"]):
        cmd = ["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i", source, "-t", str(seconds),
               "-pix_fmt", "yuv420p", *codec, path]
        if subprocess.run(cmd, stdin=subprocess.DEVNULL).returncode == 0:
            return path
    raise RuntimeError("ffmpeg could not make " + path)


def make_videos(folder, seconds=2.0):
    os.makedirs(os.path.join(folder, "videos"), exist_ok=True)
    for _, name, source, _ in VIDEOS:
        path = os.path.join(folder, "videos", name)
        if not os.path.exists(path):
            make_video(path, source, seconds)


def inhouse(base, entries=VIDEOS):
    """The "ad_inhouse" text: id-video-page-name entries split by ';'."""
    return ";".join("%d-%s/videos/%s-%s/page/%s-%s" % (i, base, f, base, n.lower(), n) for i, f, _, n in entries)


class PromoServer:
    def __init__(self, root, port=0):
        self.root = os.path.realpath(root)
        self.hits = {}
        self.lock = threading.Lock()
        server = self

        class Handler(BaseHTTPRequestHandler):
            def log_message(self, fmt, *args):
                pass

            def do_GET(self):
                path = self.path.split("?", 1)[0]
                with server.lock:
                    server.hits[path] = server.hits.get(path, 0) + 1
                if path.startswith("/big/"):
                    size = int(path[5:] or "0")
                    self.send_response(200)
                    self.send_header("Content-Type", "video/mp4")
                    self.send_header("Content-Length", str(size))
                    self.end_headers()
                    chunk = os.urandom(65536)
                    try:
                        while size > 0:
                            self.wfile.write(chunk[:min(size, len(chunk))])
                            size -= len(chunk)
                    except (BrokenPipeError, ConnectionResetError):
                        pass
                    return
                if path.startswith("/page/"):
                    self.send_response(200)
                    self.send_header("Content-Type", "text/plain")
                    self.end_headers()
                    self.wfile.write(b"a promoted game's page\n")
                    return
                if path.startswith("/once/"):
                    if server.count(path) > 1:
                        self.send_error(404)
                        return
                    path = path[len("/once"):]
                truncated = path.startswith("/truncated/")
                rel = path[len("/truncated/"):] if truncated else path.lstrip("/")
                file = os.path.realpath(os.path.join(server.root, rel))
                if not file.startswith(server.root + os.sep) or not os.path.isfile(file):
                    self.send_error(404)
                    return
                with open(file, "rb") as f:
                    body = f.read()
                self.send_response(200)
                self.send_header("Content-Type", "application/json" if file.endswith(".json") else "video/mp4")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                try:
                    self.wfile.write(body[: len(body) // 2] if truncated else body)
                    self.wfile.flush()
                except (BrokenPipeError, ConnectionResetError):
                    pass
                if truncated:
                    self.close_connection = True

        self.httpd = ThreadingHTTPServer(("127.0.0.1", port), Handler)
        self.httpd.daemon_threads = True
        self.port = self.httpd.server_address[1]
        self.base = "http://127.0.0.1:%d" % self.port
        self.thread = threading.Thread(target=self.httpd.serve_forever, kwargs={"poll_interval": 0.1}, daemon=True)

    def start(self):
        self.thread.start()
        return self

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()
        self.thread.join(5)

    def count(self, path):
        with self.lock:
            return self.hits.get(path, 0)

    def write_remote(self, values, name="remote.json"):
        with open(os.path.join(self.root, name), "w") as f:
            json.dump(values, f)
        return self.base + "/" + name


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--port", type=int, default=8765, help="loopback port (0: any free one)")
    ap.add_argument("--dir", help="folder to serve (default: a new temporary one)")
    args = ap.parse_args()
    if not shutil.which("ffmpeg"):
        sys.exit("promo_server: the ffmpeg command is needed to make the videos (apt-get install ffmpeg)")
    root = args.dir or tempfile.mkdtemp(prefix="gloam-promo-")
    make_videos(root, seconds=4.0)
    server = PromoServer(root, args.port)
    url = server.write_remote({"adduration": "20", "ad_inhouse": inhouse(server.base)})
    server.start()
    print("serving %s on %s (loopback only); Ctrl-C stops it" % (root, server.base))
    print("try:  ./play.sh --remote-config %s" % url, flush=True)
    try:
        server.thread.join()
    except KeyboardInterrupt:
        server.stop()


if __name__ == "__main__":
    main()
