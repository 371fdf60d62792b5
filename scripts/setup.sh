#!/usr/bin/env bash
# Installs, on Debian 12, whatever the editor and its tests need and this machine
# lacks, and any further packages named as arguments. Quiet and quick when
# everything is there already.
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  qt6-base-dev fonts-liberation2
  qt6ct fonts-dejavu-core
  libgtest-dev libgmock-dev
  libbenchmark-dev
  dpkg-dev lintian desktop-file-utils appstream
  xvfb xdotool xclip imagemagick x11-utils
  python3 python3-pyatspi at-spi2-core dbus
  clang libclang-rt-14-dev
  clang-tidy cppcheck
  "$@"
)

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
