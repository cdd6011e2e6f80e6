#!/bin/sh
# `zaduzir FILE` opens FILE once the window is up, as File > Load would: the
# program, started with a character file, reads it. Shows nothing on the
# offscreen platform, so watch which files it opens.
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
printf '<NAME>Hero</NAME>\r\n<SETTING>2</SETTING>\r\n' >"$work/hero.chr"

# From the folder of the file, by a relative name, as a file manager may.
(cd "$work" && exec strace -f -e trace=openat -o "$work/trace" \
    sh -c 'echo $$ >"$0"; XDG_CONFIG_HOME="$1" exec "$2" hero.chr' "$work/pid" "$work/config" "$program") \
    >"$work/log" 2>&1 &
tracer=$!
steps=0
while [ $steps -lt 300 ]; do
    if grep -q "\"$work/hero.chr\", O_RDONLY" "$work/trace" 2>/dev/null; then
        break
    fi
    kill -0 "$tracer" 2>/dev/null || break
    sleep 0.1
    steps=$((steps + 1))
done
[ -s "$work/pid" ] && kill "$(cat "$work/pid")" 2>/dev/null || true
wait "$tracer" 2>/dev/null || true
if ! grep -q "\"$work/hero.chr\", O_RDONLY" "$work/trace"; then
    cat "$work/log" >&2
    echo "FAIL: the program did not open $work/hero.chr" >&2
    exit 1
fi
echo "ok: zaduzir hero.chr read $work/hero.chr"
