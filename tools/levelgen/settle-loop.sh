#!/bin/bash
# Regenerates the level document until every level stands: levels whose bunker does not stand
# under level_check --settle are added to low_levels.txt and built one story high.
# Usage: tools/levelgen/settle-loop.sh BUILD_DIR   (run from the repository root)
set -euo pipefail
build=${1:-build}
low=tools/levelgen/low_levels.txt
touch "$low"
for round in 1 2 3 4; do
  python3 tools/levelgen/levelgen.py --low "$low"
  if "$build/tools/level_check" --settle assets/xml/data.xml > /tmp/levelgen-settle.$$ 2>&1; then
    tail -1 /tmp/levelgen-settle.$$; rm -f /tmp/levelgen-settle.$$; exit 0
  fi
  grep -oE '^F[0-9]M[0-9]L[0-9]+' /tmp/levelgen-settle.$$ | sort -u >> "$low"
  sort -u -o "$low" "$low"
  echo "round $round: $(wc -l < "$low") levels built low"
done
cat /tmp/levelgen-settle.$$; rm -f /tmp/levelgen-settle.$$
exit 1
