#!/usr/bin/env bash
# The parts without Qt, cross-built for 64-bit Windows with MinGW-w64, and their tests run under
# Wine. Installs the Debian packages it needs (once), builds into build-windows/ and runs the
# test programs with CTest, one Wine process for each program (GoogleTest runs its cases inside
# it), one after the other from the bottom module up; a failing case is printed with its name
# and output. Wine keeps its Windows folder
# (WINEPREFIX) inside build-windows/; nothing needs a display.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir="$top/build-windows"

packages=(cmake ninja-build libgtest-dev g++-mingw-w64-x86-64-posix wine wine64)
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
fi

# Building is the slow part here, the tests take seconds: no debug information and light
# optimisation (which keeps the warnings that need it) halve the compile time; asserts stay on.
"$top/scripts/build.sh" "$dir" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64.cmake" \
    -DAGK36_CORE_ONLY=ON -DAGK36_WERROR=ON -DBUILD_TESTING=ON -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O1

export WINEPREFIX="$dir/wine-prefix" WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko installer is offered, and no window is opened.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

# One Wine server for the whole run, with Wine's own services started here: started by a test
# they would keep that test's output open, and CTest would wait for them.
mkdir -p "$WINEPREFIX" "$dir/Testing"
wineserver -k 2>/dev/null || true  # one left by a run of a test by hand
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
wine wineboot --init >"$dir/Testing/wineboot.log" 2>&1

cd "$dir"
# One program at a time: a handful of Wine processes in all, in the order the CMake files add
# them, so a failure in a lower module shows first.
ctest --output-on-failure --timeout 600 -j 1
