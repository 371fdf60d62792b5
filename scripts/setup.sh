#!/usr/bin/env bash
# Installs, on Debian 12, what this machine lacks of:
#   scripts/setup.sh                 building and running the editor
#   scripts/setup.sh --tests         that, and every tool the tests, the fuzzers
#                                    and the analysis use
#   scripts/setup.sh --windows       what cross-building the core for Windows
#                                    and running its tests under Wine takes
# The options go together (--tests --windows). Further package names given as
# arguments are installed too. Quiet and quick when everything is there
# already.
set -euo pipefail

# The compiler, CMake, Qt 6 Widgets (with its X11 platform plugin) and the
# font the windows are laid out for; Qt's translation tools, which build the
# program's translations (qt_add_translations runs lupdate and lrelease), and
# Qt's own translations, so its standard buttons and dialogs speak the
# player's language too.
packages=(cmake make g++ qt6-base-dev fonts-liberation2 qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)

# The tests: GoogleTest; packaging tools and the Debian and freedesktop
# checkers; a private X server and what drives and watches it; a headless
# Wayland compositor and Qt's Wayland platform; the accessibility bus and its
# Python client; clang's fuzzer and sanitizer
# runtimes; the static analysers; Google Benchmark and Xlib, with which the
# benchmarks are built (the tests' build compiles them too, and the analysis
# reads them); strace, under which the kill test runs the core; a platform
# theme that applies a desktop's fonts and colours, and the font it is set to;
# the locales' sources, from which the packages' second build makes a German
# locale of its own (localedef), so that it sorts and words dates otherwise.
test_packages=(
  libgtest-dev libgmock-dev
  dpkg-dev lintian desktop-file-utils appstream
  xvfb xdotool xclip imagemagick x11-utils
  weston qt6-wayland
  python3 python3-pyatspi at-spi2-core dbus
  clang libclang-rt-14-dev
  clang-tidy cppcheck
  libbenchmark-dev libx11-dev
  strace
  qt6ct fonts-dejavu-core
  locales
)

# The Windows build (the "windows" preset): MinGW-w64 with its POSIX threads,
# GoogleTest's source, which the build compiles with it, and Wine, which runs
# the tests (the wine package brings the wine command, wine64 the 64-bit
# loader and wineserver); Python, which reads the catalogue's expectations
# and checks the program file. The program's end-to-end runs: a private X
# server with a window manager (Wine's windows take the keyboard focus only
# under one), xdotool to drive it, xprop and xdpyinfo to read it, and
# ImageMagick for screenshots.
windows_packages=(cmake make g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix googletest wine wine64 python3
  xvfb openbox xdotool x11-utils imagemagick)

while [ $# -gt 0 ]; do
  case $1 in
  --tests) packages+=("${test_packages[@]}") ;;
  --windows) packages+=("${windows_packages[@]}") ;;
  *) break ;;
  esac
  shift
done
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
