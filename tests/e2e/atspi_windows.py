#!/usr/bin/python3
"""Opens the editor's other windows as a screen-reader user: About and Info
from the Help menu, each closed with its OK button, then character 1's magic
level editor, which it leaves open. Usage: atspi_windows.py PID"""
import sys

import pyatspi
from gi.repository import Atspi, GLib

from atspi_save import application, button, caption, wait_for


def window(app, title):
    return wait_for(app, lambda n: n.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW)
                    and n.name == title, f"the {title} window")


def trigger(item):
    """Triggers a menu entry that opens a modal window. Qt answers such a
    call only once the window has closed again, so do not wait for the
    answer: the window itself shows that the call went through."""
    Atspi.set_timeout(300, -1)
    try:
        item.queryAction().doAction(0)
    except GLib.Error:
        pass
    finally:
        Atspi.set_timeout(-1, -1)


def main():
    pid = int(sys.argv[1])
    app = lambda: application(pid)
    for title in ("About", "Info"):
        item = wait_for(app, lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and caption(n) == title,
                        f"the Help menu's {title} entry")
        trigger(item)
        shown = window(app, title)
        button(lambda: shown, "OK", f"the {title} window's OK button").queryAction().doAction(0)
    button(app, "Character 1 magic editor", "character 1's Magic Editor button").queryAction().doAction(0)
    window(app, "Magic Level Editor")
    print("opened About, Info and the magic level editor")


if __name__ == "__main__":
    main()
