#!/bin/bash
# Runs every benchmark of a Release build with ZADUZIR_BUILD_BENCH=ON and
# prints one Markdown table of medians against the performance targets,
# headed by the machine it ran on.
#
#   scripts/bench.sh [build-dir]        (default: build-bench)
#
# BENCH_REPETITIONS (default 9) repetitions of each micro-benchmark, of which
# the median counts; STARTUP_ROUNDS (default 5) rounds of STARTUP_RUNS
# (default 10) timed starts of each program, alternating, and MEMORY_RUNS
# (default 15) starts of each for peak memory; BATCH_RUNS (default 5) runs of
# the batch export of 1,000 character files, of 1,000 random characters and
# of the party sheet of ten; LOAD_RUNS (default 3) runs of
# each hostile load for its peak memory.
set -euo pipefail

BUILD_DIR=${1:-build-bench}
BENCH_DIR=$(cd "$BUILD_DIR" 2>/dev/null && pwd)/bench
REPETITIONS=${BENCH_REPETITIONS:-9}
STARTUP_ROUNDS=${STARTUP_ROUNDS:-5}
STARTUP_RUNS=${STARTUP_RUNS:-10}
MEMORY_RUNS=${MEMORY_RUNS:-15}
BATCH_RUNS=${BATCH_RUNS:-5}
LOAD_RUNS=${LOAD_RUNS:-3}
# The start-up programs: the yardstick, the program as it is, the program with
# the character sheet wired in (printing left to its plugin), and the same
# linked to Qt Print Support.
STARTUP_PROGRAMS="startup_bare startup_zaduzir startup_zaduzir_sheet startup_zaduzir_sheet_printlinked"
PROGRAM=$(cd "$BUILD_DIR" 2>/dev/null && pwd)/src/app/zaduzir

if [ ! -x "$PROGRAM" ]; then
    echo "bench.sh: $PROGRAM is missing; build with -DZADUZIR_BUILD_BENCH=ON (make bench)" >&2
    exit 1
fi
for program in core_actions_bench random_bench undo_bench undo_memory_bench files_bench ui_actions_bench sheet_bench loadpeak $STARTUP_PROGRAMS; do
    if [ ! -x "$BENCH_DIR/$program" ]; then
        echo "bench.sh: $BENCH_DIR/$program is missing; build with -DZADUZIR_BUILD_BENCH=ON (make bench)" >&2
        exit 1
    fi
done
for tool in hyperfine /usr/bin/time; do
    if ! command -v "$tool" >/dev/null; then
        echo "bench.sh: $tool is missing; run scripts/install-deps.sh" >&2
        exit 1
    fi
done

export QT_QPA_PLATFORM=offscreen
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# Settings, recovery copies and the hand-over socket of their own: the
# programs measured never read or write the user's, and the user's running
# program never answers them.
mkdir -p "$WORK/home/config" "$WORK/home/data" "$WORK/home/state" "$WORK/home/runtime"
chmod 700 "$WORK/home/runtime"
export XDG_CONFIG_HOME="$WORK/home/config" XDG_DATA_HOME="$WORK/home/data"
export XDG_STATE_HOME="$WORK/home/state" XDG_RUNTIME_DIR="$WORK/home/runtime"
# The start-up programs run from an empty directory, so the window finds its
# catalogue beside the program as it does when started from a menu.
mkdir "$WORK/cwd"

# Ahead of whatever else the machine runs, where allowed, so that the figures
# show what the programs cost rather than how long they waited for a core.
PRIORITY=()
if [ "$(id -u)" -eq 0 ]; then
    PRIORITY=(nice -n -15)
fi

LOAD_BEFORE=$(cut -d' ' -f1-3 /proc/loadavg)

# ------------------------------------------------------------ micro-benchmarks

# Appends "name<TAB>median in ms" for each benchmark of one program; for the
# memory benchmarks "name<TAB>median bytes" from their bytes_per_step counter.
run_google_benchmark() {
    local program=$1
    echo "running $program ..." >&2
    "${PRIORITY[@]}" "$BENCH_DIR/$program" --benchmark_repetitions="$REPETITIONS" --benchmark_min_time=0.1 \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
        awk -F, '
            $1 == "name" {
                for (i = 1; i <= NF; i++) if ($i ~ /bytes_per_step/) bytesColumn = i
                next
            }
            $1 ~ /_median"?$/ {
                name = $1
                gsub(/"/, "", name)
                sub(/\/(iterations|repeats|manual_time|real_time).*$/, "", name)
                if (name ~ /^memory\//) {
                    printf "%s\t%.0f\n", name, $bytesColumn
                    next
                }
                sub(/_median$/, "", name)
                factor = ($5 == "ns") ? 1e-6 : ($5 == "us") ? 1e-3 : ($5 == "s") ? 1e3 : 1
                printf "%s\t%.6f\n", name, $3 * factor
            }
            $0 ~ /,true,/ {
                name = $1
                gsub(/"/, "", name)
                printf "%s\tERROR\n", name
            }' >>"$WORK/medians.tsv"
}

: >"$WORK/medians.tsv"
run_google_benchmark core_actions_bench
run_google_benchmark random_bench
run_google_benchmark undo_bench
run_google_benchmark undo_memory_bench
run_google_benchmark ui_actions_bench
run_google_benchmark files_bench
run_google_benchmark sheet_bench

# ------------------------------------------------------------ batch export

# A game master's batch: 1,000 character files, each with every skill of the
# sample catalogue, exported to text in one call of the program.
echo "timing the batch export ..." >&2
mkdir "$WORK/batch" "$WORK/batch/out"
{
    printf '<NAME>Batch Character</NAME>\r\n<SETTING>3</SETTING>\r\n'
    for attribute in AGILITY APPEARANCE BUILD CREATIVITY FITNESS INFLUENCE KNOWLEDGE PERCEPTION PSYCHE WILLPOWER; do
        printf '<ATT_%s>2</ATT_%s>\r\n' "$attribute" "$attribute"
    done
    awk -F'\t' 'NF >= 2 { name = $1; sub(/^\*/, "", name); name = toupper(name)
                          printf "<SKILL_%s>2-1</SKILL_%s>\r\n", name, name }' "$(dirname "$PROGRAM")/skills.txt"
} >"$WORK/batch/full.chr"
batch_arguments=""
for i in $(seq 1000); do
    cp "$WORK/batch/full.chr" "$WORK/batch/c$i.chr"
    batch_arguments="$batch_arguments --export out/c$i.txt c$i.chr"
done
printf 'cd "%s" && exec "%s"%s\n' "$WORK/batch" "$PROGRAM" "$batch_arguments" >"$WORK/batch/run.sh"
if ! "${PRIORITY[@]}" hyperfine --style none -N --warmup 1 --runs "$BATCH_RUNS" --export-csv "$WORK/batch.csv" \
    "sh $WORK/batch/run.sh" >/dev/null 2>"$WORK/hyperfine.err"; then
    cat "$WORK/hyperfine.err" >&2
    exit 1
fi
if [ "$(find "$WORK/batch/out" -name '*.txt' | wc -l)" -ne 1000 ]; then
    echo "bench.sh: the batch export did not write 1,000 sheets" >&2
    exit 1
fi
BATCH_MS=$(awk -F, 'FNR > 1 { print $4 * 1000 }' "$WORK/batch.csv")

# A game master's crowd: 1,000 random characters made and saved in one call,
# into a folder emptied before each run (the command refuses files that are
# there).
echo "timing random characters and the party sheet ..." >&2
mkdir "$WORK/random"
printf 'cd "%s" && exec "%s" --random npc.chr --count 1000 --seed 1 --campaign cinematic\n' \
    "$WORK/random" "$PROGRAM" >"$WORK/random.sh"
if ! "${PRIORITY[@]}" hyperfine --style none -N --warmup 1 --runs "$BATCH_RUNS" --export-csv "$WORK/random.csv" \
    --prepare "find $WORK/random -name *.chr -delete" "sh $WORK/random.sh" >/dev/null 2>"$WORK/hyperfine.err"; then
    cat "$WORK/hyperfine.err" >&2
    exit 1
fi
if [ "$(find "$WORK/random" -name '*.chr' | wc -l)" -ne 1000 ]; then
    echo "bench.sh: zaduzir --random did not write 1,000 characters" >&2
    exit 1
fi
RANDOM_MS=$(awk -F, 'FNR > 1 { print $4 * 1000 }' "$WORK/random.csv")

# The party sheet of ten of the batch's character files, as a PDF, in one call.
printf 'cd "%s" && exec "%s" --party party.pdf c1.chr c2.chr c3.chr c4.chr c5.chr c6.chr c7.chr c8.chr c9.chr c10.chr\n' \
    "$WORK/batch" "$PROGRAM" >"$WORK/party.sh"
if ! "${PRIORITY[@]}" hyperfine --style none -N --warmup 1 --runs "$BATCH_RUNS" --export-csv "$WORK/party.csv" \
    "sh $WORK/party.sh" >/dev/null 2>"$WORK/hyperfine.err"; then
    cat "$WORK/hyperfine.err" >&2
    exit 1
fi
PARTY_MS=$(awk -F, 'FNR > 1 { print $4 * 1000 }' "$WORK/party.csv")

# ------------------------------------------------------------ start-up

echo "timing start-up ..." >&2
(
    cd "$WORK/cwd"
    for round in $(seq "$STARTUP_ROUNDS"); do
        # Rotate which program goes first, so a drift in the machine's load
        # falls on all alike.
        order=""
        set -- $STARTUP_PROGRAMS
        shift $(((round - 1) % $#))
        for program in "$@"; do
            order="$order $BENCH_DIR/$program"
        done
        set -- $STARTUP_PROGRAMS
        for program in "$@"; do
            case " $order " in
            *"/$program "*) ;;
            *) order="$order $BENCH_DIR/$program" ;;
            esac
        done
        # shellcheck disable=SC2086
        if ! "${PRIORITY[@]}" hyperfine --style none -N --warmup 2 --runs "$STARTUP_RUNS" --export-csv "$WORK/startup-$round.csv" \
            $order >/dev/null 2>"$WORK/hyperfine.err"; then
            cat "$WORK/hyperfine.err" >&2
            exit 1
        fi
    done
)
# hyperfine's CSV: command,mean,stddev,median,user,system,min,max (seconds).
startup_median() {
    local program=$1
    awk -F, -v p="$program" 'FNR > 1 && $1 ~ ("/" p "$") { print $4 * 1000 }' "$WORK"/startup-*.csv |
        sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
startup_cpu() {
    local program=$1
    awk -F, -v p="$program" 'FNR > 1 && $1 ~ ("/" p "$") { print ($5 + $6) * 1000 }' "$WORK"/startup-*.csv |
        sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "measuring peak memory ..." >&2
(
    cd "$WORK/cwd"
    for _ in $(seq "$MEMORY_RUNS"); do
        for program in $STARTUP_PROGRAMS; do
            "${PRIORITY[@]}" /usr/bin/time -f "$program %M" -a -o "$WORK/memory.txt" "$BENCH_DIR/$program" >/dev/null 2>&1
        done
    done
)
memory_median() {
    awk -v p="$1" '$1 == p { print $2 }' "$WORK/memory.txt" | sort -g |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Peak memory of loading hostile files, against the same program loading
# nothing: 100 MB of line feeds as a character file, and a sparse gigabyte
# of NUL bytes (taking no room on disk) as the catalogue.
echo "measuring peak memory of hostile loads ..." >&2
head -c $((100 * 1024 * 1024)) /dev/zero | tr '\0' '\n' >"$WORK/line-feeds.chr"
truncate -s 1G "$WORK/sparse-skills.txt"
for _ in $(seq "$LOAD_RUNS"); do
    /usr/bin/time -f "idle %M %e" -a -o "$WORK/loads.txt" "$BENCH_DIR/loadpeak" idle
    /usr/bin/time -f "linefeeds %M %e" -a -o "$WORK/loads.txt" "$BENCH_DIR/loadpeak" character "$WORK/line-feeds.chr"
    /usr/bin/time -f "sparse %M %e" -a -o "$WORK/loads.txt" "$BENCH_DIR/loadpeak" catalogue "$WORK/sparse-skills.txt"
done
rm -f "$WORK/line-feeds.chr" "$WORK/sparse-skills.txt"
load_median() {
    awk -v p="$1" -v f="$2" '$1 == p { print $f }' "$WORK/loads.txt" | sort -g |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
IDLE_KB=$(load_median idle 2)
LINEFEEDS_KB=$(load_median linefeeds 2)
LINEFEEDS_S=$(load_median linefeeds 3)
SPARSE_KB=$(load_median sparse 2)
SPARSE_S=$(load_median sparse 3)

BARE_MS=$(startup_median startup_bare)
APP_MS=$(startup_median startup_zaduzir)
BARE_CPU=$(startup_cpu startup_bare)
APP_CPU=$(startup_cpu startup_zaduzir)
BARE_KB=$(memory_median startup_bare)
APP_KB=$(memory_median startup_zaduzir)
SHEET_MS=$(startup_median startup_zaduzir_sheet)
SHEET_CPU=$(startup_cpu startup_zaduzir_sheet)
SHEET_KB=$(memory_median startup_zaduzir_sheet)
LINKED_MS=$(startup_median startup_zaduzir_sheet_printlinked)
LINKED_CPU=$(startup_cpu startup_zaduzir_sheet_printlinked)
LINKED_KB=$(memory_median startup_zaduzir_sheet_printlinked)

LOAD_AFTER=$(cut -d' ' -f1-3 /proc/loadavg)

# ------------------------------------------------------------ the table

CPU_MODEL=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
QT_VERSION=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo unknown)
echo
echo "Machine: $(nproc) cores, ${CPU_MODEL:-unknown CPU}, Debian $(cat /etc/debian_version), Qt $QT_VERSION;" \
    "load average $LOAD_BEFORE before, $LOAD_AFTER after. $(date -u '+%Y-%m-%d %H:%M UTC')."
echo "Medians of $REPETITIONS repetitions (worst-case loads: 3); start-up: $((STARTUP_ROUNDS * STARTUP_RUNS)) runs" \
    "of each program, memory: $MEMORY_RUNS runs."
echo

awk -F'\t' -v bareMs="$BARE_MS" -v appMs="$APP_MS" -v bareCpu="$BARE_CPU" -v appCpu="$APP_CPU" \
    -v bareKb="$BARE_KB" -v appKb="$APP_KB" -v sheetMs="$SHEET_MS" -v sheetCpu="$SHEET_CPU" -v sheetKb="$SHEET_KB" \
    -v linkedMs="$LINKED_MS" -v linkedCpu="$LINKED_CPU" -v linkedKb="$LINKED_KB" -v batchMs="$BATCH_MS" \
    -v randomMs="$RANDOM_MS" -v partyMs="$PARTY_MS" \
    -v idleKb="$IDLE_KB" -v lineFeedsKb="$LINEFEEDS_KB" \
    -v lineFeedsS="$LINEFEEDS_S" -v sparseKb="$SPARSE_KB" -v sparseS="$SPARSE_S" '
    function pretty(ms) {
        if (ms < 0.001) return sprintf("%.0f ns", ms * 1e6)
        if (ms < 1) return sprintf("%.3g µs", ms * 1e3)
        if (ms < 1000) return sprintf("%.3g ms", ms)
        return sprintf("%.3g s", ms / 1000)
    }
    function row(what, figure, target, verdict) {
        printf "| %s | %s | %s | %s |\n", what, figure, target, verdict
    }
    { name[NR] = $1; value[$1] = $2 }
    END {
        print "| Measure | Median | Target | |"
        print "|---|---|---|---|"
        for (i = 1; i <= NR; i++) {
            n = name[i]
            v = value[n]
            label = n
            sub(/^[a-z]+\//, "", label)
            prefix = substr(n, 1, index(n, "/") - 1)
            if (prefix == "memory") {
                row("core: memory " label, sprintf("%.1f KiB", v / 1024), "< 64 KiB", (v < 65536) ? "ok" : "MISSED")
                continue
            }
            if (prefix == "action" || prefix == "undo") label = "core: " label
            else if (prefix == "part") label = "core, part of an action: " label
            else if (prefix == "million") label = "core, a catalogue line of a million alternatives: " label
            else if (prefix == "window") label = "window, with repaint: " label
            else if (prefix == "report") label = "catalogue report: " label
            else if (prefix == "sheet") label = "sheet: " label
            else if (prefix == "random") label = "random character: " label
            else if (prefix == "party") label = "party sheet: " label
            else if (prefix == "recovery") label = "recovery copy: " label
            else label = "file: " label
            if (v == "ERROR") { row(label, "failed", "", "ERROR"); continue }
            target = ""; verdict = ""
            if (prefix == "undo" && label ~ /(undo|redo) one step$/) {
                target = "< 50 µs"; verdict = (v < 0.05) ? "ok" : "MISSED"
            } else if (prefix == "action" || prefix == "part" || prefix == "undo" || prefix == "million") {
                target = "< 1 ms"; verdict = (v < 1) ? "ok" : "MISSED"
            } else if ((n ~ / 10 MB$/ && n ~ /^file\/load/) || n == "report/100000 lines") {
                target = "< 0.5 s"; verdict = (v < 500) ? "ok" : "MISSED"
            } else if (n == "recovery/a change schedules the copy") {
                target = "< 1 ms"; verdict = (v < 1) ? "ok" : "MISSED"
            } else if (n ~ /^sheet\/(refresh per action|text sheet)/) {
                target = "< 1 ms"; verdict = (v < 1) ? "ok" : "MISSED"
            } else if (n ~ /^sheet\/PDF/) {
                target = "< 100 ms"; verdict = (v < 100) ? "ok" : "MISSED"
            } else if (n == "window/second window opens") {
                target = "< 50 ms"; verdict = (v < 50) ? "ok" : "MISSED"
            } else if (n ~ /^window\/(zoom|theme)/) {
                target = "< 100 ms"; verdict = (v < 100) ? "ok" : "MISSED"
            } else if (n ~ /^random\/one character/) {
                target = "< 5 ms"; verdict = (v < 5) ? "ok" : "MISSED"
            } else if (n ~ /^random\/1000 characters/) {
                target = "< 5 s"; verdict = (v < 5000) ? "ok" : "MISSED"
            } else if (prefix == "party") {
                target = "< 1 s"; verdict = (v < 1000) ? "ok" : "MISSED"
            } else if (n ~ /^file\/(load|save) whole character/) {
                target = "< 20 ms"; verdict = (v < 20) ? "ok" : "MISSED"
            } else if (n ~ /^sheet\/JSON export/) {
                target = "< 10 ms"; verdict = (v < 10) ? "ok" : "MISSED"
            }
            row(label, pretty(v), target, verdict)
            if (n ~ / 10 MB$/) {
                small = n; sub(/ 10 MB$/, " 1 MB", small)
                if ((small in value) && value[small] != "ERROR" && value[small] > 0) {
                    growth = v / value[small]
                    grown = label; sub(/ 10 MB$/, "", grown)
                    # Linear growth gives about 10x, a bit more once the data
                    # outgrows the caches; quadratic growth would give 100x.
                    row(grown ": 10 MB / 1 MB", sprintf("%.1fx", growth), "about 10x (linear)",
                        (growth < 20) ? "linear" : "MISSED")
                }
            }
        }
        row("start-up time (wall), bare Qt window", pretty(bareMs), "", "")
        row("start-up time (wall), zaduzir", pretty(appMs), "", "")
        row("start-up time (wall), zaduzir / bare", sprintf("%.2fx", appMs / bareMs), "<= 1.25x",
            (appMs / bareMs <= 1.25) ? "ok" : "MISSED")
        row("start-up CPU time (user + system), zaduzir / bare",
            sprintf("%.2fx (%s / %s)", appCpu / bareCpu, pretty(appCpu), pretty(bareCpu)), "<= 1.25x",
            (appCpu / bareCpu <= 1.25) ? "ok" : "MISSED")
        row("peak memory, bare Qt window", sprintf("%.1f MB", bareKb / 1024), "", "")
        row("peak memory, zaduzir", sprintf("%.1f MB", appKb / 1024), "", "")
        row("peak memory, zaduzir / bare", sprintf("%.2fx", appKb / bareKb), "<= 1.15x",
            (appKb / bareKb <= 1.15) ? "ok" : "MISSED")
        row("start-up time (wall), zaduzir with the sheet wired in", pretty(sheetMs), "", "")
        row("start-up time (wall), with the sheet / without", sprintf("%.2fx", sheetMs / appMs), "", "")
        row("start-up CPU time, with the sheet / without",
            sprintf("%.2fx (%s / %s)", sheetCpu / appCpu, pretty(sheetCpu), pretty(appCpu)), "", "")
        row("peak memory, with the sheet / without", sprintf("%.2fx (%.1f MB)", sheetKb / appKb, sheetKb / 1024), "", "")
        row("start-up time (wall), the same linked to Qt Print Support", pretty(linkedMs), "", "")
        row("start-up CPU time, Print Support linked / left to the plugin",
            sprintf("%.2fx (%s / %s)", linkedCpu / sheetCpu, pretty(linkedCpu), pretty(sheetCpu)), "", "")
        row("peak memory, Print Support linked / left to the plugin",
            sprintf("%.2fx (%.1f MB)", linkedKb / sheetKb, linkedKb / 1024), "", "")
        row("batch: zaduzir --export, 1,000 character files to text in one call", pretty(batchMs), "< 5 s",
            (batchMs < 5000) ? "ok" : "MISSED")
        row("batch: zaduzir --random --count 1000, made and saved in one call", pretty(randomMs), "< 5 s",
            (randomMs < 5000) ? "ok" : "MISSED")
        row("batch: zaduzir --party, 10 character files (every sample skill) to PDF in one call", pretty(partyMs),
            "< 1 s", (partyMs < 1000) ? "ok" : "MISSED")
        row("peak memory, rules started on the full catalogue, nothing loaded", sprintf("%.1f MB", idleKb / 1024), "", "")
        row(sprintf("peak memory above that, loading 100 MB of line feeds as a character file (%.2g s)", lineFeedsS),
            sprintf("%.1f MB", (lineFeedsKb - idleKb) / 1024), "< 64 MB",
            ((lineFeedsKb - idleKb) / 1024 < 64) ? "ok" : "MISSED")
        row(sprintf("peak memory above that, reading a sparse 1 GB catalogue (%.2g s)", sparseS),
            sprintf("%.1f MB", (sparseKb - idleKb) / 1024), "< 64 MB", ((sparseKb - idleKb) / 1024 < 64) ? "ok" : "MISSED")
    }' "$WORK/medians.tsv"
