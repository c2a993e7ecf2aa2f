#!/usr/bin/python3
# A stand-in for a screen reader: listens to the program's accessibility
# events and walks its whole accessibility tree again and again, as Orca does,
# printing "walked N" after each walk.
import threading
import time

import pyatspi


def walk(node, depth=0):
    if node is None or depth > 80:
        return 0
    try:
        node.name, node.getRoleName(), node.getState()
        return 1 + sum(walk(child, depth + 1) for child in node)
    except Exception:
        return 0


def on_event(event):
    try:
        event.source.name, event.source.getRoleName()
    except Exception:
        pass


def keep_walking():
    while True:
        count = sum(walk(app) for app in pyatspi.Registry.getDesktop(0) if app is not None)
        print("walked", count, flush=True)
        time.sleep(0.5)


pyatspi.Registry.registerEventListener(
    on_event, "object:state-changed", "object:children-changed", "object:property-change", "focus:")
threading.Thread(target=keep_walking, daemon=True).start()
pyatspi.Registry.start()
