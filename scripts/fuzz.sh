#!/bin/sh
# Builds the libFuzzer targets with clang into $FUZZ_BUILD_DIR (default build-fuzz)
# and runs each for FUZZ_SECONDS seconds (default 60), as many at once as there
# are cores.
# Reports the executions and corpus size of each target, and for every finding
# the reproducer file and how to replay it. Exits non-zero when a target found
# something or could not run.
#
#   scripts/fuzz.sh                 every target
#   scripts/fuzz.sh catalogue       only the named targets
#   FUZZ_SECONDS=20 scripts/fuzz.sh
#
# New inputs that reach new code collect in $FUZZ_BUILD_DIR/corpus/<target>, next to
# the seeds in fuzz/corpus/<target>, so later runs start where earlier ones ended.
set -eu
cd "$(dirname "$0")/.."

FUZZ_SECONDS=${FUZZ_SECONDS:-60}
FUZZ_BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
TARGETS=${*:-"texthelpers catalogue characterfile actions"}

cmake -S . -B "$FUZZ_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_UNITY_BUILD=ON -DZADUZIR_FUZZ=ON >/dev/null
cmake --build "$FUZZ_BUILD_DIR" -j "$(nproc)"

findings="$FUZZ_BUILD_DIR/findings"
mkdir -p "$findings"

# Fuzzes one target for FUZZ_SECONDS seconds; writes what it found to
# $FUZZ_BUILD_DIR/fuzz-<target>.report, and "failed" to .failed when it found
# something or could not run.
fuzz_one() {
    target=$1
    binary="$FUZZ_BUILD_DIR/fuzz/${target}_fuzz"
    seeds="fuzz/corpus/$target"
    corpus="$FUZZ_BUILD_DIR/corpus/$target"
    log="$FUZZ_BUILD_DIR/fuzz-$target.log"
    report="$FUZZ_BUILD_DIR/fuzz-$target.report"
    rm -f "$report" "$FUZZ_BUILD_DIR/fuzz-$target.failed"
    if [ ! -x "$binary" ] || [ ! -d "$seeds" ]; then
        echo "$target: no such fuzz target" >"$report"
        echo failed >"$FUZZ_BUILD_DIR/fuzz-$target.failed"
        return
    fi
    mkdir -p "$corpus"
    status=0
    # Inputs of the actions target are sequences of user actions, and every
    # "save, then load" among them costs as much as a whole input of the other
    # targets: a kilobyte (some 300 actions) keeps the runs quick.
    options=""
    if [ "$target" = actions ]; then
        options="-max_len=1024"
    fi
    # shellcheck disable=SC2086
    "$binary" -max_total_time="$FUZZ_SECONDS" -print_final_stats=1 $options \
        -artifact_prefix="$findings/$target-" "$corpus" "$seeds" >"$log" 2>&1 || status=$?

    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    # The last status line reads "... corp: <inputs>/<size> ...".
    corpus_size=$(sed -n 's/.* corp: \([0-9]*\)\/\([0-9]*[a-zA-Z]*\) .*/\1 inputs, \2/p' "$log" | tail -n 1)
    echo "$target: ${executions:-?} executions, corpus ${corpus_size:-?}" >"$report"
    reproducer=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)
    if [ "$status" -ne 0 ] || [ -n "$reproducer" ]; then
        echo failed >"$FUZZ_BUILD_DIR/fuzz-$target.failed"
        {
            echo "$target: FINDING (exit status $status), log in $log"
            grep -E 'INVARIANT BROKEN|ERROR: |SUMMARY: |runtime error' "$log" | head -n 5 || true
            if [ -n "$reproducer" ]; then
                echo "$target: reproducer $reproducer"
                echo "$target: replay with $binary $reproducer"
            fi
        } >>"$report"
    fi
}

# As many targets at once as there are cores: each still has a core of its
# own for its FUZZ_SECONDS.
jobs=$(nproc)
running=0
for target in $TARGETS; do
    echo "== $target: fuzzing for $FUZZ_SECONDS s"
    fuzz_one "$target" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait
        running=0
    fi
done
wait

failed=0
for target in $TARGETS; do
    if [ -e "$FUZZ_BUILD_DIR/fuzz-$target.failed" ]; then
        failed=1
        cat "$FUZZ_BUILD_DIR/fuzz-$target.report" >&2
    else
        cat "$FUZZ_BUILD_DIR/fuzz-$target.report"
    fi
done
exit "$failed"
