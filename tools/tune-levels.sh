#!/bin/sh
# Tunes the levels' boards for a person's pace by trying numbers rather than
# guessing them. Each line of CANDIDATES gives one way to tune every level:
#
#   MOSS STONES SPOTS ROWS  MOSS STONES SPOTS ROWS
#
# the first four for the three-board levels (a stage's levels 1 to 6), the
# last four for the one-board levels (7 to 10); a number is a board's moss
# cells, stones, order spots and rows, -1 keeps what the level's difficulty
# draws and "=" keeps what tools/datagen/boardtuning.cpp holds now. For every
# candidate the tool writes the table, rebuilds the data generator, makes the
# boards into a scratch folder and plays each level at `--pace 100` once on
# each seed of SEEDS (default "1 2 3 4 5"), JOBS at a time (default 4). A
# level's time of day spreads widely from seed to seed, so the choice rests
# on five seeds or more, and the levels are judged afterwards on other seeds
# (tools/autoplay-levels.sh, HELDOUT). The runs are
# deterministic and a level's boards depend on its own line of the table
# alone, so a level plays on the chosen candidate exactly as it played here.
#
# Then it keeps, for each level, the candidate whose median time of day at
# the win lies inside the level's band and nearest its aim, every run won:
#
#   levels 1-3 of a stage    below 0.75      aim 0.47, rising 0.018 a stage
#   levels 4-7               0.60 to 0.95    aim 0.69, rising 0.011 a stage
#   levels 8-10, the bonus   0.75 to 1.0     aim 0.81, rising 0.009 a stage
#
# (the aims rise so that no stage comes out easier than the one before), and
# rewrites the table with it. Prints one line a level: the candidate kept,
# its times of day and their median, "outside" where no candidate reached
# the band. Afterwards rebuild and run tools/autoplay-levels.sh.
#
# CHOSEN=FILE keeps the runs of the kept candidates in the form of
# tools/autoplay-levels.sh's results, for its KNOWN (they need not be played
# again: a level plays on the rewritten table exactly as it played here).
#
#   tools/tune-levels.sh BUILD_DIR CANDIDATES [FIRST LAST]
#
# tools/tune-candidates.txt holds the tunings the table was chosen from.
#
# RESULTS=FILE keeps the raw runs ("candidate level pace seed won frames
# daytime wait", one a line, wait as in tools/play-level.sh); FROM=FILE adds the runs of an earlier call with the
# same CANDIDATES, played again only where missing; PLAY=FILE plays only the
# pairs "candidate level" it lists (a level is then chosen among the
# candidates played for it), so that the candidates that would move a level
# the wrong way need not be tried.
set -eu
build=$(cd "$1" && pwd)
cands=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
first=${3:-1}
last=${4:-120}
jobs=${JOBS:-4}
seeds=${SEEDS:-1 2 3 4 5}
src=$(cd "$(dirname "$0")/.." && pwd)
table=$src/tools/datagen/boardtuning.cpp
work=$(mktemp -d)
cp "$table" "$work/table.orig"
trap 'cp "$work/table.orig" "$table"; rm -rf "$work"' EXIT INT TERM

# The table with every level on candidate line $1 of CANDIDATES.
write_table() {
    sed -n "${1}p" "$cands" >"$work/line"
    awk -v orig="$work/table.orig" '
    NR == 1 { for (i = 1; i <= 8; ++i) c[i] = $i }
    END {
        while ((getline line < orig) > 0) {
            if (line ~ /^    \{[0-9]+, -?[0-9]+, -?[0-9]+, -?[0-9]+, -?[0-9]+\},/ && line !~ /^    \{0,/) {
                split(line, v, /[{}, ]+/)
                n = v[2]; pos = (n - 1) % 10 + 1; o = pos <= 6 ? 0 : 4
                for (i = 1; i <= 4; ++i) x[i] = c[o + i] == "=" ? v[2 + i] : c[o + i]
                line = sprintf("    {%d, %d, %d, %d, %d},", n, x[1], x[2], x[3], x[4])
            }
            print line
        }
    }' "$work/line" >"$table"
}

ncand=$(grep -c '[0-9=]' "$cands")
for k in $(seq 1 "$ncand"); do
    write_table "$k"
    cp "$table" "$work/table.$k"
    cmake --build "$build" --target datagen >/dev/null
    mkdir -p "$work/c$k/data"
    "$build/tools/datagen/datagen" --boards "$work/c$k" 2>"$work/c$k/gen.err" || \
        echo "candidate $k: $(wc -l <"$work/c$k/gen.err") boards could not be made (their levels are not played on it)" >&2
    for e in "$build"/data/*; do
        [ "$(basename "$e")" = levelz ] || ln -s "$e" "$work/c$k/data/"
    done
done
cp "$work/table.orig" "$table"

# One run: CANDIDATE LEVEL SEED; a level whose boards the candidate could not
# make is not played.
cat >"$work/run.sh" <<'EOF'
#!/bin/sh
tools=$1 build=$2 work=$3 k=$4 n=$5 seed=$6
if [ -e "$work/c$k/data/levelz/board-$(printf %03d "$n")-1.lvl" ]; then
    echo "$k $n 100 $seed $("$tools/play-level.sh" "$build/tillbrook-headless" "$work/c$k/data" "$n" 100 "$seed" 60000)"
else
    echo "$k $n 100 $seed 0 0 0"
fi
EOF

touch "$work/results"
[ -z "${FROM:-}" ] || cp "$FROM" "$work/results"
for k in $(seq 1 "$ncand"); do
    for n in $(seq "$first" "$last"); do
        [ -z "${PLAY:-}" ] || grep -q "^$k $n\$" "$PLAY" || continue
        for seed in $seeds; do
            grep -q "^$k $n 100 $seed " "$work/results" || echo "$k $n $seed"
        done
    done
done | xargs -P "$jobs" -L 1 sh "$work/run.sh" "$src/tools" "$build" "$work" >>"$work/results"
if [ -n "${RESULTS:-}" ]; then cp "$work/results" "$RESULTS"; fi

# Choose, and write the chosen candidate's numbers into the table.
awk -v first="$first" -v last="$last" -v ncand="$ncand" -v work="$work" -v seeds="$seeds" '
FILENAME == work "/results" {
    k = $1; n = $2; s = $4
    day[k, n, s] = $5 ? $7 : 1.3
    won[k, n, s] = $5
    next
}
# The median of the v[1..m]: the middle one, or the mean of the middle two.
function median(v, m,    i, j, t) {
    for (i = 2; i <= m; ++i) for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return m % 2 ? v[(m + 1) / 2] : (v[m / 2] + v[m / 2 + 1]) / 2
}
END {
    ns = split(seeds, seed, " ")
    for (n = first; n <= last; ++n) {
        pos = (n - 1) % 10 + 1; st = int((n - 1) / 10)
        if (pos <= 3) { lo = 0; hi = 0.75; aim = 0.47 + 0.018 * st }
        else if (pos <= 7) { lo = 0.60; hi = 0.95; aim = 0.69 + 0.011 * st }
        else { lo = 0.75; hi = 1.0; aim = 0.81 + 0.009 * st }
        best = -1
        for (k = 1; k <= ncand; ++k) {
            played = 1; allwon = 1; late = 0; d = ""
            for (i = 1; i <= ns; ++i) {
                if (!((k, n, seed[i]) in day)) { played = 0; break }
                v[i] = day[k, n, seed[i]]
                if (!won[k, n, seed[i]]) allwon = 0
                if (v[i] > 1.0) late = 1
                d = d sprintf("%s%.3f", i > 1 ? " " : "", v[i])
            }
            if (!played) continue
            m = median(v, ns)
            score = (m > aim ? m - aim : aim - m) + (m < lo || m > hi ? 10 : 0)
            if (!allwon) score += 100
            if (late) score += 0.02
            if (best < 0 || score < bestscore) { best = k; bestscore = score; bm = m; bd = d }
        }
        if (best < 0) { printf "level %d: no candidate played\n", n; continue }
        pick[n] = best
        printf "level %d: candidate %d, %s, median %.3f%s\n", n, best, bd, bm, (bestscore >= 10 ? " outside" : "")
    }
    for (n in pick) print n, pick[n] > (work "/picks")
}' "$work/results"

# Each picked level takes its line from the table written for its candidate.
cp "$work/table.orig" "$work/table.new"
while read -r n k; do
    line=$(grep "^    {$n, " "$work/table.$k")
    awk -v n="$n" -v line="$line" 'index($0, "    {" n ", ") == 1 { print line; next } { print }' \
        "$work/table.new" >"$work/table.tmp"
    mv "$work/table.tmp" "$work/table.new"
done <"$work/picks"
cp "$work/table.new" "$table"
if [ -n "${CHOSEN:-}" ]; then
    awk 'NR == FNR { pick[$1] = $2; next } pick[$2] == $1 { print $2, $3, $4, $5, $6, $7, $8 }' \
        "$work/picks" "$work/results" | sort -n -k1,1 -k2,2 -k3,3 >"$CHOSEN"
fi
trap 'rm -rf "$work"' EXIT
