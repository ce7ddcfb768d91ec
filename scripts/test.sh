#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: the whole suite, then the parts without
# Qt again under AddressSanitizer and UndefinedBehaviorSanitizer. Warnings are errors here, not
# in a user's or packager's build.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
export QT_QPA_PLATFORM=offscreen
# Every C++ file keeps the project's .clang-format: a file that differs fails here, first.
"$top/scripts/check-format.sh"

"$top/scripts/build.sh" "$top/build-asan" -DAGK36_CORE_ONLY=ON -DAGK36_SANITIZE=ON \
    -DAGK36_WERROR=ON -DCMAKE_BUILD_TYPE=Debug
# A test that hangs fails after 10 minutes instead of holding CI until its own limit.
(cd "$top/build-asan" && ctest --output-on-failure --timeout 600 -j "$(nproc)")

"$top/scripts/build.sh" "$top/build" -DAGK36_WERROR=ON
(cd "$top/build" && ctest --output-on-failure --timeout 600 -j "$(nproc)")
