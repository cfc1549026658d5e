#!/usr/bin/env bash
# scripts/run on a machine that has nothing: with stand-ins for dpkg-query (every package
# missing), id (root) and apt-get (records what it is asked for), its install step asks for
# every package the program needs and for none that only the tests, the benchmarks or the
# packaging need. And the tree it builds holds no test or benchmark executable.
set -euo pipefail
root="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
exit 1
STUB
cat >"$work/bin/id" <<'STUB'
#!/bin/sh
echo 0
STUB
cat >"$work/bin/apt-get" <<STUB
#!/bin/sh
echo "\$@" >>"$work/asked"
STUB
chmod +x "$work/bin/"*
PATH="$work/bin:$PATH" bash "$root/scripts/run" --install-only >/dev/null

# shellcheck source=../../scripts/packages.sh
source "$root/scripts/packages.sh"
asked=" $(grep -- '^install ' "$work/asked" | tr '\n' ' ') "
status=0
for p in "${PACKAGES_PROGRAM[@]}"; do
  [[ "$asked" == *" $p "* ]] || { echo "scripts/run did not ask for $p"; status=1; }
done
for p in "${PACKAGES_TESTING[@]}" "${PACKAGES_PACKAGING[@]}"; do
  [[ "$asked" != *" $p "* ]] || { echo "scripts/run asked for $p, which the program does not need"; status=1; }
done
# A package belongs to one list only.
dups=$(printf '%s\n' "${PACKAGES_PROGRAM[@]}" "${PACKAGES_TESTING[@]}" "${PACKAGES_PACKAGING[@]}" | sort | uniq -d)
[ -z "$dups" ] || { echo "named in more than one list: $dups"; status=1; }

# The program's own tree, configured as scripts/run configures it.
# shellcheck source=../../scripts/lib.sh
ROOT="$root" source "$root/scripts/lib.sh"
cmake -S "$root" -B "$work/tree" -G Ninja "${PROGRAM_ONLY[@]}" >/dev/null
built=$(ninja -C "$work/tree" -t targets all | grep -E '^(tests|bench|fuzz)/|test_|bench_' || true)
[ -z "$built" ] || { echo "the program's tree would build tests or benchmarks:"; echo "$built" | head; status=1; }
exit $status
