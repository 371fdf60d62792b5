#!/usr/bin/python3
"""Plays a screen-reader user: finds character 2's level field by its
accessible name, sets it, presses Save by its accessible name, reads the
confirmation box and closes it. With --open FILE it first opens FILE the same
way: the Open button, the open-file dialog's file name field and its Open
button, all through the accessibility bus, so no keyboard or pointer is
needed (a headless Wayland compositor has neither).
Usage: atspi_save.py [--open FILE] PID"""
import argparse
import sys
import time

import pyatspi


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    # A window that closes while it is walked takes its objects with it.
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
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


def caption(node):
    return node.name.replace("&", "")


def button(root_of, name, what):
    return wait_for(root_of, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and caption(n) == name, what)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def open_file(app, path):
    button(app, "Open", "the Open button").queryAction().doAction(0)
    dialog = wait_for(app, lambda n: n.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FILE_CHOOSER)
                      and n.name == "Open", "the open-file dialog")
    name = wait_for(lambda: dialog, lambda n: n.getRole() == pyatspi.ROLE_TEXT
                    and caption(n).startswith("File name"), "the dialog's file name field")
    name.queryEditableText().setTextContents(path)
    button(lambda: dialog, "Open", "the dialog's Open button").queryAction().doAction(0)
    # The panels fill once the file is open: character 2's level is 10 in
    # the test's save state.
    wait_for(app, lambda n: n.name == "Character 2 level" and text_of(n) == "10",
             "character 2's level field showing the file's level")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--open", metavar="FILE")
    parser.add_argument("pid", type=int)
    args = parser.parse_args()
    app = lambda: application(args.pid)
    if args.open:
        open_file(app, args.open)
    level = wait_for(app, lambda n: n.name == "Character 2 level" and n.getRole() == pyatspi.ROLE_TEXT,
                     "character 2's level field")
    level.queryEditableText().setTextContents("20")
    button(app, "Save", "the Save button").queryAction().doAction(0)
    # The confirmation reads its text to the user.
    box = wait_for(app, lambda n: n.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)
                   and any(c.name == "Saved" for c in walk(n)), "the Saved box")
    button(lambda: box, "OK", "the box's OK button").queryAction().doAction(0)
    print("screen reader saved character 2's level and read:", "Saved")


if __name__ == "__main__":
    main()
