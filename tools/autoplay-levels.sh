#!/bin/sh
# Plays every level with the runner's autoplayer, once at full speed (seed 1)
# and at a person's pace (`--pace 100`) on two sets of seeds: the seeds that
# chose the level's tuning (SEEDS, default "1 2 3 4 5", see
# tools/tune-levels.sh) and five others that took no part in the choice
# (HELDOUT, default "11 12 13 14 15"). A level's time of day spreads widely
# from seed to seed, so the tuning is judged on the held-out seeds alone.
# Prints the tables of docs/levels.md: one row a level with the frames the
# full-speed run took until the win button was pressed and its time of day
# at the win, the median time of day on the choosing seeds, the frames and
# times of day on the held-out seeds, their median and the medal it gives;
# then one row a stage with its mean held-out median and its medals; then,
# for every seed at the pace, how long boards stayed in play after their
# order quota was met (the longest such wait of each run: their median, 90th
# percentile and worst, and how many runs waited more than 10,000 frames),
# and the runs that did, longest first. A level
# not won within the frame limit shows "not won". Runs go JOBS at a time
# (default 4), each in a folder of its own, without drawing.
#
#   tools/autoplay-levels.sh [BUILD_DIR] [FIRST] [LAST]
#
# BUILD_DIR defaults to build; FIRST..LAST to 1..120. With RESULTS=FILE the
# raw results are kept in FILE as well, one run a line:
# "level pace seed won frames daytime wait" (won 1 or 0; wait the most frames
# a board of the run stayed in play after its order quota was met, -1 where
# a file of an earlier version holds none), for tools that tune the
# boards from them. FULLSPEED=0 leaves the full-speed runs out (their
# columns then read 0), LEVELS="N N ..." plays those levels alone,
# KNOWN=FILE takes the runs such a file holds instead of playing them again
# (tools/tune-levels.sh's CHOSEN), and FROM=FILE plays nothing and prints the
# tables from such a file (the runs are deterministic, so the results of
# levels whose boards did not change can be kept from an earlier run).
set -eu
build=$(cd "${1:-build}" && pwd)
first=${2:-1}
last=${3:-120}
jobs=${JOBS:-4}
seeds=${SEEDS:-1 2 3 4 5}
heldout=${HELDOUT:-11 12 13 14 15}
pace=100
limit=60000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run: LEVEL PACE SEED. Prints "level pace seed won frames daytime wait".
cat >"$work/run.sh" <<'EOS'
#!/bin/sh
tools=$1 build=$2 limit=$3 n=$4 pace=$5 seed=$6
echo "$n $pace $seed $("$tools/play-level.sh" "$build/tillbrook-headless" "$build/data" "$n" "$pace" "$seed" "$limit")"
EOS

if [ -n "${FROM:-}" ]; then
    sort -n -k1,1 -k2,2 -k3,3 "$FROM" >"$work/results"
else
    touch "$work/known"
    [ -z "${KNOWN:-}" ] || cp "$KNOWN" "$work/known"
    for n in ${LEVELS:-$(seq "$first" "$last")}; do
        [ "${FULLSPEED:-1}" = 0 ] || echo "$n 0 1"
        for seed in $seeds $heldout; do echo "$n $pace $seed"; done
    done | awk -v known="$work/known" 'FILENAME == known { seen[$1, $2, $3] = 1; next } !(($1, $2, $3) in seen)' \
        "$work/known" - |
        xargs -r -P "$jobs" -L 1 sh "$work/run.sh" "$(cd "$(dirname "$0")" && pwd)" "$build" "$limit" >"$work/played"
    # The known runs of the levels asked for, with the runs played.
    for n in ${LEVELS:-$(seq "$first" "$last")}; do echo "$n"; done |
        awk 'NR == FNR { want[$1] = 1; next } ($1 in want)' - "$work/known" | cat - "$work/played" |
        sort -n -k1,1 -k2,2 -k3,3 >"$work/results"
    if [ -n "${RESULTS:-}" ]; then cp "$work/results" "$RESULTS"; fi
fi

# The medal of a time of day: gold below 0.833, bronze above 1.0.
awk -v pace="$pace" -v limit="$limit" -v seeds="$seeds" -v heldout="$heldout" -v long=10000 '
function medal(d) { return d < 0.833 ? "gold" : (d > 1.0 ? "bronze" : "silver") }
function boards(n) { m = n % 10; return (m >= 1 && m <= 6) ? 3 : 1 }
function cell(won, frames) { return won ? sprintf("%d", frames) : "not won in " limit }
# The median of the v[1..m]: the middle one, or the mean of the middle two.
function median(v, m,    i, j, t) {
    for (i = 2; i <= m; ++i) for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return m % 2 ? v[(m + 1) / 2] : (v[m / 2] + v[m / 2 + 1]) / 2
}
function joined(list, n, what,    i, s) {
    s = ""
    for (i = 1; i <= n; ++i)
        s = s (i > 1 ? ", " : "") (what == "frames" ? cell(won[lv, pace, list[i]], frames[lv, pace, list[i]]) : sprintf("%.3f", day[lv, pace, list[i]]))
    return s
}
{
    n = $1; p = $2; s = $3
    won[n, p, s] = $4; frames[n, p, s] = $5; day[n, p, s] = $6
    wait[n, p, s] = NF >= 7 ? $7 : -1
    if (!(n in longest)) longest[n] = -1
    if (p == pace && NF >= 7 && $7 > longest[n]) longest[n] = $7
    if (p == pace && NF >= 7) {
        if (!((s) in sseen)) { sseen[s] = 1; sorder[++nsd] = s }
        waits[s, ++nwaits[s]] = $7
        if ($7 > long) longruns[++nlong] = sprintf("%d %d %d", $7, n, s)
    }
    if (!(n in seen)) { seen[n] = 1; order[++levels] = n }
}
END {
    ns = split(seeds, sd, " "); nh = split(heldout, hd, " ")
    sl = seeds; gsub(/ /, ", ", sl); hl = heldout; gsub(/ /, ", ", hl)
    print "| level | boards | frames | time of day | median at pace " pace ", choosing seeds | frames at pace " pace " (seeds " hl ") | time of day at pace " pace " (seeds " hl ") | median | medal | longest wait after the last order at pace " pace " (frames, all seeds) |"
    print "|---:|---:|---:|---:|---:|---:|---:|---:|---|---:|"
    for (i = 1; i <= levels; ++i) {
        lv = n = order[i]
        allwon = 1
        for (k = 1; k <= ns; ++k) { v[k] = day[n, pace, sd[k]]; if (!won[n, pace, sd[k]]) allwon = 0 }
        chose = median(v, ns)
        for (k = 1; k <= nh; ++k) { v[k] = day[n, pace, hd[k]]; if (!won[n, pace, hd[k]]) allwon = 0 }
        med = median(v, nh)
        worst = longest[n]
        printf "| %d | %d | %s | %.3f | %.3f | %s | %s | %.3f | %s | %s |\n", n, boards(n),
            cell(won[n, 0, 1], frames[n, 0, 1]), day[n, 0, 1], chose,
            joined(hd, nh, "frames"), joined(hd, nh, "days"), med, allwon ? medal(med) : "not won",
            worst < 0 ? "-" : sprintf("%d", worst)
        st = int((n - 1) / 10) + 1
        sum[st] += med; count[st] += 1
        m = allwon ? medal(med) : "none"
        medals[st, m] += 1
        if (!(st in stseen)) { stseen[st] = 1; stages[++nst] = st }
    }
    print ""
    print "| stage | levels | mean time of day at pace " pace " (held-out median) | gold | silver | bronze |"
    print "|---:|---|---:|---:|---:|---:|"
    for (i = 1; i <= nst; ++i) {
        st = stages[i]
        printf "| %d | %d-%d | %.3f | %d | %d | %d |\n", st, st * 10 - 9, st * 10, sum[st] / count[st],
            medals[st, "gold"], medals[st, "silver"], medals[st, "bronze"]
    }
    if (nsd == 0) exit
    # The waits after the last order, seed by seed, then over all seeds.
    print ""
    print "| seed | runs | median wait after the last order | 90th percentile | worst | runs over " long " |"
    print "|---:|---:|---:|---:|---:|---:|"
    for (i = 1; i <= nsd; ++i) {
        s = sorder[i]
        m = nwaits[s]
        over = 0
        for (k = 1; k <= m; ++k) { v[k] = waits[s, k]; all[++nall] = waits[s, k]; if (v[k] > long) ++over }
        md = median(v, m)
        printf "| %d | %d | %d | %d | %d | %d |\n", s, m, md, v[int((9 * m + 9) / 10)], v[m], over
    }
    over = 0
    for (k = 1; k <= nall; ++k) { v[k] = all[k]; if (v[k] > long) ++over }
    md = median(v, nall)
    printf "| all | %d | %d | %d | %d | %d |\n", nall, md, v[int((9 * nall + 9) / 10)], v[nall], over
    print ""
    if (nlong == 0) { print "No run kept a board in play more than " long " frames after its quota was met."; exit }
    print "Runs that kept a board in play more than " long " frames after its quota was met (frames, level, seed):"
    for (i = 2; i <= nlong; ++i) for (j = i; j > 1 && longruns[j - 1] + 0 < longruns[j] + 0; --j) { t = longruns[j]; longruns[j] = longruns[j - 1]; longruns[j - 1] = t }
    for (i = 1; i <= nlong; ++i) { split(longruns[i], f, " "); printf "- level %d, seed %d: %d\n", f[2], f[3], f[1] }
}' "$work/results"
