# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""A small WebDriver BiDi client for Firefox, which speaks the protocol
itself (Debian has no geckodriver), shaped like the part of Selenium's
WebDriver that the page's tests use: get, execute_script, find_element,
an element's click, send_keys, text and attributes. Over a WebSocket with
Debian's python3-websocket; events are gathered by a reader thread."""
import base64
import itertools
import json
import os
import pkgutil
import queue
import threading

import websocket
from selenium.common.exceptions import JavascriptException, NoSuchElementException, TimeoutException, WebDriverException
from selenium.webdriver.common.by import By

# Selenium's own atoms, which its get_attribute and is_displayed run in the page.
_ATOM = {
    name: pkgutil.get_data('selenium.webdriver.remote', name + '.js').decode()
    for name in ('getAttribute', 'isDisplayed')
}

# The element's text as Selenium's (element_text.js).
with open(os.path.join(os.path.dirname(__file__), 'element_text.js'), encoding='utf-8') as _source:
    ELEMENT_TEXT = '%s\nreturn elementText(arguments[0], %s);' % (_source.read(), _ATOM['isDisplayed'])

_POINTER_MOUSE = {'type': 'pointer', 'id': 'mouse', 'parameters': {'pointerType': 'mouse'}}


class Connection:
    """Commands and their answers by id; events kept for whoever asks."""

    def __init__(self, url, timeout=60):
        self._socket = websocket.create_connection(url, timeout=None, suppress_origin=True)
        self._timeout = timeout
        self._ids = itertools.count(1)
        self._answers = {}
        self._lock = threading.Lock()
        self.events = queue.Queue()
        self._closed = False
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        while True:
            try:
                message = json.loads(self._socket.recv())
            except Exception:  # closed, at the end or with the browser
                break
            if 'id' in message and message.get('id') is not None:
                with self._lock:
                    waiting = self._answers.get(message['id'])
                if waiting is not None:
                    waiting.put(message)
            elif message.get('type') == 'event':
                self.events.put(message)
        self._closed = True
        with self._lock:
            for waiting in self._answers.values():
                waiting.put({'type': 'error', 'error': 'connection closed', 'message': 'the browser went away'})

    def send(self, method, params=None, timeout=None):
        number = next(self._ids)
        answer = queue.Queue()
        with self._lock:
            self._answers[number] = answer
        try:
            if self._closed:
                raise WebDriverException('%s: the browser went away' % method)
            self._socket.send(json.dumps({'id': number, 'method': method, 'params': params or {}}))
            try:
                message = answer.get(timeout=timeout or self._timeout)
            except queue.Empty:
                raise TimeoutException('%s had no answer' % method) from None
        finally:
            with self._lock:
                del self._answers[number]
        if message.get('type') == 'error':
            if message.get('error') == 'no such node':
                raise NoSuchElementException(message.get('message'))
            raise WebDriverException('%s: %s: %s' % (method, message.get('error'), message.get('message')))
        return message['result']

    def close(self):
        try:
            self._socket.close()
        except Exception:
            pass


class Element:
    """A node of the page, by its shared id, with Selenium's element methods."""

    def __init__(self, driver, shared_id):
        self._driver = driver
        self.shared_id = shared_id

    def __eq__(self, other):
        return isinstance(other, Element) and other.shared_id == self.shared_id

    def __hash__(self):
        return hash(self.shared_id)

    def __repr__(self):
        return '<Element %s>' % self.shared_id

    def _call(self, body, *args):
        return self._driver.execute_script('const element = arguments[0];' + body, self, *args)

    def click(self):
        """A real press of the mouse's first button in the element's middle."""
        self._call("element.scrollIntoView({block: 'nearest', inline: 'nearest'});")
        origin = {'type': 'element', 'element': {'sharedId': self.shared_id}}
        self._driver.perform(
            [
                dict(
                    _POINTER_MOUSE,
                    actions=[
                        {'type': 'pointerMove', 'x': 0, 'y': 0, 'origin': origin},
                        {'type': 'pointerDown', 'button': 0},
                        {'type': 'pointerUp', 'button': 0},
                    ],
                )
            ]
        )

    def send_keys(self, *keys):
        """Types into the element, focusing it first with the caret at the end, as Selenium does."""
        self._call(
            'if (document.activeElement === element) return;'
            'element.focus();'
            'try { element.setSelectionRange(element.value.length, element.value.length); } catch (e) {}'
        )
        self._driver.type_keys(''.join(keys))

    @property
    def text(self):
        """The text the element shows, as Selenium's."""
        return self._driver.execute_script(ELEMENT_TEXT, self)

    def get_attribute(self, name):
        """The property of that name where it is the one that counts, else the attribute, as Selenium's."""
        return self._atom('getAttribute', name)

    def is_displayed(self):
        return self._atom('isDisplayed')

    def _atom(self, name, *args):
        return self._driver.execute_script('return (%s).apply(null, arguments);' % _ATOM[name], self, *args)

    def find_element(self, by, value):
        return self._driver.find_element(by, value, within=self)

    def find_elements(self, by, value):
        return self._driver.find_elements(by, value, within=self)

    @property
    def screenshot_as_png(self):
        return self._driver.screenshot(self)


class _SwitchTo:
    def __init__(self, driver):
        self._driver = driver

    @property
    def active_element(self):
        return self._driver.execute_script('return document.activeElement')


_FINDERS = {
    By.ID: 'return root.querySelectorAll("#" + CSS.escape(value));',
    By.CSS_SELECTOR: 'return root.querySelectorAll(value);',
    By.TAG_NAME: 'return root.querySelectorAll(value);',
    By.XPATH: 'const found = document.evaluate(value, root, null, XPathResult.ORDERED_NODE_SNAPSHOT_TYPE, null);'
    'return Array.from({length: found.snapshotLength}, (_, i) => found.snapshotItem(i));',
}


class Driver:
    """One browsing context of a BiDi session, as a Selenium WebDriver."""

    def __init__(self, url, capabilities=None):
        """capabilities: more of the session's, such as the browser's own options."""
        self.connection = Connection(url)
        wanted = dict({'unhandledPromptBehavior': {'default': 'ignore'}}, **(capabilities or {}))
        self.capabilities = self.connection.send('session.new', {'capabilities': {'alwaysMatch': wanted}})[
            'capabilities'
        ]
        self.connection.send('session.subscribe', {'events': ['log.entryAdded']})
        self.context = self.connection.send('browsingContext.getTree', {'maxDepth': 0})['contexts'][0]['context']
        self.switch_to = _SwitchTo(self)
        self.log = []

    # --- Serialising values both ways ---------------------------------------

    def _local(self, value):
        if isinstance(value, Element):
            return {'sharedId': value.shared_id}
        if value is None:
            return {'type': 'null'}
        if isinstance(value, bool):
            return {'type': 'boolean', 'value': value}
        if isinstance(value, (int, float)):
            return {'type': 'number', 'value': value}
        if isinstance(value, str):
            return {'type': 'string', 'value': value}
        if isinstance(value, (list, tuple)):
            return {'type': 'array', 'value': [self._local(v) for v in value]}
        if isinstance(value, dict):
            return {'type': 'object', 'value': [[str(k), self._local(v)] for k, v in value.items()]}
        raise TypeError('cannot pass %r to the page' % (value,))

    def _remote(self, value):
        kind = value.get('type')
        if kind in ('undefined', 'null'):
            return None
        if kind == 'number':
            number = value['value']
            return (
                {'NaN': float('nan'), '-0': -0.0, 'Infinity': float('inf'), '-Infinity': float('-inf')}.get(
                    number, number
                )
                if isinstance(number, str)
                else number
            )
        if kind in ('string', 'boolean'):
            return value['value']
        if kind == 'node':
            return Element(self, value['sharedId'])
        if kind in ('array', 'set', 'nodelist', 'htmlcollection'):
            return [self._remote(v) for v in value.get('value', [])]
        if kind in ('object', 'map'):
            return {k if isinstance(k, str) else self._remote(k): self._remote(v) for k, v in value.get('value', [])}
        return value.get('value')

    # --- Scripts -----------------------------------------------------------

    def call(self, declaration, *args, await_promise=False, timeout=None):
        """Calls a function declaration with args in the page; its result."""
        result = self.connection.send(
            'script.callFunction',
            {
                'functionDeclaration': declaration,
                'target': {'context': self.context},
                'arguments': [self._local(a) for a in args],
                'awaitPromise': await_promise,
                'resultOwnership': 'none',
                'serializationOptions': {'maxDomDepth': 0, 'maxObjectDepth': 20},
            },
            timeout=timeout,
        )
        if result['type'] == 'exception':
            raise JavascriptException(result['exceptionDetails'].get('text', 'script error'))
        return self._remote(result['result'])

    def execute_script(self, script, *args):
        return self.call('function () {\n%s\n}' % script, *args)

    def execute_async_script(self, script, *args):
        return self.call(
            'function () { const args = [...arguments];'
            ' return new Promise((done) => { args.push(done);'
            ' (function () {\n%s\n}).apply(null, args); }); }' % script,
            *args,
            await_promise=True,
            timeout=30
        )

    # --- Pages -------------------------------------------------------------

    def get(self, url):
        self.connection.send('browsingContext.navigate', {'context': self.context, 'url': url, 'wait': 'complete'})

    def refresh(self):
        self.connection.send('browsingContext.reload', {'context': self.context, 'wait': 'complete'})

    def find_elements(self, by, value, within=None):
        return self.execute_script(
            'const root = arguments[0] || document, value = arguments[1];' + _FINDERS[by], within, value
        )

    def find_element(self, by, value, within=None):
        found = self.find_elements(by, value, within)
        if not found:
            raise NoSuchElementException('no element for %s %r' % (by, value))
        return found[0]

    def locate_accessible(self, role, name):
        """The nodes that assistive technology is told have that role and name."""
        found = self.connection.send(
            'browsingContext.locateNodes',
            {
                'context': self.context,
                'locator': {'type': 'accessibility', 'value': {'role': role, 'name': name}},
                'serializationOptions': {'maxDomDepth': 0},
            },
        )
        return [self._remote(node) for node in found['nodes']]

    def set_viewport(self, width, height, ratio=None):
        """The view's size in CSS pixels and its device pixel ratio (None: the display's)."""
        self.connection.send(
            'browsingContext.setViewport',
            {'context': self.context, 'viewport': {'width': width, 'height': height}, 'devicePixelRatio': ratio},
        )

    def get_screenshot_as_png(self):
        return self.screenshot()

    def screenshot(self, element=None):
        params = {'context': self.context, 'origin': 'viewport'}
        if element is not None:
            params['clip'] = {'type': 'element', 'element': {'sharedId': element.shared_id}}
        return base64.b64decode(self.connection.send('browsingContext.captureScreenshot', params)['data'])

    def add_preload_script(self, source):
        return self.connection.send('script.addPreloadScript', {'functionDeclaration': '() => {\n%s\n}' % source})[
            'script'
        ]

    def remove_preload_script(self, script):
        self.connection.send('script.removePreloadScript', {'script': script})

    # --- Input -------------------------------------------------------------

    def perform(self, actions):
        self.connection.send('input.performActions', {'context': self.context, 'actions': actions})

    def type_keys(self, text):
        strokes = []
        for key in text:
            strokes += [{'type': 'keyDown', 'value': key}, {'type': 'keyUp', 'value': key}]
        self.perform([{'type': 'key', 'id': 'keyboard', 'actions': strokes}])

    def hover(self, x, y):
        self.perform([dict(_POINTER_MOUSE, actions=[{'type': 'pointerMove', 'x': round(x), 'y': round(y)}])])

    def tap(self, x, y):
        self.perform(
            [
                {
                    'type': 'pointer',
                    'id': 'finger',
                    'parameters': {'pointerType': 'touch'},
                    'actions': [
                        {'type': 'pointerMove', 'x': round(x), 'y': round(y)},
                        {'type': 'pointerDown', 'button': 0},
                        {'type': 'pointerUp', 'button': 0},
                    ],
                }
            ]
        )

    # --- Console -----------------------------------------------------------

    def log_entries(self):
        """The console's and the scripts' log entries since the last call."""
        entries = []
        while True:
            try:
                event = self.connection.events.get_nowait()
            except queue.Empty:
                return entries
            if event.get('method') == 'log.entryAdded':
                entries.append(event['params'])

    def quit(self):
        try:
            self.connection.send('browser.close', timeout=10)
        except WebDriverException:
            pass
        finally:
            self.connection.close()
