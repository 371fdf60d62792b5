#!/usr/bin/python3
"""Plays a screen-reader user: finds character 2's level field by its
accessible name, sets it, presses Save by its accessible name, reads the
confirmation box and closes it. Usage: atspi_save.py PID"""
import sys
import time

import pyatspi


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def wait_for(root_of, predicate, what, timeout=10.0):
    end = time.time() + timeout
    while time.time() < end:
        root = root_of()
        if root is not None:
            for node in walk(root):
                try:
                    if predicate(node):
                        return node
                except Exception:
                    pass
        time.sleep(0.1)
    sys.exit(f"FAIL: {what} not found by its accessible name")


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def main():
    pid = int(sys.argv[1])
    app = lambda: application(pid)
    level = wait_for(app, lambda n: n.name == "Character 2 level" and n.getRole() == pyatspi.ROLE_TEXT,
                     "character 2's level field")
    level.queryEditableText().setTextContents("20")
    save = wait_for(app, lambda n: n.name == "Save" and n.getRole() == pyatspi.ROLE_PUSH_BUTTON, "the Save button")
    save.queryAction().doAction(0)
    # The confirmation reads its text to the user.
    box = wait_for(app, lambda n: n.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)
                   and any(c.name == "Saved" for c in walk(n)), "the Saved box")
    ok = wait_for(lambda: box, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name.replace("&", "") == "OK",
                  "the box's OK button")
    ok.queryAction().doAction(0)
    print("screen reader saved character 2's level and read:", "Saved")


if __name__ == "__main__":
    main()
