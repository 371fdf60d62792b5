#!/usr/bin/env bash
# Builds each package twice, as two packagers would, and fails unless the two
# are the same bytes: the zip for Windows players (and so the program in it)
# with scripts/build-windows.sh, the Debian package with scripts/build-deb.sh.
#
#   reproducible.sh SOURCE_DIR WORK_DIR
#
# Each build runs in a clone of its own of SOURCE_DIR's commit (with the
# changes to its tracked files that are not committed yet), the two clones in
# folders of different names and depths, made and built minutes apart,
# with SOURCE_DATE_EPOCH left for the scripts to take from the commit, and
# with different settings:
#   first:  umask 022, TZ=UTC,                    LC_ALL=C.UTF-8
#   second: umask 077, TZ=NPT-5:45 (UTC+5:45),    LC_ALL=de_DE.UTF-8 (made
#           here with localedef, so it sorts and writes dates as German does)
# Where the packages differ, tests/packaging/compare_packages.py names the
# members that differ and how. Each package's SHA256SUMS must pass
# `sha256sum -c`, and the two must be the same. The builds' logs stay in
# WORK_DIR.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 SOURCE_DIR WORK_DIR" >&2; exit 2; }
source=$(cd "$1" && pwd)
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)

# The commit to build: the checkout's own, with what is changed in its tracked
# files but not committed (a commit that no branch names, made without
# touching the checkout).
commit=$(git -C "$source" stash create)
[ -n "$commit" ] || commit=$(git -C "$source" rev-parse HEAD)

# A German locale of this run's own, without touching the system's.
mkdir "$work/locale"
localedef -i de_DE -f UTF-8 "$work/locale/de_DE.UTF-8" 2>"$work/localedef.log" \
  || { echo "localedef could not make de_DE.UTF-8:" >&2; cat "$work/localedef.log" >&2; exit 1; }

clones=("$work/one/velmora" "$work/second-packager/in/a/deeper/folder/velmora")
settings=(
  "022 UTC C.UTF-8"
  "077 NPT-5:45 de_DE.UTF-8"
)
for n in 0 1; do
  read -r mask zone locale <<<"${settings[$n]}"
  clone=${clones[$n]}
  git clone -q --no-checkout "$source" "$clone"
  git -C "$clone" checkout -q --detach "$commit"
  for script in build-windows.sh build-deb.sh; do
    log=$work/$((n + 1))-$script.log
    echo "build $((n + 1)): scripts/$script in $clone (umask $mask, TZ=$zone, LC_ALL=$locale)"
    if ! (cd "$clone" && umask "$mask" \
      && env -u SOURCE_DATE_EPOCH -u LANGUAGE TZ="$zone" LOCPATH="$work/locale" LC_ALL="$locale" LANG="$locale" \
        "scripts/$script") >"$log" 2>&1; then
      echo "FAIL: scripts/$script failed in build $((n + 1)):" >&2
      tail -n 30 "$log" >&2
      exit 1
    fi
  done
done

status=0
for package in build-windows-release/velmora-save-editor-*-win64.zip build-deb/velmora-save-editor_*.deb; do
  pair=()
  for clone in "${clones[@]}"; do
    found=$(compgen -G "$clone/$package") || { echo "FAIL: no $package in $clone" >&2; exit 1; }
    pair+=("$found")
    (cd "$(dirname "$found")" && sha256sum -c --quiet SHA256SUMS) \
      || { echo "FAIL: sha256sum -c does not accept $(dirname "$found")/SHA256SUMS" >&2; status=1; }
  done
  python3 "$here/compare_packages.py" "${pair[@]}" || status=1
  if [[ $package == *.zip ]]; then
    # The program inside, which a virus scanner names by its own checksum.
    python3 - "${pair[@]}" <<'PY'
import hashlib, sys, zipfile
for path in sys.argv[1:]:
    with zipfile.ZipFile(path) as archive:
        for name in archive.namelist():
            if name.endswith(".exe"):
                print(f"  {hashlib.sha256(archive.read(name)).hexdigest()}  {name} in {path}")
PY
  fi
  cmp -s "$(dirname "${pair[0]}")/SHA256SUMS" "$(dirname "${pair[1]}")/SHA256SUMS" \
    || { echo "FAIL: the two builds' SHA256SUMS differ" >&2; status=1; }
done
[ "$status" = 0 ] && echo "the packages are the same bytes from both builds"
exit "$status"
