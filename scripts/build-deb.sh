#!/usr/bin/env bash
# Builds the editor from this checkout on Debian 12 and makes its Debian
# package, velmora-save-editor_<version>_<architecture>.deb, with SHA256SUMS
# beside it, which `sha256sum -c SHA256SUMS` checks. Installs what is missing
# first (what building takes, and dpkg-dev, which makes the package). Builds
# from scratch in its own folder, build-deb/, optimised and without the
# tests, with every time stamp taken from SOURCE_DATE_EPOCH (the last
# commit's time unless set; see scripts/source-date-epoch.sh), so the same
# commit gives the same package, byte for byte, wherever and whenever it is
# built. packaging/pack_deb.sh says how the package is made.
#
#   scripts/build-deb.sh        prints the package's path at the end
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh dpkg-dev
# Qt's resource compiler stamps the program's pictures and translations with it.
SOURCE_DATE_EPOCH=$(scripts/source-date-epoch.sh)
export SOURCE_DATE_EPOCH
out=build-deb
rm -rf "$out"
cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release -DVLM_BUILD_TESTS=OFF >/dev/null
cmake --build "$out" --parallel "$(nproc)"
deb=$(packaging/pack_deb.sh "$out" "$out")
(cd "$out" && sha256sum "$(basename "$deb")" >SHA256SUMS)
echo "The Debian package: $PWD/$deb"
echo "Its checksum, beside it: $PWD/$out/SHA256SUMS"
