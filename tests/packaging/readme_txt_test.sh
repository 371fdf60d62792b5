#!/usr/bin/env bash
# The Windows read-me's rules, on small guides made here: what
# packaging/windows/readme_txt.cmake writes from a guide that keeps them, and
# the guide's line it names where a guide breaks one.
#
#   readme_txt_test.sh CMAKE SOURCE_DIR
set -uo pipefail
cmake=$1
script=$2/packaging/windows/readme_txt.cmake
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
complain() {
  echo "FAIL: $*" >&2
  status=1
}
make_readme() {
  "$cmake" -DGUIDE="$work/guide.md" -DOUTPUT="$work/README.txt" -DVERSION=2.3.4 -P "$script" >"$work/out" 2>&1
}

# A guide that keeps every rule, and the read-me worked out by hand: the
# marked parts only, the stretch left out gone with its marks, <version>
# filled in, headings underlined, Markdown's marks dropped.
cat >"$work/guide.md" <<'EOF'
# Guide

Not for the read-me: on Linux, /proc and the tests.

<!-- README.txt -->
Edits **save states**, the latest ones too.
<!-- /README.txt -->

<!-- README.txt -->
## Getting it

Unpack `app-<version>.zip` and start it.<!-- not in README.txt --> On Linux,
`chmod +x` it first; a test checks that.<!-- /not in README.txt -->
Nothing to install.
<!-- /README.txt -->

Linux only, outside the marks.
EOF
expected=$(printf '%s\r\n' \
  "Velmora WSC Save State Editor 2.3.4 for Windows" \
  "===============================================" \
  "" \
  "Edits save states, the latest ones too." \
  "" \
  "Getting it" \
  "----------" \
  "Unpack app-2.3.4.zip and start it." \
  "Nothing to install.")
if make_readme; then
  got=$(tail -c +4 "$work/README.txt")
  [ "$(head -c 3 "$work/README.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] || complain "the read-me has no byte order mark"
  [ "$got" = "$expected" ] || complain "the read-me is:"$'\n'"$got"$'\n'"not:"$'\n'"$expected"
else
  complain "a guide that keeps the rules was refused: $(cat "$work/out")"
fi

# A guide whose line 4 breaks one rule: what the build must say.
# name | line 4 of the guide | the message
cases=(
  "Linux|Runs on Linux too.|guide.md:4: the part for README.txt holds Linux, its desktops or the Linux program's toolkit: Linux"
  "Linux's desktops|Looks right on KDE.|guide.md:4: the part for README.txt holds Linux, its desktops or the Linux program's toolkit: KDE"
  "a Linux path|Refuses files in /proc.|guide.md:4: the part for README.txt holds Linux's own paths, files or commands: /proc"
  "an inode|The file's inode tells.|guide.md:4: the part for README.txt holds Linux's own paths, files or commands: inode"
  "the tests|A test checks that.|guide.md:4: the part for README.txt holds the project's tests: test"
  "a placeholder|Unpack it into <folder>.|guide.md:4: the part for README.txt holds a placeholder or tag other than <version>, which the read-me would show as it stands: <folder>"
  "a link|See [the guide](guide.md).|guide.md:4: the part for README.txt holds a link or a picture"
  "a stretch left open|Short.<!-- not in README.txt --> Long.|guide.md:4: <!-- not in README.txt --> without <!-- /not in README.txt --> after it"
)
for case in "${cases[@]}"; do
  IFS='|' read -r name line message <<<"$case"
  printf '# Guide\n\n<!-- README.txt -->\n%s\n<!-- /README.txt -->\n' "$line" >"$work/guide.md"
  if make_readme; then
    complain "$name: the read-me was made"
  elif ! grep -qF "$work/$message" <(tr -s ' \n' ' ' <"$work/out"); then
    complain "$name: the build said: $(cat "$work/out")"
  fi
done

# Longer than 150 lines.
{
  printf '# Guide\n\n<!-- README.txt -->\n'
  for n in $(seq 1 150); do printf 'Line %d.\n' "$n"; done
  printf '<!-- /README.txt -->\n'
} >"$work/guide.md"
if make_readme; then
  complain "a read-me of 153 lines was made"
elif ! grep -q 'README.txt would be 153 lines long' <(tr -s ' \n' ' ' <"$work/out"); then
  complain "too long: the build said: $(cat "$work/out")"
fi

[ "$status" = 0 ] && echo "$((${#cases[@]} + 2)) passed, 0 failed"
exit "$status"
