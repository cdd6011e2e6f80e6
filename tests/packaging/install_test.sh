#!/bin/sh
# Checks the installed program as a user's machine gets it.
#
#   install_test.sh install BUILD_DIR STAGE   cmake --install into STAGE/root (DESTDIR), prefix /usr
#   install_test.sh layout  SOURCE_DIR STAGE  the files, the link and the names that tie them together
#   install_test.sh start   STAGE             the installed program, started through its link from a
#                                             directory without a catalogue, reads the one beside it
#   install_test.sh clean   STAGE
set -eu

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

mode=$1
shift

install_tree() {
    build=$1
    stage=$2
    rm -rf "$stage"
    mkdir -p "$stage/root"
    if ! DESTDIR="$stage/root" cmake --install "$build" --prefix /usr >"$stage/install.log" 2>&1; then
        cat "$stage/install.log" >&2
        fail "cmake --install failed"
    fi
    echo "installed into $stage/root"
}

# Width and height from a PNG's header, as "WxH".
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }'
}

desktop_key() {
    sed -n "s/^$2=//p" "$1" | head -n 1
}

check_layout() {
    source=$1
    usr=$2/root/usr
    program="$usr/lib/zaduzir/zaduzir"

    [ -f "$program" ] && [ -x "$program" ] || fail "no executable program at lib/zaduzir/zaduzir"
    cmp -s "$usr/lib/zaduzir/skills.txt" "$source/data/skills.txt" ||
        fail "lib/zaduzir/skills.txt missing or not the sample catalogue"
    for data in archetypes.txt names.txt; do
        cmp -s "$usr/lib/zaduzir/$data" "$source/data/$data" ||
            fail "lib/zaduzir/$data missing or not the shipped one"
    done
    [ -L "$usr/bin/zaduzir" ] || fail "bin/zaduzir is not a symbolic link"
    target=$(readlink "$usr/bin/zaduzir")
    [ "$target" = "../lib/zaduzir/zaduzir" ] || fail "bin/zaduzir points to '$target', not ../lib/zaduzir/zaduzir"
    [ "$(cd "$usr/bin" && cd -P "$(dirname "$target")" && pwd)" = "$(cd -P "$usr/lib/zaduzir" && pwd)" ] ||
        fail "bin/zaduzir does not lead to the program directory"

    # The menu entry, its icon and the metainfo have to name each other.
    desktop=$(find "$usr/share/applications" -name '*.desktop')
    [ "$(echo "$desktop" | wc -l)" -eq 1 ] && [ -f "$desktop" ] || fail "expected one menu entry, found: $desktop"
    id=$(basename "$desktop" .desktop)
    [ "$(desktop_key "$desktop" Exec)" = "zaduzir %f" ] || fail "Exec= of $id.desktop is not 'zaduzir %f'"
    mime="$usr/share/mime/packages/$id.xml"
    [ -f "$mime" ] || fail "no MIME package share/mime/packages/$id.xml"
    type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime")
    [ "$(desktop_key "$desktop" MimeType)" = "$type;" ] || fail "$id.desktop does not open $type"
    [ "$(desktop_key "$desktop" Icon)" = "$id" ] || fail "Icon= of $id.desktop is not $id"
    metainfo="$usr/share/metainfo/$id.metainfo.xml"
    [ -f "$metainfo" ] || fail "no metainfo $id.metainfo.xml"
    grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "metainfo does not launch $id.desktop"

    icons="$usr/share/icons/hicolor"
    cmp -s "$icons/scalable/apps/$id.svg" "$source/src/ui/icons/zaduzir.svg" || fail "no scalable icon $id.svg"
    for size in 16 24 32 48 64 128 256; do
        png="$icons/${size}x${size}/apps/$id.png"
        [ -f "$png" ] || fail "no ${size}x${size} icon"
        [ "$(png_size "$png")" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $(png_size "$png")"
    done
    echo "layout ok: $id"
}

# The program has no command line and shows nothing on offscreen, so watch
# which files it opens: a catalogue found in the working directory would
# hide a broken fallback, hence the empty directory.
check_start() {
    stage=$1
    command -v strace >/dev/null || fail "strace is missing (scripts/install-deps.sh installs it)"
    if ! strace -o /dev/null true 2>/dev/null; then
        echo "SKIP: this machine does not allow tracing a process"
        exit 77
    fi
    root=$(cd -P "$stage/root" && pwd)
    elsewhere="$stage/elsewhere"
    rm -rf "$elsewhere"
    mkdir -p "$elsewhere"
    trace="$stage/start.trace"
    pidfile="$stage/start.pid"
    rm -f "$trace" "$pidfile"

    (cd "$elsewhere" &&
        exec strace -e trace=open,openat -o "$trace" \
            sh -c 'echo $$ >"$0"; exec "$1"' "$pidfile" "$root/usr/bin/zaduzir") >"$stage/start.log" 2>&1 &
    tracer=$!

    # Wait for the attempt on the catalogue beside the program, whatever its outcome.
    catalogue="\"$root/usr/lib/zaduzir/skills.txt\""
    steps=0
    while [ $steps -lt 600 ]; do
        if [ -f "$trace" ] && grep -F "$catalogue" "$trace" | grep -q ' = '; then
            break
        fi
        kill -0 "$tracer" 2>/dev/null || break
        sleep 0.1
        steps=$((steps + 1))
    done
    [ -s "$pidfile" ] && kill "$(cat "$pidfile")" 2>/dev/null || true
    wait "$tracer" 2>/dev/null || true

    if ! grep -F "$catalogue" "$trace" | grep -Eq ' = [0-9]+$'; then
        cat "$stage/start.log" >&2
        grep 'skills' "$trace" >&2 || true
        fail "the installed program did not open $catalogue"
    fi
    grep -F '"skills.txt"' "$trace" | grep -q ENOENT ||
        fail "the program did not look in the working directory first"
    echo "start ok: started from $elsewhere, read the catalogue beside the program"
}

case $mode in
install) install_tree "$@" ;;
layout) check_layout "$@" ;;
start) check_start "$@" ;;
clean) rm -rf "$1" ;;
*) fail "unknown mode $mode" ;;
esac
