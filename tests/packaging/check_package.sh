#!/usr/bin/env bash
# Installs the built editor into a scratch root, checks what lands where and
# that the desktop and AppStream files validate, then makes the Debian
# package as scripts/build-deb.sh does, checks its time stamps, owners and
# modes, unpacks it into another scratch root and lets lintian judge it.
# Usage: check_package.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$1
build=$2
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
id=io.github.velmora_save_editor.VelmoraSaveEditor
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

icon_sizes=(16 24 32 48 64 128 256)
expected_files=(
  usr/bin/velmora-save-editor
  usr/share/applications/$id.desktop
  usr/share/icons/hicolor/scalable/apps/$id.svg
  usr/share/metainfo/$id.metainfo.xml
  usr/share/lintian/overrides/velmora-save-editor
  usr/share/doc/velmora-save-editor/copyright
  usr/share/doc/velmora-save-editor/changelog.gz
  usr/share/man/man1/velmora-save-editor.1.gz
)
for size in "${icon_sizes[@]}"; do
  expected_files+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done

check_tree() {
  local root=$1
  for f in "${expected_files[@]}"; do
    [ -f "$root/$f" ] || fail "$f is missing from $root"
  done
  [ -x "$root/usr/bin/velmora-save-editor" ] || fail "the program is not executable"
  # Nothing but the program and its desktop files: no libraries, no headers.
  local unexpected
  unexpected=$(cd "$root" && find . -type f | sed 's|^\./||' | sort | comm -23 - <(printf '%s\n' "${expected_files[@]}" | sort))
  [ -z "$unexpected" ] || fail "unexpected files in $root: $unexpected"
}

echo "== cmake --install"
# Stripped, as packaging/pack_deb.sh installs what it packages.
DESTDIR="$scratch/install" cmake --install "$build" --prefix /usr --strip >/dev/null
check_tree "$scratch/install"
desktop=$scratch/install/usr/share/applications/$id.desktop
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$scratch/install/usr/share/metainfo/$id.metainfo.xml"
grep -qx 'Exec=velmora-save-editor' "$desktop" || fail "the desktop file must start the program without a file argument"
grep -qx 'Icon='"$id" "$desktop" || fail "the desktop file names another icon"
main_categories=$(grep '^Categories=' "$desktop" | cut -d= -f2 | tr ';' '\n' \
  | grep -cxE 'AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility' || true)
[ "$main_categories" = 1 ] || fail "the desktop file has $main_categories main categories, not one"
grep -qx 'StartupWMClass=velmora-save-editor' "$desktop" \
  || fail "the desktop file does not name the window class the program's windows carry"
for size in "${icon_sizes[@]}"; do
  identify -format '%wx%h' "$scratch/install/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -qx "${size}x${size}" \
    || fail "the ${size} px icon is not ${size} x ${size}"
done
python3 - "$scratch/install/usr/share/icons/hicolor/scalable/apps/$id.svg" <<'PY' || fail "the scalable icon is not an SVG picture"
import sys, xml.etree.ElementTree as et
root = et.parse(sys.argv[1]).getroot()
sys.exit(0 if root.tag == "{http://www.w3.org/2000/svg}svg" and root.get("viewBox") and len(root) > 0 else 1)
PY
metainfo=$scratch/install/usr/share/metainfo/$id.metainfo.xml
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "the AppStream metadata has no content rating"
grep -q '<image type="source"[^>]*>https://.*\.png</image>' "$metainfo" || fail "the AppStream metadata lists no screenshot"

echo "== packaging/pack_deb.sh"
# The package as scripts/build-deb.sh makes it, from the build's install,
# into a folder of the test's own. A test never builds: the packer only
# installs what the build holds.
epoch=1797422400
deb=$(SOURCE_DATE_EPOCH=$epoch "$source/packaging/pack_deb.sh" "$build" "$scratch/package")
[ "$(basename "$deb")" = "velmora-save-editor_${version}_$(dpkg --print-architecture).deb" ] \
  || fail "the package is called $(basename "$deb")"
# Every time stamp is SOURCE_DATE_EPOCH's, every member root's, every folder
# and program 0755 and every other file 0644: what a second build elsewhere
# gives the same.
python3 - "$deb" "$epoch" <<'PY' || fail "the package's members are not stamped and owned as a reproducible package's"
import io, sys, tarfile
data, epoch = open(sys.argv[1], "rb").read(), int(sys.argv[2])
faults, at = [], 8
while at < len(data):
    header = data[at:at + 60]
    name, mtime, size = header[:16].decode().strip(), int(header[16:28]), int(header[48:58])
    if mtime != epoch or header[28:40].split() != [b"0", b"0"] or header[40:48].strip() != b"100644":
        faults.append(f"{name}: {header[16:48].decode()}")
    if name.startswith(("control.tar", "data.tar")):
        with tarfile.open(fileobj=io.BytesIO(data[at + 60:at + 60 + size])) as archive:
            for entry in archive:
                mode = 0o755 if entry.isdir() or entry.mode & 0o111 else 0o644
                if (entry.mtime, entry.uid, entry.gid, entry.uname, entry.gname, entry.mode) != (epoch, 0, 0, "root", "root", mode):
                    faults.append(f"{name}:{entry.name}: time {entry.mtime}, {entry.uname}/{entry.gname}, mode {entry.mode:o}")
    at += 60 + size + size % 2
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
PY
dpkg-deb -x "$deb" "$scratch/root"
check_tree "$scratch/root"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libc6 fonts-liberation2; do
  grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed"
done

# apt wraps a description's lines into paragraphs; a line indented by more
# than the one space would be shown as it stands.
dpkg-deb -f "$deb" Description | tail -n +2 | grep -q '^  ' && fail "the description has lines apt will not wrap"

echo "== hardening"
# lintian judges the relocations, the binding and PIE below; what it cannot
# see in a program without fortifiable calls is whether the build asked for
# them, so look at how each of the program's own sources was compiled.
python3 - "$build/compile_commands.json" <<'PY' || fail "a source of the program was compiled without Debian's hardening flags"
import json, sys
needed = ["-D_FORTIFY_SOURCE=2", "-fstack-protector-strong", "-Wformat", "-Werror=format-security"]
missing = [(e["file"], f) for e in json.load(open(sys.argv[1])) if "/tests/" not in e["file"]
           and e["file"].endswith(".cpp") for f in needed if f not in e["command"].split()]
for path, flag in missing:
    print(f"{path}: no {flag}")
sys.exit(1 if missing else 0)
PY
program=$scratch/root/usr/bin/velmora-save-editor
readelf -S "$program" | grep -q '\.comment' && fail "the program keeps its .comment section"
nm -D --undefined-only "$program" | grep -q __stack_chk_fail || fail "the program has no stack protection"

echo "== lintian -I --pedantic"
# Every tag counts, down to information and pedantic ones.
tags=$(lintian -I --pedantic "$deb" 2>&1 | grep -v 'root privileges is not recommended' || true)
[ -z "$tags" ] || fail "lintian reports:"$'\n'"$tags"
echo "package checks passed"
