#!/usr/bin/env bash
# The tree follows its style (.clang-format, docs/style.md): clang-format would change no C++
# file. Prints the files it would change, and how to mend them.
set -euo pipefail
cd "$1"
command -v clang-format >/dev/null || { echo "clang-format is missing"; exit 77; }
mapfile -t files < <(git ls-files '*.h' '*.cpp' 2>/dev/null || find src tests bench fuzz -name '*.h' -o -name '*.cpp')
if ! report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
  unformatted=$(grep -o '^[^:]*\.\(h\|cpp\):' <<<"$report" | sort -u | tr -d ':')
  echo "$unformatted"
  echo "$(wc -l <<<"$unformatted") files do not follow .clang-format: clang-format -i them"
  exit 1
fi
echo "${#files[@]} files follow .clang-format"
