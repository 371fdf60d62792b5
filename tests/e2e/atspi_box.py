#!/usr/bin/python3
"""Prints the text of the message box the editor shows now, as a screen
reader reads it: the names of its labels, one a line. Waits up to ten
seconds for the box. Usage: atspi_box.py PID"""
import sys

import pyatspi

from atspi_save import application, walk, wait_for

TITLE = "VLM WSC Save State Editor"


def main():
    pid = int(sys.argv[1])
    app = lambda: application(pid)
    box = wait_for(app, lambda n: n.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG) and n.name == TITLE,
                   "the message box")
    for node in walk(box):
        try:
            if node.getRole() == pyatspi.ROLE_LABEL and node.name:
                print(node.name)
        except Exception:
            pass


if __name__ == "__main__":
    main()
