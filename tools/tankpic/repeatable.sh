#!/usr/bin/env bash
# Runs tankpic twice and fails when the two sets of pictures differ in any byte.
#   repeatable.sh PATH/TO/tankpic
set -euo pipefail
tool=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$tool" --out "$dir/a" >/dev/null
"$tool" --out "$dir/b" >/dev/null
count=$(ls "$dir/a" | wc -l)
[ "$count" -gt 0 ] || { echo "tankpic wrote nothing"; exit 1; }
diff -r "$dir/a" "$dir/b"
echo "$count pictures identical in two runs"
