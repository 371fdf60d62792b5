"""The words the Windows program must show in the language of a run, never
copied by hand from the program:

- what its windows show when they open (captions, labels, the texts put
  together when a window opens, the program's title, the open-file dialog's
  filter) as the program words them: the inspector's `words`, which asks the
  session in the run's language (inspect.cpp);
- the sentences its boxes say, from the catalogue the program is built from
  (translations/velmora_<lang>.ts): a test names a sentence by its context
  and its first words, and the catalogue gives it whole, in English or in
  the run's language, with its %1 to %9 filled as session::fill does.

    words = Words("de", inspector_output)
    words.caption("frmAbout1")                 # "Info"
    words.shown("frmAbout", "lblVersion")      # "Version: 1.4"
    words.message("session", "Saved GP @", 983039)
"""
import glob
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


def unescape(text):
    """A text as the inspector prints it, with \\t, \\r, \\n and \\\\ read."""
    return re.sub(r"\\(.)", lambda m: {"t": "\t", "r": "\r", "n": "\n"}.get(m.group(1), m.group(1)), text)


def _catalogues():
    """Every shipped catalogue: language -> {(context, source): translation}
    with every message (its translation None where it is not finished)."""
    catalogues = {}
    for path in sorted(glob.glob(os.path.join(_ROOT, "translations", "velmora_*.ts"))):
        language = os.path.basename(path)[len("velmora_"):-len(".ts")]
        entries = catalogues[language] = {}
        for context in ElementTree.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                finished = translation is not None and translation.get("type") not in ("unfinished", "obsolete",
                                                                                         "vanished")
                entries[(name, message.findtext("source"))] = (translation.text or "") if finished else None
    return catalogues


class Words:
    def __init__(self, language, program_words):
        """`program_words`: what `inspect words` printed in the run's language."""
        self.language = language
        catalogues = _catalogues()
        # Every source text of the program, which each catalogue lists.
        self.sources = {key for entries in catalogues.values() for key in entries}
        # (context, source) -> translation, finished entries only.
        self.catalogue = {key: text for key, text in catalogues.get(language, {}).items() if text is not None}
        self.captions, self.texts, self.program = {}, {}, {}
        for line in program_words.splitlines():
            kind, *fields = line.split("\t")
            if kind == "window" and len(fields) == 2:
                self.captions[fields[0]] = unescape(fields[1])
            elif kind == "control" and len(fields) == 3:
                self.texts[(fields[0], fields[1])] = unescape(fields[2])
            elif kind == "program" and len(fields) == 2:
                self.program[fields[0]] = unescape(fields[1])
        if not self.captions:
            raise ValueError(f"the inspector gave no window's words:\n{program_words}")

    # What the windows show, as the program words it.
    def caption(self, window):
        return self.captions[window]

    def shown(self, window, control):
        """The text `control` of `window` shows when the window opens (a
        button's caption with its "&")."""
        return self.texts[(window, control)]

    def shown_in(self, window, *controls):
        return {control: self.shown(window, control) for control in controls}

    def program_title(self):
        return self.program["title"]

    def save_state_filter(self):
        return self.program["save_state_filter"]

    # What the boxes say, from the catalogue.
    def message(self, context, beginning, *arguments):
        """The one text of `context` that is `beginning` or starts with it, in
        the run's language, filled with `arguments`."""
        sources = [source for (c, source) in self.sources if c == context and source == beginning] or \
                  [source for (c, source) in self.sources if c == context and source.startswith(beginning)]
        if len(sources) != 1:
            raise ValueError(f"{len(sources)} texts of the catalogue's context {context!r} begin {beginning!r}: "
                             f"{sorted(sources)}")
        return fill(self.catalogue.get((context, sources[0]), sources[0]), *arguments)

    def english_only(self):
        """Every English source text whose translation differs, with its %1
        filled for each character: none of them may show in this language."""
        texts = set()
        for (_context, source), translation in self.catalogue.items():
            if translation != source:
                texts.update({source} | {fill(source, n) for n in range(1, 5)})
        return texts
