#!/usr/bin/env bash
# Makes the Debian package from a Linux build of the editor, with the same
# bytes from the same source wherever, whenever and by whomever it is made:
#
#   SOURCE_DATE_EPOCH=SECONDS packaging/pack_deb.sh BUILD_DIR OUT_DIR
#
# and prints the package's path, OUT_DIR/velmora-save-editor_VERSION_ARCH.deb.
# Debian's own tools make it, as Debian's packaging does:
#   - the build's install, stripped (cmake --install), into a scratch tree;
#     every folder and program there gets mode 0755 and every other file
#     0644, whatever the builder's umask, and every time stamp is
#     SOURCE_DATE_EPOCH, whenever the files were checked out or built;
#   - dpkg-shlibdeps reads the libraries the program needs, dpkg-gencontrol
#     writes the control file from packaging/control and the build's
#     packaging/changelog (name, version, Installed-Size), and md5sums lists
#     every file in byte order;
#   - dpkg-deb packs it all: members owned by root, in a fixed order, the ar
#     container's time stamps SOURCE_DATE_EPOCH, and xz without any time
#     stamp of its own.
# SOURCE_DATE_EPOCH must be set (scripts/source-date-epoch.sh gives the
# source's own): a package stamped with the time it was made could never be
# made again.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: SOURCE_DATE_EPOCH=SECONDS $0 BUILD_DIR OUT_DIR" >&2
  exit 2
fi
if ! [[ ${SOURCE_DATE_EPOCH:-} =~ ^[0-9]+$ ]]; then
  echo "$0: SOURCE_DATE_EPOCH is not set to a number of seconds; scripts/source-date-epoch.sh gives the source's own" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
out=$2
packaging=$(cd "$(dirname "$0")" && pwd)
name=velmora-save-editor

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# debhelper's layout: dpkg-shlibdeps expects the program in its package's
# folder under debian/.
root=$work/debian/$name
mkdir -p "$root"
DESTDIR=$root cmake --install "$build" --prefix /usr --strip >/dev/null
find "$root" -type d -exec chmod 0755 {} +
find "$root" -type f -perm /111 -exec chmod 0755 {} +
find "$root" -type f ! -perm /111 -exec chmod 0644 {} +

cp "$packaging/control" "$work/debian/control"
cp "$build/packaging/changelog" "$work/debian/changelog"
mkdir -m 0755 "$root/DEBIAN"
(
  cd "$work"
  dpkg-shlibdeps -Tdebian/substvars "debian/$name/usr/bin/$name"
  dpkg-gencontrol "-p$name" "-Pdebian/$name" -fdebian/files
)
(cd "$root" && find . -path ./DEBIAN -prune -o -type f -printf '%P\0' | LC_ALL=C sort -z | xargs -0 md5sum) \
  >"$root/DEBIAN/md5sums"
chmod 0644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"
find "$root" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +

mkdir -p "$out"
version=$(dpkg-parsechangelog -l "$work/debian/changelog" -S Version)
deb=$out/${name}_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb
dpkg-deb --root-owner-group --build "$root" "$deb" >/dev/null
echo "$deb"
