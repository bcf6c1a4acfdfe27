#!/bin/sh
# Plays every level with the runner's autoplayer and prints one table row a
# level: the frames the run took until the win button was pressed, the medal
# and the time of day reached. A level not won within the frame limit shows
# "not won". Three runs at a time, each in a folder of its own.
#
#   tools/autoplay-levels.sh [BUILD_DIR] [FIRST] [LAST] [SEED]
#
# BUILD_DIR defaults to build; FIRST..LAST to 1..120; SEED to 1.
set -eu
build=$(cd "${1:-build}" && pwd)
first=${2:-1}
last=${3:-120}
seed=${4:-1}
limit=60000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_level() {
    n=$1
    dir="$work/$n"
    mkdir -p "$dir/xdg"
    ln -s "$build/data" "$dir/data"
    (cd "$dir" && XDG_DATA_HOME="$dir/xdg" "$build/tillbrook-headless" --seed "$seed" --level "$n" --autoplay \
        --nodraw --frames "$limit" --state "$dir/state.json" >/dev/null 2>&1) || true
}

value() { sed -n "s/^ *\"$2\": \\([-0-9.e]*\\),*$/\\1/p" "$work/$1/state.json"; }

n=$first
while [ "$n" -le "$last" ]; do
    for k in 0 1 2; do
        m=$((n + k))
        [ "$m" -le "$last" ] && run_level "$m" &
    done
    wait
    n=$((n + 3))
done

echo "| level | boards | frames | medal | time of day |"
echo "|---:|---:|---:|---|---:|"
n=$first
while [ "$n" -le "$last" ]; do
    boards=3
    case $((n % 10)) in 7|8|9|0) boards=1 ;; esac
    if [ ! -f "$work/$n/state.json" ]; then
        echo "| $n | $boards | no run | | |"
    elif [ "$(value "$n" winrun)" != 600 ]; then
        echo "| $n | $boards | not won in $limit | | $(value "$n" daytime) |"
    else
        case $(value "$n" medal) in 3) medal=gold ;; 2) medal=silver ;; 1) medal=bronze ;; *) medal=none ;; esac
        printf '| %s | %s | %s | %s | %.3f |\n' "$n" "$boards" "$(value "$n" frames_run)" "$medal" "$(value "$n" daytime)"
    fi
    n=$((n + 1))
done
