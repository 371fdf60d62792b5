"""The words the Windows program must show, in the language of a run, read
from the catalogue the program is built from (translations/velmora_<lang>.ts),
never copied by hand: the English source texts are the catalogue's keys, and
the sentences the session puts together are put together here the same way.

    words = Words("de")
    words.tr("session", "Saved")      # "Gespeichert"
    words.info()                      # the Info window's ten lines
"""
import os
import re
import xml.etree.ElementTree as ElementTree

_ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def fill(text, *arguments):
    """%1 to %9 replaced in one pass, as session::fill does."""
    def argument(match):
        n = int(match.group(1))
        return str(arguments[n - 1]) if n <= len(arguments) else match.group(0)
    return re.sub(r"%([1-9])", argument, text)


def program_version():
    """(major, minor, patch) from the project's one statement of its version."""
    with open(os.path.join(_ROOT, "CMakeLists.txt"), encoding="utf-8") as cmake:
        found = re.search(r"project\([^)]*VERSION (\d+)\.(\d+)\.(\d+)", cmake.read())
    return tuple(int(n) for n in found.groups())


class Words:
    def __init__(self, language):
        self.language = language
        # (context, source) -> translation, finished entries only.
        self.catalogue = {}
        if language != "en":
            path = os.path.join(_ROOT, "translations", f"velmora_{language}.ts")
            for context in ElementTree.parse(path).getroot().iter("context"):
                name = context.findtext("name")
                for message in context.iter("message"):
                    translation = message.find("translation")
                    if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                        continue
                    self.catalogue[(name, message.findtext("source"))] = translation.text or ""

    def tr(self, context, source):
        return self.catalogue.get((context, source), source)

    def english_only(self):
        """Every English source text whose translation differs, with its %1
        filled for each character: none of them may show in this language."""
        texts = set()
        for (_context, source), translation in self.catalogue.items():
            if translation != source:
                texts.update({source} | {fill(source, n) for n in range(1, 5)})
        return texts

    # The windows' captions.
    def main_caption(self):
        return self.tr("main_window", "Velmora WSC Save State Editor")

    def magic_caption(self):
        return self.tr("magic_editor", "Magic Level Editor")

    def about_caption(self):
        return self.tr("about_window", "About")

    def info_caption(self):
        return self.tr("info_window", "Info")

    def program_title(self):
        return self.tr("program", "VLM WSC Save State Editor")

    def credit(self):
        return self.tr("program", "© 2026 VLM Save Editor")

    def save_state_filter(self):
        return fill(self.tr("open_dialog", "WSC Save State (%1)"), "*.wss")

    # What the session says.
    def saved(self):
        return self.tr("session", "Saved")

    def max_gold(self, gold):
        return fill(self.tr("session", "Saved GP @ %1"), gold)

    def max_steps(self, steps):
        return fill(self.tr("session", "Saved Steps @ %1"), steps)

    def max_experience(self):
        return self.tr("session", "Maxed out Experience.  You'll gain all the levels you have left until you hit "
                                  "level 99.")

    def out_of_range(self, character, stat, text, lowest, highest):
        return fill(self.tr("errors", "Character %1, %2: \"%3\" is out of range. Enter a whole number from %4 to %5. "
                                      "Nothing was saved."),
                    character, self.tr("fields", stat), text, lowest, highest)

    def held(self, path):
        return fill(self.tr("errors", "Could not open \"%1\": another program has the file open and does not share it. "
                                      "Nothing was written. Close the file in that program and try again."), path)

    def changed(self):
        return self.tr("session", "This file has changed since it was opened. Its party may differ from what you see.")

    def replaced(self):
        return self.tr("session", "This file's path now leads to a different file: it was replaced, or saved anew "
                                  "under this name, since it was opened. Write Anyway writes into that other file; "
                                  "its party may differ from what you see.")

    def write_anyway(self):
        return self.tr("session", "&Write Anyway")

    def reload(self):
        return self.tr("session", "&Reload")

    # The About and Info windows.
    def about_title(self):
        return self.tr("about_window", "Velmora WSC Save State Editor")

    def version(self):
        major, _minor, patch = program_version()
        return fill(self.tr("about_window", "Version: %1.%2"), major, patch)

    def about_description(self):
        return (self.tr("about_window", "This program edits the save state of VLM for the WonderSwan Color.  ") +
                "\r\n\r\n" +
                self.tr("about_window", "Many thanks to our two beta testers, who tried every button and told us what "
                                        "went wrong."))

    def about_disclaimer(self):
        return self.tr("about_window", "Note: This editor edits the SAVE STATE ONLY.  It does not edit the save file.")

    def info(self):
        lines = [
            "Information: ",
            "",
            "When setting the experience to maximum you'll gain all 50 levels after the first battle you win.",
            "",
            "To play save state on WSCamp:",
            "1. Edit the Cygne saved state how you like.",
            "2. Run Cygne and load the state.",
            "3. Save the game from within the game itself.",
            "4. Copy the *.sav over to your WSCamp directory with all the *.sav files are at for WSCamp.",
            "5. Run WSCamp and resave the game within the game itself.  And you're done.",
        ]
        return "\r\n".join(self.tr("info_window", line) if line else "" for line in lines)

    def info_disclaimer(self):
        return self.tr("info_window", "Warning: Don't spit into the wind.")

    def ok(self, window):
        return self.tr(window, "OK")
