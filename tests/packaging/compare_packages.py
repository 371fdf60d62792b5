"""Compares two builds of one package, byte for byte, and where they differ
says which members differ and how.

    compare_packages.py FIRST SECOND

FIRST and SECOND are two zips or two Debian packages. The same bytes: it
prints the package's SHA-256 and exits 0. Otherwise it lists both packages'
members, each with its metadata and its content's SHA-256, prints the lines
where the lists differ, then for each member whose content differs how
many bytes differ and where, naming the field of a program's header where
the difference lies in one (a Windows program's time stamp and checksum, an
ELF program's build ID), and exits 1.

A zip's members are its entries, in their order, with their time, modes,
system and extra fields; a Debian package's are its ar members, and inside
its control and data archives every file with its mode, owner, time and
link target. A member that is itself a zip or a package is not opened
further.
"""
import hashlib
import io
import os
import struct
import sys
import tarfile
import zipfile


def sha256(data):
    return hashlib.sha256(data).hexdigest()


def zip_members(data):
    """[(name, description, content)] of a zip, in the archive's order."""
    members = []
    with zipfile.ZipFile(io.BytesIO(data)) as archive:
        if archive.comment:
            members.append(("(zip comment)", archive.comment.hex(), b""))
        for entry in archive.infolist():
            content = archive.read(entry)
            members.append((entry.filename,
                            f"time {'{:04}-{:02}-{:02} {:02}:{:02}:{:02}'.format(*entry.date_time)}"
                            f" system {entry.create_system} attributes {entry.external_attr:08x}"
                            f" flags {entry.flag_bits:04x} method {entry.compress_type}"
                            f" compressed {entry.compress_size} extra {entry.extra.hex() or '-'}",
                            content))
    return members


def ar_members(data):
    """[(name, header fields, content)] of a Unix ar archive, in order."""
    if not data.startswith(b"!<arch>\n"):
        raise ValueError("not an ar archive")
    members, at = [], 8
    while at < len(data):
        header = data[at:at + 60]
        name = header[0:16].decode("ascii").rstrip().rstrip("/")
        mtime, uid, gid = (header[16:28].decode().strip(), header[28:34].decode().strip(),
                           header[34:40].decode().strip())
        mode, size = header[40:48].decode().strip(), int(header[48:58].decode())
        content = data[at + 60:at + 60 + size]
        members.append((name, f"time {mtime} owner {uid}/{gid} mode {mode} size {size}", content))
        at += 60 + size + (size % 2)
    return members


def tar_members(name, data):
    """[(name, description, content)] of a compressed tar member of a package."""
    members = []
    with tarfile.open(fileobj=io.BytesIO(data), mode="r:*") as archive:
        for entry in archive:
            content = archive.extractfile(entry).read() if entry.isfile() else b""
            kind = {tarfile.DIRTYPE: "folder", tarfile.SYMTYPE: "link", tarfile.REGTYPE: "file"}.get(
                entry.type, f"type {entry.type!r}")
            members.append((f"{name}:{entry.name}",
                            f"{kind} mode {entry.mode:04o} owner {entry.uid}/{entry.gid}"
                            f" ({entry.uname}/{entry.gname}) time {entry.mtime}"
                            f"{' -> ' + entry.linkname if entry.linkname else ''}",
                            content))
    return members


def deb_members(data):
    members = []
    for name, description, content in ar_members(data):
        members.append((name, description, content))
        if name.startswith(("control.tar", "data.tar")):
            members.extend(tar_members(name, content))
    return members


def members_of(path, data):
    if data.startswith(b"!<arch>\n"):
        return deb_members(data)
    if zipfile.is_zipfile(io.BytesIO(data)):
        return zip_members(data)
    raise SystemExit(f"{path} is neither a zip nor a Debian package")


def pe_fields(data):
    """{offset: field name} of a Windows program's headers, where it is one."""
    if len(data) < 0x40 or data[:2] != b"MZ":
        return {}
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        return {}
    optional = pe + 24
    fields = [(pe + 8, 4, "the PE header's TimeDateStamp"), (optional + 64, 4, "the PE header's CheckSum")]
    return {at + i: label for at, width, label in fields for i in range(width)}


def elf_fields(data):
    """{offset: field name} of an ELF program's build ID note, where it has one."""
    if data[:4] != b"\x7fELF" or data[4] != 2:
        return {}
    shoff, = struct.unpack_from("<Q", data, 0x28)
    shentsize, shnum, shstrndx = struct.unpack_from("<HHH", data, 0x3A)
    sections = [struct.unpack_from("<IIQQQQ", data, shoff + i * shentsize) for i in range(shnum)]
    strings = sections[shstrndx][4]
    fields = {}
    for name, _, _, _, offset, size in sections:
        label = data[strings + name:data.index(b"\0", strings + name)].decode()
        if label == ".note.gnu.build-id":
            fields.update({at: "the ELF program's build ID" for at in range(offset, offset + size)})
    return fields


def byte_differences(first, second):
    """A sentence on where two contents differ: the runs of differing bytes."""
    if len(first) != len(second):
        return f"sizes differ: {len(first)} and {len(second)} bytes"
    offsets = [i for i in range(len(first)) if first[i] != second[i]]
    named = {**pe_fields(first), **elf_fields(first)}
    runs = []  # [first offset, last offset, field name]
    for o in offsets:
        if runs and runs[-1][1] == o - 1 and runs[-1][2] == named.get(o):
            runs[-1][1] = o
        else:
            runs.append([o, o, named.get(o)])
    where = [f"0x{a:x}" + (f"-0x{b:x}" if b > a else "") + (f" ({label})" if label else "")
             for a, b, label in runs[:8]]
    more = f" and {len(runs) - 8} more places" if len(runs) > 8 else ""
    return f"{len(offsets)} bytes differ, at {', '.join(where)}{more}"


def main(argv):
    if len(argv) != 2:
        raise SystemExit(__doc__)
    data = []
    for path in argv:
        with open(path, "rb") as f:
            data.append(f.read())
    if data[0] == data[1]:
        print(f"identical: {os.path.basename(argv[0])}, SHA-256 {sha256(data[0])}")
        return 0
    lists = [members_of(path, d) for path, d in zip(argv, data)]
    print(f"{os.path.basename(argv[0])} differs:")
    for path, d in zip(argv, data):
        print(f"  {sha256(d)}  {path}")
    lines = [[f"{name}  {description}" + (f"  sha256 {sha256(content)}" if content else "")
              for name, description, content in members] for members in lists]
    if lines[0] == lines[1]:
        print("  Every member is the same; the archives differ in how they are put together.")
    for n, (one, other) in enumerate(zip(lines[0], lines[1])):
        if one != other:
            print(f"  member {n + 1}:\n    - {one}\n    + {other}")
    for extra, side in ((lines[0][len(lines[1]):], "-"), (lines[1][len(lines[0]):], "+")):
        for line in extra:
            print(f"  only in one:\n    {side} {line}")
    contents = [{name: content for name, _, content in members} for members in lists]
    described = [{name: (description, content) for name, description, content in members} for members in lists]
    for name in contents[0]:
        one, other = contents[0][name], contents[1].get(name)
        if other is None or one == other:
            continue
        # A compressed archive whose members differ says nothing more in its
        # bytes; one whose members are all the same differs in its compression.
        inner = [n for n in contents[0] if n.startswith(name + ":")]
        if any(described[0][n] != described[1].get(n) for n in inner):
            continue
        same = "the members inside are the same, the compressed bytes not: " if inner else ""
        print(f"  {name}: {same}{byte_differences(one, other)}")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
