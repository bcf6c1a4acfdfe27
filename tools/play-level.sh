#!/bin/sh
# Plays one level with the runner's autoplayer, without drawing, in a
# scratch folder of its own whose data/ links DATA, and prints
# "won frames daytime wait" (won 1 or 0; wait the most frames a board stayed
# in play after its order quota was met; a value the run left no trace of
# reads 0).
# The level tools run it many times side by side. RUNNER and DATA may be
# given relative to the current folder; a DATA that is no folder holding the
# boards, or a RUNNER that cannot be run, is refused with a message and exit
# status 2 instead of a run that could only come to nothing.
#
#   tools/play-level.sh RUNNER DATA LEVEL PACE SEED LIMIT
set -u
if [ $# -ne 6 ]; then
    echo "usage: $0 RUNNER DATA LEVEL PACE SEED LIMIT" >&2
    exit 2
fi
runner=$1 data=$2 n=$3 pace=$4 seed=$5 limit=$6
# The run goes on in the scratch folder: both paths are made absolute first.
if [ ! -d "$data/levelz" ]; then
    echo "$0: $data is no data folder: it holds no levelz folder" >&2
    exit 2
fi
data=$(cd "$data" && pwd)
case $runner in
*/*) runner=$(cd "$(dirname "$runner")" 2>/dev/null && pwd)/$(basename "$runner") ;;
*) runner=$(command -v "$runner") ;;
esac
if [ ! -f "$runner" ] || [ ! -x "$runner" ]; then
    echo "$0: $1 is no runner that can be run" >&2
    exit 2
fi
dir=$(mktemp -d)
mkdir -p "$dir/xdg"
ln -s "$data" "$dir/data"
(cd "$dir" && XDG_DATA_HOME="$dir/xdg" "$runner" --seed "$seed" --level "$n" --autoplay \
    --pace "$pace" --nodraw --frames "$limit" --state "$dir/state.json" >/dev/null 2>&1) || true
[ -s "$dir/state.json" ] || echo "$0: level $n, seed $seed: the runner left no state (it failed to run)" >&2
value() { sed -n "s/^ *\"$1\": \\([-0-9.e]*\\),*$/\\1/p" "$dir/state.json" 2>/dev/null; }
won=0
[ "$(value winrun)" = 600 ] && won=1
frames=$(value frames_run)
day=$(value daytime)
wait=$(value lastorderwait)
echo "$won ${frames:-0} ${day:-0} ${wait:-0}"
rm -rf "$dir"
