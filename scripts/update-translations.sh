#!/usr/bin/env bash
# Brings translations/agk36_en.ts up to date with the texts of the desktop program: lupdate reads
# every source under src/ and adds the texts that are new, keeping every translation already
# made (texts no longer in the sources are kept as obsolete, out of the built translation).
# Then translate the new entries (Qt Linguist, or by hand in the file) and rebuild.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
lupdate=$(command -v lupdate6 || command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
[ -x "$lupdate" ] || { echo "missing: lupdate (apt-get install qt6-l10n-tools)" >&2; exit 1; }
cd "$top"
"$lupdate" -silent -locations none -source-language zh_CN -target-language en \
    -extensions cpp,h src -ts translations/agk36_en.ts
unfinished=$(grep -c 'type="unfinished"' translations/agk36_en.ts || true)
echo "translations/agk36_en.ts: $unfinished texts still to translate"
