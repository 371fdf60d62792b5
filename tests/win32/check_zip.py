"""Makes the zip for Windows players as scripts/build-windows.sh makes it
and checks what it holds.

    check_zip.py BUILD_DIR VERSION SOURCE_DIR

The zip must be velmora-save-editor-VERSION-win64.zip and hold, in a folder
of that name, exactly the program (stripped: no debugging sections, no symbol
table), README.txt (at most 150 lines, its version filled in) and
copyright.txt (packaging/windows/copyright.txt.in's plain words, with the
holder and year of packaging/copyright), both text files with Windows' CR LF
line breaks and nothing else; in byte order of
their names, each stamped with SOURCE_DATE_EPOCH in UTC, with Unix modes
0755 for the program and 0644 for the texts and no extra fields, so that a
second build elsewhere gives the same bytes. It is made by
packaging/windows/pack_zip.py from the build's install, in a temporary
folder, so the build folder keeps no package from the tests; a test never
builds.
"""
import os
import re
import struct
import subprocess
import sys
import tempfile
import time
import zipfile


def sections_and_symbols(program):
    """The section names of a PE program and whether it keeps a symbol table."""
    pe = struct.unpack_from("<I", program, 0x3C)[0]
    symbols, symbol_count = struct.unpack_from("<II", program, pe + 12)
    sections, optional_size = struct.unpack_from("<H12xH", program, pe + 6)
    table = pe + 24 + optional_size
    names = []
    for i in range(sections):
        raw = program[table + 40 * i:table + 40 * i + 8].rstrip(b"\0").decode("ascii")
        if raw.startswith("/"):  # a long name, in the string table after the symbols
            strings = symbols + 18 * symbol_count
            start = strings + int(raw[1:])
            raw = program[start:program.index(b"\0", start)].decode("ascii")
        names.append(raw)
    return names, symbols != 0 or symbol_count != 0


def crlf_faults(name, text):
    faults = []
    if b"\n" in text.replace(b"\r\n", b""):
        faults.append(f"{name} has a line break without CR")
    if b"\r" in text.replace(b"\r\n", b""):
        faults.append(f"{name} has a CR without its line break")
    return faults


def main(argv):
    if len(argv) != 3:
        raise SystemExit(__doc__)
    build, version, source = argv
    folder = f"velmora-save-editor-{version}-win64"
    faults = []
    # An odd second: a zip counts its seconds in twos.
    epoch = 1797422401
    with tempfile.TemporaryDirectory() as out:
        command = [sys.executable, os.path.join(source, "packaging", "windows", "pack_zip.py"), build, out]
        run = subprocess.run(command, capture_output=True, text=True,
                             env={**os.environ, "SOURCE_DATE_EPOCH": str(epoch)})
        path = os.path.join(out, folder + ".zip")
        if run.returncode != 0 or run.stdout.strip() != path:
            print(" ".join(command) + "\n" + run.stdout + run.stderr)
            return 1
        with zipfile.ZipFile(path) as archive:
            entries = archive.infolist()
            names = [e.filename for e in entries]
            wanted = [f"{folder}/{n}" for n in ("README.txt", "copyright.txt", "velmora-save-editor.exe")]
            if names != wanted:
                faults.append(f"the zip holds {names}, not {wanted} in that order")
            contents = {n: archive.read(n) for n in names}
        stamp = time.gmtime(epoch - epoch % 2)[:6]
        for e in entries:
            mode = 0o100755 if e.filename.endswith(".exe") else 0o100644
            if (e.date_time, e.create_system, e.external_attr, e.extra) != (stamp, 3, mode << 16, b""):
                faults.append(f"{e.filename}: time {e.date_time}, system {e.create_system}, "
                              f"attributes {e.external_attr:08x}, extra {e.extra.hex() or 'none'}; "
                              f"not {stamp}, Unix, {mode << 16:08x}, none")

    program = contents.get(f"{folder}/velmora-save-editor.exe")
    if program is not None:
        sections, symbols = sections_and_symbols(program)
        debug = [s for s in sections if s.startswith(".debug")]
        if debug or symbols:
            faults.append(f"the program is not stripped: {debug or 'a symbol table'}")
    readme = contents.get(f"{folder}/README.txt")
    if readme is not None:
        faults += crlf_faults("README.txt", readme)
        lines = readme.count(b"\n")
        if lines > 150:
            faults.append(f"README.txt is {lines} lines long, more than 150")
        if b"<version>" in readme:
            faults.append("README.txt keeps the <version> placeholder")
        if f"Editor {version} for Windows".encode() not in readme:
            faults.append(f"README.txt does not name version {version} in its title")
    copyright_text = contents.get(f"{folder}/copyright.txt")
    if copyright_text is not None:
        faults += crlf_faults("copyright.txt", copyright_text)
        with open(os.path.join(source, "packaging", "windows", "copyright.txt.in"), "rb") as f:
            wanted_text = f.read().replace(b"@PROJECT_VERSION@", version.encode())
        if copyright_text.replace(b"\r\n", b"\n") != wanted_text:
            faults.append("copyright.txt is not packaging/windows/copyright.txt.in's text")
        # The Debian package's machine-readable terms name the same holder
        # and year, and reserve every right too.
        with open(os.path.join(source, "packaging", "copyright"), encoding="utf-8") as f:
            debian = f.read()
        holder = re.search(r"^Copyright: (.+)$", debian, re.MULTILINE)
        if (not holder or "All rights reserved." not in debian
                or f"Copyright {holder.group(1)}. All rights reserved.".encode() not in copyright_text):
            faults.append("copyright.txt does not reserve every right to packaging/copyright's holder and year")
    if faults:
        print(f"{folder}.zip:\n  " + "\n  ".join(faults))
        return 1
    print(f"{folder}.zip: " + ", ".join(f"{n} ({len(contents[n])} bytes)" for n in names))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
