#!/usr/bin/env bash
# Installs what is needed, builds, and starts the program.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" "$top/build"
if [ -x "$top/build/src/shell/agk36-gui" ]; then
    exec "$top/build/src/shell/agk36-gui" "$@"
fi
exec "$top/build/src/cli/agk36" --help
