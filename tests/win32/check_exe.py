"""Checks that a Windows program is what a player can run as it is.

    check_exe.py OBJDUMP VERSION PROGRAM.exe

- It imports only Windows' own DLLs (the DLL Name lines of `OBJDUMP -p`), so
  it needs nothing installed beside it; and at start only those that every
  session needs. The DLLs that only some sessions need (the open-file
  dialog's, a dropped file's, the pictures', COM's) it loads when it first
  calls into them: delay-loaded, each through a delay-import descriptor that
  the program's symbols name (`OBJDUMP -t`; the build's program has them, the
  zip's stripped one not), and those too must be Windows' own.
- It is a 64-bit program for the Windows GUI subsystem, so no console
  window opens with it.
- It carries its manifest as resource 1, the one Windows reads when it starts
  a program: the common controls version 6 (themed controls), per-monitor
  DPI awareness version 2, long paths (longPathAware), and asInvoker (no
  elevation asked).
- It carries a version resource that says VERSION (1.0.4) in its fixed part,
  which Windows compares, and in its texts, which Explorer shows.

Every fault found is printed; the exit status is 1 if there is any.
"""
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

# Windows' own DLLs that the program may import, upper case: each is on
# every Windows 10 and 11. Anything else (MinGW's libstdc++-6.dll,
# libgcc_s_seh-1.dll, libwinpthread-1.dll when a library is not linked in)
# would have to be shipped beside the program. A DLL of Windows' own that the
# program comes to need is added here once it is known to be on every Windows.
WINDOWS_DLLS_AT_START = {
    "KERNEL32.DLL", "NTDLL.DLL", "ADVAPI32.DLL", "MSVCRT.DLL",  # the system, the C runtime
    "USER32.DLL", "GDI32.DLL", "COMCTL32.DLL", "UXTHEME.DLL",  # windows, drawing, controls
}
# Those it loads on first use only, never at start: each costs start-up time
# and memory that a session which never calls into it would pay for nothing.
WINDOWS_DLLS_ON_FIRST_USE = {
    "COMDLG32.DLL", "SHELL32.DLL", "OLE32.DLL", "OLEAUT32.DLL",  # the open dialog, dropped files, COM
    "GDIPLUS.DLL",  # the About and Info pictures
}

RT_VERSION = 16
RT_MANIFEST = 24
# The manifest a program's loader reads (CREATEPROCESS_MANIFEST_RESOURCE_ID).
PROGRAM_MANIFEST_ID = 1

ASM_V1 = "urn:schemas-microsoft-com:asm.v1"
ASM_V2 = "urn:schemas-microsoft-com:asm.v2"
ASM_V3 = "urn:schemas-microsoft-com:asm.v3"
SETTINGS_2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings"


class Pe:
    """The parts of a PE file the checks read: its sections and resources."""

    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise ValueError("not a Windows program (no MZ header)")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("not a Windows program (no PE header)")
        sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
        optional = pe + 24
        self.magic = struct.unpack_from("<H", data, optional)[0]
        directories = optional + (112 if self.magic == 0x20B else 96)
        self.resource_rva = struct.unpack_from("<I", data, directories + 2 * 8)[0]
        self.sections = []
        table = optional + optional_size
        for i in range(sections):
            _name, virtual_size, rva, raw_size, raw = struct.unpack_from("<8sIIII", data, table + 40 * i)
            self.sections.append((rva, max(virtual_size, raw_size), raw))

    def at(self, rva):
        for start, size, raw in self.sections:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError(f"address {rva:#x} lies in no section")

    def resources(self):
        """{(type, id): bytes} of the resources with numbered types and ids."""
        found = {}
        if self.resource_rva == 0:
            return found
        base = self.at(self.resource_rva)

        def entries(offset):
            named, numbered = struct.unpack_from("<12xHH", self.data, base + offset)
            for i in range(named + numbered):
                name, target = struct.unpack_from("<II", self.data, base + offset + 16 + 8 * i)
                yield (None if name & 0x80000000 else name), target

        for kind, type_dir in entries(0):
            for ident, id_dir in entries(type_dir & 0x7FFFFFFF):
                for _language, leaf in entries(id_dir & 0x7FFFFFFF):
                    rva, size = struct.unpack_from("<II", self.data, base + (leaf & 0x7FFFFFFF))
                    if kind is not None and ident is not None:
                        found.setdefault((kind, ident), self.data[self.at(rva):self.at(rva) + size])
        return found


def version_blocks(data, offset=0):
    """The blocks of a version resource: (key, value, children), as Windows lays them out."""
    length, value_length, text = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    key_end = offset + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[offset + 6:key_end].decode("utf-16-le")
    position = (key_end + 2 + 3) & ~3
    value_size = value_length * 2 if text else value_length
    value = data[position:position + value_size]
    position = (position + value_size + 3) & ~3
    children = []
    while position < end:
        child = version_blocks(data, position)
        children.append(child)
        child_length = struct.unpack_from("<H", data, position)[0]
        if child_length == 0:
            break
        position = (position + child_length + 3) & ~3
    return key, value, children


def check_imports(objdump_text, faults):
    dlls = re.findall(r"DLL Name: (\S+)", objdump_text)
    if not dlls:
        faults.append("objdump lists no imported DLL at all")
    late = sorted(d for d in dlls if d.upper() in WINDOWS_DLLS_ON_FIRST_USE)
    if late:
        faults.append("imports at start DLLs it is to load on first use only: " + ", ".join(late))
    foreign = sorted(d for d in dlls if d.upper() not in WINDOWS_DLLS_AT_START | WINDOWS_DLLS_ON_FIRST_USE)
    if foreign:
        faults.append("imports DLLs outside the list of Windows' own: " + ", ".join(foreign))
    if not re.search(r"^Subsystem\s+00000002\b", objdump_text, re.M):
        faults.append("not a Windows GUI program (Subsystem 2): a console window would open with it")
    return dlls


def delay_loaded(pe, symbols_text):
    """The DLLs of the delay-import descriptors that the symbol table names."""
    dlls = []
    for found in re.finditer(r"\(sec\s+(\d+)\).*\b0x([0-9a-f]+) __DELAY_IMPORT_DESCRIPTOR_\S+$", symbols_text, re.M):
        rva = pe.sections[int(found.group(1)) - 1][0] + int(found.group(2), 16)
        # ImgDelayDescr: its attributes, then the RVA of the DLL's name.
        _attributes, name_rva = struct.unpack_from("<II", pe.data, pe.at(rva))
        start = pe.at(name_rva)
        dlls.append(pe.data[start:pe.data.index(b"\0", start)].decode("ascii"))
    return dlls


def check_delay_loaded(dlls, faults):
    foreign = sorted(d for d in dlls if d.upper() not in WINDOWS_DLLS_AT_START | WINDOWS_DLLS_ON_FIRST_USE)
    if foreign:
        faults.append("loads on first use DLLs outside the list of Windows' own: " + ", ".join(foreign))


def check_manifest(resources, faults):
    manifest = resources.get((RT_MANIFEST, PROGRAM_MANIFEST_ID))
    if manifest is None:
        others = [ident for kind, ident in resources if kind == RT_MANIFEST]
        faults.append("no manifest as resource 1" + (f" (one as {others})" if others else ""))
        return
    try:
        root = ElementTree.fromstring(manifest)
    except ElementTree.ParseError as error:
        faults.append(f"the manifest is not well-formed XML: {error}")
        return
    controls = [
        identity for identity in root.iter(f"{{{ASM_V1}}}assemblyIdentity")
        if identity.get("name") == "Microsoft.Windows.Common-Controls"
    ]
    if not any(c.get("version", "").startswith("6.") for c in controls):
        faults.append("the manifest does not ask for the common controls version 6")
    awareness = [e.text or "" for e in root.iter(f"{{{SETTINGS_2016}}}dpiAwareness")]
    if not awareness or awareness[0].split(",")[0].strip().lower() != "permonitorv2":
        faults.append(f"the manifest's dpiAwareness ({SETTINGS_2016}) does not start with PerMonitorV2: {awareness}")
    long_paths = [(e.text or "").strip().lower() for e in root.iter(f"{{{SETTINGS_2016}}}longPathAware")]
    if long_paths != ["true"]:
        faults.append(f"the manifest's longPathAware ({SETTINGS_2016}) is not true: {long_paths}")
    levels = [e.get("level") for ns in (ASM_V2, ASM_V3) for e in root.iter(f"{{{ns}}}requestedExecutionLevel")]
    if levels != ["asInvoker"]:
        faults.append(f"the manifest's requestedExecutionLevel is not asInvoker: {levels}")


def check_version(resources, version, faults):
    data = resources.get((RT_VERSION, 1))
    if data is None:
        faults.append("no version resource")
        return
    key, fixed, children = version_blocks(data)
    if key != "VS_VERSION_INFO" or len(fixed) < 52 or struct.unpack_from("<I", fixed)[0] != 0xFEEF04BD:
        faults.append("the version resource has no fixed file information")
        return
    numbers = [int(n) for n in version.split(".")] + [0] * (4 - len(version.split(".")))
    wanted = ((numbers[0] << 16) | numbers[1], (numbers[2] << 16) | numbers[3])
    file_version = struct.unpack_from("<II", fixed, 8)
    product_version = struct.unpack_from("<II", fixed, 16)
    for name, got in (("file", file_version), ("product", product_version)):
        if got != wanted:
            shown = f"{got[0] >> 16}.{got[0] & 0xFFFF}.{got[1] >> 16}.{got[1] & 0xFFFF}"
            faults.append(f"the fixed {name} version is {shown}, not {version}")
    texts = {}
    for block in children:
        if block[0] == "StringFileInfo":
            for table in block[2]:
                for name, value, _ in table[2]:
                    texts[name] = value.decode("utf-16-le").rstrip("\0")
    for name in ("FileVersion", "ProductVersion"):
        if not texts.get(name, "").startswith(version):
            faults.append(f"the version resource's {name} text is {texts.get(name)!r}, not {version}")
    return texts


def main(argv):
    if len(argv) != 3:
        raise SystemExit(__doc__)
    objdump, version, program = argv
    faults = []
    text = subprocess.run([objdump, "-p", program], check=True, capture_output=True, text=True).stdout
    dlls = check_imports(text, faults)
    with open(program, "rb") as f:
        pe = Pe(f.read())
    if pe.magic != 0x20B:
        faults.append("not a 64-bit program (PE32+)")
    symbols = subprocess.run([objdump, "-t", program], check=True, capture_output=True, text=True).stdout
    late = delay_loaded(pe, symbols)
    check_delay_loaded(late, faults)
    resources = pe.resources()
    check_manifest(resources, faults)
    texts = check_version(resources, version, faults)
    if faults:
        print(f"{program}:\n  " + "\n  ".join(faults))
        return 1
    print(f"{program}: imports {', '.join(dlls)}; loads on first use {', '.join(late) or 'nothing'}; "
          f"manifest and version {version} ({texts}) as they must be")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
