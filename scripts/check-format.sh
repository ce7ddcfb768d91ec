#!/usr/bin/env bash
# Checks every C++ file of the project against .clang-format (clang-format 14, Debian's
# clang-format-14) and names each file that differs; exit status 1 when one does. With --fix it
# formats them in place instead (the build's `format` target runs that).
#
#   bash scripts/check-format.sh [--fix]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
tool=$(command -v clang-format-14 || command -v clang-format || true)
[ -n "$tool" ] || { echo "missing: clang-format (apt-get install clang-format-14)" >&2; exit 1; }
version=$("$tool" --version | sed -n 's/.*version \([0-9]*\).*/\1/p')
if [ "$version" != 14 ]; then
    echo "note: $tool is version $version; .clang-format is kept with version 14" >&2
fi
cd "$top"
mapfile -t files < <(find src tests bench -name '*.cpp' -o -name '*.h' | sort)
if [ "${1:-}" = "--fix" ]; then
    "$tool" -i --style=file "${files[@]}"
    exit 0
fi
differing=0
for f in "${files[@]}"; do
    if ! "$tool" --style=file --dry-run --Werror "$f" >/dev/null 2>&1; then
        echo "differs from .clang-format: $f"
        differing=$((differing + 1))
    fi
done
echo "${#files[@]} files checked, $differing differ"
[ "$differing" -eq 0 ]
