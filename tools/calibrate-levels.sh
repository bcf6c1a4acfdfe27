#!/bin/sh
# One round of tuning the levels' boards towards their times of day at a
# person's pace. Reads the raw results of tools/autoplay-levels.sh (its
# RESULTS file) and rewrites the lines of tools/datagen/boardtuning.cpp of the
# levels whose median time of day at `--pace 100` lies outside their band:
#
#   levels 1-3 of a stage    below 0.75       (aims at 0.60)
#   levels 4-7               0.60 to 0.95     (aims at 0.78)
#   levels 8-10, the bonus   0.75 to 1.0      (aims at 0.87)
#
# The day of a level lasts longer the more moss its boards hold, by more than
# the moss adds to the work: on a three-board level the moss moves the time
# of day about in inverse proportion, so it is scaled by median / aim. A
# one-board level is short whatever its moss: one that ends too early loses an
# order spot (fewer orders open at once, so fewer moves feed one), and at two
# spots gains a stone; one that ends too late gains moss. A level not won
# counts as night. Then rebuild datagen, regenerate the boards and play again:
#
#   tools/calibrate-levels.sh RESULTS_FILE [TABLE]
#
# TABLE defaults to tools/datagen/boardtuning.cpp. Prints each change.
set -eu
results=$1
table=${2:-tools/datagen/boardtuning.cpp}
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT

awk -v pace=100 '
FNR == NR {
    if ($2 != pace) next
    n = $1
    runs[n] += 1
    d = $4 ? $6 : 1.3
    day[n, runs[n]] = d
    next
}
function median(n,   a, b, c) {
    if (runs[n] < 3) return -1
    a = day[n, 1]; b = day[n, 2]; c = day[n, 3]
    return a + b + c - (a < b ? (a < c ? a : c) : (b < c ? b : c)) - (a > b ? (a > c ? a : c) : (b > c ? b : c))
}
/^    \{[0-9]+, -?[0-9]+, -?[0-9]+, -?[0-9]+\},/ {
    line = $0
    gsub(/[{},]/, " ", line)
    split(line, v, " ")
    n = v[1] + 0; moss = v[2] + 0; stones = v[3] + 0; spots = v[4] + 0
    med = median(n)
    pos = (n - 1) % 10 + 1
    three = pos <= 6
    if (pos <= 3) { lo = 0; hi = 0.75; aim = 0.60 }
    else if (pos <= 7) { lo = 0.60; hi = 0.95; aim = 0.78 }
    else { lo = 0.75; hi = 1.0; aim = 0.87 }
    if (med >= 0 && (med < lo || med > hi)) {
        was = sprintf("%d, %d, %d", moss, stones, spots)
        if (three) {
            if (moss < 0) moss = 20
            m = int(moss * med / aim + 0.5)
            if (m == moss) m += med > aim ? 4 : -4
            moss = m < 2 ? 2 : (m > 90 ? 90 : m)
        } else if (med < lo) {
            # A level still on its drawn numbers starts from three of each.
            if (spots < 0) spots = 3
            else if (spots > 2) spots -= 1
            else if (stones < 0) stones = 3
            else if (stones < 6) stones += 1
            else moss = moss > 4 ? moss - 4 : 0
        } else {
            moss = (moss < 0 ? 0 : moss) + 8
        }
        printf "level %d: median %.3f outside %.2f-%.2f: %s -> %d, %d, %d\n", n, med, lo, hi, was, moss, stones, spots > "/dev/stderr"
        $0 = sprintf("    {%d, %d, %d, %d},", n, moss, stones, spots)
    }
    print
    next
}
{ print }' "$results" "$table" >"$tmp"
cat "$tmp" >"$table"
