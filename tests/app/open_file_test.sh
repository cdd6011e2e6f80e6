#!/bin/sh
# `zaduzir FILE` opens FILE once the window is up, as File > Load would: the
# program, started with a character file, reads it. Shows nothing on the
# offscreen platform, so watch which files it opens. A name is the system's
# bytes, which need not be UTF-8: such a file is opened by that name too.
#
#   open_file_test.sh PROGRAM
set -eu
program=$1
command -v strace >/dev/null || { echo "FAIL: strace is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
if ! strace -o /dev/null true 2>/dev/null; then
    echo "SKIP: this machine does not allow tracing a process"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/settings" "$work/runtime"
chmod 700 "$work/runtime"

# Opens NAME (bytes) from the folder of the file, by a relative name, as a
# file manager may; succeeds once the program has opened SHOWN, the name as
# strace writes it (other bytes in octal).
opens() {
    name=$1 shown=$2
    printf '<NAME>Hero</NAME>\r\n<SETTING>2</SETTING>\r\n' >"$work/$name"
    rm -f "$work/trace" "$work/pid"
    (cd "$work" && exec strace -f -e trace=openat -o "$work/trace" \
        sh -c 'echo $$ >"$0"; HOME="$1" XDG_CONFIG_HOME="$1" XDG_RUNTIME_DIR="$2" exec "$3" "$4"' \
        "$work/pid" "$work/settings" "$work/runtime" "$program" "$name") >"$work/log" 2>&1 &
    tracer=$!
    steps=0
    while [ $steps -lt 300 ]; do
        if grep -qF "\"$work/$shown\", O_RDONLY" "$work/trace" 2>/dev/null; then
            break
        fi
        kill -0 "$tracer" 2>/dev/null || break
        sleep 0.1
        steps=$((steps + 1))
    done
    [ -s "$work/pid" ] && kill "$(cat "$work/pid")" 2>/dev/null || true
    wait "$tracer" 2>/dev/null || true
    if ! grep -qF "\"$work/$shown\", O_RDONLY" "$work/trace"; then
        cat "$work/log" >&2
        printf 'FAIL: the program did not open %s\n' "$work/$shown" >&2
        exit 1
    fi
    printf 'ok: zaduzir %s read %s\n' "$shown" "$work/$shown"
}

opens hero.chr hero.chr
opens "$(printf '\377\376.chr')" '\377\376.chr'
