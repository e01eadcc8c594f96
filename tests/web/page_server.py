# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""A web server for the built page on 127.0.0.1 and a free port, in a thread
of the test. It compresses text as a real host does and counts the bytes it
sends, in all and by request; a benchmark may slow it to a mobile line or
have it send text as it is, as a host that does not compress. A test may
answer a path its own way, to play a broken server."""
import functools
import gzip
import http.server
import os
import socket
import sys
import threading
import time

# The types a host compresses (gzip); pictures, fonts and the stage file go as they are.
COMPRESSED_TYPES = ('text/', 'application/javascript', 'application/json', 'application/manifest+json', 'image/svg+xml')


class _Line:
    """A line shared by every connection: a wait per answer, then bytes at a rate."""

    def __init__(self, bits_per_second, latency):
        self.bytes_per_second = bits_per_second / 8
        self.latency = latency
        self.lock = threading.Lock()
        self.free_at = 0.0

    def send(self, size):
        with self.lock:
            start = max(time.monotonic(), self.free_at)
            self.free_at = start + size / self.bytes_per_second
            done = self.free_at
        time.sleep(max(0.0, done - time.monotonic()))


class _CountingWriter:
    """The connection's writer, counting what it sends (and pacing it on a line)."""

    def __init__(self, server, raw):
        self.server = server
        self.raw = raw
        self.sent = 0  # by this connection

    def write(self, data):
        line = self.server.line
        view = memoryview(data)
        for at in range(0, len(view), 4096 if line else max(len(view), 1)):
            part = view[at : at + (4096 if line else len(view))]
            if line:
                line.send(len(part))
            self.raw.write(part)
            self.sent += len(part)
            with self.server.count_lock:
                self.server.bytes_sent += len(part)
        return len(data)

    def flush(self):
        self.raw.flush()

    def __getattr__(self, name):
        return getattr(self.raw, name)


class _Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        '.webmanifest': 'application/manifest+json',
        '.woff2': 'font/woff2',
        '.js': 'application/javascript',
        '.avif': 'image/avif',
        '.webp': 'image/webp',
    }

    def setup(self):
        super().setup()
        self.wfile = _CountingWriter(self.server, self.wfile)
        self.server.connections.add(self.connection)

    def finish(self):
        super().finish()
        self.server.connections.discard(self.connection)

    def do_GET(self):
        if self.server.line:
            time.sleep(self.server.line.latency)
        sent, self.status = self.wfile.sent, None
        try:
            answer = self.server.answers.get(self.path.split('?')[0])
            if answer:
                answer(self)
            elif not self.send_compressed():
                super().do_GET()
        finally:
            self.wfile.flush()
            with self.server.count_lock:
                self.server.answered.append((self.path, self.status, self.wfile.sent - sent))
                if not answer and self.status == 404:
                    self.server.missing.append(self.path)

    def log_request(self, code='-', size='-'):
        self.status = int(code) if isinstance(code, int) else None

    def send_compressed(self):
        """Sends a text file gzip-compressed where the browser takes it;
        False leaves the answer to the plain server (conditional requests too)."""
        if (
            not self.server.compress
            or 'gzip' not in self.headers.get('Accept-Encoding', '')
            or 'If-Modified-Since' in self.headers
        ):
            return False
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split('?')[0].endswith('/'):
            path = os.path.join(path, 'index.html')
        if not os.path.isfile(path) or not self.guess_type(path).startswith(COMPRESSED_TYPES):
            return False
        with open(path, 'rb') as f:
            body = gzip.compress(f.read(), 6)
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Content-Length', str(len(body)))
        self.send_header('Last-Modified', self.date_time_string(int(os.stat(path).st_mtime)))
        self.end_headers()
        self.wfile.write(body)
        return True

    def log_message(self, *args):
        pass


class _Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # The browser drops downloads it no longer needs; that is no fault.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


class PageServer:
    def __init__(self, site, line=None, compress=True):
        """line: (bits per second, seconds per answer) to serve as over a slow line;
        compress=False sends text as it is."""
        handler = functools.partial(_Handler, directory=site)
        self._httpd = _Server(('127.0.0.1', 0), handler)
        self._httpd.answers = {}
        self._httpd.connections = set()
        self._httpd.line = _Line(*line) if line else None
        self._httpd.bytes_sent = 0
        self._httpd.answered = []
        self._httpd.missing = []
        self._httpd.compress = compress
        self._httpd.count_lock = threading.Lock()
        self.url = 'http://127.0.0.1:%d/' % self._httpd.server_address[1]
        self._thread = threading.Thread(target=self._httpd.serve_forever, daemon=True)
        self._thread.start()

    def answer(self, path, respond):
        """respond(handler) answers GET requests for path until forget()."""
        self._httpd.answers[path] = respond

    def forget(self):
        self._httpd.answers.clear()

    @property
    def answered(self):
        """Each GET answered so far, in the order they ended: (path, status, bytes sent, headers included)."""
        with self._httpd.count_lock:
            return list(self._httpd.answered)

    @property
    def missing(self):
        """The paths asked for that the site lacks, each time (a test's own answers aside)."""
        with self._httpd.count_lock:
            return list(self._httpd.missing)

    @property
    def bytes_sent(self):
        """Every byte sent so far, headers included."""
        return self._httpd.bytes_sent

    def stop(self):
        """Stops serving, also on the connections the browser keeps open."""
        self._httpd.shutdown()
        self._httpd.server_close()
        for connection in list(self._httpd.connections):
            try:
                connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


def reply(status, body=b'', content_type='application/octet-stream', length=None):
    """An answer with the given status and body; length may claim more bytes
    than are sent, and the connection then closes early."""

    def respond(handler):
        handler.send_response(status)
        handler.send_header('Content-Type', content_type)
        handler.send_header('Content-Length', str(len(body) if length is None else length))
        handler.send_header('Connection', 'close')
        handler.end_headers()
        handler.wfile.write(body)
        handler.wfile.flush()
        handler.close_connection = True

    return respond


def endless(chunk=b'0#1#0\r\n' * 1024):
    """A 200 answer without a length whose body never ends."""

    def respond(handler):
        handler.send_response(200)
        handler.send_header('Content-Type', 'application/octet-stream')
        handler.end_headers()
        handler.close_connection = True
        try:
            for _ in range(100000):
                handler.wfile.write(chunk)
        except (BrokenPipeError, ConnectionResetError):
            pass

    return respond


def late(seconds, respond):
    """An answer that comes after the given time."""

    def answer(handler):
        time.sleep(seconds)
        respond(handler)

    return answer
