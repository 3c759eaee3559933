#!/bin/bash
# A tap on the tank's joystick in the headless game fires the shell that battle_sim fires for the
# same aim (the start of a turn: barrel at -25 degrees, power 17.5), from the same point.
#   check-tank-tap.sh GAME BATTLE_SIM
set -u
game="$1"
sim="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# 1. Where the joystick is and when the first turn comes. On a fresh profile the first-use help of
# the shell comes first; a touch closes it.
help=300
echo "$help tapname helpScreen" > "$dir/help.txt"
"$game" --headless --draw-on-demand --level F1M1L2 --frames 520 --profile "$dir/p1" --script "$dir/help.txt" --log "$dir/first.log" >/dev/null 2>&1 ||
  { echo "the first run failed"; exit 1; }
read -r jx jy < <(sed -n 's/.*\[TankController\] joystick at \([0-9.]*\) \([0-9.]*\).*/\1 \2/p' "$dir/first.log" | head -n 1)
turn=$(sed -n 's/.*\[TankController\] turn at .* frame \([0-9]*\).*/\1/p' "$dir/first.log" | head -n 1)
[ -n "${jx:-}" ] && [ -n "${turn:-}" ] || { echo "no joystick or turn line"; cat "$dir/first.log"; exit 1; }
# 2. The same run with a tap on the joystick after the turn.
tap=$((turn + 10))
printf '%s tapname helpScreen\n%s tap %s %s\n' "$help" "$tap" "$jx" "$jy" > "$dir/tap.txt"
"$game" --headless --draw-on-demand --level F1M1L2 --frames $((tap + 200)) --profile "$dir/p2" --script "$dir/tap.txt" \
  --log "$dir/tap.log" >/dev/null 2>&1 || { echo "the tap run failed"; exit 1; }
for line in "\[mission\] fire 0" "\[mission\] bulletDestroyed" "\[mission\] noMovement"; do
  grep -q "$line" "$dir/tap.log" || { echo "no '$line' after the tap"; grep "TankController\|mission" "$dir/tap.log"; exit 1; }
done
from=$(sed -n 's/.*\[TankController\] fire piercing angle -25.00 power 17.50 from \(.*\)$/\1/p' "$dir/tap.log")
[ -n "$from" ] || { echo "no fire line of the tank"; grep TankController "$dir/tap.log"; exit 1; }
# 3. battle_sim's shell from the tank at the same aim.
shell=$("$sim" --level F1M1L2 --shot 1,0,-25,17.5 --frames 200 2>/dev/null | grep '"event":"shell"') || { echo "battle_sim fired no shell"; exit 1; }
x=$(echo "$shell" | sed 's/.*"x":\([-0-9.e]*\).*/\1/')
y=$(echo "$shell" | sed 's/.*"y":\([-0-9.e]*\).*/\1/')
expected=$(printf '%.2f %.2f' "$x" "$y")
[ "$from" == "$expected" ] || { echo "the game fired from $from, battle_sim from $expected"; exit 1; }
echo "tap at $jx $jy on frame $tap fired from $from"
