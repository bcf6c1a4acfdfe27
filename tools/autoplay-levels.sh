#!/bin/sh
# Plays every level with the runner's autoplayer, once at full speed (seed 1)
# and three times at a person's pace (`--pace 100`, seeds 1, 2 and 3), and
# prints the tables of docs/levels.md: one row a level with the frames the
# run took until the win button was pressed and the time of day at the win,
# the median time of day of the paced runs and the medal it gives; then one
# row a stage with its mean time of day at the pace and its medals. A level
# not won within the frame limit shows "not won". Runs go JOBS at a time
# (default 4), each in a folder of its own, without drawing.
#
#   tools/autoplay-levels.sh [BUILD_DIR] [FIRST] [LAST]
#
# BUILD_DIR defaults to build; FIRST..LAST to 1..120. With RESULTS=FILE the
# raw results are kept in FILE as well, one run a line:
# "level pace seed won frames daytime" (won 1 or 0), for tools that tune the
# boards from them. FULLSPEED=0 leaves the full-speed runs out (their
# columns then read 0), LEVELS="N N ..." plays those levels alone, and
# FROM=FILE plays nothing and prints the tables from such a file (the runs
# are deterministic, so the results of levels whose boards did not change
# can be kept from an earlier run).
set -eu
build=$(cd "${1:-build}" && pwd)
first=${2:-1}
last=${3:-120}
jobs=${JOBS:-4}
pace=100
limit=60000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run: LEVEL PACE SEED. Prints "level pace seed won frames daytime".
cat >"$work/run.sh" <<'EOF'
#!/bin/sh
tools=$1 build=$2 limit=$3 n=$4 pace=$5 seed=$6
echo "$n $pace $seed $("$tools/play-level.sh" "$build/tillbrook-headless" "$build/data" "$n" "$pace" "$seed" "$limit")"
EOF

if [ -n "${FROM:-}" ]; then
    sort -n -k1,1 -k2,2 -k3,3 "$FROM" >"$work/results"
else
    for n in ${LEVELS:-$(seq "$first" "$last")}; do
        [ "${FULLSPEED:-1}" = 0 ] || echo "$n 0 1"
        for seed in 1 2 3; do echo "$n $pace $seed"; done
    done | xargs -P "$jobs" -L 1 sh "$work/run.sh" "$(cd "$(dirname "$0")" && pwd)" "$build" "$limit" | sort -n -k1,1 -k2,2 -k3,3 >"$work/results"
    if [ -n "${RESULTS:-}" ]; then cp "$work/results" "$RESULTS"; fi
fi

# The medal of a time of day: gold below 0.833, bronze above 1.0.
awk -v pace="$pace" -v limit="$limit" '
function medal(d) { return d < 0.833 ? "gold" : (d > 1.0 ? "bronze" : "silver") }
function boards(n) { m = n % 10; return (m >= 1 && m <= 6) ? 3 : 1 }
function cell(won, frames, day) { return won ? sprintf("%d", frames) : "not won in " limit }
{
    n = $1; p = $2; s = $3
    won[n, p, s] = $4; frames[n, p, s] = $5; day[n, p, s] = $6
    if (!(n in seen)) { seen[n] = 1; order[++levels] = n }
}
END {
    print "| level | boards | frames | time of day | frames at pace " pace " (seeds 1, 2, 3) | time of day at pace " pace " (seeds 1, 2, 3) | median | medal |"
    print "|---:|---:|---:|---:|---:|---:|---:|---|"
    for (i = 1; i <= levels; ++i) {
        n = order[i]
        # The median of three: the one neither below nor above both others.
        a = day[n, pace, 1]; b = day[n, pace, 2]; c = day[n, pace, 3]
        med = a + b + c - (a < b ? (a < c ? a : c) : (b < c ? b : c)) - (a > b ? (a > c ? a : c) : (b > c ? b : c))
        allwon = won[n, pace, 1] && won[n, pace, 2] && won[n, pace, 3]
        printf "| %d | %d | %s | %.3f | %s, %s, %s | %.3f, %.3f, %.3f | %.3f | %s |\n", n, boards(n),
            cell(won[n, 0, 1], frames[n, 0, 1], day[n, 0, 1]), day[n, 0, 1],
            cell(won[n, pace, 1], frames[n, pace, 1]), cell(won[n, pace, 2], frames[n, pace, 2]),
            cell(won[n, pace, 3], frames[n, pace, 3]), a, b, c, med, allwon ? medal(med) : "not won"
        st = int((n - 1) / 10) + 1
        sum[st] += med; count[st] += 1
        m = allwon ? medal(med) : "none"
        medals[st, m] += 1
        if (!(st in stseen)) { stseen[st] = 1; stages[++nst] = st }
    }
    print ""
    print "| stage | levels | mean time of day at pace " pace " | gold | silver | bronze |"
    print "|---:|---|---:|---:|---:|---:|"
    for (i = 1; i <= nst; ++i) {
        st = stages[i]
        printf "| %d | %d-%d | %.3f | %d | %d | %d |\n", st, st * 10 - 9, st * 10, sum[st] / count[st],
            medals[st, "gold"], medals[st, "silver"], medals[st, "bronze"]
    }
}' "$work/results"
