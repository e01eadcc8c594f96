# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""A web server for the built page on 127.0.0.1 and a free port, in a thread
of the test. A test may answer a path its own way, to play a broken server."""
import functools
import http.server
import socket
import sys
import threading
import time


class _Handler(http.server.SimpleHTTPRequestHandler):
    def setup(self):
        super().setup()
        self.server.connections.add(self.connection)

    def finish(self):
        super().finish()
        self.server.connections.discard(self.connection)

    def do_GET(self):
        answer = self.server.answers.get(self.path.split('?')[0])
        if answer:
            answer(self)
        else:
            super().do_GET()

    def log_message(self, *args):
        pass


class _Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # The browser drops downloads it no longer needs; that is no fault.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


class PageServer:
    def __init__(self, site):
        handler = functools.partial(_Handler, directory=site)
        self._httpd = _Server(('127.0.0.1', 0), handler)
        self._httpd.answers = {}
        self._httpd.connections = set()
        self.url = 'http://127.0.0.1:%d/' % self._httpd.server_address[1]
        self._thread = threading.Thread(target=self._httpd.serve_forever, daemon=True)
        self._thread.start()

    def answer(self, path, respond):
        """respond(handler) answers GET requests for path until forget()."""
        self._httpd.answers[path] = respond

    def forget(self):
        self._httpd.answers.clear()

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
