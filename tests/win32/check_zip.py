"""Makes the zip for Windows players with cpack and checks what it holds.

    check_zip.py CMAKE CPACK BUILD_DIR VERSION SOURCE_DIR

The zip must be velmora-save-editor-VERSION-win64.zip and hold, in a folder
of that name, exactly the program (stripped: no debugging sections, no symbol
table), README.txt and copyright.txt (packaging/copyright's text), both text
files with Windows' CR LF line breaks and nothing else. It is made as cpack
makes it, from the build's install rules stripped, with the project's package
settings, in a temporary folder, so the build folder keeps no package from the
tests. Left to itself cpack would first build every target of the build
folder, relinking programs other tests are running: a test never builds.
"""
import os
import struct
import subprocess
import sys
import tempfile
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
    if len(argv) != 5:
        raise SystemExit(__doc__)
    cmake, cpack, build, version, source = argv
    folder = f"velmora-save-editor-{version}-win64"
    faults = []
    with tempfile.TemporaryDirectory() as out:
        installed = os.path.join(out, "install")
        for command in (
            [cmake, "--install", build, "--prefix", installed, "--strip"],
            [cpack, "--config", os.path.join(build, "CPackConfig.cmake"), "-B", out,
             "-D", "CPACK_INSTALL_CMAKE_PROJECTS=", "-D", f"CPACK_INSTALLED_DIRECTORIES={installed};/"],
        ):
            run = subprocess.run(command, capture_output=True, text=True)
            if run.returncode != 0:
                print(" ".join(command) + "\n" + run.stdout + run.stderr)
                return 1
        path = os.path.join(out, folder + ".zip")
        if not os.path.exists(path):
            print(f"cpack made no {folder}.zip: {sorted(os.listdir(out))}")
            return 1
        with zipfile.ZipFile(path) as archive:
            names = sorted(archive.namelist())
            wanted = sorted(f"{folder}/{n}" for n in ("README.txt", "copyright.txt", "velmora-save-editor.exe"))
            if names != wanted:
                faults.append(f"the zip holds {names}, not {wanted}")
            contents = {n: archive.read(n) for n in names}

    program = contents.get(f"{folder}/velmora-save-editor.exe")
    if program is not None:
        sections, symbols = sections_and_symbols(program)
        debug = [s for s in sections if s.startswith(".debug")]
        if debug or symbols:
            faults.append(f"the program is not stripped: {debug or 'a symbol table'}")
    readme = contents.get(f"{folder}/README.txt")
    if readme is not None:
        faults += crlf_faults("README.txt", readme)
        if f"Editor {version} for Windows".encode() not in readme:
            faults.append(f"README.txt does not name version {version} in its title")
    copyright_text = contents.get(f"{folder}/copyright.txt")
    if copyright_text is not None:
        faults += crlf_faults("copyright.txt", copyright_text)
        with open(os.path.join(source, "packaging", "copyright"), "rb") as f:
            if copyright_text.replace(b"\r\n", b"\n") != f.read():
                faults.append("copyright.txt is not packaging/copyright's text")
    if faults:
        print(f"{folder}.zip:\n  " + "\n  ".join(faults))
        return 1
    print(f"{folder}.zip: " + ", ".join(f"{n} ({len(contents[n])} bytes)" for n in names))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
