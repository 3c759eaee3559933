#!/bin/bash
# The replay fails a level whose stored shots no longer win, that has none, or that fires more than
# it is granted, naming the level; a file fired from another tank is refused; --solve refuses to
# write over a solutions file it cannot read or that another tank fired.
set -u
check="$1"; assets="$2"; document="$3"; solutions="$4"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Mission 1 as stored replays to a win.
"$check" --replay "$solutions" --mission F1M1 --jobs 4 --assets "$assets" "$document" > "$work/good.txt" ||
  { echo "the stored mission 1 does not replay:"; cat "$work/good.txt"; exit 1; }

# F1M1L3 now fires its shell into the ground, F1M1L5 has lost its entry, F1M1L7 fires a nuke it
# is not granted.
sed -e 's/^"F1M1L3": .*$/"F1M1L3": {"shots":[{"angle":25,"kind":0,"power":10.5}]},/' \
    -e '/^"F1M1L5": /d' \
    -e 's/^"F1M1L7": .*$/"F1M1L7": {"shots":[{"angle":-20,"kind":2,"power":30}]},/' "$solutions" > "$work/broken.json"
"$check" --replay "$work/broken.json" --mission F1M1 --jobs 4 --assets "$assets" "$document" > "$work/broken.txt"
status=$?
[ $status -eq 1 ] || { echo "a broken replay exited $status, not 1"; cat "$work/broken.txt"; exit 1; }
for expected in "F1M1L3: replay: not won" "F1M1L5: replay: no stored solution" "F1M1L7: replay: more shots of kind 2"; do
  grep -q "^$expected" "$work/broken.txt" || { echo "missing '$expected' in:"; cat "$work/broken.txt"; exit 1; }
done
[ "$(grep -c ': replay: ' "$work/broken.txt")" -eq 3 ] || { echo "other levels failed too:"; cat "$work/broken.txt"; exit 1; }

# A damaged solutions file is reported and left as it is.
printf '{"levels": {"F1M1L1": ' > "$work/damaged.json"
cp "$work/damaged.json" "$work/damaged.orig"
"$check" --solve --level F1M1L1 --out "$work/damaged.json" --assets "$assets" "$document" > /dev/null 2> "$work/damaged.txt"
status=$?
[ $status -eq 2 ] || { echo "a damaged solutions file gave $status, not 2"; exit 1; }
grep -q "damaged.json: not JSON" "$work/damaged.txt" || { echo "no clear message:"; cat "$work/damaged.txt"; exit 1; }
cmp -s "$work/damaged.json" "$work/damaged.orig" || { echo "the damaged file was overwritten"; exit 1; }
"$check" --replay "$work/damaged.json" --assets "$assets" "$document" > /dev/null 2>&1
[ $? -eq 2 ] || { echo "replaying a damaged file did not exit 2"; exit 1; }
# Shots fired from another tank, or from no named tank, are not replayed, nor added to.
for tank in '"tank": "Sherman mod_0",' ''; do
  sed -e "s/^\"tank\": .*\$/$tank/" "$solutions" > "$work/other.json"
  cp "$work/other.json" "$work/other.orig"
  "$check" --replay "$work/other.json" --mission F1M1 --assets "$assets" "$document" > /dev/null 2> "$work/other.txt"
  status=$?
  [ $status -eq 2 ] || { echo "shots of another tank ($tank) gave $status, not 2"; exit 1; }
  grep -q "not from the tank played here, Cromwell mod_0" "$work/other.txt" || { echo "no clear message:"; cat "$work/other.txt"; exit 1; }
  "$check" --solve --level F1M1L1 --out "$work/other.json" --assets "$assets" "$document" > /dev/null 2>&1
  [ $? -eq 2 ] || { echo "--solve added to the shots of another tank"; exit 1; }
  cmp -s "$work/other.json" "$work/other.orig" || { echo "the other tank's file was changed"; exit 1; }
done
echo "replay failures are named"
