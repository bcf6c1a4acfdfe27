#!/bin/sh
# Builds the fuzz targets of the file readers with clang (libFuzzer, address
# and undefined-behaviour sanitizers) in build-fuzz/ and runs each of them for
# a set time, one after the other, keeping a corpus per target.
#
#   tools/fuzz.sh [--runs N] [--workers W] [SECONDS [TARGET...]]
#
# SECONDS is the time each target runs (60 when not given; 0 for no limit);
# TARGET names one or more of: picture icon sound stream board boardbuild
# userfiles texts (all when none is given). --runs stops a target once it has
# tried N inputs in all; --workers runs each target as W processes sharing its
# corpus (the inputs split between them), so a slow target can use every core.
#
# The corpora grow in build-fuzz/corpus/TARGET and start from the test
# fixtures and, when a normal build made it, the generated data; crashes and
# slow or memory-hungry inputs land in build-fuzz/findings/TARGET.
# Exits non-zero when a target found something.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-fuzz"
runs=-1
workers=1
while [ $# -gt 0 ]; do
    case "$1" in
    --runs) runs=$2; shift 2 ;;
    --workers) workers=$2; shift 2 ;;
    *) break ;;
    esac
done
seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=${*:-picture icon sound stream board boardbuild userfiles texts}

command -v clang >/dev/null 2>&1 && command -v clang++ >/dev/null 2>&1 || {
    echo "fuzz.sh: clang is needed (apt-get install clang)" >&2
    exit 2
}

CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTILLBROOK_FUZZ=ON >/dev/null
for t in $targets; do
    cmake --build "$build" -j"$(nproc)" --target "fuzz-$t" >/dev/null
done

# Seed files for a target's corpus, from the repository and the generated data.
seeds() {
    case "$1" in
    picture) ls "$here"/tests/fixtures/images/*.png "$here"/tests/fixtures/images/*.jpg ;;
    icon) ls "$here"/build/icon32.ico ;;
    sound) ls "$here"/tests/fixtures/sound/*.wav "$here"/tests/fixtures/sound/*.ogg ;;
    stream) ls "$here"/build/data/texts/*.txt "$here"/build/data/branding/splashconfig.txt ;;
    board|boardbuild) ls "$here"/build/data/levelz/board-00*-1.lvl ;;
    userfiles) ;;
    texts) ls "$here"/build/data/texts/*.txt "$here"/build/data/branding/splashconfig.txt ;;
    esac 2>/dev/null || true
}

# The longest input each target is given: enough for every form its reader
# takes (a board file is 1,204 bytes, a profile some 6.5 KB), short enough
# that a target runs many thousands of inputs a second.
max_len() {
    case "$1" in
    board|boardbuild) echo 1300 ;;
    stream) echo 2048 ;;
    picture) echo 8192 ;;
    sound) echo 8192 ;;
    userfiles) echo 8192 ;;
    texts) echo 16384 ;;
    *) echo 65536 ;;
    esac
}

# The board-build target pastes real board pieces when it finds the data.
[ -d "$here/build/data/match3" ] && export TILLBROOK_FUZZ_DATA="$here/build/data"
export LSAN_OPTIONS="suppressions=$here/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

found=0
for t in $targets; do
    corpus="$build/corpus/$t"
    findings="$build/findings/$t"
    mkdir -p "$corpus" "$findings"
    for f in $(seeds "$t"); do
        case "$t" in
        sound) { printf '\000'; cat "$f"; } > "$corpus/seed-$(basename "$f")" ;;   # first byte: effect
        userfiles) ;;
        texts)   # first byte: which file (the order of the target's table)
            case "$(basename "$f")" in
            menutexts.txt) sel='\000' ;; helptexts.txt) sel='\001' ;; storytexts.txt) sel='\002' ;;
            gametexts.txt) sel='\003' ;; *) sel='\004' ;;
            esac
            { printf "$sel"; cat "$f"; } > "$corpus/seed-$(basename "$f")" ;;
        *) cp "$f" "$corpus/seed-$(basename "$f")" ;;
        esac
    done
    echo "fuzz.sh: $t for $seconds s (0: no limit), $runs inputs (-1: no limit), $workers worker(s)"
    per_worker=$runs
    [ "$runs" -gt 0 ] && per_worker=$(( (runs + workers - 1) / workers ))
    # Reports of damaged inputs go to standard error; libFuzzer keeps its own.
    rm -f "$build"/fuzz-"$t".log "$build"/fuzz-"$t"-*.log
    pids=""
    started=$(date +%s)
    w=1
    while [ $w -le "$workers" ]; do
        "$build/fuzz/fuzz-$t" -max_total_time="$seconds" -runs="$per_worker" -max_len="$(max_len "$t")" \
            -timeout=10 -rss_limit_mb=2048 -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$findings/" \
            "$corpus" 2>"$build/fuzz-$t-$w.log" &
        pids="$pids $!"
        w=$((w + 1))
    done
    for p in $pids; do
        if ! wait "$p"; then
            found=1
            echo "fuzz.sh: $t found something: see $build/fuzz-$t-*.log and $findings" >&2
        fi
    done
    # The figures of every worker, the inputs tried summed.
    cat "$build"/fuzz-"$t"-*.log | awk -v t="$t" -v s=$(( $(date +%s) - started )) '
        /stat::number_of_executed_units/ { units += $2 }
        /stat::peak_rss_mb/ { if ($2 > rss) rss = $2 }
        END { printf "  %s: %d inputs tried in %d s, peak RSS %d MB\n", t, units, s, rss }'
done
exit $found
