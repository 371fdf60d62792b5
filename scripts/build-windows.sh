#!/usr/bin/env bash
# Builds the Windows program from this checkout on Debian 12 and packs the zip
# a Windows player downloads: velmora-save-editor-<version>-win64.zip, with
# the program, a read-me made from docs/user-guide.md and the copyright.
# Installs what is missing first (MinGW-w64; scripts/setup.sh --windows). The
# tests are left out: they run with `cmake --preset windows` (see
# docs/windows.md).
#
#   scripts/build-windows.sh        prints the zip's path at the end
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh --windows
cmake --preset windows-release >/dev/null
cmake --build --preset windows-release --parallel "$(nproc)"
(cd build-windows-release && cpack >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows-release/CMakeCache.txt)
zip="$PWD/build-windows-release/velmora-save-editor-$version-win64.zip"
[ -f "$zip" ] || { echo "cpack made no $zip" >&2; exit 1; }
echo "The Windows program, packed for players: $zip"
