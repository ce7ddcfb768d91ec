#!/usr/bin/env bash
# Configures and builds the project into build/ (or the folder given as $1, with extra CMake
# arguments after it), with the tests and benchmarks a developer needs (a user's plain CMake
# build leaves them out; -DBUILD_TESTING=OFF after the folder does the same here).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-"$top/build"}
shift || true
launcher=()
# ccache, when the machine has it, makes rebuilds of several work trees cheap.
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -DAGK36_BENCHMARKS=ON "${launcher[@]}" "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)"
