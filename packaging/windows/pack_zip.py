"""Makes the zip for Windows players from a Windows build of the editor, with
the same bytes from the same source wherever, whenever and by whomever it is
made:

    SOURCE_DATE_EPOCH=SECONDS python3 packaging/windows/pack_zip.py BUILD_DIR OUT_DIR

and prints the zip's path, OUT_DIR/velmora-save-editor-VERSION-win64.zip.
The build's install, stripped (cmake --install), goes into a scratch folder,
and from there into the zip, in a folder of the zip's name: the files in
byte order of their names, each stamped SOURCE_DATE_EPOCH (in UTC: a zip's
time has no time zone) with mode 0755 for the program and 0644 for the rest,
whatever the builder's umask, and no extra fields (no Unix owner, no
second time stamp), compressed with deflate at level 9. CPack's zip does not
do this: it writes its times in the builder's time zone and the builder's
user and group into every entry.
SOURCE_DATE_EPOCH must be set (scripts/source-date-epoch.sh gives the
source's own): a zip stamped with the time it was made could never be made
again.
"""
import os
import re
import subprocess
import sys
import tempfile
import time
import zipfile


def project_version(build):
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as cache:
        for line in cache:
            found = re.match(r"CMAKE_PROJECT_VERSION:STATIC=(.+)", line)
            if found:
                return found.group(1).strip()
    raise SystemExit(f"{build}/CMakeCache.txt names no CMAKE_PROJECT_VERSION")


def pack(build, out, epoch):
    folder = f"velmora-save-editor-{project_version(build)}-win64"
    # A zip's times start in 1980; the DOS format counts seconds in twos.
    stamp = time.gmtime(max(epoch, 315532800))[:6]
    os.makedirs(out, exist_ok=True)
    path = os.path.join(out, folder + ".zip")
    with tempfile.TemporaryDirectory() as scratch:
        subprocess.run(["cmake", "--install", build, "--prefix", scratch, "--strip"],
                       check=True, stdout=subprocess.DEVNULL)
        files = sorted(os.path.relpath(os.path.join(top, name), scratch).replace(os.sep, "/")
                       for top, _, names in os.walk(scratch) for name in names)
        with zipfile.ZipFile(path, "w") as archive:
            for name in files:
                source = os.path.join(scratch, name)
                entry = zipfile.ZipInfo(f"{folder}/{name}", date_time=stamp)
                entry.create_system = 3  # Unix: the modes below are read as such
                mode = 0o755 if os.stat(source).st_mode & 0o111 else 0o644
                entry.external_attr = (0o100000 | mode) << 16
                entry.compress_type = zipfile.ZIP_DEFLATED
                with open(source, "rb") as f:
                    archive.writestr(entry, f.read(), compresslevel=9)
    return path


def main(argv):
    if len(argv) != 2:
        raise SystemExit(__doc__)
    epoch = os.environ.get("SOURCE_DATE_EPOCH", "")
    if not re.fullmatch(r"[0-9]+", epoch):
        raise SystemExit("SOURCE_DATE_EPOCH is not set to a number of seconds; "
                         "scripts/source-date-epoch.sh gives the source's own")
    print(pack(os.path.abspath(argv[0]), argv[1], int(epoch)))


if __name__ == "__main__":
    main(sys.argv[1:])
