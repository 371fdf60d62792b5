#!/usr/bin/env bash
# Static analysis of the project's own sources with clang-tidy (.clang-tidy)
# and cppcheck (.cppcheck-suppressions): savestate/, session/, ui/, tests/,
# fuzz/ and bench/, never Qt's generated files. Exits non-zero on any finding.
#
#   scripts/analyze.sh                      everything
#   scripts/analyze.sh savestate tests/savestate   only files under these folders
#   scripts/analyze.sh --build build        everything, with the sources as the
#                                           build in build/ compiled them
# A build given with --build must have been configured with the tests and the
# benchmarks on (VLM_BUILD_TESTS, VLM_BUILD_BENCHMARKS) and built, so that
# Qt's generated files exist; scripts/test.sh hands over its own build so
# that nothing is configured or generated twice.
set -euo pipefail
cd "$(dirname "$0")/.."

built=
if [ "${1:-}" = --build ]; then
  built=${2:?--build needs a build folder}
  shift 2
fi

scripts/setup.sh --tests
jobs=$(nproc)
out=build-analyze

if [ -n "$built" ]; then
  for option in VLM_BUILD_TESTS VLM_BUILD_BENCHMARKS; do
    grep -q "^$option:BOOL=ON$" "$built/CMakeCache.txt" 2>/dev/null ||
      { echo "analyze.sh: $built was not configured with $option=ON, so it does not know every source" >&2; exit 2; }
  done
  database=$built/compile_commands.json
else
  # A build folder that knows every source, configured the way CI builds it,
  # benchmarks included. Only Qt's generated files are made (a source
  # includes its .moc); nothing else is compiled.
  cmake -S . -B "$out" -DVLM_WERROR=ON -DVLM_BUILD_TESTS=ON -DVLM_BUILD_BENCHMARKS=ON \
    -DCMAKE_AUTOGEN_ORIGIN_DEPENDS=OFF >/dev/null
  mapfile -t autogen < <(cmake --build "$out" --target help | sed -n 's/^\.\.\. \(.*_autogen\)$/\1/p')
  [ ${#autogen[@]} -eq 0 ] || cmake --build "$out" --target "${autogen[@]}" >/dev/null
  database=$out/compile_commands.json
fi
# The fuzz targets' own clang configuration.
cmake -S fuzz -B "$out/fuzz" -DCMAKE_CXX_COMPILER=clang++ -DVLM_WERROR=ON >/dev/null

# One compilation database of our sources, each file once.
mkdir -p "$out/ours"
python3 - "$out/ours/compile_commands.json" "$database" "$out/fuzz/compile_commands.json" \
  "${@:-savestate session ui tests fuzz bench}" <<'PY'
import json, os, sys
target, databases, wanted = sys.argv[1], sys.argv[2:4], tuple(
    p.rstrip("/") + "/" for arg in sys.argv[4:] for p in arg.split())
ours = {}
for database in databases:
    for entry in json.load(open(database)):
        path = os.path.relpath(os.path.join(entry["directory"], entry["file"]))
        if path.startswith(wanted) and path not in ours:
            ours[path] = entry
json.dump(list(ours.values()), open(target, "w"), indent=1)
print(f"{len(ours)} source files")
PY

status=0
echo "== clang-tidy"
mapfile -t files < <(python3 -c 'import json,sys; [print(e["file"]) for e in json.load(open(sys.argv[1]))]' \
  "$out/ours/compile_commands.json")
if ! printf '%s\n' "${files[@]}" | xargs -P "$jobs" -n 1 clang-tidy -p "$out/ours" --quiet \
    >"$out/clang-tidy.log" 2>&1; then
  status=1
fi
grep -E '(warning|error):' "$out/clang-tidy.log" | sort -u || echo "no findings"

echo "== cppcheck"
mkdir -p "$out/cppcheck"
if ! cppcheck --project="$out/ours/compile_commands.json" --cppcheck-build-dir="$out/cppcheck" \
    --library=qt --library=googletest --std=c++17 \
    --enable=warning,style,performance,portability --inline-suppr \
    --suppressions-list=.cppcheck-suppressions --error-exitcode=1 \
    -j "$jobs" --quiet --template='{file}:{line}: {severity}: {message} [{id}]' \
    2>"$out/cppcheck.log"; then
  status=1
fi
if [ -s "$out/cppcheck.log" ]; then cat "$out/cppcheck.log"; else echo "no findings"; fi

exit $status
