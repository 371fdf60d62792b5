#!/usr/bin/env bash
# Builds the Windows program from this checkout on Debian 12 and packs the zip
# a Windows player downloads: velmora-save-editor-<version>-win64.zip, with
# the program, a read-me made from docs/user-guide.md and the copyright, and
# SHA256SUMS beside it, which `sha256sum -c SHA256SUMS` checks. Installs what
# is missing first (MinGW-w64; scripts/setup.sh --windows). Builds from
# scratch in its own folder, build-windows-release/, with every time stamp
# taken from SOURCE_DATE_EPOCH (the last commit's time unless set; see
# scripts/source-date-epoch.sh), so the same commit gives the same zip, byte
# for byte, wherever and whenever it is built. The tests are left out: they
# run with `cmake --preset windows` (see docs/windows.md).
#
#   scripts/build-windows.sh        prints the zip's path at the end
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh --windows
# The linker writes it into the program's header.
SOURCE_DATE_EPOCH=$(scripts/source-date-epoch.sh)
export SOURCE_DATE_EPOCH
out=build-windows-release
rm -rf "$out"
cmake --preset windows-release >/dev/null
cmake --build --preset windows-release --parallel "$(nproc)"
zip=$(python3 packaging/windows/pack_zip.py "$out" "$out")
(cd "$out" && sha256sum "$(basename "$zip")" >SHA256SUMS)
echo "The Windows program, packed for players: $PWD/$zip"
echo "Its checksum, beside it: $PWD/$out/SHA256SUMS"
