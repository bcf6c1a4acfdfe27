#!/bin/sh
# Plays one level with the runner's autoplayer, without drawing, in a
# scratch folder of its own whose data/ links DATA, and prints
# "won frames daytime wait" (won 1 or 0; wait the most frames a board stayed
# in play after its order quota was met; a value the run left no trace of
# reads 0).
# The level tools run it many times side by side.
#
#   tools/play-level.sh RUNNER DATA LEVEL PACE SEED LIMIT
set -u
runner=$1 data=$2 n=$3 pace=$4 seed=$5 limit=$6
dir=$(mktemp -d)
mkdir -p "$dir/xdg"
ln -s "$data" "$dir/data"
(cd "$dir" && XDG_DATA_HOME="$dir/xdg" "$runner" --seed "$seed" --level "$n" --autoplay \
    --pace "$pace" --nodraw --frames "$limit" --state "$dir/state.json" >/dev/null 2>&1) || true
value() { sed -n "s/^ *\"$1\": \\([-0-9.e]*\\),*$/\\1/p" "$dir/state.json" 2>/dev/null; }
won=0
[ "$(value winrun)" = 600 ] && won=1
frames=$(value frames_run)
day=$(value daytime)
wait=$(value lastorderwait)
echo "$won ${frames:-0} ${day:-0} ${wait:-0}"
rm -rf "$dir"
