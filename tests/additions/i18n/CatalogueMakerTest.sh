#!/usr/bin/env bash
# The catalogue maker refuses a catalogue that lacks a text or leaves one unfinished, and
# names each; a text left as its source, finished, stays in English on purpose.
set -euo pipefail
tool=$1 fixture=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

if "$tool" "$fixture/extracted.ts" "$out/table.cpp" "$out" "$fixture/geomovies_de.ts" "$fixture/geomovies_fr.ts" 2>"$out/err"; then
  fail "an unfinished catalogue was taken"
fi
grep -q 'geomovies_de.ts: unfinished \[Menu\] "Pause"' "$out/err" || fail "the unfinished text is not named: $(cat "$out/err")"
grep -q 'geomovies_de.ts: missing \[Menu\] "Show"' "$out/err" || fail "the missing text is not named: $(cat "$out/err")"
grep -q 'geomovies_fr.ts' "$out/err" && fail "a whole catalogue was blamed: $(cat "$out/err")"
[ ! -e "$out/table.cpp" ] || fail "a table was written for catalogues that fail"

"$tool" "$fixture/extracted.ts" "$out/table.cpp" "$out" "$fixture/geomovies_fr.ts" || fail "a whole catalogue was refused"
grep -q '"Pause", "Pause"' "$out/table.cpp" || fail "a text left in English on purpose is not in the table"
grep -q '"Copier l' "$out/fr.json" || fail "the page's file lacks the translation"
echo "ok"
