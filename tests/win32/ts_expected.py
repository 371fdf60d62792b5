"""What the catalogue must hold, read from the .ts files by a real XML reader.

The Windows program reads translations/velmora_<language>.ts at build time
with a small reader of its own (cmake/ts_catalogue.cmake); the catalogue test
holds that reading against this one, Python's own XML parser, on the shipped
files and on a fixture of the awkward cases.

    ts_expected.py OUTPUT SET_NAME TS_FILE... [-- SET_NAME TS_FILE...]

writes a C++ include that defines, for each set, a std::vector<ExpectedLanguage>
named SET_NAME: every message of every file, with its translation where it is
finished (no type, not empty, no plural forms, no disambiguating comment).
"""
import os
import re
import sys
import xml.etree.ElementTree as ElementTree


def literal(text):
    """A C++ string literal that spells `text` (UTF-8) byte for byte."""
    out = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if byte < 0x80 and (char.isalnum() or char in " .,:!%&()-_'/"):
            out.append(char)
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def messages(path):
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            comment = message.findtext("comment") or ""
            finished = (
                message.get("numerus") != "yes"
                and not comment
                and translation is not None
                and translation.get("type") is None
                and bool(translation.text)
            )
            yield name, source, translation.text if finished else None


def language_set(set_name, paths):
    rows = []
    for path in sorted(paths):
        match = re.fullmatch(r"velmora_(.+)\.ts", os.path.basename(path))
        if not match:
            raise SystemExit(f"{path}: a translation's name is velmora_<language>.ts")
        entries = []
        for context, source, translation in messages(path):
            shown = literal(translation) if translation is not None else "nullptr"
            entries.append(f"        {{{literal(context)}, {literal(source)}, {shown}}},")
        rows.append(f'    {{"{match.group(1)}", {{\n' + "\n".join(entries) + "\n    }},")
    return f"inline const std::vector<ExpectedLanguage> {set_name} = {{\n" + "\n".join(rows) + "\n};\n"


def main(argv):
    if len(argv) < 3:
        raise SystemExit(__doc__)
    output, rest = argv[0], argv[1:]
    sets = []
    while rest:
        end = rest.index("--") if "--" in rest else len(rest)
        sets.append(language_set(rest[0], rest[1:end]))
        rest = rest[end + 1:]
    with open(output, "w", encoding="utf-8") as out:
        out.write("// Made by tests/win32/ts_expected.py from the .ts files; edit those instead.\n\n")
        out.write("\n".join(sets))


if __name__ == "__main__":
    main(sys.argv[1:])
