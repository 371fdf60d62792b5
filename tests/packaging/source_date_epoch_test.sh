#!/usr/bin/env bash
# Where scripts/source-date-epoch.sh takes the packages' time from: the
# variable where it is set, the last commit of the source's own checkout,
# and packaging/changelog's newest entry where there is no checkout of its
# own (an exported tree, or one lying inside another repository).
#
#   source_date_epoch_test.sh SOURCE_DIR
set -uo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
complain() {
  echo "FAIL: $*" >&2
  status=1
}

# A tree with the script and a changelog whose newest entry is dated
# 2026-12-16 12:00:00 UTC (1797422400), an older one below it.
tree() {
  mkdir -p "$1/scripts" "$1/packaging"
  cp "$source/scripts/source-date-epoch.sh" "$1/scripts/"
  cat >"$1/packaging/changelog" <<'EOF'
velmora-save-editor (1.0.4) unstable; urgency=medium

  * Newest.

 -- Someone <someone@example.org>  Wed, 16 Dec 2026 13:00:00 +0100

velmora-save-editor (1.0.3) unstable; urgency=medium

  * Older.

 -- Someone <someone@example.org>  Mon, 01 Jun 2026 12:00:00 +0000
EOF
}
commit() {
  git -C "$1" init -q
  git -C "$1" add -A
  GIT_AUTHOR_DATE=@$2 GIT_COMMITTER_DATE=@$2 git -C "$1" -c user.name=t -c user.email=t@example.org \
    commit -q -m "a commit"
}

tree "$work/exported"
tree "$work/checkout" && commit "$work/checkout" 1799073007
mkdir "$work/outer" && tree "$work/outer/inside" && commit "$work/outer" 1700000000

# name | folder | SOURCE_DATE_EPOCH (or "unset") | expected output, or "fails"
cases=(
  "set by the caller|exported|1234567890|1234567890"
  "set over a checkout's commit|checkout|1234567890|1234567890"
  "a checkout of its own|checkout|unset|1799073007"
  "no history: the changelog's newest entry|exported|unset|1797422400"
  "inside another repository: the changelog, not its commit|outer/inside|unset|1797422400"
  "not a number|checkout|yesterday|fails"
)
for case in "${cases[@]}"; do
  IFS='|' read -r name folder epoch expected <<<"$case"
  if [ "$epoch" = unset ]; then
    got=$(env -u SOURCE_DATE_EPOCH bash "$work/$folder/scripts/source-date-epoch.sh" 2>"$work/err")
  else
    got=$(SOURCE_DATE_EPOCH=$epoch bash "$work/$folder/scripts/source-date-epoch.sh" 2>"$work/err")
  fi
  code=$?
  if [ "$expected" = fails ]; then
    [ "$code" != 0 ] && [ -z "$got" ] || complain "$name: printed \"$got\" (exit $code)"
    grep -q 'SOURCE_DATE_EPOCH must be a whole number' "$work/err" || complain "$name: said \"$(cat "$work/err")\""
  else
    [ "$code" = 0 ] && [ "$got" = "$expected" ] \
      || complain "$name: printed \"$got\" (exit $code; $(cat "$work/err")), not $expected"
  fi
done
[ "$status" = 0 ] && echo "${#cases[@]} passed, 0 failed"
exit "$status"
