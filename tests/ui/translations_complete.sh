#!/usr/bin/env bash
# Fails when a text the windows show has no translation in a shipped
# language, or a translation is kept for a text the sources no longer have.
#
#   translations_complete.sh LUPDATE SOURCE_DIR TS_FILE...
#
# Runs lupdate on a copy of each .ts file, so the sources are read as they are
# now, and looks for messages it marks unfinished (new or changed texts) or
# vanished/obsolete (texts gone from the sources).
set -euo pipefail
lupdate=$1 source=$2
shift 2
[ $# -gt 0 ] || { echo "no translation files given" >&2; exit 1; }
status=0
for ts in "$@"; do
  copy="$TMPDIR/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" -silent -I "$source" "$source/session" "$source/ui" -ts "$copy" -locations none \
    -tr-function-alias QT_TRANSLATE_NOOP+=VLM_TEXT >/dev/null
  if grep -n -B2 -E 'type="(unfinished|vanished|obsolete)"' "$copy"; then
    echo "$(basename "$ts"): the texts above lack a translation or are gone from the sources;" \
      "run: cmake --build build --target update_translations, then translate them" >&2
    status=1
  fi
done
exit $status
