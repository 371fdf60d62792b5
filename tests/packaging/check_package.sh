#!/usr/bin/env bash
# Installs the built editor into a scratch root, checks what lands where and
# that the desktop and AppStream files validate, then builds the Debian
# package, unpacks it into another scratch root and lets lintian judge it.
# Usage: check_package.sh BUILD_DIR
set -euo pipefail
build=$1
id=io.github.velmora_save_editor.VelmoraSaveEditor
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

expected_files=(
  usr/bin/velmora-save-editor
  usr/share/applications/$id.desktop
  usr/share/icons/hicolor/32x32/apps/$id.png
  usr/share/metainfo/$id.metainfo.xml
  usr/share/doc/velmora-save-editor/copyright
  usr/share/doc/velmora-save-editor/changelog.gz
  usr/share/man/man1/velmora-save-editor.1.gz
)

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
DESTDIR="$scratch/install" cmake --install "$build" --prefix /usr >/dev/null
check_tree "$scratch/install"
desktop=$scratch/install/usr/share/applications/$id.desktop
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$scratch/install/usr/share/metainfo/$id.metainfo.xml"
grep -qx 'Exec=velmora-save-editor' "$desktop" || fail "the desktop file must start the program without a file argument"
grep -qx 'Icon='"$id" "$desktop" || fail "the desktop file names another icon"
main_categories=$(grep '^Categories=' "$desktop" | cut -d= -f2 | tr ';' '\n' \
  | grep -cxE 'AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility' || true)
[ "$main_categories" = 1 ] || fail "the desktop file has $main_categories main categories, not one"
identify -format '%wx%h' "$scratch/install/usr/share/icons/hicolor/32x32/apps/$id.png" | grep -qx 32x32 \
  || fail "the icon is not 32 x 32"

echo "== cpack -G DEB"
(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
deb=$(ls "$scratch"/package/velmora-save-editor_*_*.deb)
dpkg-deb -x "$deb" "$scratch/root"
check_tree "$scratch/root"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libc6 fonts-liberation2; do
  grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed"
done

echo "== lintian"
lintian --fail-on error --tag-display-limit 0 "$deb" 2>&1 | grep -v 'root privileges is not recommended' || true
lintian --fail-on error -q "$deb" >/dev/null 2>&1 || fail "lintian reports errors"
echo "package checks passed"
