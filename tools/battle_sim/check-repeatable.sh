#!/bin/bash
# Runs the fixture level twice in fresh processes and compares the output; bad options exit 2.
set -u
sim="$1"
levels="$2"
a=$("$sim" --file "$levels" --level F9M1L1 --frames 60 --seed 7) || { echo "first run failed"; exit 1; }
b=$("$sim" --file "$levels" --level F9M1L1 --frames 60 --seed 7) || { echo "second run failed"; exit 1; }
[ "$a" == "$b" ] || { echo "runs differ"; diff <(echo "$a") <(echo "$b"); exit 1; }
echo "$a" | tail -n 1 | grep -q '"transformHash"' || { echo "no closing line"; exit 1; }
"$sim" --level F9M1L1 --frames nope >/dev/null 2>&1
[ $? -eq 2 ] || { echo "bad option did not exit 2"; exit 1; }
"$sim" --file "$levels" --level NOPE >/dev/null 2>&1
[ $? -eq 2 ] || { echo "unknown level did not exit 2"; exit 1; }
for refused in F9M1L2 F9M1L3; do
  msg=$("$sim" --file "$levels" --level $refused 2>&1 >/dev/null)
  [ $? -eq 2 ] || { echo "level $refused was not refused"; exit 1; }
  echo "$msg" | grep -q "level $refused" || { echo "refusal does not name $refused: $msg"; exit 1; }
done
echo "repeatable"
