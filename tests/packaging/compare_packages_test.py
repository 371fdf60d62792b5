"""The comparison of two package builds: the same bytes pass; every kind of
difference a second build could bring fails, naming the member and what
differs in it.

    compare_packages_test.py COMPARE_PACKAGES_PY

Each case makes two small packages in code, a zip or a Debian package (an ar
archive of gzip'd tars, as dpkg-deb lays it out), that differ in one way, and
runs the comparison on them.
"""
import gzip
import io
import os
import struct
import subprocess
import sys
import tarfile
import tempfile
import zipfile

EPOCH = 1797422400


def program(stamp):
    """A Windows program's headers, enough for the comparison to read: the
    PE header at 0x80, its time stamp at 0x88, its checksum at 0xd8."""
    data = bytearray(range(256)) * 2
    data[0:2] = b"MZ"
    struct.pack_into("<I", data, 0x3C, 0x80)
    data[0x80:0x84] = b"PE\0\0"
    struct.pack_into("<I", data, 0x88, stamp)
    struct.pack_into("<I", data, 0xD8, stamp ^ 0x5A5A)
    return bytes(data)


def make_zip(entries, extra=b""):
    """entries: [(name, content, (y, m, d, h, mi, s))]"""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, content, stamp in entries:
            entry = zipfile.ZipInfo(name, date_time=stamp)
            entry.external_attr = 0o100644 << 16
            entry.extra = extra
            archive.writestr(entry, content)
    return buffer.getvalue()


def tar_gz(files, mtime=EPOCH, gzip_mtime=0):
    """files: [(name, content, mode)]; content None makes a folder."""
    raw = io.BytesIO()
    with tarfile.open(fileobj=raw, mode="w", format=tarfile.GNU_FORMAT) as archive:
        for name, content, mode in files:
            entry = tarfile.TarInfo(name)
            entry.mtime, entry.mode, entry.uname, entry.gname = mtime, mode, "root", "root"
            if content is None:
                entry.type = tarfile.DIRTYPE
                archive.addfile(entry)
            else:
                entry.size = len(content)
                archive.addfile(entry, io.BytesIO(content))
    return gzip.compress(raw.getvalue(), mtime=gzip_mtime)


def make_deb(data_files, ar_mtime=EPOCH, data_mtime=EPOCH, gzip_mtime=0):
    members = [("debian-binary", b"2.0\n"),
               ("control.tar.gz", tar_gz([("./control", b"Package: x\n", 0o644)])),
               ("data.tar.gz", tar_gz(data_files, data_mtime, gzip_mtime))]
    out = bytearray(b"!<arch>\n")
    for name, content in members:
        out += f"{name:<16}{ar_mtime:<12}{0:<6}{0:<6}{100644:<8}{len(content):<10}`\n".encode()
        out += content + (b"\n" if len(content) % 2 else b"")
    return bytes(out)


DAY = (2026, 12, 16, 12, 0, 0)
LATER = (2027, 1, 4, 18, 55, 38)
TREE = [("./usr", None, 0o755), ("./usr/bin", None, 0o755), ("./usr/bin/editor", b"\x7fELF program", 0o755)]

# name | first | second | exit status | what the output must say [| what it must not]
CASES = [
    ("the same zip", make_zip([("a/README.txt", b"hi", DAY)]), make_zip([("a/README.txt", b"hi", DAY)]),
     0, ["identical: "]),
    ("an entry's time", make_zip([("a/README.txt", b"hi", DAY)]), make_zip([("a/README.txt", b"hi", LATER)]),
     1, ["a/README.txt  time 2026-12-16 12:00:00", "a/README.txt  time 2027-01-04 18:55:38"]),
    ("an extra field with the owner", make_zip([("a/README.txt", b"hi", DAY)]),
     make_zip([("a/README.txt", b"hi", DAY)], extra=bytes.fromhex("75780b000104e803000004e8030000")),
     1, ["extra 75780b000104e803000004e8030000"]),
    ("the entries' order", make_zip([("a/x", b"1", DAY), ("a/y", b"2", DAY)]),
     make_zip([("a/y", b"2", DAY), ("a/x", b"1", DAY)]), 1, ["member 1:", "- a/x ", "+ a/y "]),
    ("a program's time stamp",
     make_zip([("a/editor.exe", program(EPOCH), DAY)]), make_zip([("a/editor.exe", program(EPOCH + 60), DAY)]),
     1, ["a/editor.exe: 2 bytes differ, at 0x88 (the PE header's TimeDateStamp), 0xd8 (the PE header's CheckSum)"]),
    ("an entry more", make_zip([("a/x", b"1", DAY)]), make_zip([("a/x", b"1", DAY), ("a/z", b"3", DAY)]),
     1, ["only in one:", "+ a/z "]),
    ("the same package", make_deb(TREE), make_deb(TREE), 0, ["identical: "]),
    ("the ar members' times", make_deb(TREE), make_deb(TREE, ar_mtime=EPOCH + 1),
     1, [f"- debian-binary  time {EPOCH} ", f"+ debian-binary  time {EPOCH + 1} "]),
    ("a folder's mode", make_deb(TREE), make_deb([("./usr", None, 0o700)] + TREE[1:]),
     1, ["- data.tar.gz:./usr  folder mode 0755", "+ data.tar.gz:./usr  folder mode 0700"]),
    ("the files' times", make_deb(TREE), make_deb(TREE, data_mtime=EPOCH + 3600),
     1, [f"+ data.tar.gz:./usr/bin/editor  file mode 0755 owner 0/0 (root/root) time {EPOCH + 3600}"],
     ["the members inside are the same"]),
    ("a file's content", make_deb(TREE), make_deb(TREE[:2] + [("./usr/bin/editor", b"\x7fELF progrAm", 0o755)]),
     1, ["data.tar.gz:./usr/bin/editor: 1 bytes differ, at 0xa"]),
    ("the compression's own time stamp", make_deb(TREE), make_deb(TREE, gzip_mtime=EPOCH),
     1, ["data.tar.gz: the members inside are the same, the compressed bytes not: 5 bytes differ, at 0x4-0x7"]),
]


def main(argv):
    compare = argv[0]
    failures = 0
    with tempfile.TemporaryDirectory() as scratch:
        for name, first, second, status, expected, *absent in CASES:
            paths = []
            for n, data in enumerate((first, second)):
                path = os.path.join(scratch, f"{n}-package")
                with open(path, "wb") as f:
                    f.write(data)
                paths.append(path)
            run = subprocess.run([sys.executable, compare, *paths], capture_output=True, text=True)
            missing = [e for e in expected if e not in run.stdout]
            wrong = [a for a in (absent[0] if absent else []) if a in run.stdout]
            if run.returncode != status or missing or wrong:
                failures += 1
                print(f"FAIL: {name}: exit {run.returncode}, not {status}; missing {missing}, wrongly said {wrong}, in:\n"
                      f"{run.stdout}{run.stderr}")
    print(f"{len(CASES) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
