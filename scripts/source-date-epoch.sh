#!/usr/bin/env bash
# Prints the time that every time stamp in a package is taken from, in
# seconds since 1970 (SOURCE_DATE_EPOCH, as reproducible-builds.org defines
# it), so the same source makes the same bytes whenever it is built:
#   - SOURCE_DATE_EPOCH's own value, where the caller set it;
#   - else the time of the last commit, where this source is a git checkout
#     of its own (not a folder inside some other repository);
#   - else the date of the newest entry of packaging/changelog, as Debian's
#     tools take it, for a source without its history (an exported tree, a
#     source archive).
# Says on standard error which one it took.
#
#   export SOURCE_DATE_EPOCH=$(scripts/source-date-epoch.sh)
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd -P)

if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
  [[ $SOURCE_DATE_EPOCH =~ ^[0-9]+$ ]] \
    || { echo "SOURCE_DATE_EPOCH must be a whole number of seconds since 1970, not \"$SOURCE_DATE_EPOCH\"" >&2; exit 1; }
  epoch=$SOURCE_DATE_EPOCH
  origin="SOURCE_DATE_EPOCH as set"
elif top=$(git -C "$source" rev-parse --show-toplevel 2>/dev/null) \
  && [ "$(cd "$top" && pwd -P)" = "$source" ] \
  && epoch=$(git -C "$source" log -1 --format=%ct 2>/dev/null) && [ -n "$epoch" ]; then
  origin="the last commit's time"
else
  date=$(sed -n 's/^ -- .*>  //p' "$source/packaging/changelog" | head -n 1)
  epoch=$(date -u -d "$date" +%s) \
    || { echo "packaging/changelog's newest entry has no date that can be read: \"$date\"" >&2; exit 1; }
  origin="the date of packaging/changelog's newest entry (no git history here)"
fi
echo "Time stamps: $(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S UTC'), $origin" >&2
echo "$epoch"
