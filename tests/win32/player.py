#!/usr/bin/env python3
"""A player's whole session with the Windows program under Wine, by
keystrokes and clicks on a private X server (player_test.sh starts it, with
a window manager), read back through the inspector (inspect.exe). After every
step the whole file is compared with the image it must hold.

    player.py english|german|dpi144

The environment names the programs (WINE, EDITOR_EXE, INSPECT_EXE,
HOLD_EXE, SAVE_EXE), the test's folder (WORK) and where screenshots go (SHOTS).
"""
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from hand_geometry import client_size  # noqa: E402
from hand_layout import GOLD, STEP_COUNTER, field  # noqa: E402
from make_fixture import party_image  # noqa: E402
from words import Words, unescape  # noqa: E402

RUNS = {
    # language, DPI, LC_ALL for the editor, the caption of Wine's open-file dialog
    "english": ("en", 96, None, "Open"),
    # Wine takes the UI language from LC_ALL where the system has no
    # de_DE.UTF-8 locale generated (it then ignores LANG).
    "german": ("de", 96, "de_DE.UTF-8", "Öffnen"),
    "dpi144": ("en", 144, None, "Open"),
}
# The main window's client area in pixels at each DPI, from the hand-worked
# size at 96 (whole twips to the pixel, so it scales exactly).
MAIN_CLIENT = {dpi: [round(v * dpi / 96) for v in client_size("Form2")] for dpi in (96, 144)}
MAX_GOLD = 983039
MAX_STEPS = 9961471
STATS = [("HPTXT", "HP"), ("StrTXT", "Strength"), ("AgilTXT", "Agility"), ("IntTXT", "Intelligence"),
         ("VitTXT", "Vitality"), ("LuckTXT", "Luck"), ("LvlTXT", "Level")]
# The class list entries the fixture's party shows: code 7 has no entry, so
# character 3's list keeps the entry it had, the first.
CLASSES = {1: (0, "Fighter"), 2: (7, "Ninja"), 3: (0, "Fighter"), 4: (11, "Black Wizard")}
# What each kind of window asks of its styles: those it must have, those it
# must not, the same of its extended styles, and whether it has an owner.
# None can be resized or maximised; only the main window has minimise and a
# task-bar entry (no owner, no tool window).
WS_POPUP, WS_CAPTION, WS_SYSMENU, WS_THICKFRAME = 0x80000000, 0x00C00000, 0x00080000, 0x00040000
WS_MINIMIZEBOX, WS_MAXIMIZEBOX, WS_EX_TOOLWINDOW, WS_EX_APPWINDOW = 0x00020000, 0x00010000, 0x80, 0x40000
FIXED = WS_THICKFRAME | WS_MAXIMIZEBOX
STYLES = {
    "Splash": (WS_POPUP, WS_CAPTION | WS_SYSMENU | FIXED | WS_MINIMIZEBOX, WS_EX_TOOLWINDOW, WS_EX_APPWINDOW, None),
    "MainWindow": (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, FIXED, 0, WS_EX_TOOLWINDOW, False),
    "ToolWindow": (WS_CAPTION | WS_SYSMENU, FIXED | WS_MINIMIZEBOX, WS_EX_TOOLWINDOW, WS_EX_APPWINDOW, True),
    "FixedDialog": (WS_CAPTION | WS_SYSMENU, FIXED | WS_MINIMIZEBOX, 0, WS_EX_APPWINDOW, True),
}
# The static that holds a message box's text; the changed-file question's
# buttons; the open-file dialog's list of file types.
BOX_TEXT, CANCEL, WRITE_ANYWAY, RELOAD = "#65535", "#2", "#100", "#101"
FILE_TYPES = "#1136"

WAIT = 15  # seconds any one thing may take to show
# The DLLs the editor loads on first use only (ole32 is no such sign under
# Wine, whose X11 driver loads it into every program with a window).
FIRST_USE_DLLS = {"comdlg32.dll", "shell32.dll", "gdiplus.dll", "oleacc.dll"}


class Failure(Exception):
    pass


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class Window:
    """One window of a dump: its fields, and its controls by name."""

    def __init__(self, fields):
        self.fields = fields
        self.controls = {}
        self.order = []

    def __getitem__(self, key):
        return self.fields[key]

    def control(self, name):
        if name not in self.controls:
            raise Failure(f"the window \"{self['caption']}\" has no control {name}:\n{self.listing()}")
        return self.controls[name]

    def text(self, name):
        return self.control(name)["text"]

    def listing(self):
        lines = [f"  window {self.fields}"]
        lines += [f"    {c['name']} {c['class']} text={c['text']!r} enabled={c['enabled']} focused={c['focused']}"
                  for c in self.order]
        return "\n".join(lines)


def parse(dump):
    windows = []
    for line in dump.splitlines():
        kind, *pairs = line.split("\t")
        if kind not in ("window", "control"):
            continue
        fields = dict(pair.split("=", 1) for pair in pairs)
        for key in ("text", "caption"):
            if key in fields:
                fields[key] = unescape(fields[key])
        if kind == "window":
            windows.append(Window(fields))
        elif windows:
            windows[-1].controls.setdefault(fields["name"], fields)
            windows[-1].order.append(fields)
    return windows


def rect(text):
    return [int(v) for v in text.split(",")]


class Player:
    def __init__(self, run):
        self.run = run
        language, self.dpi, self.lc_all, self.open_caption = RUNS[run]
        self.wine = os.environ.get("WINE", "wine")
        self.editor = os.environ["EDITOR_EXE"]
        self.inspect = os.environ["INSPECT_EXE"]
        self.hold = os.environ["HOLD_EXE"]
        self.save = os.environ["SAVE_EXE"]
        self.work = os.environ["WORK"]
        self.shots = os.environ["SHOTS"]
        self.file = os.path.join(self.work, "party.wss")
        self.held_file = os.path.join(self.work, "held.wss")
        self.children = []
        # What the editor's windows show, as it words them in this run's
        # language: the inspector asks the session, in the editor's place.
        self.words = Words(language, self.program_words())
        self.editor_run = None
        self.pid = None
        self.seen_texts = set()
        self.started = time.monotonic()

    # -- Programs ------------------------------------------------------------

    def say(self, step):
        print(f"[{time.monotonic() - self.started:6.1f}s] {step}", flush=True)

    def inspector(self, *arguments, timeout=WAIT + 10):
        """The inspector's exit code and what it printed; what Wine said on
        its error output follows, should the inspector itself have failed."""
        done = subprocess.run([self.wine, self.inspect, *[str(a) for a in arguments]], stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, timeout=timeout)
        out = done.stdout.decode("utf-8", "replace")
        if done.returncode != 0 and done.stderr:
            out += "\nWine's error output:\n" + done.stderr.decode("utf-8", "replace")
        return done.returncode, out

    def editor_environment(self):
        """The environment the editor runs in: the run's language."""
        env = dict(os.environ)
        if self.lc_all:
            env["LC_ALL"] = self.lc_all
        return env

    def program_words(self):
        done = subprocess.run([self.wine, self.inspect, "words"], env=self.editor_environment(),
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=4 * WAIT)
        if done.returncode != 0:
            raise Failure(f"the inspector could not say the program's words (exit code {done.returncode}):\n" +
                          done.stderr.decode("utf-8", "replace"))
        return done.stdout.decode("utf-8")

    def dump(self, caption=None):
        _code, out = self.inspector("dump", self.pid, *([caption] if caption is not None else []))
        return parse(out)

    def modules(self):
        """The DLLs the editor has loaded, lower case."""
        _code, out = self.inspector("modules", self.pid)
        return set(out.split())

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *[str(a) for a in arguments]], check=True, timeout=WAIT)

    def key(self, *keys):
        self.xdotool("key", "--delay", 60, *keys)
        time.sleep(0.1)

    def type_text(self, text):
        self.xdotool("type", "--delay", 40, "--", text)

    def activate(self, window):
        try:
            self.xdotool("windowactivate", "--sync", window["xid"])
        except subprocess.SubprocessError:
            self.xdotool("windowfocus", window["xid"])

    def click(self, window, name):
        left, top, width, height = rect(window.control(name)["screen"])
        self.xdotool("mousemove", left + width // 2, top + height // 2, "click", 1)

    def close_box(self, window):
        """Clicks the window's close box: the one the window manager draws on
        its frame, or where it has none, the one Wine draws at the right end
        of its own title bar."""
        extents = subprocess.run(["xprop", "-id", window["xid"], "_NET_FRAME_EXTENTS"], stdout=subprocess.PIPE,
                                 text=True, timeout=WAIT).stdout
        found = re.search(r"= (\d+), (\d+), (\d+), (\d+)", extents)
        frame_top = int(found.group(3)) if found else 0
        if frame_top:
            # The manager's close box is its title bar's right-most button,
            # about as wide as the bar is high.
            x, y, width, _height = rect(window["client"])
            self.xdotool("mousemove", x + width - frame_top // 2, y - frame_top // 2, "click", 1)
        else:
            x, y, width, height = rect(window["titlebar"])
            self.xdotool("mousemove", x + width - height // 2, y + height // 2, "click", 1)

    def shot(self, name):
        subprocess.run(["import", "-window", "root", os.path.join(self.shots, f"win32-{self.run}-{name}.png")],
                       stderr=subprocess.DEVNULL, timeout=WAIT)

    # -- Waiting ---------------------------------------------------------------

    def expect(self, caption, what, check=lambda window: [], timeout=WAIT):
        """Waits until the editor shows a window with `caption` for which
        `check` finds no problem; returns it. `what` says what is awaited."""
        end = time.monotonic() + timeout
        problems, windows = ["no such window"], []
        while time.monotonic() < end:
            windows = self.dump(caption)
            if windows:
                problems = check(windows[0]) + self.layout_problems(windows[0])
                if not problems:
                    self.note(windows[0])
                    return windows[0]
            time.sleep(0.1)
        seen = "\n".join(w.listing() for w in (windows or self.dump()))
        if self.editor_run.poll() is not None:
            seen = f"nothing: it has ended, with exit code {self.editor_run.returncode:#x}"
        raise Failure(f"{what}: the window \"{caption}\" did not become as expected within {timeout}s:\n  " +
                      "\n  ".join(problems) + f"\nwhat the editor shows:\n{seen}")

    def expect_gone(self, caption, what):
        code, out = self.inspector("gone", self.pid, caption, WAIT)
        if code != 0:
            ended = self.editor_run.poll()
            state = "running" if ended is None else f"ended with exit code {ended:#x}"
            raise Failure(f"{what}: the window \"{caption}\" did not close (the inspector's exit code {code:#x}, "
                          f"the editor {state}):\n{out}")

    def note(self, window):
        """Remembers the texts the editor's own windows and boxes showed."""
        self.seen_texts.add(window["caption"])
        self.seen_texts.update(c["text"] for c in window.order)

    def layout_problems(self, window):
        """A window of the editor's own: the styles of its kind, its client
        area the table's at the run's DPI, every control where the table
        puts it (a pixel's rounding either way), every text whole in its box,
        and every label and button saying what the program words for it."""
        if window["kind"] == "-":
            return []
        problems = []
        if window["dpi"] != str(self.dpi):
            problems.append(f"the window is at {window['dpi']} DPI, not {self.dpi}")
        style, exstyle = int(window["style"], 16), int(window["exstyle"], 16)
        want, want_not, want_ex, want_not_ex, owned = STYLES[window["kind"]]
        if style & want != want or style & want_not or exstyle & want_ex != want_ex or exstyle & want_not_ex or \
                (owned is not None and window["owned"] != str(int(owned))):
            problems.append(f"styles {style:08x} {exstyle:08x}, owned {window['owned']}: not a {window['kind']}'s")
        if rect(window["client"])[2:] != rect(window["table"]):
            problems.append(f"client area {window['client']}, not {window['table']} wide and high")
        for c in window.order:
            place, table = rect(c["inwindow"]), rect(c.get("table", c["inwindow"]))
            if "clear" in c and table[0] - 1 <= place[0] <= int(c["clear"]) + 1:
                # Its text starts clear of the picture, and so may its box:
                # its right edge is the table's.
                place, table = [place[0] + place[2], *place[1:]], [table[0] + table[2], *table[1:]]
                place[2] = table[2]
            if any(abs(a - b) > 1 for a, b in zip(place, table)):
                problems.append(f"{c['name']} at {c['inwindow']}, not at {c['table']}")
            if c["fits"] == "0":
                problems.append(f"{c['name']}: {c['text']!r} needs {c['needs']}, has {c['room']}")
            worded = self.words.texts.get((window["class"], c["name"]))
            if worded is not None and c["text"] != worded:
                problems.append(f"{c['name']} says {c['text']!r}, not {worded!r}")
        return problems

    # -- Checks ------------------------------------------------------------------

    @staticmethod
    def texts(wanted):
        """A check: each named control shows its text."""
        def check(window):
            return [f"{name}: {window.text(name)!r}, not {text!r}" for name, text in wanted.items()
                    if window.text(name) != text]
        return check

    @staticmethod
    def states(name, **wanted):
        def check(window):
            control = window.control(name)
            return [f"{name}: {key} {control[key]}, not {value}" for key, value in wanted.items()
                    if control[key] != str(value)]
        return check

    @staticmethod
    def focus(name):
        return lambda window: [] if window["focus"] == name else [f"the focus is on {window['focus']}, not {name}"]

    @staticmethod
    def all_of(*checks):
        return lambda window: [p for check in checks for p in check(window)]

    def check_file(self, step):
        with open(self.file, "rb") as f:
            actual = f.read()
        if actual != bytes(self.expected):
            if len(actual) != len(self.expected):
                raise Failure(f"after {step}: the file is {len(actual)} bytes long, not {len(self.expected)}")
            wrong = [f"0x{i:X}: {actual[i]} not {self.expected[i]}" for i in range(len(actual))
                     if actual[i] != self.expected[i]]
            raise Failure(f"after {step}: the file differs from what it must hold at {len(wrong)} bytes:\n  " +
                          "\n  ".join(wrong[:20]))

    def panels(self, image, classes=CLASSES):
        """The texts and class entries of the four panels that show `image`."""
        wanted = {}
        for n in range(1, 5):
            for control, stat in STATS:
                if stat == "HP":
                    value = int.from_bytes(image[field("HP", n):field("HP", n, 2)], "little", signed=True)
                else:
                    value = image[field(stat, n)]
                wanted[f"C{n}{control}"] = str(value)
            wanted[f"C{n}Class"] = classes[n][1]
        return wanted

    def panel_check(self, image):
        texts = self.texts(self.panels(image))
        return self.all_of(texts, *[self.states(f"C{n}Class", selected=CLASSES[n][0]) for n in range(1, 5)])

    # -- Expected images -----------------------------------------------------------

    def saved_party(self, edits):
        """A save of the four panels: each writes its HP into both copies,
        and the edited values, (character, stat) -> value, where they go."""
        image = self.expected
        for n in range(1, 5):
            image[field("HP (second copy)", n):field("HP (second copy)", n, 2)] = image[field("HP", n):field("HP", n, 2)]
        for (n, stat), value in edits.items():
            if stat == "HP":
                for name in ("HP", "HP (second copy)"):
                    image[field(name, n):field(name, n, 2)] = value.to_bytes(2, "little", signed=True)
            else:
                image[field(stat, n)] = value

    def charges(self, image, n):
        """Character n's sixteen spell charges as the magic level editor shows them."""
        wanted = {}
        for level in range(1, 9):
            wanted[f"Lv{level}a"] = str(image[field("Spell charges, first values", n, level - 1)])
            wanted[f"Lv{level}b"] = str(image[field("Spell charges, second values", n, level - 1)])
        return wanted

    def other_program_writes(self, offset, data):
        """Another program (this one) writes into the file in place, as an
        emulator saving a new state does."""
        time.sleep(0.05)  # a later modification time than the editor's own write, on any file system
        with open(self.file, "r+b") as f:
            f.seek(offset)
            f.write(data)
        self.expected[offset:offset + len(data)] = data
        self.check_file("the other program's write")

    # -- The session ---------------------------------------------------------------

    def start(self):
        with open(self.file, "wb") as f:
            f.write(party_image())
        with open(self.held_file, "wb") as f:
            f.write(party_image())
        self.expected = bytearray(party_image())
        env = self.editor_environment()
        out_path = os.path.join(self.work, "editor-run.txt")
        out = open(out_path, "wb")
        self.editor_run = subprocess.Popen([self.wine, self.inspect, "run", windows_path(self.editor)], env=env,
                                           stdout=out, stderr=subprocess.DEVNULL)
        self.children.append(self.editor_run)
        # A cold start (a new prefix, a busy machine) takes Wine far longer
        # than any later window.
        end = time.monotonic() + 4 * WAIT
        first = []
        while time.monotonic() < end and not first:
            with open(out_path, encoding="utf-8", errors="replace") as f:
                lines = f.read().splitlines()
            if lines and lines[0].startswith("pid "):
                self.pid = int(lines[0].split()[1])
            if "first" in lines and len(lines) > lines.index("first") + 1:
                first = parse("\n".join(lines[lines.index("first") + 1:]))
            if self.editor_run.poll() is not None:
                raise Failure(f"the editor ended at once, with exit code {self.editor_run.returncode}: {lines}")
            time.sleep(0.05)
        if not first:
            raise Failure(f"the editor showed no window within {4 * WAIT}s")
        splash = first[0]
        self.shot("splash")
        problems = self.layout_problems(splash)
        if splash["kind"] != "Splash" or splash["caption"] != "":
            problems.append(f"the first window is {splash['class']} \"{splash['caption']}\", not the splash")
        screen = subprocess.run(["xdpyinfo"], stdout=subprocess.PIPE, text=True, timeout=WAIT).stdout
        width, height = (int(v) for v in re.search(r"dimensions:\s+(\d+)x(\d+)", screen).groups())
        x, y, w, h = rect(splash["client"])
        if abs(x - (width - w) // 2) > 1 or abs(y - (height - h) // 2) > 1:
            problems.append(f"the splash at {x},{y} is not centred on the {width} x {height} screen")
        if problems:
            raise Failure("the splash:\n  " + "\n  ".join(problems))

    def main_window(self, check=lambda window: [], what="the main window"):
        window = self.expect(self.words.caption("Form2"), what, check)
        return window

    def confirm(self, text, what, shot=None):
        """Waits for a message box saying `text`, and closes it with Enter."""
        box = self.expect(self.words.program_title(), what, self.texts({BOX_TEXT: text}))
        if shot:
            self.shot(shot)
        self.activate(box)
        self.key("Return")
        self.expect_gone(self.words.program_title(), what)

    def open_file(self, path, what):
        main = self.main_window()
        self.activate(main)
        self.key("ctrl+o")
        dialog = self.expect(self.open_caption, f"{what}: the open-file dialog",
                             self.texts({FILE_TYPES: self.words.save_state_filter()}))
        self.shot("open-dialog")
        self.activate(dialog)
        self.type_text(windows_path(path))
        self.key("Return")
        self.expect_gone(self.open_caption, what)

    def edit(self, window, name, text):
        """Replaces a field's text as a player does: a click, select all, type."""
        self.click(window, name)
        self.key("ctrl+a")
        self.type_text(text)
        return self.main_window(self.texts({name: text}), f"typing {text!r} into {name}")

    def session(self):
        words = self.words
        self.say("start: the splash, then the main window")
        self.start()
        blank = {f"C{n}{control}": "" for n in range(1, 5) for control, _ in STATS}
        main = self.main_window(self.all_of(
            self.texts(blank), self.texts({f"C{n}Class": "Fighter" for n in range(1, 5)}),
            self.states("C1HPTXT", enabled=0), self.states("C4Class", enabled=0), self.states("Save", enabled=0),
            self.states("MaxGPCMD", enabled=0), self.states("OpenCMD", enabled=1),
            self.texts(words.shown_in("Form2", "Label10"))), "the main window before a file is open")
        if any(w["kind"] == "Splash" for w in self.dump()):
            raise Failure("the splash is still up beside the main window")
        if rect(main["client"])[2:] != MAIN_CLIENT[self.dpi]:
            raise Failure(f"the main window's client area is {main['client']}, not {MAIN_CLIENT[self.dpi]} at "
                          f"{self.dpi} DPI")
        self.shot("main-empty")
        # What only some sessions need is loaded when first asked for: the
        # open-file dialog's DLL, a dropped file's, the pictures' and the
        # screen readers' annotation service.
        early = sorted(FIRST_USE_DLLS & self.modules())
        if early:
            raise Failure(f"with the main window up and nothing asked yet, the editor has loaded {early}")
        self.inspector("ask", self.pid)
        if "oleacc.dll" not in self.modules():
            raise Failure("its controls asked for their accessible objects, the editor started no annotation service "
                          "to give them their names (oleacc.dll is not loaded)")

        self.say("open through the dialog; the four panels")
        self.open_file(self.file, "opening the save state")
        main = self.main_window(self.all_of(self.panel_check(self.expected), self.states("C1HPTXT", enabled=1),
                                            self.states("Save", enabled=1)), "the four panels after opening")
        self.shot("main-open")
        self.check_file("opening")

        self.say("a loaded level longer than its field's typing limit: whole, shortened, never lengthened")
        if str(self.expected[field("Level", 1)]) != "255":
            raise Failure("the fixture's character 1 no longer has a level of three digits")
        self.click(main, "C1LvlTXT")
        # Were the 9 taken, Backspace would leave 255 and the save below
        # would be refused: 259 is out of range.
        self.key("End")
        self.type_text("9")
        self.key("BackSpace")
        main = self.main_window(self.texts({"C1LvlTXT": "25"}), "typing into a level of 255")
        self.type_text("9")

        self.say("edit and save: Saved")
        main = self.edit(main, "C2LvlTXT", "20")
        main = self.edit(main, "C4HPTXT", "-5")
        self.activate(main)
        self.key("ctrl+s")
        self.confirm(words.message("session", "Saved"), "Save", "saved")
        self.saved_party({(1, "Level"): 25, (2, "Level"): 20, (4, "HP"): -5})
        self.check_file("Save")

        self.say("a value out of range is refused")
        main = self.edit(main, "C1StrTXT", "-1")
        self.activate(main)
        self.key("ctrl+s")
        refused = words.message("errors", "Character %1, %2: ", 1, words.message("fields", "Strength"), "-1", 0, 255)
        self.expect(words.program_title(), "the refused save", self.texts({BOX_TEXT: refused}))
        self.shot("refused")
        self.key("Return")
        self.expect_gone(words.program_title(), "the refused save")
        main = self.main_window(self.focus("C1StrTXT"), "the focus after the refused save")
        self.check_file("the refused save")
        main = self.edit(main, "C1StrTXT", str(self.expected[field("Strength", 1)]))

        self.say("the three maximums")
        self.click(main, "MaxGPCMD")
        self.confirm(words.message("session", "Saved GP @", MAX_GOLD), "Max GP")
        self.expected[GOLD:GOLD + 3] = MAX_GOLD.to_bytes(3, "little")
        self.check_file("Max GP")
        self.click(main, "MaxStepsCMD")
        self.confirm(words.message("session", "Saved Steps @", MAX_STEPS), "Max Steps")
        self.expected[STEP_COUNTER:STEP_COUNTER + 3] = MAX_STEPS.to_bytes(3, "little")
        self.check_file("Max Steps")
        self.click(main, "C3ExpMAX")
        self.confirm(words.message("session", "Maxed out Experience."), "character 3's Max Experience")
        self.expected[field("Experience", 3):field("Experience", 3, 3)] = b"\xFF\xFF\xFF"
        self.check_file("Max Experience")

        self.magic_editor(main)
        self.about_and_info()
        self.held_file_refused()
        self.changed_file_question()
        self.emulator_saves()
        self.ctrl_x()
        self.check_german()

    def magic_editor(self, main):
        words = self.words
        self.say("the magic level editor: prefilled, typed, Enter saves")
        self.click(main, "C3MagicE")
        magic = self.expect(words.caption("Form4"), "the magic level editor",
                            self.all_of(self.texts(self.charges(self.expected, 3)), self.focus("Lv1a")))
        self.shot("magic-editor")
        self.activate(magic)
        self.key("ctrl+a")
        self.type_text("5")
        self.key("Tab", "ctrl+a")
        self.type_text("7")
        self.expect(words.caption("Form4"), "typing into the magic level editor",
                    self.texts({"Lv1a": "5", "Lv1b": "7"}))
        self.key("Return")
        self.expect_gone(words.caption("Form4"), "Enter in the magic level editor")
        self.expected[field("Spell charges, first values", 3)] = 5
        self.expected[field("Spell charges, second values", 3)] = 7
        self.check_file("the magic level editor's Enter")

        self.say("the magic level editor again: Esc does nothing, the close box discards")
        main = self.main_window()
        self.activate(main)
        self.click(main, "C3MagicE")
        magic = self.expect(words.caption("Form4"), "the magic level editor, reopened",
                            self.texts(self.charges(self.expected, 3)))
        self.activate(magic)
        self.key("Escape")
        # A key typed after Esc shows once the window has taken both: Esc did
        # nothing if it is still up then.
        self.key("ctrl+a")
        self.type_text("9")
        magic = self.expect(words.caption("Form4"), "Esc in the magic level editor", self.texts({"Lv1a": "9"}))
        self.close_box(magic)
        self.expect_gone(words.caption("Form4"), "the magic level editor's close box")
        self.check_file("the magic level editor's close box")

        self.say("the magic level editor once more: Alt+S saves")
        main = self.main_window()
        self.activate(main)
        self.click(main, "C3MagicE")
        magic = self.expect(words.caption("Form4"), "the magic level editor, opened a third time",
                            self.texts(self.charges(self.expected, 3)))
        self.activate(magic)
        self.key("Tab", "Tab", "ctrl+a")
        self.type_text("3")
        self.expect(words.caption("Form4"), "typing into the magic level editor", self.texts({"Lv2a": "3"}))
        self.key("alt+s")
        self.expect_gone(words.caption("Form4"), "Alt+S in the magic level editor")
        self.expected[field("Spell charges, first values", 3, 1)] = 3
        self.check_file("the magic level editor's Alt+S")

    def about_and_info(self):
        words = self.words
        self.say("About: texts, Enter; Esc does nothing; the close box")
        about_texts = self.all_of(self.texts(words.shown_in(
            "frmAbout", "lblTitle", "lblVersion", "lblDescription", "Label10", "lblDisclaimer", "cmdOK")),
            self.focus("cmdOK"))
        main = self.main_window()
        self.activate(main)
        self.key("F1")
        about = self.expect(words.caption("frmAbout"), "About", about_texts)
        self.shot("about")
        if "gdiplus.dll" not in self.modules():
            raise Failure("About shows its picture, yet the editor has not loaded GDI+, which draws it")
        self.activate(about)
        self.key("Return")
        self.expect_gone(words.caption("frmAbout"), "Enter in About")
        self.activate(main)
        self.key("F1")
        about = self.expect(words.caption("frmAbout"), "About, opened again", about_texts)
        self.activate(about)
        self.key("Escape")
        about = self.expect(words.caption("frmAbout"), "Esc in About (it must stay open)", about_texts)
        self.close_box(about)
        self.expect_gone(words.caption("frmAbout"), "About's close box")

        self.say("Info: texts, Esc, Enter, the close box")
        info_texts = self.all_of(self.texts(words.shown_in("frmAbout1", "lblInfo", "lblDisclaimer", "cmdOK")),
                                 self.focus("cmdOK"))
        for closing in ("Escape", "Return", "close box"):
            main = self.main_window()
            self.activate(main)
            self.key("F2")
            info = self.expect(words.caption("frmAbout1"), "Info", info_texts)
            if closing == "Escape":
                self.shot("info")
            self.activate(info)
            if closing == "close box":
                self.close_box(info)
            else:
                self.key(closing)
            self.expect_gone(words.caption("frmAbout1"), f"{closing} in Info")
        self.check_file("About and Info")

    def held_file_refused(self):
        words = self.words
        self.say("a file another program holds without sharing is refused, and the edit typed before stays")
        main = self.edit(self.main_window(), "C2LvlTXT", "31")
        holder = subprocess.Popen([self.wine, self.hold, windows_path(self.held_file)], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.children.append(holder)
        said = holder.stdout.readline().decode().strip()
        if said != "held":
            raise Failure(f"hold_file could not hold {self.held_file}: {said!r}")
        with open(self.held_file, "rb") as f:
            held_before = f.read()
        self.open_file(self.held_file, "opening a held file")
        held = words.message("errors", "Could not open \"%1\": another program has the file open",
                             windows_path(self.held_file))
        self.expect(words.program_title(), "the held file's refusal", self.texts({BOX_TEXT: held}))
        self.shot("held-file")
        self.key("Return")
        self.expect_gone(words.program_title(), "the held file's refusal")
        holder.stdin.close()
        holder.wait(timeout=WAIT)
        with open(self.held_file, "rb") as f:
            if f.read() != held_before:
                raise Failure("the refused open of a held file changed that file")
        self.check_file("the refused open of a held file")

        self.say("the refused open changed nothing: Save writes the edit into the file open before")
        main = self.main_window(self.all_of(self.texts({"C2LvlTXT": "31"}), self.states("Save", enabled=1)),
                                "the panels after the refused open")
        self.activate(main)
        self.key("ctrl+s")
        self.confirm(words.message("session", "Saved"), "Save after the refused open")
        self.saved_party({(2, "Level"): 31})
        self.check_file("Save after the refused open")

    def question(self, what, text=None):
        """Waits for the changed-file question (by default the one for a file
        changed in place); returns it."""
        words = self.words
        text = text or words.message("session", "This file has changed since it was opened.")
        question = self.expect(words.program_title(), what, self.all_of(
            self.texts({WRITE_ANYWAY: words.message("session", "&Write Anyway"),
                        RELOAD: words.message("session", "&Reload")}),
            lambda window: [] if any(c["text"] == text + "\n\n" + windows_path(self.file)
                                     for c in window.order) else [f"no text says {text!r}"],
            lambda window: [] if CANCEL in window.controls else ["no Cancel button"],
            self.focus(CANCEL)))
        return question

    def changed_file_question(self):
        words = self.words
        self.say("another program changed the file: Write Anyway")
        main = self.main_window()
        main = self.edit(main, "C1LuckTXT", "9")
        self.other_program_writes(GOLD, b"\x01\x02\x03")
        self.activate(main)
        self.key("ctrl+s")
        question = self.question("the changed-file question, before Write Anyway")
        self.shot("changed-file")
        self.click(question, WRITE_ANYWAY)
        self.confirm(words.message("session", "Saved"), "Save after Write Anyway")
        self.saved_party({(1, "Luck"): 9})
        self.check_file("Write Anyway")

        self.say("another program changed the file: Reload")
        main = self.edit(main, "C1AgilTXT", "7")
        self.other_program_writes(field("Level", 2), b"\x21")
        self.activate(main)
        self.key("ctrl+s")
        question = self.question("the changed-file question, before Reload")
        self.click(question, RELOAD)
        self.expect_gone(words.program_title(), "Reload")
        main = self.main_window(self.panel_check(self.expected), "the panels after Reload")
        self.check_file("Reload")

        self.say("another program changed the file: Cancel")
        self.other_program_writes(GOLD, b"\x04\x05\x06")
        self.activate(main)
        self.key("ctrl+s")
        question = self.question("the changed-file question, before Cancel")
        self.activate(question)
        self.key("Escape")
        self.expect_gone(words.program_title(), "Cancel")
        self.check_file("Cancel")

    def emulator_saves(self):
        """The emulator, a Windows program beside the editor, saves a newer
        state as programs save anew: a new file moved over the old one
        (MoveFileExW). Its save must get through while the editor is open and
        idle; the player's next Save asks, Cancel leaves the emulator's bytes,
        and Reload shows its party."""
        words = self.words
        self.say("the emulator saves a new state while the editor is idle: Save asks, Cancel, Reload")
        newer = bytearray(self.expected)
        for n, level in zip(range(1, 5), (31, 32, 33, 34)):
            newer[field("Level", n)] = level
            newer[field("Strength", n)] = 40 + n
        newer[field("HP", 2):field("HP", 2, 2)] = (1234).to_bytes(2, "little", signed=True)
        source = os.path.join(self.work, "emulator.bin")
        with open(source, "wb") as f:
            f.write(newer)
        time.sleep(0.05)  # a later modification time than the editor's own write, on any file system
        saved = subprocess.run([self.wine, self.save, "move-over", windows_path(self.file), windows_path(source)],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=WAIT)
        said = saved.stdout.decode("utf-8", "replace").strip()
        if saved.returncode != 0 or said != "saved":
            raise Failure(f"the emulator's save beside the open editor did not get through: exit code "
                          f"{saved.returncode}, {said!r}")
        self.expected = newer
        self.check_file("the emulator's save")

        replaced = words.message("session", "This file's path now leads to a different file")
        main = self.main_window()
        self.activate(main)
        self.key("ctrl+s")
        question = self.question("the changed-file question after the emulator's save", replaced)
        self.shot("emulator-saved")
        self.activate(question)
        self.key("Escape")
        self.expect_gone(words.program_title(), "Cancel after the emulator's save")
        self.check_file("Cancel after the emulator's save")

        main = self.main_window()
        self.activate(main)
        self.key("ctrl+s")
        question = self.question("the changed-file question after the emulator's save, again", replaced)
        self.click(question, RELOAD)
        self.expect_gone(words.program_title(), "Reload after the emulator's save")
        self.main_window(self.panel_check(self.expected), "the emulator's party after Reload")
        self.check_file("Reload after the emulator's save")

    def ctrl_x(self):
        self.say("Ctrl+X in a text field ends the program and cuts nothing")
        marker = {"english": "en", "german": "de", "dpi144": "hi"}[self.run]
        self.inspector("clipboard", "the clipboard before")
        main = self.main_window()
        main = self.edit(main, "C2AgilTXT", marker)
        self.key("ctrl+a")
        self.key("ctrl+x")
        try:
            code = self.editor_run.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            raise Failure("Ctrl+X in a text field did not end the program") from None
        if code != 0:
            raise Failure(f"the program ended with exit code {code} after Ctrl+X")
        _code, clipboard = self.inspector("clipboard")
        if clipboard.strip() == marker:
            raise Failure("Ctrl+X in a text field cut its text to the clipboard")
        self.check_file("Ctrl+X")

    def check_german(self):
        if self.words.language == "en":
            return
        english = sorted(self.seen_texts & self.words.english_only())
        if english:
            raise Failure("English texts shown in the German run:\n  " + "\n  ".join(english))

    def stop(self):
        for child in self.children:
            if child.poll() is None:
                child.kill()
                child.wait()


def main():
    try:
        player = Player(sys.argv[1])
    except (Failure, subprocess.SubprocessError) as failure:
        print(f"FAIL ({sys.argv[1]}): {failure}", file=sys.stderr)
        return 1
    try:
        player.session()
    except (Failure, subprocess.SubprocessError) as failure:
        print(f"FAIL ({player.run}): {failure}", file=sys.stderr)
        player.shot("failure")
        return 1
    finally:
        player.stop()
    player.say("the session passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
